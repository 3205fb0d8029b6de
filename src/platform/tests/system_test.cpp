// System facts answer with something usable on any machine.
#include "platform/system.h"
#include "testing/plny_disk.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <time.h>

TEST(System, AnswersAreNotEmpty) {
  EXPECT_FALSE(hx::platform::computerName().isEmpty());
  EXPECT_FALSE(hx::platform::computerName().contains('.'));
  EXPECT_FALSE(hx::platform::dnsHostName().isEmpty());
  EXPECT_FALSE(hx::platform::osUserName().isEmpty());
  EXPECT_TRUE(QDir(hx::platform::tempFolder()).exists());
  EXPECT_FALSE(hx::platform::tempFolder().endsWith('/'));
}

// The zone is fixed without changing what local times mean, and a zone the user chose stays.
TEST(System, TimeZoneIsFixedOnceAndKeepsTheLocalTimes) {
  const QByteArray puvodni = qgetenv("TZ");
  const bool bylo = qEnvironmentVariableIsSet("TZ");
  const auto posun = [] { return QDateTime(QDate(2024, 7, 1), QTime(12, 0)).offsetFromUtc(); };
  qunsetenv("TZ");
  const int predtim = posun();
  hx::platform::nastavCasovePasmo();
  EXPECT_EQ(qgetenv("TZ"), ":/etc/localtime");
  EXPECT_EQ(posun(), predtim);
  qputenv("TZ", "Europe/Prague");
  hx::platform::nastavCasovePasmo();
  EXPECT_EQ(qgetenv("TZ"), "Europe/Prague");
  EXPECT_EQ(posun(), 7200);
  if (bylo)
    qputenv("TZ", puvodni);
  else
    qunsetenv("TZ");
  tzset();
}

// A disk that takes only part of the new content keeps the old file whole; one that takes it all gets it.
TEST(System, AFileIsReplacedOnlyByAllOfItsNewBytes) {
  QTemporaryDir dir;
  const QString cesta = dir.filePath(QStringLiteral("soubor.txt"));
  const auto zapis = [&](const QByteArray &obsah) {
    QSaveFile f(cesta);
    return f.open(QIODevice::WriteOnly) && f.write(obsah) == obsah.size() && hx::platform::potvrdSoubor(f);
  };
  ASSERT_TRUE(zapis("stare"));
  {
    const hx::testing::PlnyDisk disk(8);
    EXPECT_FALSE(zapis("nový obsah delší než disk"));
  }
  QFile f(cesta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "stare");
  f.close();
  EXPECT_TRUE(zapis("nove"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "nove");
}
