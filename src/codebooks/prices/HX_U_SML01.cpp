// The contract codes: list, selection settings and detail.
#include "codebooks/prices/HX_U_SML01.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "codebooks/prices/ovladace_cen.h"
#include "codebooks/prices/sluzby_cen.h"
#include "codebooks/prices/smlouvy.h"
#include "core/data/parametry_formularu.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QAction>
#include <QtGui/QActionGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRadioButton>

// Lets the user browse, sort, filter and edit contract codes through three cooperating windows.
// The list turns its filter and sort into a query, hands the selected row to the detail, and hands
// its own filter object to the selection dialog. The detail keeps two records:
// Akt_Rec_CisSmluvniKody holds the values last loaded or stored, and Rec_CisSmluvniKody the values
// about to be written. A save depends on the order kontroluj, zapis, poUlozeni, because each works
// on what the one before produced. Sort and filter are loaded in the list's constructor and stored
// in its destructor.
HX_FORMULAR(THX_F_SML01, HX_F_SML01)
HX_FORMULAR(THX_F_SML02, HX_F_SML02)
HX_FORMULAR(THX_F_SML03, HX_F_SML03)

using namespace hx::ciselniky;
using namespace hx::ceny;

namespace {

// Besides describing the window, nazev is the key under which the sort and the filter are stored,
// so changing it cuts users off from their saved settings.
TPopisSeznamu popisSmluvnichKodu() {
  TPopisSeznamu p;
  p.nazev = QStringLiteral("HX_F_SML01");
  p.titulek = QStringLiteral("Číselník smluvních kódů");
  p.pravo = QStringLiteral("CISSML");
  p.tabulka = QStringLiteral("CisSmluvniKody");
  p.slovo = QStringLiteral("CisSmluvniKody");
  p.menu = QStringLiteral("&Smluvní kódy");
  p.genitiv = QStringLiteral("smluvních kódů");
  p.sloupce = {{QStringLiteral("datz"), QStringLiteral("Platnost od"), 80, true, TSloupecSeznamu::Datum},
               {QStringLiteral("datu"), QStringLiteral("Platnost do"), 80, true, TSloupecSeznamu::Datum},
               {QStringLiteral("kodPoj"), QStringLiteral("Kód poj."), 60},
               {QStringLiteral("icp"), QStringLiteral("IČL/IČP"), 75},
               {QStringLiteral("odb"), QStringLiteral("Odb."), 45},
               {QStringLiteral("stred"), QStringLiteral("Středisko"), 70},
               {QStringLiteral("typkod"), QStringLiteral("Typ"), 45},
               {QStringLiteral("kod"), QStringLiteral("Kód"), 70},
               {QStringLiteral("naz"), QStringLiteral("Název"), 320}};
  p.oprava = QStringLiteral("Oprava smluvního kódu");
  p.novy = QStringLiteral("Nový smluvní kód");
  p.zrus = QStringLiteral("Zrušení smluvního kódu");
  p.titulekZruseni = QStringLiteral("Zrušení smluvního kódu");
  p.filtr = true;
  // The list loads and stores its three-way sort itself under "trideni", so the shared saving
  // stays off.
  p.ulozitTrideni = false;
  return p;
}

// Indexed by the sort number less one, so the order here must follow TrideniICP, TrideniOdb,
// TrideniStred.
const QString kPoradiSML[] = {QStringLiteral("icp"), QStringLiteral("odb"), QStringLiteral("stred")};

} // namespace

// --- the list --------------------------------------------------------------------------------------

