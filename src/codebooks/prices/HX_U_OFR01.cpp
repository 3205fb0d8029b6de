// The frequency limits: list, selection of code kinds and detail.
#include "codebooks/prices/HX_U_OFR01.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "codebooks/prices/sluzby_cen.h"
#include "codebooks/prices/smlouvy.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

// Maintains limits on how often a code may be performed, with a filtered list, a window choosing
// the kinds of code and a detail of counts per years, months and days. The list owns the filter
// object, turns it into a query condition and lends it to the selection window, which writes to it
// only when at least one kind is ticked. In the detail, kontroluj builds and normalizes the edited
// record and zapis stores that same record, so the check has to come first.
HX_FORMULAR(THX_F_OFR01, HX_F_OFR01)
HX_FORMULAR(THX_F_OFR02, HX_F_OFR02)
HX_FORMULAR(THX_F_OFR03, HX_F_OFR03)

using namespace hx::ciselniky;
using namespace hx::ceny;

namespace {

TPopisSeznamu popisOmezeni() {
  TPopisSeznamu p;
  p.nazev = QStringLiteral("HX_F_OFR01");
  p.titulek = QStringLiteral("Číselník omezení frekvence");
  p.pravo = QStringLiteral("CISOFR");
  p.tabulka = QStringLiteral("CisOmezeniFrekvence");
  p.slovo = QStringLiteral("CisOmezeniFrekvence");
  p.menu = QStringLiteral("&Omezení frekvence kódu");
  p.genitiv = QStringLiteral("omezení frekvence");
  // The two calendar columns use the Zaskrtnuti kind because they hold yes or no, unlike the
  // counts and lengths around them.
  p.sloupce = {{QStringLiteral("typKod"), QStringLiteral("Typ kódu"), 65},
               {QStringLiteral("kod"), QStringLiteral("Kód"), 70},
               {QStringLiteral("naz"), QStringLiteral("Název"), 280},
               {QStringLiteral("pocRoky"), QStringLiteral("Počet za roky"), 90},
               {QStringLiteral("roky"), QStringLiteral("Roky"), 45},
               {QStringLiteral("kalendarniRoky"), QStringLiteral("Kal. roky"), 65, true, TSloupecSeznamu::Zaskrtnuti},
               {QStringLiteral("pocMesice"), QStringLiteral("Počet za měsíce"), 105},
               {QStringLiteral("mesice"), QStringLiteral("Měsíce"), 55},
               {QStringLiteral("kalendarniMesice"), QStringLiteral("Kal. měsíce"), 75, true, TSloupecSeznamu::Zaskrtnuti},
               {QStringLiteral("pocDny"), QStringLiteral("Počet za dny"), 85},
               {QStringLiteral("dny"), QStringLiteral("Dny"), 45}};
  p.oprava = QStringLiteral("Oprava omezení frekvence");
  p.novy = QStringLiteral("Nový omezení frekvence");
  p.zrus = QStringLiteral("Zrušení omezení frekvence");
  p.titulekZruseni = QStringLiteral("Zrušení omezení frekvence");
  p.filtr = true;
  p.vychoziTrideni = TSeznamCiselniku::TrideniKod;
  p.filtrObnovaJenPoOK = true;
  return p;
}

// Makes one field for a count or a length. The range starts at 0, and a stored value above 32767
// would be clamped to it when shown.
QSpinBox *poleCetnosti(QWidget *rodic, const char *nazev) {
  auto *s = new QSpinBox(rodic);
  s->setObjectName(QString::fromLatin1(nazev));
  s->setRange(0, 32767);
  s->setFixedWidth(80);
  return s;
}

} // namespace

// --- the list --------------------------------------------------------------------------------------

THX_F_OFR01::THX_F_OFR01(QWidget *parent) : TSeznamSmluv(popisOmezeni(),
      QStringLiteral("Opravdu si přejete zrušit vybraný záznam omezení frekvence?"), parent) {
  sestav();
  Act_TriKod->setObjectName(QStringLiteral("Act_CisOFR_TriKod"));
  Act_TriNazev->setObjectName(QStringLiteral("Act_CisOFR_TriNazev"));
  Act_Exit->setObjectName(QStringLiteral("Act_CisOFR_Exit"));
  // podminky uses this pointer without a test, so the list must not be queried before this line.
  // The name of the list serves as the key for loading the parameters here and for saving them in
  // the destructor.
  HX_F_OFR01_Filtr = new THX_F_OFR_Filtr;
  HX_F_OFR01_Filtr->NactiParametry(Popis().nazev);
}

