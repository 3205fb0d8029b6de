// The documents overview's filter dialog: loading and saving the filter's fields and the codebook pickers that
// append a code to a comma list.
#include "billing/documents/HX_U_DOK02.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/practice/HX_U_LEK01.h"
#include "codebooks/practice/HX_U_PRC01.h"
#include "codebooks/practice/HX_U_VAR01.h"
#include "core/common/HX_U_FCE_SQL.h"
#include "ui/filtry/HX_F_DOK_Filtr.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/pocet_zaznamu.h"
#include "ui/infra/radiogroup.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

// The dialog edits the caller's filter in place. FiltrDoklady keeps a pointer to it, NactiFiltr
// fills the controls, and UlozFiltr writes them back when the user confirms. The four pickers
// change just the text of their edits, so a picked code reaches the filter with Button1 and is
// dropped with Button2. The pointer is set for the length of the modal loop and is null outside
// it.
HX_FORMULAR(THX_F_DOK02, HX_F_DOK02)

namespace {

// The layout made here installs itself on the group box. popisek and ovladac add to g->layout()
// without a check, so a group has to come from this helper before they are used on it.
QGroupBox *skupina(QWidget *rodic, const char *nazev, const QString &titulek) {
  auto *g = new QGroupBox(titulek, rodic);
  g->setObjectName(QString::fromLatin1(nazev));
  new QVBoxLayout(g);
  return g;
}

void popisek(QGroupBox *g, const QString &text) { g->layout()->addWidget(new QLabel(text, g)); }

// T needs a constructor taking the parent widget. The group box becomes the Qt parent and deletes
// the control, and the order of calls is the order from top to bottom.
template <class T> T *ovladac(QGroupBox *g, const char *nazev) {
  auto *o = new T(g);
  o->setObjectName(QString::fromLatin1(nazev));
  g->layout()->addWidget(o);
  return o;
}

/// The picked code appended to the edit's comma list; the caret at the end and the focus in the edit.
void pripoj(QLineEdit *edit, const QString &kod) {
  edit->setText(PridejDoCarkovehoSeznamu(edit->text(), kod));
  edit->setCursorPosition(int(edit->text().size()));
  edit->setFocus();
}

// A raw UTF-8 literal, turned into a QString by fromUtf8 where it is shown. The fromLatin1 used
// for the object names would break its accented letters.
const char *const kPrvniPopisek = "Zadejte kódy nebo rozsahy kódů oddělené čárkou.";

} // namespace

