// The three ways of signing in, the check of the application user and the names of the last users.
#include "core/session/prihlaseni.h"

#include "core/data/HX_U_DM.h"
#include "core/session/HX_LOGAPP.h"
#include "core/session/ulozene_udaje.h"
#include "core/session/uzivatele.h"
#include "platform/registry.h"
#include "platform/system.h"

#include <QtCore/QAtomicInt>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace {

constexpr int kPocetPoslednich = 5;

QString klicLogedUsers(const QString &zakladni) { return zakladni + QStringLiteral("\\LogedUsers"); }

QAtomicInt g_overeni;

} // namespace

namespace hx::session {

QString TextOdmitnuti() {
  return QStringLiteral("Při pokusu o přihlášení došlo k chybě, datový zdroj odmítl zadaného uživatele z důvodu "
                        "neexistence, zablokování nebo pokusu o duplicitní přihlášení.\n\nZkontrolujte uživatelské "
                        "jméno a heslo a pokuste se o nové přihlášení.");
}

TVysledekPrihlaseni PrihlasUzivatele(THX_F_DM &dm, const QString &userName, const QString &password) {
  TVysledekPrihlaseni v;
  QString jmeno;
  QString heslo;
  switch (dm.LoginType) {
  case 1:
    // The stored credentials the shell read from the settings, unless the caller gives its own.
    jmeno = userName.isEmpty() ? dm.Rec_Akt_Uzivatel.UserName : userName;
    heslo = userName.isEmpty() ? dm.Rec_Akt_Uzivatel.Password : password;
    break;
  case 2:
    jmeno = hx::platform::osUserName();
    break;
  default:
    jmeno = userName;
    heslo = password;
  }
  dm.Rec_Akt_Uzivatel = VratPrazdnyRec_CisUzi();
  dm.Rec_Akt_Uzivatel.UserName = jmeno;
  try {
    // The password goes to the driver's own settings only; the program keeps no copy of it.
    dm.NastavSpojeni(dm.LoginType == 2 ? QString() : jmeno, dm.LoginType == 2 ? QString() : heslo);
  } catch (const EHX_Databaze &e) {
    heslo.fill(QLatin1Char(' '));
    v.duvod = TDuvodOdmitnuti::ChybaServeru;
    v.chyba = QStringLiteral("Přihlášení k databázi se nezdařilo.\n\n") + e.zprava();
    return v;
  }
  heslo.fill(QLatin1Char(' '));
  v = OverUzivatele(dm, jmeno);
  if (!v.ok()) {
    dm.UkonciSpojeni();
    dm.Rec_Akt_Uzivatel = VratPrazdnyRec_CisUzi();
  }
  return v;
}

TVysledekPrihlaseni OverUzivatele(THX_F_DM &dm, const QString &userName) {
  TVysledekPrihlaseni v;
  bool nalezen = false;
  TRec_CisUzi rec;
  try {
    // The practice users' role reads the user's own secrets only, through the view of DotazUsers.
    QSqlQuery q = hx::data::spust(dm.ADO_Spojeni(), DotazUsers() + QStringLiteral(" where upper(u.UserName) = upper(?)"),
                                  {userName});
    const hx::data::MapaSloupcu mapa(TRec_CisUzi::recordInfo(), q);
    const int jmeno = q.record().indexOf(QStringLiteral("UserName"));
    while (q.next()) {
      if (q.value(jmeno).toString().toUpper() == userName.toUpper()) {
        mapa.napln(q, &rec);
        nalezen = true;
        break;
      }
    }
  } catch (const EHX_Databaze &e) {
    v.duvod = TDuvodOdmitnuti::ChybaServeru;
    v.chyba = e.zprava();
    return v;
  }

  if (nalezen) {
    // A blocked user is refused whatever the server role, and so is a user signed in elsewhere: the
    // single-login rule protects the user's open records, administrators included.
    if (rec.zablokovany) {
      v.duvod = TDuvodOdmitnuti::Zablokovan;
    } else if (!rec.duplicitniLogin && !dm.NastavZamekUsersLock(rec.UserID, rec.UserName)) {
      v.duvod = TDuvodOdmitnuti::PrihlasenJinde;
    } else {
      rec.Password.clear();
      dm.Rec_Akt_Uzivatel = rec;
      return v;
    }
  } else if (dm.IsUserSysAdmin(userName)) {
    // An administrator of the server without a row may come in only to set the users up.
    v.bezZaznamuUzivatele = true;
    return v;
  } else {
    v.duvod = TDuvodOdmitnuti::Neexistuje;
  }
  v.chyba = TextOdmitnuti();
  return v;
}

void ZapisPrihlaseniBezZaznamu(const QString &userName) {
  ZapisUdalostAplikace(Log_Warning, QStringLiteral("Přihlášení"),
                       QStringLiteral("Administrátor databáze %1 bez záznamu v číselníku uživatelů přihlášen pouze ke "
                                      "správě uživatelů.")
                           .arg(userName));
}

bool OverPrihlaseni(const QString &userName, const QString &password) {
  if (!HX_F_DM || userName.isEmpty())
    return false;
  const QString nazev = QStringLiteral("hx_overeni_%1").arg(g_overeni.fetchAndAddRelaxed(1));
  bool ok = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nazev);
    const auto [host, port] = hx::data::RozdelZdrojDat(HX_F_DM->DataSource);
    db.setHostName(host);
    if (port > 0)
      db.setPort(port);
    db.setDatabaseName(HX_F_DM->DatabaseName);
    db.setUserName(userName);
    db.setPassword(password);
    db.setConnectOptions(hx::data::volbySpojeni());
    ok = db.open();
    db.close();
  }
  QSqlDatabase::removeDatabase(nazev);
  return ok;
}

QStringList PosledniUzivatele(const QString &klicZakladni) {
  const hx::platform::Registry registry;
  const QString klic = klicLogedUsers(klicZakladni);
  QStringList out;
  if (!registry.keyExists(klic))
    return out;
  for (const QString &nazev : registry.valueNames(klic)) {
    const QString jmeno = dekodujUdaj(registry, klic, nazev);
    if (!jmeno.isEmpty())
      out << jmeno;
  }
  return out;
}

void UlozPoslednihoUzivatele(const QString &klicZakladni, const QString &userName) {
  hx::platform::Registry registry;
  const QString klic = klicLogedUsers(klicZakladni);
  QStringList jmena = PosledniUzivatele(klicZakladni);
  for (const QString &nazev : registry.valueNames(klic))
    registry.deleteValue(klic, nazev);
  const qsizetype i = jmena.indexOf(userName);
  if (i >= 0)
    jmena.removeAt(i);
  jmena.prepend(userName);
  for (int pozice = 0; pozice < kPocetPoslednich && pozice < jmena.size(); ++pozice)
    registry.writeBinary(klic, QStringLiteral("UserName") + QString::number(pozice),
                         zakodujUdaj(registry, jmena.at(pozice)));
}

} // namespace hx::session