THX_F_OFR01::~THX_F_OFR01() {
  // The filter has no parent object to free it, so it is saved first and then deleted by hand.
  HX_F_OFR01_Filtr->UlozParametry(Popis().nazev);
  delete HX_F_OFR01_Filtr;
}

void THX_F_OFR01::podminky(Podminky &p) const {
  // The condition on the kinds of code comes first, and the base then adds its own conditions to
  // the same list.
  p << textPodminky(HX_F_OFR01_Filtr->SestavFiltrSQL());
  TSeznamCiselniku::podminky(p);
}

// The second column settles ties: rows with the same kod are ordered by naz, and the other way
// round. Any sorting other than TrideniKod falls back to the name.
QString THX_F_OFR01::poradi() const { return Trideni() == TrideniKod ? QStringLiteral("kod, naz") : QStringLiteral("naz, kod"); }

DotazSeznamu THX_F_OFR01::dotazSeznamu(const Podminky &p) const {
  // The rows are read from this view, while the description above names the table
  // CisOmezeniFrekvence.
  return sestavDotazSeznamu(QStringLiteral("V_CisOmezeniFrekvence"), p, poradi());
}

bool THX_F_OFR01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  return spustOpravu(HX_F_OFR03, &Vytvor_HX_F_OFR03, &Uvolni_HX_F_OFR03, &THX_F_OFR03::OpravaCisOmezeniFrekvence,
                     radek, Rec_CisOmezeniFrekvence, klic);
}

bool THX_F_OFR01::otevriNovy(const QSqlRecord &radek, QVariant &klic) {
  TRec_CisOmezeniFrekvence rec{};
  // The new limit starts with the kind of code of the current row. With an empty record the value
  // converts to an empty string, so no kind is preset.
  rec.typKod = radek.value(QStringLiteral("typKod")).toString();
  const bool ok = spustDetail(HX_F_OFR03, &Vytvor_HX_F_OFR03, &Uvolni_HX_F_OFR03, &THX_F_OFR03::NovyCisOmezeniFrekvence, rec);
  // The list stays on the row that was current before the new limit.
  klic = AktualniKlic();
  return ok;
}

bool THX_F_OFR01::otevriNastaveniVyberu() {
  // The detail window works on the list's own filter by reference, so an accepted choice is in
  // place as soon as this returns.
  return spustDetail(HX_F_OFR02, &Vytvor_HX_F_OFR02, &Uvolni_HX_F_OFR02, &THX_F_OFR02::FiltrCiselnik, *HX_F_OFR01_Filtr);
}

// --- the selection settings ------------------------------------------------------------------------

THX_F_OFR02::THX_F_OFR02(QWidget *parent)
    : TNastaveniVyberu(QStringLiteral("HX_F_OFR02"), QStringLiteral("Číselník omezení frekvence - nastavení výběru"),
                       QString(), parent) {
  // The limits have no validity: only the kinds of code are chosen.
  GB_Platnost->hide();
  auto *typy = new QGroupBox(QStringLiteral("Výběr typů kódů"), this);
  auto *l = new QVBoxLayout(typy);
  const auto typ = [typy, l](QCheckBox *&cb, const char *nazev) {
    cb = zaskrtnutiTypuKodu(typy, nazev);
    l->addWidget(cb);
  };
  typ(CB_VYK, "VYK");
  typ(CB_HVL, "HVL");
  typ(CB_IVL, "IVL");
  typ(CB_PZT, "PZT");
  typ(CB_STO, "STO");
  pridejSkupinu(typy);
}

bool THX_F_OFR02::FiltrCiselnik(THX_F_OFR_Filtr &Filtr) {
  // prijmiVyber writes through this pointer while the dialog runs. It is cleared afterwards, so it
  // cannot outlive the caller's filter.
  m_filtr = &Filtr;
  CB_VYK->setChecked(Filtr.VYK);
  CB_HVL->setChecked(Filtr.HVL);
  CB_IVL->setChecked(Filtr.IVL);
  CB_PZT->setChecked(Filtr.PZT);
  CB_STO->setChecked(Filtr.STO);
  // The base expects a validity range, so it gets a throwaway one whose contents are not used. The
  // call needs the qualified name, because the method here hides the base method of the same name.
  hx::ui::filtr::Platnost bezPlatnosti;
  const bool ok = TNastaveniVyberu::FiltrCiselnik(bezPlatnosti);
  m_filtr = nullptr;
  return ok;
}

