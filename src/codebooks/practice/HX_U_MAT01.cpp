// The materials codebook: list, selection settings and detail.
#include "codebooks/practice/HX_U_MAT01.h"

#include "codebooks/practice/kontroly.h"
#include "codebooks/practice/sluzby_ciselniku.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/ciselnik_ovladace.h"

#include <QtGui/QAction>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

// Implements the materials list, its validity settings and the detail with unit and price. The
// list differs from the general one in its menu, in a search that depends on the sort order and in
// how it opens for a modal selection. The detail takes its starting record from
// Akt_Rec_CisMaterial, reads the controls into Rec_CisMaterial for checking and writing, and
// returns the stored row through Akt_Rec_CisMaterial. Callers see a changed record only when the
// dialog succeeds.
HX_FORMULAR(THX_F_MAT01, HX_F_MAT01)
HX_FORMULAR(THX_F_MAT02, HX_F_MAT02)
HX_FORMULAR(THX_F_MAT03, HX_F_MAT03)

using namespace hx::ciselniky;

namespace {

TPopisSeznamu popisMaterialu() {
  TPopisSeznamu p;
  p.nazev = QStringLiteral("HX_F_MAT01");
  p.titulek = QStringLiteral("Číselník materiálů");
  p.pravo = QStringLiteral("CISMAT");
  p.tabulka = QStringLiteral("CisMaterial");
  p.slovo = QStringLiteral("CisMaterial");
  p.menu = QStringLiteral("Čí&selník mat.");
  p.genitiv = QStringLiteral("materiálů");
  p.sloupce = {{QStringLiteral("kod"), QStringLiteral("Kód"), 60},
               {QStringLiteral("datz"), QStringLiteral("Platnost od"), 80, false, TSloupecSeznamu::Datum},
               {QStringLiteral("datu"), QStringLiteral("Platnost do"), 80, false, TSloupecSeznamu::Datum},
               {QStringLiteral("naz"), QStringLiteral("Název"), 260},
               {QStringLiteral("mjd"), QStringLiteral("Měr.jednotka"), 80},
               {QStringLiteral("cena"), QStringLiteral("Cena"), 90, false, TSloupecSeznamu::Castka}};
  p.oprava = QStringLiteral("Oprava položky");
  p.novy = QStringLiteral("Nová položka");
  p.zrus = QStringLiteral("Zrušení položky");
  p.vyber = QStringLiteral("Výběr položky");
  p.titulekZruseni = QStringLiteral("Zrušení položky materiálu");
  p.otazkaZruseni = QStringLiteral("Opravdu si přejete zrušit položku materiálu:");
  p.filtr = true;
  p.vyberEnterem = false;
  return p;
}

} // namespace

THX_F_MAT01::THX_F_MAT01(QWidget *parent) : TSeznamCiselniku(popisMaterialu(), parent) {
  // Created before sestav(), which takes it, and kept for the settings form, which works on the
  // same filter.
  HX_F_MAT01_Filtr = new THX_F_MAT_Filtr;
  sestav(HX_F_MAT01_Filtr);
}

// The popup adds the sort orders and the filter, while the other menu offers the selection
// instead. The same QAction objects go into both, so a change to an action's text or enabled state
// shows in each.
void THX_F_MAT01::naplnMenu(QMenu *menu, bool popup) {
  menu->addAction(Act_Oprava);
  menu->addAction(Act_Novy);
  menu->addAction(Act_Zrus);
  menu->addSeparator();
  if (popup) {
    QMenu *t = menu->addMenu(QStringLiteral("Volba třídění"));
    t->addAction(Act_TriKod);
    t->addAction(Act_TriNazev);
    menu->addAction(Act_Filtr);
  } else {
    menu->addAction(Act_Vyber);
  }
  menu->addSeparator();
  menu->addAction(Act_Nastaveni);
  menu->addSeparator();
  menu->addAction(Act_Exit);
}

