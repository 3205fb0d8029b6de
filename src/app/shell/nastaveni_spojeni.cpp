// The main window's reader of the connection settings, and the embedded default database where the
// settings name no server.
#include "app/shell/HX_F.h"

#include "app/shell/HX_U_Nastaveni.h"
#include "app/shell/vychozi_databaze.h"
#include "core/data/HX_U_DM.h"
#include "core/session/HX_LOGAPP.h"

bool THX_F::NactiAktNastaveni() {
  const bool nastaveni = ::NactiAktNastaveni(UzivatelPrihlasen);
  // Settings read again after a restore, an upgrade, a password change or the settings dialog: a
  // session on the private cluster signs in there again, not at the driver's default socket.
  if (!m_vychoziServer.isEmpty() && HX_F_DM->DataSource.isEmpty())
    nastavVychoziDatabazi();
  return nastaveni;
}

void THX_F::nastavVychoziDatabazi() {
  THX_F_DM &dm = *HX_F_DM;
  dm.DataSource = m_vychoziServer;
  dm.DatabaseName = m_vychoziDatabaze;
  // The private cluster knows the account of this computer: the integrated login.
  dm.LoginType = 2;
  dm.Domena.clear();
}

bool THX_F::PouzijVychoziDatabazi() {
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
  m_vychoziServer = host;
  m_vychoziDatabaze = databaze;
  nastavVychoziDatabazi();
  return true;
}
