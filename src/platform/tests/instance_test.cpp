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

} // namespace