THX_F_SML01::THX_F_SML01(QWidget *parent) : TSeznamSmluv(popisSmluvnichKodu(),
      QStringLiteral("Opravdu si přejete zrušit vybraný smluvní kód?"), parent) {
  // naplnMenu puts these action pointers into the menu, so they are created ahead of sestav.
  Act_CisSmluvniKody_TriICP = akce(QStringLiteral("Act_CisSmluvniKody_TriICP"), QStringLiteral("IČL/IČP, Typ, (Kód/Název)"),
                                   QStringLiteral("Třídění dle IČL/IČP"));
  Act_CisSmluvniKody_TriOdb = akce(QStringLiteral("Act_CisSmluvniKody_TriOdb"), QStringLiteral("Odbornost, Typ, (Kód/Název)"),
                                   QStringLiteral("Třídění dle odbornosti"));
  Act_CisSmluvniKody_TriStred = akce(QStringLiteral("Act_CisSmluvniKody_TriStred"),
                                     QStringLiteral("Středisko, Typ, (Kód/Název)"), QStringLiteral("Třídění dle střediska"));
  // The position in this list decides the sort number: the third action has i = 2 and calls
  // NastavTrideniSML(3), which is TrideniStred. Reordering the list would attach captions to the
  // wrong sorts.
  const QList<QAction *> trideni{Act_CisSmluvniKody_TriICP, Act_CisSmluvniKody_TriOdb, Act_CisSmluvniKody_TriStred};
  for (int i = 0; i < trideni.size(); ++i) {
    trideni[i]->setCheckable(true);
    // The index is captured by value because the loop variable is gone by the time an action is
    // triggered.
    connect(trideni[i], &QAction::triggered, this, [this, i] { NastavTrideniSML(i + 1); });
  }
  TRec_Params p{Popis().nazev, QStringLiteral("trideni"), {}};
  // Only "2" and "3" are taken over. A missing parameter or a text such as "7" leaves the default
  // sort 1, so toInt never sees anything unexpected.
  if (NactiParametr(p) && (p.paramValue == QLatin1String("2") || p.paramValue == QLatin1String("3")))
    m_trideniSml = p.paramValue.toInt();
  // Runs after the stored sort is known, so that exactly one action starts out checked.
  for (int i = 0; i < trideni.size(); ++i)
    trideni[i]->setChecked(i + 1 == m_trideniSml);
  sestav();
  // podminky and otevriNastaveniVyberu dereference this pointer without a test, so neither may run
  // before this point.
  HX_F_SML01_Filtr = new THX_F_SML_Filtr;
  HX_F_SML01_Filtr->NactiParametry(Popis().nazev);
}

// The filter has to be stored before it is deleted. Popis() still works here because the base part
// of the object is destroyed only after this body.
THX_F_SML01::~THX_F_SML01() {
  UlozParametr(TRec_Params{Popis().nazev, QStringLiteral("trideni"), QString::number(m_trideniSml)});
  HX_F_SML01_Filtr->UlozParametry(Popis().nazev);
  delete HX_F_SML01_Filtr;
}

// The flag telling a popup from another menu is ignored, so both get the same entries.
void THX_F_SML01::naplnMenu(QMenu *menu, bool) {
  menu->addAction(Act_Oprava);
  menu->addAction(Act_Novy);
  menu->addAction(Act_Zrus);
  menu->addSeparator();
  QMenu *t = menu->addMenu(QStringLiteral("&Volba třídění"));
  t->addAction(Act_CisSmluvniKody_TriICP);
  t->addAction(Act_CisSmluvniKody_TriOdb);
  t->addAction(Act_CisSmluvniKody_TriStred);
  menu->addAction(Act_Filtr);
  menu->addSeparator();
  menu->addAction(Act_Nastaveni);
  menu->addSeparator();
  menu->addAction(Act_Exit);
}

// The actions are not in an exclusive group, so this method keeps them exclusive. Triggering the
// action that is already checked makes Qt uncheck it first; setChecked then puts the mark back.
// setChecked does not emit triggered, so the method is not entered again.
void THX_F_SML01::NastavTrideniSML(int trideni) {
  m_trideniSml = trideni;
  Act_CisSmluvniKody_TriICP->setChecked(trideni == TrideniICP);
  Act_CisSmluvniKody_TriOdb->setChecked(trideni == TrideniOdb);
  Act_CisSmluvniKody_TriStred->setChecked(trideni == TrideniStred);
  // The key of the current row is read before the reload and passed to it, since a new order moves
  // the row to another position.
  Obnov(AktualniKlic());
  G_Ciselnik->setFocus();
}

void THX_F_SML01::podminky(Podminky &p) const {
  const TPodminka f = HX_F_SML01_Filtr->SestavFiltrSQL(QString());
  // The filter's text and its values are added as one Podminka, so the values stay with the
  // condition they belong to.
  p << Podminka{f.sql, f.hodnoty};
  TSeznamCiselniku::podminky(p);
}

