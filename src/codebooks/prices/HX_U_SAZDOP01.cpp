// The contracted transport rates: list, selection settings and detail.
#include "codebooks/prices/HX_U_SAZDOP01.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "codebooks/prices/ovladace_cen.h"
#include "codebooks/prices/sluzby_cen.h"
#include "codebooks/prices/smlouvy.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/pocet_zaznamu.h"
#include "ui/session/okna_spravy.h"

#include <QtWidgets/QDoubleSpinBox>

// Lists the contracted transport rates, lets the user narrow the list and edits one rate in a
// detail window. The list owns the filter record: it loads it when built, reads it for every query
// and stores it when destroyed, and the settings window changes it by reference. An edit or a new
// rate passes from the list as a record to the detail, which binds its fields to record columns,
// checks them and saves. The points are the one field that goes outside this binding.
HX_FORMULAR(THX_F_SAZDOP01, HX_F_SAZDOP01)
HX_FORMULAR(THX_F_SAZDOP02, HX_F_SAZDOP02)
HX_FORMULAR(THX_F_SAZDOP03, HX_F_SAZDOP03)

using namespace hx::ciselniky;
using namespace hx::ceny;

namespace {

// The list is described to its base here; unlike the groups it has a filter, and it sorts by code
// at first.
TPopisSeznamu popisSazeb() {
  TPopisSeznamu p;
  p.nazev = QStringLiteral("HX_F_SAZDOP01");
  p.titulek = QStringLiteral("Číselník smluvních sazeb za dopravu");
  p.pravo = QStringLiteral("CISSAZDOP");
  p.tabulka = QStringLiteral("CisSazbyDop");
  p.slovo = QStringLiteral("CisSazbyDOP");
  p.menu = QStringLiteral("&Sazby za dopravu");
  p.genitiv = QStringLiteral("smluvních kódů");
  p.sloupecKod = QStringLiteral("kodDop");
  p.sloupce = {{QStringLiteral("kodPoj"), QStringLiteral("Kód poj."), 60},
               {QStringLiteral("icp"), QStringLiteral("IČP/IČL"), 75},
               {QStringLiteral("stred"), QStringLiteral("Střed."), 60},
               {QStringLiteral("datz"), QStringLiteral("Platnost od"), 80, true, TSloupecSeznamu::Datum},
               {QStringLiteral("datu"), QStringLiteral("Platnost do"), 80, true, TSloupecSeznamu::Datum},
               {QStringLiteral("kodDop"), QStringLiteral("Kód dop."), 60},
               sloupecCisla(QStringLiteral("smBody"), QStringLiteral("Body"), 70, 2),
               sloupecCisla(QStringLiteral("smCena"), QStringLiteral("Kč"), 80, 2),
               {QStringLiteral("naz"), QStringLiteral("Název"), 300}};
  p.oprava = QStringLiteral("Oprava sazby za dopravu");
  p.novy = QStringLiteral("Nová sazba za dopravu");
  p.zrus = QStringLiteral("Zrušení sazby za dopravu");
  p.titulekZruseni = QStringLiteral("Zrušení smluvního kódu");
  p.filtr = true;
  p.vychoziTrideni = TSeznamCiselniku::TrideniKod;
  p.filtrObnovaJenPoOK = true;
  return p;
}

// The columns carry table names because the query also reads CisDOP. Ending with datz puts the
// periods of one otherwise equal rate in the order of their validity.
const QString kPoradiSazeb = QStringLiteral("CisSazDop.kodDop, CisSazDop.kodPoj, CisSazDop.icp, CisSazDop.stred, CisSazDop.datz");

} // namespace

// --- the list --------------------------------------------------------------------------------------

