// Login, logout and exit of the main window's session: the session's start and set-up, the reopening of
// the last session's windows, the silent re-login, the password change, the practice parameters and the
// connection settings with the private cluster.
#include "app/shell/sezeni_hlavniho_okna.h"

#include "app/shell/HX_F_AutoCreateForm.h"
#include "app/shell/HX_F_Konec.h"
#include "app/shell/HX_U_Nastaveni.h"
#include "app/shell/okno_sezeni.h"
#include "app/shell/sluzby_shellu.h"
#include "app/shell/smsovladani.h"
#include "app/shell/startup.h"
#include "app/shell/stav_hlavniho_okna.h"
#include "app/shell/vychozi_databaze.h"
#include "core/data/HX_F_Ciselnik.h"
#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Loginy.h"
#include "core/data/records_clinical.h"
#include "ui/session/okna_prihlaseni.h"
#include "core/session/HX_LOGAPP.h"
#include "core/session/HX_U_DMOPR.h"
#include "core/session/ciselniky_sezeni.h"
#include "ui/katalog/katalog_oken.h"
#include "core/session/log_startu.h"
#include "ui/session/okna_relace.h"
#include "core/session/ulozene_udaje.h"
#include "platform/registry.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/filtry/filtry.h"
#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_SQL.h"

#include <QtCore/QCoreApplication>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

namespace {

hx::ui::sezeni::IOknaPrihlaseni *prihlaseni() { return hx::ui::sezeni::oknaPrihlaseni(); }

} // namespace

bool TSezeniHlavnihoOkna::PrihlaseniUzivatele() {
  hx::ui::sezeni::IOknaPrihlaseni *okno = prihlaseni();
  if (!okno || !okno->Prihlaseni()) {
    prihlaseniSelhalo(true);
    QCoreApplication::processEvents();
    return false;
  }
  prihlaseniSelhalo(false);
  s->PouzeSpravaUzivatelu = okno->BezZaznamuUzivatele();
  nastavRelaci();
  o->KontrolaVerzeDB();
  // An upgrade signs the user out and in again; a re-login that was given up ends the login here.
  if (!s->UzivatelPrihlasen)
    return false;
  o->VytvorCiselniky();
  NastaveniSezeni(QString());
  if (!s->PouzeSpravaUzivatelu)
    o->nabidniAktualizaciCiselniku();
  QCoreApplication::processEvents();
  qCInfo(hxStart) << "hlavní okno připraveno";
  return true;
}

// Steps 2 to 5 of the login: the logs, the certificate store, the main window's connection, the session.
void TSezeniHlavnihoOkna::nastavRelaci() {
  THX_F_DM &dm = *HX_F_DM;
  const hx::shell::TSluzbyShellu &sluzby = hx::shell::SluzbyShellu();
  HX_AktualniUzivatelGuid = [] { return HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.UserIDGuid : QUuid(); };
  // The list filters select by the registrations of the user's current workplaces.
  hx::ui::filtr::kontextFiltru().kodyRegistraci = [c = c] {
    return c->CisAktRegistratori ? c->CisAktRegistratori->Kody : QStringList();
  };
  auto *log = new THX_LOGAPP(o->vlastnikRelace());
  if (log->PripojDB())
    HX_LOGAPP = log;
  else
    delete log;
  if (s->PouzeSpravaUzivatelu)
    prihlaseni()->ZapisPrihlaseniBezZaznamu();
  if (sluzby.VytvorLogySluzeb)
    sluzby.VytvorLogySluzeb();
  if (sluzby.VytvorUzivCert)
    sluzby.VytvorUzivCert();
  // The main window reads on the session's own connection.
  s->spojeniOkna = std::make_unique<THX_Spojeni>(QStringLiteral("hlavni_okno"));
  dm.NastavSpojeniRelace(*s->spojeniOkna);
  ZahajeniSezeni();
}

