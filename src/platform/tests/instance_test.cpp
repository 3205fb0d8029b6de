// The single-instance guard: a second copy of one name hands over and ends; other names run side by side.
#include "platform/instance.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QUuid>
#include <QtNetwork/QLocalSocket>

#include <gtest/gtest.h>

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

} // namespace
