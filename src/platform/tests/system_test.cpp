// System facts answer with something usable on any machine.
#include "platform/system.h"

#include <QtCore/QDir>

#include <gtest/gtest.h>

TEST(System, AnswersAreNotEmpty) {
  EXPECT_FALSE(hx::platform::computerName().isEmpty());
  EXPECT_FALSE(hx::platform::computerName().contains('.'));
  EXPECT_FALSE(hx::platform::dnsHostName().isEmpty());
  EXPECT_FALSE(hx::platform::osUserName().isEmpty());
  EXPECT_TRUE(QDir(hx::platform::tempFolder()).exists());
  EXPECT_FALSE(hx::platform::tempFolder().endsWith('/'));
}
