// The main window's steps that other parts of the shell and later modules provide: the update windows,
// the settings and integration dialogs, the data-interface versions, the message logs of the online services,
// the certificate store and the print templates. A slot left empty is a step whose module is not built:
// the step is skipped and its action stays disabled.
#pragma once

#include <QtCore/QString>

#include <functional>

namespace hx::shell {

struct TSluzbyShellu {
  // The windows of the program update.
  /// The automatic download after login with the data module's update address.
  std::function<void(const QString &url)> AutomatickaAktualizace;
  std::function<void()> VyberZdrojeAktualizace; ///< the menu's update (source dialog loop)

  /// The settings dialog: true when confirmed; `restart` asks for a new database session.
  std::function<bool(bool uzivatelPrihlasen, bool &restart)> Nastaveni;
  /// The integration settings of this computer into the data module.
  std::function<void()> NactiAktImplementace;

  std::function<void()> AktualizujDatoveRozhrani;
  std::function<void()> KontrolaDatovehoRozhrani;
  std::function<void()> KontrolaCertifikatu;

  /// The message logs of the e-prescription, sick-leave and sales services, the certificate store and
  /// the insurer's B2B clients, created at login and released at logout.
  std::function<void()> VytvorLogySluzeb;
  std::function<void()> UvolniLogySluzeb;
  std::function<void()> VytvorUzivCert;
  std::function<void()> UvolniUzivCert;
  std::function<void()> VytvorVZP_B2B;
  std::function<void()> UvolniVZP_B2B;

  std::function<void()> NactiTiskoveSablony;
};

/// The process's one set.
TSluzbyShellu &SluzbyShellu();

} // namespace hx::shell
