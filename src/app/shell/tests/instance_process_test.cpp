// Two starts of the program: the same session hands over and ends, another session runs beside it.
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUuid>

#include <gtest/gtest.h>

namespace {

struct Running {
  QProcess p;
  explicit Running(const QStringList &args, const QString &registry) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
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

} // namespace