void TSezeniHlavnihoOkna::ZahajeniSezeni() {
  THX_F_DM &dm = *HX_F_DM;
  o->obnovVelikostOkna();
  s->UzivatelPrihlasen = true;
  dm.NactiUParametry();
  // A session without a user row has no settings document of its own.
  if (!s->PouzeSpravaUzivatelu)
    dm.NactiNastaveni();
  o->NastavPanelUzivatele();
  NastavFormatSQL();
  NastavFormatCisel();
  hx::data::aktualniRozsahVzoru = [] {
    return hx::data::RozsahVzoru{HX_F_DM->Rec_Akt_Uzivatel.UserName, HX_F_DM->Rec_Akt_Pracoviste.kod};
  };

  hx::session::RegistrOken::instance().aktivuj();
  Vytvor_HX_F_DMOPR();
  if (HX_F_DMOPR)
    HX_F_DMOPR->zobrazChybu = [o = o](const QString &titulek, const QString &text) {
      o->Zprava(QMessageBox::Critical, titulek, text);
    };
  if (!StartupState().Ladeni)
    if (const hx::session::TOknoKatalogu *r = hx::session::KatalogOken::instance().najdi(QStringLiteral("HX_F_REP01"));
        r && r->vytvor)
      r->vytvor();
  if (!s->PouzeSpravaUzivatelu)
    o->nactiPoziciOkna();
}

void TSezeniHlavnihoOkna::NastaveniSezeni(const QString &pracoviste) {
  THX_F_DM &dm = *HX_F_DM;
  const hx::shell::TSluzbyShellu &sluzby = hx::shell::SluzbyShellu();
  if (sluzby.NactiTiskoveSablony)
    sluzby.NactiTiskoveSablony();
  o->NactiVerziDB();
  o->VolbaPracoviste(pracoviste);
  o->NastavMenuPrihlasen();
  o->NastavObdobiZpracovani();
  if (sluzby.AktualizujDatoveRozhrani)
    sluzby.AktualizujDatoveRozhrani();
  if (sluzby.KontrolaDatovehoRozhrani)
    sluzby.KontrolaDatovehoRozhrani();
  if (sluzby.KontrolaCertifikatu)
    sluzby.KontrolaCertifikatu();
  if (s->PouzeSpravaUzivatelu) {
    // The one thing such a session is for.
    if (const hx::session::TOknoKatalogu *r = hx::session::KatalogOken::instance().najdi(QStringLiteral("HX_F_UZI01"));
        r && r->otevri)
      r->otevri(QString());
    return;
  }
  // The reopen window shows only when there is something to reopen.
  if (!THX_F_AutoCreateForm::FormulareKZnovuotevreni().isEmpty()) {
    Vytvor_HX_F_AutoCreateForm();
    if (HX_F_AutoCreateForm)
      HX_F_AutoCreateForm->VytvorFormulare();
    Uvolni_HX_F_AutoCreateForm();
  }
  dm.AktivujIZipKlice();
  o->SmsKomunikace()->SpustSmsKomunikaciPriStartu();
  if (sluzby.VytvorVZP_B2B)
    sluzby.VytvorVZP_B2B();
}

bool TSezeniHlavnihoOkna::AutomatickePrihlaseniUzivatele(const QString &userName, const QString &password, const QString &pracoviste,
                                           bool kontrolaVerze, bool bezNastaveni) {
  hx::ui::sezeni::IOknaPrihlaseni *okno = prihlaseni();
  if (!okno || !okno->AutomatickePrihlaseni(userName, password)) {
    prihlaseniSelhalo(true);
    return false;
  }
  prihlaseniSelhalo(false);
  s->PouzeSpravaUzivatelu = okno->BezZaznamuUzivatele();
  nastavRelaci();
  if (kontrolaVerze)
    o->KontrolaVerzeDB();
  o->VytvorCiselniky();
  if (!bezNastaveni)
    NastaveniSezeni(pracoviste);
  return true;
}

void TSezeniHlavnihoOkna::ulozZnovuOtevreni() {
  THX_F_DM &dm = *HX_F_DM;
  if (dm.SettingsNode.isNull())
    return;
  QDomElement seznam = dm.SettingsNode.firstChildElement(QStringLiteral("AutoCreateForms"));
  if (seznam.isNull())
    seznam = dm.SettingsNode.appendChild(dm.XML_Settings.createElement(QStringLiteral("AutoCreateForms"))).toElement();
  while (!seznam.firstChild().isNull())
    seznam.removeChild(seznam.firstChild());
  for (const auto &p : hx::session::RegistrOken::instance().polozky())
    if (p.znovuOtevrit)
      seznam.appendChild(dm.XML_Settings.createElement(p.nazev));
}