bool THX_F_OFR02::prijmiVyber() {
  // An empty selection ends here with the error attached to CB_VYK, before any flag is written, so
  // the filter keeps its earlier values.
  if (!CB_VYK->isChecked() && !CB_HVL->isChecked() && !CB_IVL->isChecked() && !CB_PZT->isChecked() && !CB_STO->isChecked())
    return hx::session::ZobrazChybuZadani(this, chyba(QStringLiteral("Označte alespoň jeden z typů kódů!"), "CB_VYK"));
  m_filtr->VYK = CB_VYK->isChecked();
  m_filtr->HVL = CB_HVL->isChecked();
  m_filtr->IVL = CB_IVL->isChecked();
  m_filtr->PZT = CB_PZT->isChecked();
  m_filtr->STO = CB_STO->isChecked();
  return true;
}

// --- the detail ------------------------------------------------------------------------------------

THX_F_OFR03::THX_F_OFR03(QWidget *parent)
    : TDetailSmluv({QStringLiteral("HX_F_OFR03"), QStringLiteral("Číselník omezení frekvence kódů výkonů, ZÚM - detail"),
                        QStringLiteral("CISOFR"), QStringLiteral("CisOmezeniFrekvence"), QStringLiteral("kódu"),
                        QStringLiteral("Kód nebyl uložen!"), QStringLiteral("Uložení kódu")},
                       parent) {
  // The kind of code has to be created first, since the code field is built on it in the next
  // step.
  CB_TypKodu = pridej(QStringLiteral("Typ kódu:"), seznamCiselniku(ciselnikShellu(QStringLiteral("CisTypyKodu"))), "CB_TypKodu");
  E_Kod = poleKoduTypu(CB_TypKodu);
  // Builds one box with a count, a length and an optional calendar check box, and stores the new
  // controls in the members passed by reference. Without a name in kalendarni no check box is made
  // and cb is left alone.
  const auto skupina = [this](const QString &titulek, const char *pocet, const char *delka, const QString &popisDelky,
                              const char *kalendarni, const QString &popisKalendarni, QSpinBox *&ePocet, QSpinBox *&eDelka,
                              QCheckBox *&cb) {
    auto *g = new QGroupBox(titulek, this);
    auto *f = new QGridLayout(g);
    ePocet = poleCetnosti(g, pocet);
    eDelka = poleCetnosti(g, delka);
    f->addWidget(new QLabel(QStringLiteral("Počet provedení:"), g), 0, 0);
    f->addWidget(ePocet, 0, 1);
    f->addWidget(new QLabel(popisDelky, g), 0, 2);
    f->addWidget(eDelka, 0, 3);
    f->setColumnStretch(4, 1);
    if (kalendarni) {
      cb = new QCheckBox(popisKalendarni, g);
      cb->setObjectName(QString::fromLatin1(kalendarni));
      f->addWidget(cb, 1, 0, 1, 5);
      // The slot runs long after this lambda has returned, so it captures a plain copy of the
      // pointer. Ticking the calendar box disables the length and leaves the count editable: for
      // years E_Roky is locked and E_PocRoky is not.
      QSpinBox *d = eDelka;
      connect(cb, &QCheckBox::toggled, d, [d](bool on) { d->setEnabled(!on); });
    }
    obsah()->addWidget(g);
  };
  skupina(QStringLiteral("Omezení frekvence - roky"), "E_PocRoky", "E_Roky", QStringLiteral("Roky:"), "CB_KalendarniRoky",
          QStringLiteral("Kontrola v rámci kalendářního roku"), E_PocRoky, E_Roky, CB_KalendarniRoky);
  skupina(QStringLiteral("Omezení frekvence - měsíce"), "E_PocMesice", "E_Mesice", QStringLiteral("Měsíce:"),
          "CB_KalendarniMesice", QStringLiteral("Kontrola v rámci kalendářního měsíce"), E_PocMesice, E_Mesice,
          CB_KalendarniMesice);
  // Days have no calendar variant, but the helper's reference parameter still needs a variable to
  // bind to.
  QCheckBox *zadny = nullptr;
  skupina(QStringLiteral("Omezení frekvence - dny"), "E_PocDny", "E_Dny", QStringLiteral("Dny:"), nullptr, QString(), E_PocDny,
          E_Dny, zadny);
  CB_RozlisovatLekare = new QCheckBox(QStringLiteral("Rozlišovat provádějícího lékaře"), this);
  pojmenuj(CB_RozlisovatLekare, "CB_RozlisovatLekare");
  obsah()->addWidget(CB_RozlisovatLekare);
  // CB_TypKodu has no binding among these, so napln and kontroluj carry typKod by hand.
  vaz(E_Kod, QStringLiteral("kod"), true);
  vaz(E_PocRoky, QStringLiteral("pocRoky"));
  vaz(E_Roky, QStringLiteral("roky"));
  vaz(CB_KalendarniRoky, QStringLiteral("kalendarniRoky"));
  vaz(E_PocMesice, QStringLiteral("pocMesice"));
  vaz(E_Mesice, QStringLiteral("mesice"));
  vaz(CB_KalendarniMesice, QStringLiteral("kalendarniMesice"));
  vaz(E_PocDny, QStringLiteral("pocDny"));
  vaz(E_Dny, QStringLiteral("dny"));
  vaz(CB_RozlisovatLekare, QStringLiteral("rozlisovatLekare"));
  // The detail has no field for a name, so the first count takes that role.
  m_poleNazvu = E_PocRoky;
  m_kodEditovatelny = true;
  zmenaTypuKodu(CB_TypKodu, E_Kod);
}

