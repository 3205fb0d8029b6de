// The list filter dialog of the daily notes page.
#include "desk/records/HX_U_DESK121.h"

#include "ui/infra/dialogy.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

// Lets the user edit the list filter in a modal dialog and hands the choice back through the
// filter object itself. The constructor builds the controls and wires the buttons; NastaveniFiltru
// then loads the filter into them, blocks in ShowModal and reports the outcome. The OK handler
// writes the controls back through m_filtr and sets m_vysledek, so both must be prepared before
// the dialog is shown. Closing without OK leaves the filter untouched.
THX_F_DESK121::THX_F_DESK121(QWidget *parent) : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, QStringLiteral("HX_F_DESK121"), QStringLiteral("Přehled vyšetření - výběr"));
  auto *obsah = new QWidget(this);
  auto *l = new QVBoxLayout(obsah);
  l->setContentsMargins(0, 0, 0, 0);
  auto *stari = new QGroupBox(QStringLiteral("Stáří vyšetření"), obsah);
  auto *g = new QGridLayout(stari);
  RB_StariVse = new QRadioButton(QStringLiteral("Všechny vyšetření"), stari);
  RB_StariVse->setObjectName(QStringLiteral("RB_StariVse"));
  RB_StariDni = new QRadioButton(QStringLiteral("Ne starší než x dní"), stari);
  RB_StariDni->setObjectName(QStringLiteral("RB_StariDni"));
  RB_StariPocet = new QRadioButton(QStringLiteral("Maximálně x vyš."), stari);
  RB_StariPocet->setObjectName(QStringLiteral("RB_StariPocet"));
  E_StariDni = new QSpinBox(stari);
  E_StariDni->setObjectName(QStringLiteral("E_StariDni"));
  E_StariDni->setRange(0, 99999);
  E_StariPocet = new QSpinBox(stari);
  E_StariPocet->setObjectName(QStringLiteral("E_StariPocet"));
  // A smaller count would be read back as this one at the next start.
  E_StariPocet->setRange(kNejmensiPocet, 99999);
  g->addWidget(RB_StariVse, 0, 0, 1, 3);
  g->addWidget(RB_StariDni, 1, 0);
  g->addWidget(new QLabel(QStringLiteral("Počet dní:"), stari), 1, 1);
  g->addWidget(E_StariDni, 1, 2);
  g->addWidget(RB_StariPocet, 2, 0);
  g->addWidget(new QLabel(QStringLiteral("Počet vyš.:"), stari), 2, 1);
  g->addWidget(E_StariPocet, 2, 2);
  l->addWidget(stari);
  // A second group box gives these radio buttons another parent, and Qt makes radio buttons
  // exclusive per parent. Under one parent, choosing a validity would clear the age choice.
  auto *platnost = new QGroupBox(QStringLiteral("Platnost vyšetření"), obsah);
  auto *pl = new QVBoxLayout(platnost);
  RB_PlatnostPlatna = new QRadioButton(QStringLiteral("Pouze platná vyšetření"), platnost);
  RB_PlatnostPlatna->setObjectName(QStringLiteral("RB_PlatnostPlatna"));
  RB_PlatnostVse = new QRadioButton(QStringLiteral("Všechna vyšetření"), platnost);
  RB_PlatnostVse->setObjectName(QStringLiteral("RB_PlatnostVse"));
  pl->addWidget(RB_PlatnostPlatna);
  pl->addWidget(RB_PlatnostVse);
  l->addWidget(platnost);
  // Has to run before the connects below, because B_OK and B_Zavrit are null until then.
  hx::ui::PridejTlacitkaOkZavrit(this, obsah, B_OK, B_Zavrit);
  for (QRadioButton *r : {RB_StariVse, RB_StariDni, RB_StariPocet})
    connect(r, &QRadioButton::toggled, this, [this] { nastavPovoleni(); });
  connect(B_OK, &QPushButton::clicked, this, [this] {
    // Anything other than days (2) or count (3) is stored as 1, the same fallback NastaveniFiltru
    // uses when loading. Both numbers are stored whichever type is chosen, so the days survive a
    // switch to the count.
    m_filtr->TypStari = RB_StariDni->isChecked() ? 2 : RB_StariPocet->isChecked() ? 3 : 1;
    m_filtr->StariDni = E_StariDni->value();
    m_filtr->StariPocet = E_StariPocet->value();
    m_filtr->Platnost = RB_PlatnostPlatna->isChecked() ? 2 : 1;
    m_vysledek = true;
    Zavri();
  });
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { Zavri(); });
}

void THX_F_DESK121::nastavPovoleni() {
  E_StariDni->setEnabled(RB_StariDni->isChecked());
  E_StariPocet->setEnabled(RB_StariPocet->isChecked());
}

// The filter is borrowed for the modal run and the pointer is dropped afterwards. True means OK
// was pressed, even if the values stayed the same.
bool THX_F_DESK121::NastaveniFiltru(THX_F_DESK12_Filtr &Filtr) {
  m_filtr = &Filtr;
  m_vysledek = false;
  // Qt ignores setChecked(false) on the checked button of an exclusive group. The three conditions
  // make exactly one button true, and checking that one clears the old choice, whatever the order.
  RB_StariDni->setChecked(Filtr.TypStari == 2);
  RB_StariPocet->setChecked(Filtr.TypStari == 3);
  RB_StariVse->setChecked(Filtr.TypStari != 2 && Filtr.TypStari != 3);
  E_StariDni->setValue(Filtr.StariDni);
  // The spin box clamps to its range: a filter holding 10 shows 30, and OK then stores 30.
  E_StariPocet->setValue(Filtr.StariPocet);
  RB_PlatnostPlatna->setChecked(Filtr.Platnost == 2);
  RB_PlatnostVse->setChecked(Filtr.Platnost != 2);
  // toggled is emitted on a change, so this call sets the enabled fields even when no button
  // changed state.
  nastavPovoleni();
  if (!testAttribute(Qt::WA_Resized))
    resize(sizeHint());
  ShowModal();
  m_filtr = nullptr;
  return m_vysledek;
}
