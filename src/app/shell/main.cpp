// The entry point of hx: Czech locale, the switches, the single-instance guard, the splash window, the
// long-lived windows in their order and the message loop of the main window.
#include "app/shell/HX_F.h"
#include "app/shell/HX_F_Konec.h"
#include "app/shell/HX_F_Start.h"
#include "app/shell/HX_F_VyberPracoviste.h"
#include "app/shell/HX_U_Exception.h"
#include "app/shell/okna_shellu.h"
#include "app/shell/sluzby_shellu.h"
#include "app/shell/startup.h"
#include "app/shell/styl_programu.h"
#include "core/data/HX_U_DM.h"
#include "core/data/chyby_serveru.h"
#include "core/session/HX_LOGAPP.h"
#include "core/session/hooky_relace.h"
#include "ui/session/okna_prihlaseni.h"
#include "platform/instance.h"
#include "print/okna_tisku.h"
#include "platform/registry.h"
#include "platform/system.h"
#include "ui/infra/ikona.h"
#include "ui/infra/maska.h"
#include "ui/infra/okna_infra.h"
#include "ui/infra/preklady.h"
#include "ui/infra/zprava.h"
#include "ui/katalog/odlozeny_zapis.h"

#include <QtCore/QLocale>

#include <memory>

int main(int argc, char **argv) {
  hx::platform::nastavCasovePasmo();
  // An exception that leaves an event handler reaches the error report, from the first event on.
  THX_Aplikace app(argc, argv);
  InstallHandler();
  QApplication::setStyle(new TStylProgramu);
  QApplication::setApplicationName(QStringLiteral("HX"));
  QApplication::setApplicationDisplayName(QStringLiteral("HX"));
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  // The standard buttons and dialogs of the toolkit speak Czech like the program.
  hx::ui::NactiCeskePreklady();
  // Typing into masked, date and number edits goes where the cursor was put; the wheel scrolls the form.
  hx::ui::NastavPsaniDoPoli();
  // Every window, MDI children included, shows the program's icon rather than the toolkit's.
  QApplication::setWindowIcon(hx::ui::IkonaAplikace());

  QStringList params = QApplication::arguments();
  params.removeFirst();
  TStartupState &state = StartupState();
  ZjistiPrepinace(params, state);

  std::unique_ptr<hx::platform::InstanceGuard> guard;
  std::unique_ptr<THX_F_Start> splash;
  if (state.RezimAktualizace || state.RezimDokonceniAktualizace) {
    // The update steps start once the copy that launched them has ended, without guard or splash; one
    // that never ends holds them up half a minute at most.
    hx::platform::pockejNaKonecPredchoziKopie(30000);
  } else {
    const hx::platform::Registry registry;
    const bool multiinstance = registry.readBool(state.KlicRegistru, QStringLiteral("MultiinstanceMode"), false);
    // The switch does not lift the guard; it puts it back where the registry value lifted it.
    if (!multiinstance || state.PrepinacMultiinstance) {
      guard = std::make_unique<hx::platform::InstanceGuard>(state.NazevMutexu);
      if (!guard->acquire()) {
        UninstallHandler();
        return 0;
      }
    }
    // The splash stands while the windows are made and goes as soon as the main window does.
    splash = std::make_unique<THX_F_Start>();
    splash->StartAplikace();
  }

  // The session services show their errors and wait cursor through the windows' own means.
  hx::session::HookyRelace &hooky = hx::session::hookyRelace();
  hooky.zobrazChybu = [](const QString &titulek, const QString &text) {
    hx::ui::zobrazZpravu(nullptr, {QMessageBox::Critical, titulek, text});
  };
  // Users read the server's common errors in Czech; the event log keeps what the server said.
  hx::data::zaznamChybyServeru() = [](const QString &cesky, const QString &server) {
    ZapisUdalostAplikace(Log_Warning, QStringLiteral("Databázový server"), cesky + QStringLiteral("\n\n") + server);
  };
  hooky.kurzorCekani = [](bool zapnout) {
    if (zapnout)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QApplication::restoreOverrideCursor();
  };

  // Every module enters its windows in the catalogue before the catalogue is first asked, which the start
  // leaves until the login dialog stands (or the login goes on without it); the main window's own steps
  // are there from the start.
  hx::shell::NastavSluzbyShellu();
  hx::session::odlozZapisOken(&hx::shell::RegistrujOknaModulu);
  hx::shell::SluzbyShellu().NactiTiskoveSablony = &hx::tisk::ObnovKatalogSablon;
  hx::tisk::NastavLadeni(state.Ladeni);

  THX_F_DM dm;
  const std::unique_ptr<QObject> reportModule = hx::tisk::VytvorDatovyModulSestav();
  // The menus are built behind the login dialog, which the user waits for.
  THX_F mainWindow(nullptr, THX_F::Vybaveni::sPrihlasenim);
  THX_F_Konec konec(&mainWindow);
  // The login and password forms are dialogs of their own; they go before the main window.
  const std::unique_ptr<hx::ui::sezeni::IOknaPrihlaseni> prihlaseni =
      hx::ui::sezeni::VytvorOknaPrihlaseni(state.KlicRegistruZakladni);
  THX_F_VyberPracoviste vyberPracoviste(&mainWindow);
  const std::unique_ptr<QObject> reportHost = hx::tisk::VytvorHostitelSestav();

  if (guard)
    QObject::connect(guard.get(), &hx::platform::InstanceGuard::activationRequested, &mainWindow,
                     &THX_F::ZpracujZpravu);
  mainWindow.show();
  splash.reset();
  const int vysledek = QApplication::exec();
  UninstallHandler();
  return vysledek;
}