THX_F_DOK02::THX_F_DOK02(QWidget *parent) : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, QStringLiteral("HX_F_DOK02"), QStringLiteral("Přehled dokladů - výběr"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto *obsah = new QWidget(this);
  auto *sloupce = new QHBoxLayout(obsah);
  auto *vlevo = new QVBoxLayout;
  auto *vpravo = new QVBoxLayout;
  sloupce->addLayout(vlevo);
  sloupce->addLayout(vpravo);

  QGroupBox *roky = skupina(obsah, "GB_Roky", QStringLiteral("Výběr roků"));
  CB_AktualniRok = ovladac<QCheckBox>(roky, "CB_AktualniRok");
  CB_AktualniRok->setText(QStringLiteral("Pouze aktuální rok dle období zpracování"));
  popisek(roky, QStringLiteral("Zadejte roky nebo rozsahy roků oddělené čárkou."));
  E_Roky = ovladac<TVkEdit>(roky, "E_Roky");
  popisek(roky, QStringLiteral("Například 2000-2001,2003-2004,2006"));
  vlevo->addWidget(roky);

  QGroupBox *mesice = skupina(obsah, "GB_Mesice", QStringLiteral("Výběr měsíců"));
  popisek(mesice, QStringLiteral("Zadejte měs. nebo rozsahy měs. oddělené čárkou."));
  E_Mesice = ovladac<TVkEdit>(mesice, "E_Mesice");
  popisek(mesice, QStringLiteral("Například 1-2,4-5,8"));
  vlevo->addWidget(mesice);

  RG_Platnost = new hx::ui::RadioGroup(obsah);
  RG_Platnost->setObjectName(QStringLiteral("RG_Platnost"));
  RG_Platnost->setTitle(QStringLiteral("Platnost dokladů"));
  RG_Platnost->setColumns(2);
  RG_Platnost->setItems({QStringLiteral("Pouze platné doklady"), QStringLiteral("Všechny doklady")});
  vlevo->addWidget(RG_Platnost);
  RG_CharDok = new hx::ui::RadioGroup(obsah);
  RG_CharDok->setObjectName(QStringLiteral("RG_CharDok"));
  RG_CharDok->setTitle(QStringLiteral("Charakter dokladů"));
  RG_CharDok->setColumns(3);
  RG_CharDok->setItems({QStringLiteral("Původní"), QStringLiteral("Opravné"), QStringLiteral("Všechny")});
  vlevo->addWidget(RG_CharDok);

  QGroupBox *davky = skupina(obsah, "GB_Davky", QStringLiteral("Výběr dávek"));
  CB_Nevyuctovane = ovladac<QCheckBox>(davky, "CB_Nevyuctovane");
  CB_Nevyuctovane->setText(QStringLiteral("Pouze nevyúčtované doklady"));
  popisek(davky, QStringLiteral("Zadejte čísla nebo rozsahy čísel oddělené čárkou."));
  E_Davky = ovladac<TVkEdit>(davky, "E_Davky");
  popisek(davky, QStringLiteral("Například 1,5-10,100030"));
  vlevo->addWidget(davky);
  vlevo->addStretch();

  // One group of the right column: hint, edit with a button, example. The returned edit goes into
  // the member, which the pickers and the filter's loading and saving use.
  const auto vyber = [&](const char *gb, const char *titulek, const char *edit, const char *priklad) {
    QGroupBox *g = skupina(obsah, gb, QString::fromUtf8(titulek));
    popisek(g, QString::fromUtf8(kPrvniPopisek));
    auto *e = ovladac<TVkComboEdit>(g, edit);
    popisek(g, QString::fromUtf8(priklad));
    vpravo->addWidget(g);
    return e;
  };
  E_Pojistovny = vyber("GB_Pojistovny", "Výběr pojišťoven", "E_Pojistovny", "Například 111,207-217,222");
  E_Pracoviste = vyber("GB_Pracoviste", "Výběr pracovišť", "E_Pracoviste", "Například 140010,140015-140020,140030");
  E_Lekari = vyber("GB_Lekari", "Výběr lékařů", "E_Lekari", "Například 32000001,32100001-32100999,32102002");
  E_Strediska = vyber("GB_Strediska", "Výběr středisek", "E_Strediska", "Například 140010,140015-140020,140030");

  const hx::ui::PocetZaznamu pocet = hx::ui::SkupinaPoctuZaznamu(obsah, {.nazevSkupiny = QStringLiteral("GB_PocetVet")});
  CB_OmezenyPocetVet = pocet.omezit;
  E_PocetVet = pocet.pocet;
  vpravo->addWidget(pocet.skupina);
  vpravo->addStretch();
  for (TVkEdit *e : {E_Roky, E_Mesice, E_Davky})
    e->setMinimumWidth(260);
  for (TVkComboEdit *e : {E_Pojistovny, E_Pracoviste, E_Lekari, E_Strediska})
    e->setMinimumWidth(300);

  hx::ui::PridejTlacitkaOkZavrit(this, obsah, Button1, Button2, "Button1", "Button2");
  adjustSize();

  // These two connections follow the user's clicks. They do not cover the first display, because
  // toggled is emitted on a change of state alone; NactiFiltr sets the edits itself.
  connect(CB_AktualniRok, &QCheckBox::toggled, E_Roky, [this](bool z) { E_Roky->setEnabled(!z); });
  connect(CB_Nevyuctovane, &QCheckBox::toggled, E_Davky, [this](bool z) { E_Davky->setEnabled(!z); });
  connect(E_Lekari, &hx::ui::VkEditSTlacitkem::ButtonClick, this, &THX_F_DOK02::VyberLekare);
  connect(E_Strediska, &hx::ui::VkEditSTlacitkem::ButtonClick, this, &THX_F_DOK02::VyberStrediska);
  connect(E_Pracoviste, &hx::ui::VkEditSTlacitkem::ButtonClick, this, &THX_F_DOK02::VyberPracoviste);
  connect(E_Pojistovny, &hx::ui::VkEditSTlacitkem::ButtonClick, this, &THX_F_DOK02::VyberPojistovny);
  connect(Button1, &QPushButton::clicked, this, &THX_F_DOK02::UlozFiltr);
  connect(Button2, &QPushButton::clicked, this, [this] { Zavri(); });
}

THX_F_DOK02::~THX_F_DOK02() = default;

// The result starts as false and UlozFiltr alone turns it to true, so closing the dialog in
// another way reports that nothing was changed.
bool THX_F_DOK02::FiltrDoklady(THX_F_DOK_Filtr &filtr) {
  vysledekNastaveniFiltru = false;
  HX_F_DOK02_Filtr = &filtr;
  NactiFiltr();
  ShowModal();
  HX_F_DOK02_Filtr = nullptr;
  return vysledekNastaveniFiltru;
}

