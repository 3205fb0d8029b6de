// Starts of the program: the same session hands over and ends, another session runs beside it; the
// login dialog stands without the libraries that only a signed-in session needs.
#include "platform/registry.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUuid>

#include <gtest/gtest.h>

namespace {

struct Running {
  QProcess p;
  explicit Running(const QStringList &args, const QString &registry, bool startLog = false) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    if (startLog) {
      env.insert("QT_LOGGING_RULES", "hx.start.info=true");
      p.setProcessChannelMode(QProcess::MergedChannels);
    }
    env.insert("HX_REGISTRY_FILE", registry);
    // Without connection settings and without the private cluster the start stops at its warning.
    env.remove("HX_DEFAULT_PGHOST");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(HX_PROGRAM), args);
    p.waitForStarted();
  }
  ~Running() {
    if (p.state() != QProcess::NotRunning) {
      p.kill();
      p.waitForFinished();
    }
  }
};

TEST(ProgramInstances, SameSessionHandsOverOtherSessionRunsBeside) {
  QTemporaryDir dir;
  const QString reg = dir.filePath("registry.ini");
  const QString session = "/session:Test" + QUuid::createUuid().toString(QUuid::Id128);
  Running first({session}, reg);
  ASSERT_FALSE(first.p.waitForFinished(1500)) << "the first copy should keep running";

  Running second({session}, reg);
  ASSERT_TRUE(second.p.waitForFinished(5000));
  EXPECT_EQ(second.p.exitCode(), 0);

  Running other({"/session:Jina" + QUuid::createUuid().toString(QUuid::Id128)}, reg);
  EXPECT_FALSE(other.p.waitForFinished(1500));
  EXPECT_EQ(first.p.state(), QProcess::Running);
}

TEST(ProgramInstances, LoginDialogStandsWithoutTheLibrariesOfLaterUse) {
  QTemporaryDir dir;
  const QString reg = dir.filePath("registry.ini");
  const QString session = "Knihovny" + QUuid::createUuid().toString(QUuid::Id128);
  {
    hx::platform::Registry r(reg);
    const QString klic = "SOFTWARE\\Tarvin\\HX\\" + session;
    r.writeInteger(klic, "LoginType", 0);
    r.writeString(klic, "DataSource", dir.filePath("zadny-server"));
    r.writeString(klic, "DatabaseName", "hx");
  }
  Running hx({"/session:" + session}, reg, true);
  QByteArray vystup;
  const QDeadlineTimer konec(60000);
  while (!vystup.contains("přihlašovací okno zobrazeno") && hx.p.state() == QProcess::Running && !konec.hasExpired()) {
    hx.p.waitForReadyRead(1000);
    vystup += hx.p.readAll();
  }
  ASSERT_TRUE(vystup.contains("přihlašovací okno zobrazeno")) << vystup.toStdString();
  QFile mapy(QStringLiteral("/proc/%1/maps").arg(hx.p.processId()));
  ASSERT_TRUE(mapy.open(QIODevice::ReadOnly));
  const QByteArray nactene = mapy.readAll();
  // libpq and the two dozen libraries under it load with the first connection; the archives', the
  // signatures', the submissions' and the difference documents' libraries with their first use.
  for (const char *knihovna : {"/libpq.so", "/libcrypto.so", "/libp11.so", "/libzip.so", "/libcurl.so", "/libxml2.so"})
    EXPECT_FALSE(nactene.contains(knihovna)) << knihovna;
}

} // namespace