bool TSezeniHlavnihoOkna::zavriModuloveOkna() {
  QMdiArea *plocha = o->mdiArea();
  while (!plocha->subWindowList().isEmpty()) {
    QMdiSubWindow *aktivni = plocha->activeSubWindow();
    if (!aktivni)
      aktivni = plocha->subWindowList().constLast();
    const QPointer<QMdiSubWindow> hlidane(aktivni);
    plocha->setActiveSubWindow(aktivni);
    aktivni->show();
    hx::session::zpracujUdalosti();
    if (hlidane)
      hlidane->close();
    hx::session::zpracujUdalosti();
    // A window that refused to close stays the active one.
    if (hlidane && !plocha->subWindowList().isEmpty() && plocha->subWindowList().contains(hlidane.data()) &&
        (plocha->activeSubWindow() == hlidane.data() || !plocha->activeSubWindow()))
      return false;
  }
  return true;
}

bool TSezeniHlavnihoOkna::OdhlaseniUzivatele(bool archivace, bool neodeslane) {
  if (!s->UzivatelPrihlasen)
    return true;
  THX_F_DM &dm = *HX_F_DM;
  ulozZnovuOtevreni();
  zavriModuloveOkna();
  if (const auto &f = hx::session::vstupyOken().konecSmsKomunikace)
    f();
  hx::session::zpracujUdalosti();
  if (!o->mdiArea()->subWindowList().isEmpty())
    return false;
  // Nothing is sent or received any more for a user who signs out.
  o->SmsKomunikace()->UkonciSmsKomunikaci();
  if (neodeslane)
    KontrolaNeodeslanychZaznamu();
  dm.DatabaseVersion.clear();
  dm.DatabaseVersionInt = 0;
  o->skryjVerziDB();
  if (archivace && hx::session::vstupyOken().archivaceDatabaze && dm.IsSQLServerOnLocal() &&
      (dm.IsUserDBBackupOperator(dm.Rec_Akt_Uzivatel.UserName) || dm.IsUserSysAdmin(dm.Rec_Akt_Uzivatel.UserName)) &&
      HX_F_DMOPR && HX_F_DMOPR->OpravneniFce(dm.Rec_Akt_Uzivatel.UserName, QStringLiteral("SYS03")).a)
    hx::session::vstupyOken().archivaceDatabaze();
  if (s->spojeniOkna)
    dm.UkonciSpojeniForm(*s->spojeniOkna);
  Uvolni_HX_F_DMOPR();
  if (const hx::session::TOknoKatalogu *r = hx::session::KatalogOken::instance().najdi(QStringLiteral("HX_F_REP01"));
      r && r->uvolni)
    r->uvolni();
  o->UvolniCiselniky();

  QStringList zbyva;
  const bool prazdny = !HX_F_Konec || HX_F_Konec->Cekej(s->CekaniNaUvolneniMs, zbyva);
  if (!prazdny) {
    ZapisUdalostAplikace(Log_Warning, QStringLiteral("Odhlášení"),
                         QStringLiteral("Při odhlášení zůstala otevřena okna: ") + zbyva.join(QStringLiteral(", ")));
    // Users know the windows by their captions; the log above keeps the names.
    QStringList titulky;
    for (const QString &nazev : std::as_const(zbyva))
      titulky << hx::session::TitulekOkna(nazev);
    o->Zprava(QMessageBox::Warning, QStringLiteral("Ukončení aplikace"),
              QStringLiteral("Některá okna aplikace se nepodařilo včas uzavřít:\n\n") +
                  titulky.join(QLatin1Char('\n')));
  }

  if (!s->PouzeSpravaUzivatelu)
    o->ulozPoziciOkna();
  dm.DeaktivujIZipKlice();
  if (!s->PouzeSpravaUzivatelu) {
    try {
      dm.UlozNastaveni();
    } catch (const EHX_Databaze &e) {
      o->Zprava(QMessageBox::Critical, QStringLiteral("Uložení uživatelských nastavení"), e.zprava());
    }
  }
  vycistiRelaci();
  const hx::shell::TSluzbyShellu &sluzby = hx::shell::SluzbyShellu();
  if (sluzby.UvolniVZP_B2B)
    sluzby.UvolniVZP_B2B();
  if (sluzby.UvolniLogySluzeb)
    sluzby.UvolniLogySluzeb();
  if (HX_LOGAPP) {
    delete HX_LOGAPP;
    HX_LOGAPP = nullptr;
  }
  if (sluzby.UvolniUzivCert)
    sluzby.UvolniUzivCert();
  s->spojeniOkna.reset();
  dm.UkonciSpojeni();
  hx::session::RegistrOken::instance().deaktivuj();
  s->UzivatelPrihlasen = false;
  s->PouzeSpravaUzivatelu = false;
  o->nastavPanel(TPanelStavu::Uzivatel, QStringLiteral("Uživatel: "));
  o->nastavPanel(TPanelStavu::Obdobi, QStringLiteral("Období: "));
  o->nastavPanel(TPanelStavu::Pracoviste, QStringLiteral("Pracoviště: "));
  o->nastavPanel(TPanelStavu::ICP, QStringLiteral("IČP: "));
  o->NastavMenuOdhlasen();
  return true;
}