void THX_F_MAT01::zmenaHledani(QLineEdit *pole) {
  // The kind of search follows the sort order, not the characters typed.
  if (Trideni() == TrideniKod) {
    // Only the text of the active kind is replaced; the other one keeps its old value, and
    // TypFiltr tells which of them counts. Typing 12 while sorted by code gives TypFiltrKod with
    // FiltrKod 12, and the field is completed from the column kod.
    TypFiltr = TypFiltrKod;
    FiltrKod = pole->text();
  } else {
    TypFiltr = TypFiltrNazev;
    FiltrNazev = pole->text();
  }
  obnovADopln(pole, TypFiltr == TypFiltrKod ? QStringLiteral("kod") : QStringLiteral("naz"));
}

void THX_F_MAT01::prvniNaplneni(bool modalni) {
  // A modal selection begins with a search step; an ordinary opening returns to the last chosen or
  // edited material.
  if (modalni)
    KrokHledani();
  else
    Obnov(Rec_CisMaterial.id);
}

bool THX_F_MAT01::VyberCiselnikModal(TRec_CisMaterial &Rec) {
  QSqlRecord r;
  const bool v = vyberModal(r);
  if (!vyberDoZaznamu(v, r, Rec_CisMaterial))
    return false;
  Rec = Rec_CisMaterial;
  return true;
}

bool THX_F_MAT01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  NaplnRec_CisMaterial(radek, Rec_CisMaterial);
  const bool ok = spustDetail(HX_F_MAT03, &Vytvor_HX_F_MAT03, &Uvolni_HX_F_MAT03, &THX_F_MAT03::OpravaPolozky, Rec_CisMaterial);
  klic = Rec_CisMaterial.id;
  return ok;
}

bool THX_F_MAT01::otevriNovy(const QSqlRecord &, QVariant &klic) {
  // A new material starts empty, so the selected row is not used. Rec_CisMaterial changes only
  // after a successful save.
  TRec_CisMaterial rec;
  const bool ok = spustDetail(HX_F_MAT03, &Vytvor_HX_F_MAT03, &Uvolni_HX_F_MAT03, &THX_F_MAT03::NovaPolozka, rec);
  if (ok)
    Rec_CisMaterial = rec;
  klic = rec.id;
  return ok;
}

bool THX_F_MAT01::otevriNastaveniVyberu() {
  return SpustNastaveniVyberu(HX_F_MAT02, &Vytvor_HX_F_MAT02, &Uvolni_HX_F_MAT02, *HX_F_MAT01_Filtr);
}

THX_F_MAT02::THX_F_MAT02(QWidget *parent)
    : TNastaveniVyberu(QStringLiteral("HX_F_MAT02"), QStringLiteral("Číselník materiálů - nastavení výběru"),
                       QStringLiteral("Výběr platnosti materiálů"), parent) {}