// Builds the order from the chosen sort and the quick search type. Sort 2 with TypFiltrKod gives
// "odb,typKodTri,kod,datz"; with another type, naz replaces kod. The clamp keeps the array index
// within 0 to 2 whatever m_trideniSml holds, and datz puts periods of the same code in date order.
QString THX_F_SML01::poradi() const {
  return kPoradiSML[qBound(1, m_trideniSml, 3) - 1] +
         (TypFiltr == TypFiltrKod ? QStringLiteral(",typKodTri,kod,datz") : QStringLiteral(",typKodTri,naz,datz"));
}

// Rows come from the view V_CisSmluvniKody, while the description names the table CisSmluvniKody.
// The view has to supply typKodTri, which poradi uses although it is not a listed column.
DotazSeznamu THX_F_SML01::dotazSeznamu(const Podminky &p) const {
  return sestavDotazSeznamu(QStringLiteral("V_CisSmluvniKody"), p, poradi());
}

void THX_F_SML01::zmenaHledani(QLineEdit *pole) { hledejKodNeboNazev(pole, QStringLiteral("kod")); }

bool THX_F_SML01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  return spustOpravu(HX_F_SML03, &Vytvor_HX_F_SML03, &Uvolni_HX_F_SML03, &THX_F_SML03::OpravaSmluvnihoKodu,
                     radek, Rec_CisSmluvniKody, klic);
}

// Prepares a new code from the selected row, so a similar contract need not be typed again. With a
// row of id 57 selected, its insurer, centre, kind and validity carry over, while id becomes 0 and
// kod and psymbol are emptied. Without a usable row, the record starts blank apart from what
// platnostOdDnes sets.
bool THX_F_SML01::otevriNovy(const QSqlRecord &radek, QVariant &klic) {
  TRec_CisSmluvniKody aktualni;
  TRec_CisSmluvniKody rec;
  if (NaplnRec_CisSmluvniKody(radek, aktualni) && aktualni.id != 0) {
    rec = aktualni;
    rec.id = 0;
    rec.kod.clear();
    rec.psymbol.clear();
  } else {
    platnostOdDnes(rec);
  }
  return spustNovy(HX_F_SML03, &Vytvor_HX_F_SML03, &Uvolni_HX_F_SML03, &THX_F_SML03::NovySmluvniKod,
                   rec, Rec_CisSmluvniKody, klic);
}

bool THX_F_SML01::otevriNastaveniVyberu() {
  // The list's own filter is passed, not a copy, so accepted settings are in effect without being
  // copied back.
  return spustDetail(HX_F_SML02, &Vytvor_HX_F_SML02, &Uvolni_HX_F_SML02, &THX_F_SML02::FiltrCiselnik, *HX_F_SML01_Filtr);
}

// --- the selection settings ------------------------------------------------------------------------

THX_F_SML02::THX_F_SML02(QWidget *parent)
    : TNastaveniVyberu(QStringLiteral("HX_F_SML02"), QStringLiteral("Číselník smluvních kódů - nastavení výběru"),
                       QStringLiteral("Výběr platnosti Smluvních kódů"), parent) {
  RB_Platnosti2->setText(QStringLiteral("Platnost k zad. dni"));
  // One holder widget carries all the extra groups, so the code kinds can span both columns above
  // a two by two block of range fields.
  auto *dalsi = new QWidget(this);
  auto *g = new QGridLayout(dalsi);
  g->setContentsMargins(0, 0, 0, 0);
  auto *typy = new QGroupBox(QStringLiteral("Výběr typů kódů"), dalsi);
  auto *lt = new QGridLayout(typy);
  // The check box pointer is taken by reference, because the lambda has to assign the class member
  // and not a local copy.
  const auto typ = [typy, lt](QCheckBox *&cb, const char *nazev, int radek, int sloupec) {
    cb = zaskrtnutiTypuKodu(typy, nazev);
    lt->addWidget(cb, radek, sloupec);
  };
  typ(CB_VYK, "VYK", 0, 0);
  typ(CB_HVL, "HVL", 1, 0);
  typ(CB_IVL, "IVL", 2, 0);
  typ(CB_PZT, "PZT", 0, 1);
  typ(CB_STO, "STO", 1, 1);
  typ(CB_DOP, "DOP", 2, 1);
  g->addWidget(typy, 0, 0, 1, 2);
  // The last argument says whether an insurer picker is installed. It is evaluated once, while the
  // window is built, so a picker registered later does not change this window.
  g->addWidget(skupinaRozsahu(dalsi, QStringLiteral("Výběr pojišťoven"), QStringLiteral("Například 111,207-217,222"),
                              E_Pojistovny, "E_Pojistovny", &PridejKodCisPoj_ComboEdit, bool(sluzbyCen().vyberCisPoj)),
               1, 0);
  g->addWidget(skupinaRozsahu(dalsi, QStringLiteral("Výběr středisek"),
                              QStringLiteral("Například 140010,140015-140020,140030"), E_Strediska, "E_Strediska",
                              &PridejKodCisVar_ComboEdit, true),
               1, 1);
  g->addWidget(skupinaRozsahu(dalsi, QStringLiteral("Výběr lékařů"),
                              QStringLiteral("Například 32000001,32100001-32100999,32102002"), E_Lekari, "E_Lekari",
                              &PridejKodCisLek_ComboEdit, true),
               2, 0);
  g->addWidget(skupinaRozsahu(dalsi, QStringLiteral("Výběr odborností"), QStringLiteral("Například 001,002-101,501"),
                              E_Odbornosti, "E_Odbornosti", &PridejKodCisODB_ComboEdit, bool(sluzbyCiselniku().vyberCisODB)),
               2, 1);
  pridejSkupinu(dalsi);
}

