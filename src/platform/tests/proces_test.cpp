// A child ended on a way out is asked to end first, killed only when it does not, and gone when the call returns.
#include "platform/proces.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A shell that says "ready" once its answer to SIGTERM is in place, then waits for nothing.
void spust(QProcess &p, const QString &naTerm) {
  p.start(QStringLiteral("/bin/sh"),
          {QStringLiteral("-c"), QStringLiteral("trap '%1' TERM; echo ready; while :; do sleep 0.05; done").arg(naTerm)});
  ASSERT_TRUE(p.waitForStarted());
  QDeadlineTimer konec(60000);
  while (!p.canReadLine() && !konec.hasExpired())
    p.waitForReadyRead(1000);
  ASSERT_TRUE(p.canReadLine());
}

TEST(Proces, AChildIsAskedToEndThenKilledAndAlwaysWaitedFor) {
  QTemporaryDir adr;
  const QString znacka = adr.filePath(QStringLiteral("term"));
  // One that ends when asked does its clean-up (a client program cancels its statements on the server).
  QProcess slusny;
  spust(slusny, QStringLiteral("touch %1; exit 3").arg(znacka));
  // One that ignores the request is killed after the bound.
  QProcess hluchy;
  spust(hluchy, QString());
  int volani = 0;
  hx::platform::UkonciProcesy({&slusny, &hluchy}, 300, [&] { ++volani; });
  EXPECT_EQ(slusny.state(), QProcess::NotRunning);
  EXPECT_EQ(hluchy.state(), QProcess::NotRunning);
  EXPECT_TRUE(QFile::exists(znacka));
  EXPECT_EQ(slusny.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(slusny.exitCode(), 3);
  EXPECT_EQ(hluchy.exitStatus(), QProcess::CrashExit);
  EXPECT_GT(volani, 0);
  // A child that is not running, or never was, is left as it is.
  QProcess nikdy;
  hx::platform::UkonciProces(nikdy);
  hx::platform::UkonciProces(slusny);
  EXPECT_EQ(nikdy.state(), QProcess::NotRunning);
}

} // namespace
