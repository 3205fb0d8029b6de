// The single-instance guard: a second copy of one name hands over and ends; other names run side by side.
#include "platform/instance.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QUuid>
#include <QtNetwork/QLocalSocket>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using hx::platform::InstanceGuard;

namespace {

bool waitFor(const std::function<bool()> &done) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < 3000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

TEST(InstanceGuard, SecondCopyHandsOverToTheFirst) {
  const QString name = "HX Ambulance " + QUuid::createUuid().toString();
  InstanceGuard first(name);
  ASSERT_TRUE(first.acquire());
  int activations = 0;
  QObject::connect(&first, &InstanceGuard::activationRequested, [&] { ++activations; });

  InstanceGuard second(name);
  EXPECT_FALSE(second.acquire());
  EXPECT_TRUE(waitFor([&] { return activations == 1; }));

  InstanceGuard other("HX " + QUuid::createUuid().toString());
  EXPECT_TRUE(other.acquire());
}

TEST(InstanceGuard, OtherMessagesAreIgnoredAndTheNameIsFreedAtTheEnd) {
  const QString name = "HX " + QUuid::createUuid().toString();
  int activations = 0;
  {
    InstanceGuard first(name);
    ASSERT_TRUE(first.acquire());
    QObject::connect(&first, &InstanceGuard::activationRequested, [&] { ++activations; });
    QLocalSocket s;
    s.connectToServer(first.serverName());
    ASSERT_TRUE(s.waitForConnected(1000));
    QDataStream out(&s);
    out << quint32(1024) << quint32(777378);
    s.flush();
    waitFor([&] { return s.state() == QLocalSocket::UnconnectedState; });
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(activations, 0);
  InstanceGuard again(name);
  EXPECT_TRUE(again.acquire());
}

TEST(InstanceGuard, KeepsItsFilesInTheAccountsPrivateRuntimeFolder) {
  QTemporaryDir runtime;
  QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QByteArray puvodni = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  const QString name = "HX " + QUuid::createUuid().toString();
  // Another account could plant a file of the name the guard once used in the shared folder.
  const QString digest =
      QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
  const QString stary = QDir::tempPath() + QStringLiteral("/hx-%1-%2.lock").arg(::getuid()).arg(digest);
  {
    QFile podvrh(stary);
    ASSERT_TRUE(podvrh.open(QIODevice::WriteOnly));
    podvrh.write("1\nhx\njiny-pocitac\n");
  }
  {
    InstanceGuard guard(name);
    EXPECT_TRUE(guard.acquire());
    EXPECT_TRUE(guard.serverName().startsWith(runtime.path() + "/hx/")) << guard.serverName().toStdString();
    EXPECT_TRUE(QFile::exists(guard.serverName() + ".lock"));
    EXPECT_EQ(QFile(runtime.path() + "/hx").permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    InstanceGuard second(name);
    EXPECT_FALSE(second.acquire());
  }
  QFile::remove(stary);
  if (puvodni.isEmpty())
    qunsetenv("XDG_RUNTIME_DIR");
  else
    qputenv("XDG_RUNTIME_DIR", puvodni);
}

// The update's steps wait for the copy that started them, not for a fixed time: the inherited end of
// a pipe reads its end when the starting copy's end is gone.
TEST(NaslednaKopie, WaitEndsWithTheStartingCopyAndOnlyThen) {
  for (const bool skoncila : {true, false}) {
    int konce[2];
    ASSERT_EQ(::pipe(konce), 0);
    qputenv("HX_KONEC_PREDCHOZI_KOPIE", QByteArray::number(konce[0]));
    if (skoncila)
      ::close(konce[1]);
    EXPECT_EQ(hx::platform::pockejNaKonecPredchoziKopie(skoncila ? 60000 : 0), skoncila);
    // Read once: the step's own later children get nothing of it.
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("HX_KONEC_PREDCHOZI_KOPIE"));
    EXPECT_EQ(::fcntl(konce[0], F_GETFD), -1);
    if (!skoncila)
      ::close(konce[1]);
  }
  // Started by hand there is nothing to wait for.
  EXPECT_TRUE(hx::platform::pockejNaKonecPredchoziKopie(0));
}

TEST(NaslednaKopie, StartedStepInheritsTheReadEndOnly) {
  QTemporaryDir dir;
  const QString zprava = dir.filePath("zprava");
  // The step holds a pipe under the number it was given and no other end of it, or the pipe would not
  // read its end when this process is gone.
  ASSERT_TRUE(hx::platform::spustNaslednouKopii(
      "/bin/sh",
      {"-c", "p=$(readlink /proc/$$/fd/$HX_KONEC_PREDCHOZI_KOPIE); "
             "n=$(for x in /proc/$$/fd/*; do readlink $x; done | grep -cxF \"$p\"); "
             "case $p in pipe:*) echo $n > zprava.tmp;; *) echo zadna > zprava.tmp;; esac; mv zprava.tmp zprava"},
      dir.path()));
  ASSERT_TRUE(waitFor([&] { return QFile::exists(zprava); }));
  QFile f(zprava);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll().trimmed(), QByteArray("1"));
}

} // namespace