THX_F_SAZDOP01::THX_F_SAZDOP01(QWidget *parent) : TSeznamSmluv(popisSazeb(),
      QStringLiteral("Opravdu si přejete zrušit vybraný smluvní kód?"), parent) {
  sestav();
  // podminky(), dotazSeznamu() and omezeno() use this pointer without a test, so the first query
  // must not run before the filter exists.
  HX_F_SAZDOP01_Filtr = new THX_F_SAZDOP_Filtr;
  HX_F_SAZDOP01_Filtr->NactiParametry(Popis().nazev);
}

// The settings are stored under the same name they were loaded from. The filter has no Qt parent,
// so it is deleted here by hand, after the storing.
THX_F_SAZDOP01::~THX_F_SAZDOP01() {
  HX_F_SAZDOP01_Filtr->UlozParametry(Popis().nazev);
  delete HX_F_SAZDOP01_Filtr;
}

// Joins the stored selection with at most one quick search, by code or by name. A search for the
// code "1" adds the condition that kodDop begins with "1"; an empty search text adds nothing.
void THX_F_SAZDOP01::podminky(Podminky &p) const {
  p << textPodminky(HX_F_SAZDOP01_Filtr->SestavFiltrSQL(QStringLiteral("CisSazDop")));
  if (TypFiltr == TypFiltrKod && !FiltrKod.isEmpty())
    p << zacinaNa(QStringLiteral("CisSazDop.kodDop"), FiltrKod);
  else if (TypFiltr == TypFiltrNazev && !FiltrNazev.isEmpty())
    p << zacinaNa(QStringLiteral("CisDOP.naz"), FiltrNazev);
}

QString THX_F_SAZDOP01::poradi() const {
  // Sorting by name keeps the whole code order behind it, so rates that share one name still come
  // in a fixed order.
  return Trideni() == TrideniKod ? kPoradiSazeb : QStringLiteral("CisDOP.naz, ") + kPoradiSazeb;
}

DotazSeznamu THX_F_SAZDOP01::dotazSeznamu(const Podminky &p) const {
  // Zero stands for no limit: with PocetVet 500 the query gets 500 while the limit is switched on
  // and 0 while it is off.
  return DotazSazebDopravy(p, poradi(), HX_F_SAZDOP01_Filtr->OmezenyPocetVet ? HX_F_SAZDOP01_Filtr->PocetVet : 0);
}

bool THX_F_SAZDOP01::omezeno() const { return HX_F_SAZDOP01_Filtr->OmezenyPocetVet; }

void THX_F_SAZDOP01::zmenaHledani(QLineEdit *pole) { hledejKodNeboNazev(pole, QStringLiteral("kodDop")); }

// Only the empty list is handled here, with its own message; the rest is left to the base.
void THX_F_SAZDOP01::Oprava() {
  if (jePrazdnyKlic(AktualniKlic())) {
    hx::session::Zprava(this, QMessageBox::Information, QStringLiteral("Oprava položky číselníku smluvních kódů"),
                        QStringLiteral("Číselník smluvních kódů je prázdný."));
    return;
  }
  TSeznamCiselniku::Oprava();
}

// The helper gets the form pointer with the functions that create and release it, and the method
// to run on it.
bool THX_F_SAZDOP01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  return spustOpravu(HX_F_SAZDOP03, &Vytvor_HX_F_SAZDOP03, &Uvolni_HX_F_SAZDOP03, &THX_F_SAZDOP03::OpravaSmluvnihoKodu,
                     radek, Rec_CisSazbyDOP, klic);
}

// A new rate takes over the insurer, the IČP, the department and the validity of the current row,
// as rates are often entered in series. The code, the points and the price stay empty, so they
// cannot be copied by mistake. Without a current row only the validity is preset.
bool THX_F_SAZDOP01::otevriNovy(const QSqlRecord &radek, QVariant &klic) {
  TRec_CisSazbyDOP aktualni;
  TRec_CisSazbyDOP rec;
  if (NaplnRec_CisSazbyDOP(radek, aktualni) && !aktualni.id.isNull()) {
    rec.kodPoj = aktualni.kodPoj;
    rec.icp = aktualni.icp;
    rec.stred = aktualni.stred;
    rec.datz = aktualni.datz;
    rec.datu = aktualni.datu;
  } else {
    platnostOdDnes(rec);
  }
  return spustNovy(HX_F_SAZDOP03, &Vytvor_HX_F_SAZDOP03, &Uvolni_HX_F_SAZDOP03, &THX_F_SAZDOP03::NovySmluvniKod,
                   rec, Rec_CisSazbyDOP, klic);
}

