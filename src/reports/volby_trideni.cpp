// The sorting box of the report dialogs with the print choices under it.
#include "reports/volby_trideni.h"

#include "ui/infra/radiogroup.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QVBoxLayout>

namespace hx::sestavy {

// The position of a caption is its sorting number: zobraz() selects an item by it and volby()
// returns it unchanged. Item 2 here is "IČL/IČP", so moving or inserting a caption changes what a
// stored number means.
QStringList TVolbyTrideni::TrideniPojistoven() {
  return {QStringLiteral("Celé zařízení"), QStringLiteral("Kód pojišťovny"), QStringLiteral("IČL/IČP"),
          QStringLiteral("Středisko"), QStringLiteral("Pracoviště")};
}

// The numbers differ from TrideniPojistoven(): "IČL/IČP" is 1 here and 2 there, so a number must
// not be carried from one list to the other.
QStringList TVolbyTrideni::TrideniOrdinaci() {
  return {QStringLiteral("Celé zařízení"), QStringLiteral("IČL/IČP"), QStringLiteral("Středisko"),
          QStringLiteral("Pracoviště"), QStringLiteral("Ordinace")};
}

TVolbyTrideni::TVolbyTrideni(QBoxLayout *sloupec, QWidget *rodic, const Popis &popis) : QWidget(rodic) {
  auto *l = new QVBoxLayout(this);
  // The box stands in its dialog's column as its controls stood there one by one.
  l->setContentsMargins(0, 0, 0, 0);
  RG_Trideni = new hx::ui::RadioGroup(this);
  RG_Trideni->setObjectName(QStringLiteral("RG_Trideni"));
  RG_Trideni->setTitle(QStringLiteral("Výběr třídění"));
  RG_Trideni->setColumns(2);
  RG_Trideni->setItems(popis.trideni);
  l->addWidget(RG_Trideni);
  // The object name alone decides whether this box exists; with a null name CB_Polozky stays null
  // even if textPolozek is filled.
  if (popis.nazevPolozek) {
    CB_Polozky = new QCheckBox(popis.textPolozek, this);
    CB_Polozky->setObjectName(QLatin1String(popis.nazevPolozek));
    l->addWidget(CB_Polozky);
  }
  CB_TiskVyberu = new QCheckBox(QStringLiteral("Tisk výběrových informací"), this);
  CB_TiskVyberu->setObjectName(QStringLiteral("CB_TiskVyberu"));
  l->addWidget(CB_TiskVyberu);
  if (popis.nestrankovat) {
    CB_ZaSkupinamiNestrankovat = new QCheckBox(QStringLiteral("Za součtovými skupinami nestránkovat"), this);
    CB_ZaSkupinamiNestrankovat->setObjectName(QStringLiteral("CB_ZaSkupinamiNestrankovat"));
    l->addWidget(CB_ZaSkupinamiNestrankovat);
  }
  // Appending puts the widget below whatever the column already holds, so the moment of
  // construction fixes its place in the dialog.
  sloupec->addWidget(this);
}

// The pointers handed out are children of this widget and are deleted with it; the dialog must not
// delete them.
void TVolbyTrideni::predej(hx::ui::RadioGroup *&trideni, QCheckBox *&tiskVyberu) const {
  trideni = RG_Trideni;
  tiskVyberu = CB_TiskVyberu;
}

void TVolbyTrideni::predej(hx::ui::RadioGroup *&trideni, QCheckBox *&polozky, QCheckBox *&tiskVyberu) const {
  predej(trideni, tiskVyberu);
  polozky = CB_Polozky;
}

// Optional boxes that were not created come out as null, so the dialog has to test polozky and
// nestrankovat before using them.
void TVolbyTrideni::predej(hx::ui::RadioGroup *&trideni, QCheckBox *&polozky, QCheckBox *&tiskVyberu,
                           QCheckBox *&nestrankovat) const {
  predej(trideni, polozky, tiskVyberu);
  nestrankovat = CB_ZaSkupinamiNestrankovat;
}

void TVolbyTrideni::zobraz(const Volby &v) {
  RG_Trideni->setItemIndex(v.trideni);
  if (CB_Polozky)
    CB_Polozky->setChecked(v.polozky);
  CB_TiskVyberu->setChecked(v.tiskVyberu);
  if (CB_ZaSkupinamiNestrankovat)
    CB_ZaSkupinamiNestrankovat->setChecked(v.nestrankovat);
}

TVolbyTrideni::Volby TVolbyTrideni::volby() const {
  // A negative index, meaning no selection, is raised to 0, and a box that was not created reads
  // as unchecked.
  return {qMax(0, RG_Trideni->itemIndex()), CB_Polozky && CB_Polozky->isChecked(), CB_TiskVyberu->isChecked(),
          CB_ZaSkupinamiNestrankovat && CB_ZaSkupinamiNestrankovat->isChecked()};
}

} // namespace hx::sestavy
