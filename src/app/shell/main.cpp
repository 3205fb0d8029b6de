// The entry point of hx: Czech locale, the switches, the main window and its message loop.
#include "app/shell/HX_F.h"
#include "app/shell/startup.h"

#include <QtCore/QLocale>
#include <QtWidgets/QApplication>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("HX"));
  QApplication::setApplicationDisplayName(QStringLiteral("HX"));
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));

  QStringList params = QApplication::arguments();
  params.removeFirst();
  ZjistiPrepinace(params, StartupState());

  THX_F mainWindow;
  mainWindow.show();
  return QApplication::exec();
}
