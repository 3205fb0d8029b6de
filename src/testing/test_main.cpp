// The main of every module's test executable: a QApplication on the offscreen platform, a private registry.
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir scratch;
  if (qEnvironmentVariableIsEmpty("HX_REGISTRY_FILE"))
    qputenv("HX_REGISTRY_FILE", scratch.filePath(QStringLiteral("registry.ini")).toLocal8Bit());
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