bool THX_F_SAZDOP01::otevriNastaveniVyberu() {
  return spustDetail(HX_F_SAZDOP02, &Vytvor_HX_F_SAZDOP02, &Uvolni_HX_F_SAZDOP02, &THX_F_SAZDOP02::FiltrCiselnik,
                     *HX_F_SAZDOP01_Filtr);
}

// --- the selection settings ------------------------------------------------------------------------

THX_F_SAZDOP02::THX_F_SAZDOP02(QWidget *parent)
    : TNastaveniVyberu(QStringLiteral("HX_F_SAZDOP02"), QStringLiteral("Číselník smluvních sazeb za dopravu - nastavení výběru"),
                       QStringLiteral("Výběr platnosti Smluvních kódů"), parent) {
  const hx::ui::PocetZaznamu pocet = hx::ui::SkupinaPoctuZaznamu(this, {.mezera = 12, .vlevo = true});
  CB_OmezenyPocetVet = pocet.omezit;
  E_PocetVet = pocet.pocet;
  pridejSkupinu(pocet.skupina);
}

bool THX_F_SAZDOP02::FiltrCiselnik(THX_F_SAZDOP_Filtr &Filtr) {
  // The pointer is valid just for the base call below, during which prijmiVyber() needs it. It is
  // cleared afterwards because the filter belongs to the caller.
  m_filtr = &Filtr;
  hx::ui::NactiPocetZaznamu(CB_OmezenyPocetVet, E_PocetVet, Filtr);
  const bool ok = TNastaveniVyberu::FiltrCiselnik(Filtr);
  m_filtr = nullptr;
  return ok;
}

// The row limit is written to the filter only on acceptance, so leaving the window without it
// keeps the old limit. Nothing is checked here, hence the constant true.
bool THX_F_SAZDOP02::prijmiVyber() {
  hx::ui::UlozPocetZaznamu(CB_OmezenyPocetVet, E_PocetVet, *m_filtr);
  return true;
}

// --- the detail ------------------------------------------------------------------------------------

THX_F_SAZDOP03::THX_F_SAZDOP03(QWidget *parent)
    : TDetailSmluv({QStringLiteral("HX_F_SAZDOP03"), QStringLiteral("Číselník smluvních sazeb za dopravu - detail"),
                        QStringLiteral("CISSAZDOP"), QStringLiteral("CisSazbyDop"), QStringLiteral("smluvního kódu"),
                        QStringLiteral("Smluvní kód nebyl uložen!"), QStringLiteral("Uložení smluvního kódu")},
                       parent) {
  E_KodPoj = polePojistovny();
  E_ICP = poleICP();
  E_Stred = poleStrediska();
  E_PlatnostOd = pridej(QStringLiteral("Platnost od:"), datumovePole(), "E_PlatnostOd");
  E_PlatnostDo = pridej(QStringLiteral("Platnost do:"), datumovePole(), "E_PlatnostDo");
  E_KodDop = pridej(QStringLiteral("Kód:"),
                    kodovePoleSTlacitkem(2, ZnakyKodu::Cislice, [](QLineEdit *e) { VyberKodTypu_ComboEdit(QStringLiteral("DOP"), e); }),
                    "E_KodDop");
  NastavTlacitko(E_KodDop, MaVyberTypu(QStringLiteral("DOP")));
  E_SmBody = pridej(QStringLiteral("Sml. body:"), poleCisla(this, "E_SmBody", 2, 99999999, 10), "E_SmBody");
  E_SmCena = pridej(QStringLiteral("Sml. cena:"), poleCisla(this, "E_SmCena", 2, 999999999.99, 12), "E_SmCena");
  // Each bound field is tied to a record column by name, and naplnOvladace() and ctiOvladace()
  // move the values both ways. E_SmBody is left out, so napln() and kontroluj() must handle it
  // themselves.
  vaz(E_KodPoj, QStringLiteral("kodPoj"), true);
  vaz(E_ICP, QStringLiteral("icp"), true);
  vaz(E_Stred, QStringLiteral("stred"), true);
  vaz(E_PlatnostOd, QStringLiteral("datz"));
  vaz(E_PlatnostDo, QStringLiteral("datu"));
  vaz(E_KodDop, QStringLiteral("kodDop"), true);
  vaz(E_SmCena, QStringLiteral("smCena"));
  // The window has no field for the name, so the slot the base keeps for one holds the transport
  // code.
  m_poleKodu = E_KodPoj;
  m_poleNazvu = E_KodDop;
  m_kodEditovatelny = true;
}

