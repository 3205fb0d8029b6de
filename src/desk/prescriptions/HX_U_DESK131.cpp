// The list filter dialog of the prescriptions page.
#include "desk/prescriptions/HX_U_DESK131.h"

#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/radiogroup.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

// Lets the user edit the caller's list filter in a modal dialog. FiltrRecepty copies the filter
// into the controls and keeps a pointer to it while the dialog runs. The OK handler writes the
// controls back through that pointer, so closing any other way leaves the filter as it was. The
// answer travels in m_vysledek, which is reset before each showing, so one instance can be shown
// repeatedly.
THX_F_DESK131::THX_F_DESK131(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_DESK131"));
  setFormCaption(QStringLiteral("Přehled receptů - výběr"));
  setBorderStyle(bsDialog);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
  auto *l = new QVBoxLayout(this);
  auto *stari = new QGroupBox(QStringLiteral("Stáří receptů"), this);
  stari->setObjectName(QStringLiteral("GB_Stari"));
  auto *ls = new QGridLayout(stari);
  RB_VsechnyRecepty = new QRadioButton(QStringLiteral("Všechny recepty"), stari);
  RB_VsechnyRecepty->setObjectName(QStringLiteral("RB_VsechnyRecepty"));
  RB_NeStarsi = new QRadioButton(QStringLiteral("Ne starší než x dní"), stari);
  RB_NeStarsi->setObjectName(QStringLiteral("RB_NeStarsi"));
  E_StariDni = new QSpinBox(stari);
  E_StariDni->setObjectName(QStringLiteral("E_StariDni"));
  E_StariDni->setRange(0, 99999);
  ls->addWidget(RB_VsechnyRecepty, 0, 0, 1, 2);
  ls->addWidget(RB_NeStarsi, 1, 0, 1, 2);
  ls->addWidget(new QLabel(QStringLiteral("Počet dní:"), stari), 2, 0);
  ls->addWidget(E_StariDni, 2, 1);
  connect(RB_NeStarsi, &QRadioButton::toggled, E_StariDni, &QWidget::setEnabled);
  RG_Platnost = new hx::ui::RadioGroup(this);
  RG_Platnost->setObjectName(QStringLiteral("RG_Platnost"));
  RG_Platnost->setTitle(QStringLiteral("Platnost receptů"));
  // The order of the items carries meaning: index 0 stands for Platnost 2 and index 1 for Platnost
  // 1, both here on the way out and in FiltrRecepty on the way in.
  RG_Platnost->setItems({QStringLiteral("Pouze platné recepty"), QStringLiteral("Všechny recepty")});
  auto *skupiny = new QHBoxLayout;
  skupiny->addWidget(stari);
  skupiny->addWidget(RG_Platnost);
  l->addLayout(skupiny);
  auto *tlacitka = new QHBoxLayout;
  auto *ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("B_OK"));
  ok->setDefault(true);
  auto *zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
  zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  TlacitkoZrusit = zavrit;
  tlacitka->addStretch();
  tlacitka->addWidget(ok);
  tlacitka->addWidget(zavrit);
  l->addLayout(tlacitka);
  connect(ok, &QPushButton::clicked, this, [this] {
    THX_F_DESK13_Filtr &f = *m_filtr;
    f.TypStari = RB_NeStarsi->isChecked() ? 2 : 1;
    f.StariDni = E_StariDni->value();
    f.Platnost = RG_Platnost->itemIndex() == 0 ? 2 : 1;
    m_vysledek = true;
    setModalResult(mrOk);
  });
  connect(zavrit, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
}

THX_F_DESK131::~THX_F_DESK131() { UlozPoziciOkna(this, true); }

bool THX_F_DESK131::FiltrRecepty(THX_F_DESK13_Filtr &filtr) {
  m_vysledek = false;
  m_filtr = &filtr;
  (filtr.TypStari == 2 ? RB_NeStarsi : RB_VsechnyRecepty)->setChecked(true);
  // Set by hand because toggled fires only on a change: on a first showing with TypStari 1 the
  // button is already unchecked, no signal comes, and the day count would stay enabled.
  E_StariDni->setEnabled(filtr.TypStari == 2);
  // The spin box clamps to 0 to 99999, so a value of -5 is shown as 0 and comes back as 0 on OK.
  E_StariDni->setValue(filtr.StariDni);
  RG_Platnost->setItemIndex(filtr.Platnost == 2 ? 0 : 1);
  ShowModal();
  // The pointer refers to the caller's object, which may not outlive this call.
  m_filtr = nullptr;
  return m_vysledek;
}