// Loads the controls before the base takes over. m_filtr is set only for the duration of the base
// call, so prijmiVyber must run within it.
bool THX_F_SML02::FiltrCiselnik(THX_F_SML_Filtr &Filtr) {
  m_filtr = &Filtr;
  CB_VYK->setChecked(Filtr.VYK);
  CB_HVL->setChecked(Filtr.HVL);
  CB_IVL->setChecked(Filtr.IVL);
  CB_PZT->setChecked(Filtr.PZT);
  CB_STO->setChecked(Filtr.STO);
  CB_DOP->setChecked(Filtr.DOP);
  E_Pojistovny->setText(Filtr.Pojistovny);
  E_Strediska->setText(Filtr.Strediska);
  E_Lekari->setText(Filtr.Lekari);
  E_Odbornosti->setText(Filtr.Odbornosti);
  // The qualified name is essential: a plain FiltrCiselnik(Filtr) would resolve to this method and
  // recurse without end.
  const bool ok = TNastaveniVyberu::FiltrCiselnik(Filtr);
  m_filtr = nullptr;
  return ok;
}

// The loop only looks for one checked box; on finding it, all settings are copied at once. With
// just PZT checked, the first three passes do nothing and the fourth stores PZT as true and the
// other five as false. With none checked, the filter keeps its old values and the error points to
// CB_VYK.
bool THX_F_SML02::prijmiVyber() {
  for (QCheckBox *c : {CB_VYK, CB_HVL, CB_IVL, CB_PZT, CB_STO, CB_DOP})
    if (c->isChecked()) {
      m_filtr->VYK = CB_VYK->isChecked();
      m_filtr->HVL = CB_HVL->isChecked();
      m_filtr->IVL = CB_IVL->isChecked();
      m_filtr->PZT = CB_PZT->isChecked();
      m_filtr->STO = CB_STO->isChecked();
      m_filtr->DOP = CB_DOP->isChecked();
      m_filtr->Pojistovny = E_Pojistovny->text().trimmed();
      m_filtr->Strediska = E_Strediska->text().trimmed();
      m_filtr->Lekari = E_Lekari->text().trimmed();
      m_filtr->Odbornosti = E_Odbornosti->text().trimmed();
      return true;
    }
  return hx::session::ZobrazChybuZadani(this, chyba(QStringLiteral("Označte alespoň jeden z typů kódů!"), "CB_VYK"));
}

// --- the detail ------------------------------------------------------------------------------------

