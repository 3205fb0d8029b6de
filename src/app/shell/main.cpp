// The entry point of hx: Czech locale, the switches, the single-instance guard, the splash window,
// the main window and its message loop.
#include "app/shell/HX_F.h"
#include "app/shell/HX_F_Start.h"
#include "app/shell/startup.h"
#include "platform/instance.h"
#include "platform/registry.h"

#include <QtCore/QLocale>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>

#include <memory>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("HX"));
  QApplication::setApplicationDisplayName(QStringLiteral("HX"));
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));

  QStringList params = QApplication::arguments();
  params.removeFirst();
  TStartupState &state = StartupState();
  ZjistiPrepinace(params, state);

  std::unique_ptr<hx::platform::InstanceGuard> guard;
  if (state.RezimAktualizace || state.RezimDokonceniAktualizace) {
    // The update steps start after the copy that launched them has ended, without guard or splash.
    QThread::msleep(2000);
  } else {
    const hx::platform::Registry registry;
    const bool multiinstance = registry.readBool(state.KlicRegistru, QStringLiteral("MultiinstanceMode"), false);
    // The switch does not lift the guard; it puts it back where the registry value lifted it.
    if (!multiinstance || state.PrepinacMultiinstance) {
      guard = std::make_unique<hx::platform::InstanceGuard>(state.NazevMutexu);
      if (!guard->acquire())
        return 0;
    }
    THX_F_Start splash;
    splash.StartAplikace();
  }

  THX_F mainWindow;
  if (guard)
    QObject::connect(guard.get(), &hx::platform::InstanceGuard::activationRequested, &mainWindow,
                     &THX_F::ZpracujZpravu);
  mainWindow.show();
  return QApplication::exec();
}