THX_F_MAT03::THX_F_MAT03(QWidget *parent)
    : TDetailCiselniku({QStringLiteral("HX_F_MAT03"), QStringLiteral("Číselník materiálu - detail"), QStringLiteral("CISMAT"),
                        QStringLiteral("CisMaterial"), QStringLiteral("materiálu"), QStringLiteral("Materiál nebyl uložen!"),
                        QStringLiteral("Uložení materiálu")},
                       parent) {
  setBorderStyle(bsSizeable);
  E_Kod = pridej(QStringLiteral("Kód materiálu:"), kodovePole(3, ZnakyKodu::Alfanumericke), "E_Kod");
  E_naz = pridej(QStringLiteral("Název materiálu:"), textovePole(60), "E_naz");
  // Left out of the vaz() calls below; napln() and kontroluj() convert between the entry and its
  // code.
  CB_Mjd = pridej(QStringLiteral("Měrná jednotka:"), seznamCiselniku(ciselnikShellu(QStringLiteral("CisMerneJednotky"))), "CB_Mjd");
  E_Datz = pridej(QStringLiteral("Platnost od:"), datumovePole(), "E_Datz");
  E_Datu = pridej(QStringLiteral("Platnost do:"), datumovePole(), "E_Datu");
  E_Cena = new QDoubleSpinBox(this);
  E_Cena->setDecimals(2);
  // The range is symmetric, so a negative price can be entered as well.
  E_Cena->setRange(-999999999.99, 999999999.99);
  E_Cena->setGroupSeparatorShown(true);
  E_Cena->setFixedWidth(140);
  pridej(QStringLiteral("Cena:"), E_Cena, "E_Cena");
  vaz(E_Kod, QStringLiteral("kod"), true);
  vaz(E_naz, QStringLiteral("naz"));
  vaz(E_Datz, QStringLiteral("datz"));
  vaz(E_Datu, QStringLiteral("datu"));
  vaz(E_Cena, QStringLiteral("cena"));
  m_poleKodu = E_Kod;
  m_poleNazvu = E_naz;
  m_kodEditovatelny = true;
  B_Ulozit->setDefault(false);
}

bool THX_F_MAT03::OpravaPolozky(TRec_CisMaterial &Rec) {
  Akt_Rec_CisMaterial = Rec;
  // On failure Rec keeps the caller's values, even though Akt_Rec_CisMaterial may already hold the
  // row read again.
  if (!otevri(OperaceOprava, Rec.id))
    return false;
  Rec = Akt_Rec_CisMaterial;
  return true;
}

bool THX_F_MAT03::NovaPolozka(TRec_CisMaterial &Rec) {
  // Whatever Rec contains is dropped: a new item begins blank, valid from today with an open end.
  // Resetting the member also clears what an earlier use of the form left in it.
  Akt_Rec_CisMaterial = TRec_CisMaterial{};
  Akt_Rec_CisMaterial.datz = TDateTime::today();
  Akt_Rec_CisMaterial.datu = TDateTime::openEnd();
  if (!otevri(OperaceNovy, QVariant()))
    return false;
  Rec = Akt_Rec_CisMaterial;
  return true;
}

void THX_F_MAT03::napln() {
  naplnOvladace(Akt_Rec_CisMaterial);
  // The selection is cleared first, so that a unit from an earlier filling does not stay behind as
  // if it belonged to this record.
  CB_Mjd->setCurrentIndex(-1);
  NastavKod_ComboBox(ciselnikShellu(QStringLiteral("CisMerneJednotky")), CB_Mjd, Akt_Rec_CisMaterial.mjd);
}

void THX_F_MAT03::naplnZeZaznamu(const QSqlRecord &radek) {
  // The locked row as stored, not the list's values that may have been read before another's change.
  NaplnRec_CisMaterial(radek, Akt_Rec_CisMaterial);
  napln();
}

void THX_F_MAT03::naplnNovy() { napln(); }

ChybaZadani THX_F_MAT03::kontroluj() {
  // The copy keeps the fields that have no control, the id among them; the bound controls and the
  // unit are then read over it.
  Rec_CisMaterial = Akt_Rec_CisMaterial;
  ctiOvladace(Rec_CisMaterial);
  Rec_CisMaterial.mjd = ZjistiKod_ComboBox(ciselnikShellu(QStringLiteral("CisMerneJednotky")), CB_Mjd);
  return KontrolaMaterialu(dbZapisu(), Rec_CisMaterial);
}

// Writes what kontroluj() has read and checked; the flag is true for a new item.
QSqlRecord THX_F_MAT03::zapis(const QSqlDatabase &db) { return UlozMaterial(db, Rec_CisMaterial, !jeOprava()); }

// Takes over the row as stored, which the two public methods then return to the list.
void THX_F_MAT03::poUlozeni(const QSqlRecord &radek) { NaplnRec_CisMaterial(radek, Akt_Rec_CisMaterial); }