void TSezeniHlavnihoOkna::vycistiRelaci() {
  THX_F_DM &dm = *HX_F_DM;
  dm.Rec_Akt_Uzivatel = VratPrazdnyRec_CisUzi();
  dm.Rec_Akt_Pracoviste = TRec_CisPrac{};
  dm.Rec_Akt_Obdobi = TRec_Obdobi{};
  dm.Rec_CisRada_Doklady = TRec_CisRada{};
  dm.Rec_CisRada_Davky = TRec_CisRada{};
  dm.Rec_CisRada_Ucty = TRec_CisRada{};
  dm.Rec_Param_DokPoj = TRec_Param_DokPoj{};
  dm.Rec_Param_Ucty = TRec_Param_Ucty{};
  TRec_Param_TiskDokum &t = dm.Rec_Param_TiskDokum;
  t.AnamTiskPodpisu = t.DekTiskAnamnez = t.DekTiskZadanek = t.DekTiskReceptu = t.DekTiskVykonu = false;
  t.DekTiskLeku = t.DekTiskPodpisu = t.ZprTiskZadanek = t.ZprTiskReceptu = t.ZprTiskLeku = false;
  t.ZprTiskPodpisu = t.ZprTiskPokZprav = false;
  dm.Rec_Param_HodnoceniLabVys = TRec_Param_HodnoceniLabVys{};
  dm.Rec_Param_HodnoceniObjednavek = TRec_Param_HodnoceniObjednavek{};
  dm.DatabaseVersion.clear();
  dm.DatabaseVersionInt = 0;
  hx::data::aktualniRozsahVzoru = nullptr;
  HX_AktualniUzivatelGuid = nullptr;
  hx::ui::filtr::kontextFiltru().kodyRegistraci = nullptr;
}

