// The list filter dialog of the findings page.
#include "desk/records/HX_U_DESK101.h"

#include "ui/infra/dialogy.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

// Lets the user edit a THX_F_DESK10_Filtr in place: the constructor builds the controls and wires
// the buttons, and FiltrNalezy runs one round of editing on the caller's filter. FiltrNalezy lends
// the filter to the OK handler through m_filtr, which is set only while that call runs. The
// controls hold the pending choice, so the filter changes only on OK; any other way of closing
// leaves it as it was and returns false.
THX_F_DESK101::THX_F_DESK101(QWidget *parent) : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, QStringLiteral("HX_F_DESK101"), QStringLiteral("Přehled zpráv - výběr"));
  auto *obsah = new QWidget(this);
  auto *l = new QVBoxLayout(obsah);
  l->setContentsMargins(0, 0, 0, 0);
  GB_Stari = new QGroupBox(QStringLiteral("Stáří zpráv"), obsah);
  GB_Stari->setObjectName(QStringLiteral("GB_Stari"));
  auto *g = new QGridLayout(GB_Stari);
  RB_StariVsechny = new QRadioButton(QStringLiteral("Všechny zprávy"), GB_Stari);
  RB_StariVsechny->setObjectName(QStringLiteral("RB_StariVsechny"));
  RB_StariVybrane = new QRadioButton(QStringLiteral("Ne starší než x dní"), GB_Stari);
  RB_StariVybrane->setObjectName(QStringLiteral("RB_StariVybrane"));
  E_StariDni = new QSpinBox(GB_Stari);
  E_StariDni->setObjectName(QStringLiteral("E_StariDni"));
  E_StariDni->setRange(0, 99999);
  g->addWidget(RB_StariVsechny, 0, 0, 1, 3);
  g->addWidget(RB_StariVybrane, 1, 0);
  g->addWidget(new QLabel(QStringLiteral("Počet dní:"), GB_Stari), 1, 1);
  g->addWidget(E_StariDni, 1, 2);
  l->addWidget(GB_Stari);
  RG_Platnost = new QGroupBox(QStringLiteral("Platnost zpráv"), obsah);
  RG_Platnost->setObjectName(QStringLiteral("RG_Platnost"));
  auto *pl = new QHBoxLayout(RG_Platnost);
  RB_PlatnostPlatne = new QRadioButton(QStringLiteral("Pouze platné zprávy"), RG_Platnost);
  RB_PlatnostPlatne->setObjectName(QStringLiteral("RB_PlatnostPlatne"));
  RB_PlatnostVse = new QRadioButton(QStringLiteral("Všechny zprávy"), RG_Platnost);
  RB_PlatnostVse->setObjectName(QStringLiteral("RB_PlatnostVse"));
  pl->addWidget(RB_PlatnostPlatne);
  pl->addWidget(RB_PlatnostVse);
  l->addWidget(RG_Platnost);
  hx::ui::PridejTlacitkaOkZavrit(this, obsah, Button1, Button2, "Button1", "Button2");
  connect(RB_StariVybrane, &QRadioButton::toggled, E_StariDni, &QWidget::setEnabled);
  connect(Button1, &QPushButton::clicked, this, [this] {
    // A stored value other than 2 counts as "all", so a TypStari of 0 comes back as 1 after OK.
    m_filtr->TypStari = RB_StariVybrane->isChecked() ? 2 : 1;
    // The day count is written even when all ages are chosen, so it is there again at the next
    // opening.
    m_filtr->StariDni = E_StariDni->value();
    m_filtr->Platnost = RB_PlatnostPlatne->isChecked() ? 2 : 1;
    m_vysledek = true;
    Zavri();
  });
  connect(Button2, &QPushButton::clicked, this, [this] { Zavri(); });
}

bool THX_F_DESK101::FiltrNalezy(THX_F_DESK10_Filtr &Filtr) {
  m_filtr = &Filtr;
  m_vysledek = false;
  RB_StariVybrane->setChecked(Filtr.TypStari == 2);
  // Qt ignores setChecked(false) on the checked button of an exclusive group, so going from 2 to 1
  // takes effect only here, by checking the other button.
  RB_StariVsechny->setChecked(Filtr.TypStari != 2);
  // Needed besides the toggled connection: if the button's state does not change, no signal comes
  // and the box would keep its old enabled state.
  E_StariDni->setEnabled(Filtr.TypStari == 2);
  // The spin box clamps to its range: 120000 shows as 99999, and OK stores that.
  E_StariDni->setValue(Filtr.StariDni);
  RB_PlatnostPlatne->setChecked(Filtr.Platnost == 2);
  RB_PlatnostVse->setChecked(Filtr.Platnost != 2);
  // resize() sets this attribute itself, so later openings keep the size the dialog has.
  if (!testAttribute(Qt::WA_Resized))
    resize(sizeHint());
  ShowModal();
  m_filtr = nullptr;
  return m_vysledek;
}
