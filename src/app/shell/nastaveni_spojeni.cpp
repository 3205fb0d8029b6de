// The main window's reader of the connection settings, and the embedded default database where the
// settings name no server.
#include "app/shell/HX_F.h"

#include "app/shell/HX_U_Nastaveni.h"
#include "app/shell/vychozi_databaze.h"
#include "core/data/HX_U_DM.h"
#include "core/session/HX_LOGAPP.h"

bool THX_F::NactiAktNastaveni() { return ::NactiAktNastaveni(UzivatelPrihlasen); }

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