bool THX_F_OFR03::OpravaCisOmezeniFrekvence(TRec_CisOmezeniFrekvence &Rec) {
  return otevriZaznam(OperaceOprava, Rec.id, Akt_Rec_CisOmezeniFrekvence, Rec);
}

bool THX_F_OFR03::NovyCisOmezeniFrekvence(TRec_CisOmezeniFrekvence &Rec) {
  // The empty key marks a record with no stored row; an edit passes the id instead.
  return otevriZaznam(OperaceNovy, QVariant(), Akt_Rec_CisOmezeniFrekvence, Rec);
}

void THX_F_OFR03::napln(const TRec_CisOmezeniFrekvence &rec) {
  // The kind is set before the other fields because E_Kod depends on it; naplnOvladace then fills
  // in the code itself.
  nastavTypKodu(CB_TypKodu, E_Kod, rec.typKod);
  naplnOvladace(rec);
}

void THX_F_OFR03::naplnZeZaznamu(const QSqlRecord &radek) {
  NaplnRec_CisOmezeniFrekvence(radek, Akt_Rec_CisOmezeniFrekvence);
  napln(Akt_Rec_CisOmezeniFrekvence);
}

void THX_F_OFR03::naplnNovy() { napln(Akt_Rec_CisOmezeniFrekvence); }

void THX_F_OFR03::poOtevreni() {
  if (!jeOprava())
    (typKodu(CB_TypKodu).isEmpty() ? static_cast<QWidget *>(E_PocRoky) : static_cast<QWidget *>(E_Kod))->setFocus();
}

ChybaZadani THX_F_OFR03::kontroluj() {
  // The order matters: the copy keeps values without a control, the controls and the kind are laid
  // over it, and normalizing comes last before the check. The check therefore judges exactly the
  // values that zapis stores.
  Rec_CisOmezeniFrekvence = Akt_Rec_CisOmezeniFrekvence;
  ctiOvladace(Rec_CisOmezeniFrekvence);
  Rec_CisOmezeniFrekvence.typKod = typKodu(CB_TypKodu);
  NormalizujOmezeniFrekvence(Rec_CisOmezeniFrekvence);
  return KontrolaOmezeniFrekvence(dbZapisu(), Rec_CisOmezeniFrekvence, TDateTime::today());
}

QSqlRecord THX_F_OFR03::zapis(const QSqlDatabase &db) { return UlozOmezeniFrekvence(db, Rec_CisOmezeniFrekvence, !jeOprava()); }

// Takes the values back from the stored row, so later use of the record does not depend on what
// was typed.
void THX_F_OFR03::poUlozeni(const QSqlRecord &radek) { NaplnRec_CisOmezeniFrekvence(radek, Akt_Rec_CisOmezeniFrekvence); }