THX_F_SML03::THX_F_SML03(QWidget *parent)
    : TDetailSmluv({QStringLiteral("HX_F_SML03"), QStringLiteral("Číselník smluvních kódů - detail"),
                        QStringLiteral("CISSML"), QStringLiteral("CisSmluvniKody"), QStringLiteral("smluvního kódu"),
                        QStringLiteral("Smluvní kód nebyl uložen!"), QStringLiteral("Uložení smluvního kódu")},
                       parent) {
  E_KodPoj = polePojistovny();
  E_ICP = poleICP();
  E_Odbornost = pridej(QStringLiteral("Odbornost:"), kodovePoleSTlacitkem(3, ZnakyKodu::Alfanumericke, [](QLineEdit *e) {
                         VyberKodCisODB_ComboEdit(e);
                       }),
                       "E_Odbornost");
  NastavTlacitko(E_Odbornost, bool(sluzbyCiselniku().vyberCisODB));
  E_Stred = poleStrediska();
  E_PlatnostOd = pridej(QStringLiteral("Platnost od:"), datumovePole(), "E_PlatnostOd");
  E_PlatnostDo = pridej(QStringLiteral("Platnost do:"), datumovePole(), "E_PlatnostDo");
  CB_TypKodu = new TVkComboBox(this);
  NaplnHodnota_ComboBox(ciselnikShellu(QStringLiteral("CisTypyKodu")), CB_TypKodu);
  CB_TypKodu->setMinimumWidth(220);
  pridej(QStringLiteral("Typ kódu:"), CB_TypKodu, "CB_TypKodu");
  // Takes the kind combo as an argument, so CB_TypKodu must exist already.
  E_Kod = poleKoduTypu(CB_TypKodu);
  // Controls bound here are moved by naplnOvladace and ctiOvladace under these field names.
  // CB_TypKodu is not bound, so napln and kontroluj transfer typKod separately.
  vaz(E_KodPoj, QStringLiteral("kodPoj"), true);
  vaz(E_ICP, QStringLiteral("icp"), true);
  vaz(E_Odbornost, QStringLiteral("odb"), true);
  vaz(E_Stred, QStringLiteral("stred"), true);
  vaz(E_PlatnostOd, QStringLiteral("datz"));
  vaz(E_PlatnostDo, QStringLiteral("datu"));
  vaz(E_Kod, QStringLiteral("kod"), true);
  // The form has no name field, so the two base slots take E_KodPoj and E_Kod; m_poleKodu
  // therefore does not point to the control called E_Kod.
  m_poleKodu = E_KodPoj;
  m_poleNazvu = E_Kod;
  m_kodEditovatelny = true;
  zmenaTypuKodu(CB_TypKodu, E_Kod);
}

// Only the id identifies the row to open; naplnZeZaznamu then fills the form from the row it is
// given, not from Rec.
bool THX_F_SML03::OpravaSmluvnihoKodu(TRec_CisSmluvniKody &Rec) {
  return otevriZaznam(OperaceOprava, Rec.id, Akt_Rec_CisSmluvniKody, Rec);
}

bool THX_F_SML03::NovySmluvniKod(TRec_CisSmluvniKody &Rec) {
  return otevriZaznam(OperaceNovy, QVariant(), Akt_Rec_CisSmluvniKody, Rec);
}

// The kind goes first because nastavTypKodu also receives E_Kod; filling the bound controls
// afterwards makes the record's code the last value written.
void THX_F_SML03::napln(const TRec_CisSmluvniKody &rec) {
  nastavTypKodu(CB_TypKodu, E_Kod, rec.typKod);
  naplnOvladace(rec);
}

void THX_F_SML03::naplnZeZaznamu(const QSqlRecord &radek) {
  NaplnRec_CisSmluvniKody(radek, Akt_Rec_CisSmluvniKody);
  napln(Akt_Rec_CisSmluvniKody);
}

void THX_F_SML03::naplnNovy() { napln(Akt_Rec_CisSmluvniKody); }

ChybaZadani THX_F_SML03::kontroluj() {
  // Starting from the loaded record preserves fields without a control, such as id and psymbol,
  // which would otherwise be blank in the written record.
  Rec_CisSmluvniKody = Akt_Rec_CisSmluvniKody;
  ctiOvladace(Rec_CisSmluvniKody);
  Rec_CisSmluvniKody.typKod = typKodu(CB_TypKodu);
  return KontrolaSmluvnihoKodu(dbZapisu(), Rec_CisSmluvniKody);
}

// Writes the record kontroluj has just filled, not the controls. The last argument is true for a
// new code and false for an edit.
QSqlRecord THX_F_SML03::zapis(const QSqlDatabase &db) { return UlozSmluvniKod(db, Rec_CisSmluvniKody, !jeOprava()); }

// Takes the stored row as the new starting point, so a later kontroluj builds on what was saved.
void THX_F_SML03::poUlozeni(const QSqlRecord &radek) { NaplnRec_CisSmluvniKody(radek, Akt_Rec_CisSmluvniKody); }