bool THX_F_SAZDOP03::OpravaSmluvnihoKodu(TRec_CisSazbyDOP &Rec) {
  return otevriZaznam(OperaceOprava, Rec.id, Akt_Rec_CisSazbyDOP, Rec);
}

// There is no row yet, so an empty key is passed where an edit gives Rec.id.
bool THX_F_SAZDOP03::NovySmluvniKod(TRec_CisSazbyDOP &Rec) {
  return otevriZaznam(OperaceNovy, QVariant(), Akt_Rec_CisSazbyDOP, Rec);
}

void THX_F_SAZDOP03::napln(const TRec_CisSazbyDOP &rec) {
  naplnOvladace(rec);
  E_SmBody->setValue(rec.smBody);
}

// The record is replaced by the row just read, so the later check and save start from it and not
// from the copy in the list.
void THX_F_SAZDOP03::naplnZeZaznamu(const QSqlRecord &radek) {
  NaplnRec_CisSazbyDOP(radek, Akt_Rec_CisSazbyDOP);
  napln(Akt_Rec_CisSazbyDOP);
}

void THX_F_SAZDOP03::naplnNovy() { napln(Akt_Rec_CisSazbyDOP); }

void THX_F_SAZDOP03::poOtevreni() {
  if (jeOprava())
    return;
  const TRec_CisSazbyDOP &r = Akt_Rec_CisSazbyDOP;
  // For a new rate with values taken over from the list the cursor goes straight to the transport
  // code; a blank one starts at the insurer. The casts are needed because the two fields have
  // different types and the conditional needs a common one.
  const bool vyplneno = !r.kodPoj.isEmpty() || !r.icp.isEmpty() || !r.stred.isEmpty() || !r.kodDop.isEmpty();
  (vyplneno ? static_cast<QWidget *>(E_KodDop) : static_cast<QWidget *>(E_KodPoj))->setFocus();
}

// Copying the loaded record first keeps the values that have no field here, such as the id.
ChybaZadani THX_F_SAZDOP03::kontroluj() {
  Rec_CisSazbyDOP = Akt_Rec_CisSazbyDOP;
  ctiOvladace(Rec_CisSazbyDOP);
  // The points are shown with decimals and stored as a whole number.
  Rec_CisSazbyDOP.smBody = qRound(E_SmBody->value());
  return KontrolaSazbyDopravy(dbZapisu(), Rec_CisSazbyDOP);
}

// The last argument is true for a new rate and false for an edit.
QSqlRecord THX_F_SAZDOP03::zapis(const QSqlDatabase &db) { return UlozSazbuDopravy(db, Rec_CisSazbyDOP, !jeOprava()); }

// Keeps the row as the database returned it.
void THX_F_SAZDOP03::poUlozeni(const QSqlRecord &radek) { NaplnRec_CisSazbyDOP(radek, Akt_Rec_CisSazbyDOP); }