void TSezeniHlavnihoOkna::KontrolaNeodeslanychZaznamu() {
  THX_F_DM &dm = *HX_F_DM;
  if (!dm.Rec_Akt_Uzivatel.elKom && !dm.Rec_Akt_Uzivatel.iZip.iZip)
    return;
  QSqlRecord r;
  if (!hx::data::prvniRadek(dm.ADO_Spojeni(),
                            QStringLiteral("select 1 from ElKomOut where UserName = ? and coalesce(odeslan, 0) = 0 "
                                           "and zdrojDat is null limit 1"),
                            {dm.Rec_Akt_Uzivatel.UserName}, r))
    return;
  if (o->Zprava(
          QMessageBox::Information, QStringLiteral("Odeslání záznamů elektronické komunikace"),
          QStringLiteral("V přehledu záznamů elektronické komunikace byly nalezeny neodeslané záznamy.\n\nPřejete "
                         "si je odeslat nyní?"),
          QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
    if (const auto &f = hx::session::vstupyOken().odesliNeodeslane)
      f();
}

void TSezeniHlavnihoOkna::ZmenaHesla() {
  THX_F_DM &dm = *HX_F_DM;
  hx::ui::sezeni::IOknaPrihlaseni *okno = prihlaseni();
  if (!okno || !s->UzivatelPrihlasen)
    return;
  const QString userName = dm.Rec_Akt_Uzivatel.UserName;
  const qint32 loginType = dm.LoginType;
  TRec_CisUzi rec = dm.Rec_Akt_Uzivatel;
  if (!okno->ZmenaHesla(rec))
    return;
  QString noveHeslo = rec.Password;
  rec.Password.fill(QLatin1Char(' '));
  // A connection of the user with the old password outlives the sign-out and carries the change.
  THX_Spojeni zmena(QStringLiteral("zmena_hesla"));
  dm.NastavSpojeniForm(zmena);
  if (!OdhlaseniUzivatele(false, false)) {
    noveHeslo.fill(QLatin1Char(' '));
    return;
  }
  try {
    ZmenHesloLoginu(zmena.db(), userName, noveHeslo);
    if (loginType == 1) {
      hx::platform::Registry registry;
      registry.writeBinary(StartupState().KlicRegistru, QStringLiteral("Password"),
                           hx::session::zakodujUdaj(registry, noveHeslo));
    }
  } catch (const EHX_Databaze &e) {
    o->Zprava(QMessageBox::Critical, QStringLiteral("Změna hesla"),
              QStringLiteral("Heslo se nepodařilo změnit.\n\n") + e.zprava());
  }
  noveHeslo.fill(QLatin1Char(' '));
  dm.UkonciSpojeniForm(zmena);
  dm.UkonciSpojeni();
  NactiAktNastaveni();
  PrihlaseniUzivatele();
}

void TSezeniHlavnihoOkna::ZmenaParametru() {
  if (const auto &f = hx::session::vstupyOken().zmenaParametru)
    f();
  o->NastavObdobiZpracovani();
  if (const auto &f = hx::shell::SluzbyShellu().KontrolaDatovehoRozhrani)
    f();
}

void TSezeniHlavnihoOkna::prihlaseniSelhalo(bool selhalo) {
  // The signed-out menus already show an unchanged outcome; a login that goes on sets them anyway.
  if (s->prihlaseniSelhalo == selhalo)
    return;
  s->prihlaseniSelhalo = selhalo;
  if (!s->UzivatelPrihlasen)
    o->NastavMenuOdhlasen();
}

// The connection settings, and the embedded default database where the settings name no server.
bool TSezeniHlavnihoOkna::NactiAktNastaveni() {
  const bool nastaveni = ::NactiAktNastaveni(s->UzivatelPrihlasen);
  // Settings read again after a restore, an upgrade, a password change or the settings dialog: a
  // session on the private cluster signs in there again, not at the driver's default socket.
  if (!s->vychoziServer.isEmpty() && HX_F_DM->DataSource.isEmpty())
    nastavVychoziDatabazi();
  return nastaveni;
}

void TSezeniHlavnihoOkna::nastavVychoziDatabazi() {
  THX_F_DM &dm = *HX_F_DM;
  dm.DataSource = s->vychoziServer;
  dm.DatabaseName = s->vychoziDatabaze;
  // The private cluster knows the account of this computer: the integrated login.
  dm.LoginType = 2;
  dm.Domena.clear();
}

bool TSezeniHlavnihoOkna::PouzijVychoziDatabazi() {
  const QString host = qEnvironmentVariable("HX_DEFAULT_PGHOST");
  if (host.isEmpty())
    return false;
  const QString databaze = hx::shell::nazevVychoziDatabaze();
  QString chyba;
  if (!hx::shell::pripravVychoziDatabazi(host, databaze, &chyba)) {
    ZapisUdalostAplikace(Log_Error, QStringLiteral("Start aplikace"), QStringLiteral("Výchozí databáze: ") + chyba);
    o->Zprava(QMessageBox::Critical, QStringLiteral("Chyba během startu aplikace"),
              QStringLiteral("Výchozí databázi aplikace se nepodařilo připravit.\n\n") + chyba);
    return false;
  }
  s->vychoziServer = host;
  s->vychoziDatabaze = databaze;
  nastavVychoziDatabazi();
  return true;
}
