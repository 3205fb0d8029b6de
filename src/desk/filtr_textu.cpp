// The filter dialogs of the text templates and magistraliter preparations.
#include "desk/filtr_textu.h"

#include "core/data/HX_U_DM.h"
#include "ui/filtry/HX_F_DESK21_Filtr.h"
#include "ui/filtry/HX_F_DESK23_Filtr.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/radiogroup.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Builds one dialog for two windows and moves a scope filter through it. FiltrVzory and
// FiltrMagistr create it on the stack and call Proved, which loads the filter into the controls,
// runs the dialog modally and writes the choice back after "OK". The codebooks are kept as
// references and serve both to fill the combo boxes and to translate between row and code, so they
// must outlive the dialog.
TDialogFiltruTextu::TDialogFiltruTextu(QWidget *parent, bool vzory, const THX_F_Ciselnik &cisPracoviste,
                                       const THX_F_Ciselnik &cisUzivatele)
    : QDialog(parent), m_pracoviste(cisPracoviste), m_uzivatele(cisUzivatele) {
  setObjectName(vzory ? QStringLiteral("HX_F_DESK22") : QStringLiteral("HX_F_DESK24"));
  setWindowTitle(vzory ? QStringLiteral("Textové vzory - výběr") : QStringLiteral("Magistralitér - výběr"));
  auto *l = new QVBoxLayout(this);
  // For the preparations RG_Typ stays null, and Proved tests it before each use.
  if (vzory) {
    RG_Typ = new hx::ui::RadioGroup(this);
    RG_Typ->setObjectName(QStringLiteral("RG_Typ"));
    RG_Typ->setTitle(QStringLiteral("Výběr vzorů"));
    RG_Typ->setItems({QStringLiteral("Všechny vzory"), QStringLiteral("Pouze vlastní vzory"), QStringLiteral("Pouze výchozí vzory")});
    l->addWidget(RG_Typ);
  }
  RG_Platnost = new hx::ui::RadioGroup(this);
  RG_Platnost->setObjectName(QStringLiteral("RG_Platnost"));
  RG_Platnost->setTitle(vzory ? QStringLiteral("Platnost vzorů") : QStringLiteral("Platnost léků"));
  RG_Platnost->setItems({vzory ? QStringLiteral("Všechny vzory") : QStringLiteral("Všechny léky"),
                         QStringLiteral("Globální platnost"), QStringLiteral("Platnost pro pracoviště"),
                         QStringLiteral("Platnost pro uživatele")});
  l->addWidget(RG_Platnost);
  auto *f = new QFormLayout;
  CB_Pracoviste = new QComboBox(this);
  CB_Pracoviste->setObjectName(QStringLiteral("CB_Pracoviste"));
  CB_Pracoviste->setMinimumWidth(260);
  Napln_ComboBox(cisPracoviste, CB_Pracoviste);
  CB_Uzivatel = new QComboBox(this);
  CB_Uzivatel->setObjectName(QStringLiteral("CB_Uzivatel"));
  Napln_ComboBox(cisUzivatele, CB_Uzivatel);
  f->addRow(QStringLiteral("Pracoviště:"), CB_Pracoviste);
  f->addRow(QStringLiteral("Uživatel:"), CB_Uzivatel);
  l->addLayout(f);
  auto *b = new QDialogButtonBox(this);
  QPushButton *ok = b->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("B_OK"));
  ok->setDefault(true);
  QPushButton *zavrit = b->addButton(QStringLiteral("Zavřít"), QDialogButtonBox::RejectRole);
  zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  connect(b, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(b, &QDialogButtonBox::rejected, this, &QDialog::reject);
  l->addWidget(b);
  // The group counts from 0: index 2 is the workplace scope and index 3 the user scope, so at most
  // one combo box is open at a time.
  connect(RG_Platnost, &hx::ui::RadioGroup::itemIndexChanged, this, [this](int i) {
    CB_Pracoviste->setEnabled(i == 2);
    CB_Uzivatel->setEnabled(i == 3);
  });
}

// The filter counts its choices from 1 and the radio groups from 0. A stored scope of 3 selects
// index 2 and is saved again as 3; an unset 0 is raised to 1 and selects the first item, "all".
bool TDialogFiltruTextu::Proved(hx::ui::filtr::FiltrRozsahuVzoru &filtr) {
  if (RG_Typ)
    RG_Typ->setItemIndex(qMax(1, filtr.Typ) - 1);
  RG_Platnost->setItemIndex(qMax(1, filtr.Platnost) - 1);
  // Set directly as well, so that the combo boxes are right even if selecting the index brings no
  // change signal. The numbers are the filter's, one higher than in the constructor's handler.
  CB_Pracoviste->setEnabled(filtr.Platnost == 3);
  CB_Uzivatel->setEnabled(filtr.Platnost == 4);
  // The current workplace stands in just when the filter has none and the data module exists;
  // otherwise the filter's own value is used, even an empty one.
  const QString prac = filtr.Pracoviste.isEmpty() && HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : filtr.Pracoviste;
  const QString uziv = filtr.UserName.isEmpty() && HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.UserName : filtr.UserName;
  NastavKod_ComboBox(m_pracoviste, CB_Pracoviste, prac);
  NastavKod_ComboBox(m_uzivatele, CB_Uzivatel, uziv);
  // Leaving without "OK" returns before the first write, so the caller's filter keeps its values.
  if (exec() != QDialog::Accepted)
    return false;
  if (RG_Typ)
    filtr.Typ = RG_Typ->itemIndex() + 1;
  filtr.Platnost = RG_Platnost->itemIndex() + 1;
  // Both codes are stored whatever the scope, so a disabled combo box's selection is kept for the
  // next opening.
  filtr.Pracoviste = ZjistiKod_ComboBox(m_pracoviste, CB_Pracoviste);
  filtr.UserName = ZjistiKod_ComboBox(m_uzivatele, CB_Uzivatel);
  return true;
}

bool FiltrVzory(QWidget *parent, THX_F_DESK21_Filtr &filtr, const THX_F_Ciselnik &cisPracoviste,
                const THX_F_Ciselnik &cisUzivatele) {
  TDialogFiltruTextu d(parent, true, cisPracoviste, cisUzivatele);
  return d.Proved(filtr);
}

bool FiltrMagistr(QWidget *parent, THX_F_DESK23_Filtr &filtr, const THX_F_Ciselnik &cisPracoviste,
                  const THX_F_Ciselnik &cisUzivatele) {
  // Without the type group, the filter's Typ passes through unchanged.
  TDialogFiltruTextu d(parent, false, cisPracoviste, cisUzivatele);
  return d.Proved(filtr);
}