void THX_F_DOK02::NactiFiltr() {
  const THX_F_DOK_Filtr &f = *HX_F_DOK02_Filtr;
  CB_AktualniRok->setChecked(f.PouzeAktualniRok);
  E_Roky->setText(f.Roky);
  E_Mesice->setText(f.Mesice);
  // Platnost 2 selects the first item and any other value the second. UlozFiltr writes back 2 or
  // 1, so a stored 0 is shown as the second item and saved as 1.
  RG_Platnost->setItemIndex(f.Platnost == 2 ? 0 : 1);
  // Charakter 1, 2 and 0 become items 0, 1 and 2. Another value, say 5, gives -1, no item chosen,
  // and UlozFiltr then leaves the 5 in the filter.
  RG_CharDok->setItemIndex(f.Charakter == 1 ? 0 : f.Charakter == 2 ? 1 : f.Charakter == 0 ? 2 : -1);
  E_Pojistovny->setText(f.Pojistovny);
  E_Pracoviste->setText(f.Pracoviste);
  E_Lekari->setText(f.Lekari);
  E_Strediska->setText(f.Strediska);
  CB_Nevyuctovane->setChecked(f.PouzeNevyuctovane);
  E_Davky->setText(f.Davky);
  hx::ui::NactiPocetZaznamu(CB_OmezenyPocetVet, E_PocetVet, f);
  // Set directly because a check box that already has the loaded state emits no toggled, and the
  // edit would keep the state of the previous display.
  E_Roky->setEnabled(!f.PouzeAktualniRok);
  E_Davky->setEnabled(!f.PouzeNevyuctovane);
}

void THX_F_DOK02::UlozFiltr() {
  // Without a filter handed over by FiltrDoklady there is nothing to write to, and the window
  // stays open.
  if (!HX_F_DOK02_Filtr)
    return;
  THX_F_DOK_Filtr &f = *HX_F_DOK02_Filtr;
  f.PouzeAktualniRok = CB_AktualniRok->isChecked();
  // The text is stored even when the check box has disabled the edit, so the years come back once
  // the box is cleared. E_Davky is treated the same way.
  f.Roky = E_Roky->text();
  f.Mesice = E_Mesice->text();
  f.Platnost = RG_Platnost->itemIndex() == 0 ? 2 : 1;
  // With no item chosen the stored character stays.
  if (const int i = RG_CharDok->itemIndex(); i >= 0 && i <= 2)
    f.Charakter = i == 0 ? 1 : i == 1 ? 2 : 0;
  f.Pojistovny = E_Pojistovny->text();
  f.Pracoviste = E_Pracoviste->text();
  f.Lekari = E_Lekari->text();
  f.Strediska = E_Strediska->text();
  f.PouzeNevyuctovane = CB_Nevyuctovane->isChecked();
  f.Davky = E_Davky->text();
  hx::ui::UlozPocetZaznamu(CB_OmezenyPocetVet, E_PocetVet, f);
  // Set before the window closes: closing ends the modal loop, after which FiltrDoklady returns
  // this value.
  vysledekNastaveniFiltru = true;
  Zavri();
}

// Whether the codebook window is open is asked before it is created. One that was open beforehand
// is left to the user, one made for this pick is released. The picked row lies in the local r, so
// its code can still be appended after the release.
void THX_F_DOK02::VyberLekare() {
  const bool otevreny = JeOtevrenyFormular(QStringLiteral("HX_F_LEK01"));
  Vytvor_HX_F_LEK01();
  TRec_CisLek r{};
  const bool ok = HX_F_LEK01 && HX_F_LEK01->VyberCiselnikModal(r);
  if (!otevreny)
    Uvolni_HX_F_LEK01();
  if (ok)
    pripoj(E_Lekari, r.kod_icl);
}

// The same course as VyberLekare, with the centre's kod appended. A cancelled pick leaves the
// edit's text as it was.
void THX_F_DOK02::VyberStrediska() {
  const bool otevreny = JeOtevrenyFormular(QStringLiteral("HX_F_VAR01"));
  Vytvor_HX_F_VAR01();
  TRec_CisVar r{};
  const bool ok = HX_F_VAR01 && HX_F_VAR01->VyberCiselnikModal(r);
  if (!otevreny)
    Uvolni_HX_F_VAR01();
  if (ok)
    pripoj(E_Strediska, r.kod);
}

void THX_F_DOK02::VyberPracoviste() {
  const bool otevreny = JeOtevrenyFormular(QStringLiteral("HX_F_PRC01"));
  Vytvor_HX_F_PRC01();
  TRec_CisPrac r{};
  const bool ok = HX_F_PRC01 && HX_F_PRC01->VyberCiselnikModal(r);
  if (!otevreny)
    Uvolni_HX_F_PRC01();
  if (ok)
    pripoj(E_Pracoviste, r.kod);
}

void THX_F_DOK02::VyberPojistovny() {
  // The helper edits the list itself and reports whether a code was added. Caret and focus are
  // then set as pripoj does for the other three lists.
  if (hx::ciselniky::PridejKodCisPoj_ComboEdit(E_Pojistovny)) {
    E_Pojistovny->setCursorPosition(int(E_Pojistovny->text().size()));
    E_Pojistovny->setFocus();
  }
}
