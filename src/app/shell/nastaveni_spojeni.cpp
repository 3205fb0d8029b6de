// The main window's reader of the connection settings, and the embedded default database where the
// settings name no server.
#include "app/shell/HX_F.h"

#include "app/shell/startup.h"
#include "app/shell/vychozi_databaze.h"
#include "core/data/HX_U_DM.h"
#include "core/session/HX_LOGAPP.h"
#include "core/session/ulozene_udaje.h"
#include "platform/registry.h"

bool THX_F::NactiAktNastaveni() {
  THX_F_DM &dm = *HX_F_DM;
  const hx::platform::Registry registry;
  const QString klic = StartupState().KlicRegistru;
  if (!registry.valueExists(klic, QStringLiteral("LoginType"))) {
    // Without the connection block every value takes its default, also those that are present.
    dm.DataProvider.clear();
    dm.DataSource.clear();
    dm.DatabaseName.clear();
    dm.LoginType = 0;
    dm.Domena.clear();
    dm.NezobrazovatSQLWait = true;
    if (!UzivatelPrihlasen) {
      dm.Rec_Akt_Uzivatel.UserName.clear();
      dm.Rec_Akt_Uzivatel.Password.clear();
    }
    return false;
  }
  dm.DataProvider = registry.readString(klic, QStringLiteral("DataProvider"));
  dm.DataSource = registry.readString(klic, QStringLiteral("DataSource"));
  dm.DatabaseName = registry.readString(klic, QStringLiteral("DatabaseName"));
  dm.LoginType = registry.readInteger(klic, QStringLiteral("LoginType"), 0);
  // A signed-in session keeps the credentials it signed in with.
  if (!UzivatelPrihlasen) {
    dm.Rec_Akt_Uzivatel.UserName = hx::session::dekodujUdaj(registry, klic, QStringLiteral("UserName"));
    dm.Rec_Akt_Uzivatel.Password = hx::session::dekodujUdaj(registry, klic, QStringLiteral("Password"));
  }
  dm.Domena = registry.readString(klic, QStringLiteral("Domena"));
  dm.NezobrazovatSQLWait = registry.readBool(klic, QStringLiteral("NezobrazovatSQLWait"), true);
  if (registry.valueExists(klic, QStringLiteral("AktualizaceAut")))
    dm.AktualizaceAut = registry.readBool(klic, QStringLiteral("AktualizaceAut"), false);
  if (registry.valueExists(klic, QStringLiteral("AktualizaceURL"))) {
    dm.AktualizaceURL = registry.readString(klic, QStringLiteral("AktualizaceURL"));
    if (!dm.AktualizaceURL.isEmpty() && !dm.AktualizaceURL.endsWith(QLatin1Char('/')))
      dm.AktualizaceURL += QLatin1Char('/');
  }
  return true;
}

bool THX_F::PouzijVychoziDatabazi() {
  THX_F_DM &dm = *HX_F_DM;
  const QString host = qEnvironmentVariable("HX_DEFAULT_PGHOST");
  if (host.isEmpty())
    return false;
  const QString databaze = hx::shell::nazevVychoziDatabaze();
  QString chyba;
  if (!hx::shell::pripravVychoziDatabazi(host, databaze, &chyba)) {
    ZapisUdalostAplikace(Log_Error, QStringLiteral("Start aplikace"), QStringLiteral("Výchozí databáze: ") + chyba);
    Zprava(QMessageBox::Critical, QStringLiteral("Chyba během startu aplikace"),
           QStringLiteral("Výchozí databázi aplikace se nepodařilo připravit.\n\n") + chyba);
    return false;
  }
  dm.DataSource = host;
  dm.DatabaseName = databaze;
  // The private cluster knows the account of this computer: the integrated login.
  dm.LoginType = 2;
  dm.Domena.clear();
  return true;
}
