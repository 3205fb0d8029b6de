// The selection-settings dialog of the codebook lists: validity type, today or a day, OK and Zavřít.
#include "codebooks/practice/nastaveni_vyberu.h"

#include "codebooks/practice/detail_ciselniku.h"

#include "ui/filtry/filtry.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/dialogy.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace hx::ciselniky {

// Builds the group of validity controls, moves a filter's validity into them and back, and runs
// the modal dialog around them. FiltrCiselnik loads the controls and keeps a pointer to the
// caller's filter while the dialog is shown; the OK handler writes through that pointer, and
// closing by the other button leaves the filter untouched. Clicks on the radio buttons and the
// check box all end in nastavPovoleni, which derives the enabled state from the current choices.
TSkupinaPlatnosti SkupinaPlatnosti(QWidget *rodic, const QString &titulek, bool dnesPredPopisem) {
  TSkupinaPlatnosti s;
  s.skupina = new QGroupBox(titulek, rodic);
  s.skupina->setObjectName(QStringLiteral("GB_Platnost"));
  s.vsechny = new QRadioButton(QStringLiteral("Všechny platnosti"), s.skupina);
  s.vsechny->setObjectName(QStringLiteral("RB_Platnosti1"));
  s.kDni = new QRadioButton(QStringLiteral("Platnost k zadanému dni"), s.skupina);
  s.kDni->setObjectName(QStringLiteral("RB_Platnosti2"));
  s.dnes = new QCheckBox(QStringLiteral("Dnes"), s.skupina);
  s.dnes->setObjectName(QStringLiteral("CB_Dnes"));
  s.den = new TVkDateEdit(s.skupina);
  s.den->setObjectName(QStringLiteral("E_Platnost"));
  auto *l = new QVBoxLayout(s.skupina);
  l->addWidget(s.vsechny);
  l->addWidget(s.kDni);
  auto *den = new QHBoxLayout;
  den->addSpacing(20);
  auto *popis = new QLabel(QStringLiteral("Platnost ke dni:"), s.skupina);
  if (dnesPredPopisem) {
    den->addWidget(s.dnes);
    den->addSpacing(12);
    den->addWidget(popis);
  } else {
    den->addWidget(popis);
    den->addWidget(s.dnes);
  }
  den->addWidget(s.den);
  den->addStretch();
  l->addLayout(den);
  // The lambdas capture the struct by value because s is a local; its copied pointers outlive this
  // function. The signal clicked comes from the user only, not from setChecked, so nacti has to
  // call nastavPovoleni itself.
  QObject::connect(s.vsechny, &QRadioButton::clicked, s.skupina, [s] { s.nastavPovoleni(); });
  QObject::connect(s.kDni, &QRadioButton::clicked, s.skupina, [s] { s.nastavPovoleni(); });
  QObject::connect(s.dnes, &QCheckBox::clicked, s.skupina, [s] { s.nastavPovoleni(); });
  return s;
}

void TSkupinaPlatnosti::nastavPovoleni() const {
  const bool jedenDen = kDni->isChecked();
  dnes->setEnabled(jedenDen);
  den->setEnabled(jedenDen && !dnes->isChecked());
}

void TSkupinaPlatnosti::nacti(const hx::ui::filtr::Platnost &filtr) const {
  const bool jedenDen = filtr.TypPlatnosti == 2;
  kDni->setChecked(jedenDen);
  vsechny->setChecked(!jedenDen);
  dnes->setChecked(filtr.PlatnostDnes);
  // Today replaces the stored day when the filter asks for today or holds no day, that is a day
  // number of 0 or less.
  den->setDatum(filtr.PlatnostDnes || filtr.PlatnostDne.days() <= 0 ? hx::ui::filtr::dnes() : filtr.PlatnostDne);
  nastavPovoleni();
}

void TSkupinaPlatnosti::uloz(hx::ui::filtr::Platnost &filtr) const {
  filtr.TypPlatnosti = vsechny->isChecked() ? 1 : 2;
  filtr.PlatnostDnes = dnes->isChecked();
  // The day is stored even when its control is disabled, so PlatnostDnes and TypPlatnosti must be
  // read before it.
  filtr.PlatnostDne = den->Datum();
}

TNastaveniVyberu::TNastaveniVyberu(const QString &nazev, const QString &titulek, const QString &skupina, QWidget *parent)
    : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, nazev, titulek);
  m_platnost = SkupinaPlatnosti(this, skupina, true);
  GB_Platnost = m_platnost.skupina;
  RB_Platnosti1 = m_platnost.vsechny;
  RB_Platnosti2 = m_platnost.kDni;
  CB_Dnes = m_platnost.dnes;
  E_Platnost = m_platnost.den;
  hx::ui::PridejTlacitkaOkZavrit(this, GB_Platnost, B_OK, B_Zavrit);
  connect(B_OK, &QPushButton::clicked, this, [this] {
    // A refusal returns before the filter is written and before Zavri, so the dialog stays open
    // with the user's input.
    if (!prijmiVyber())
      return;
    m_platnost.uloz(*m_filtr);
    vysledekNastaveniFiltru = true;
    Zavri();
  });
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { Zavri(); });
}

void TNastaveniVyberu::pridejSkupinu(QWidget *skupina) {
  // The index count() - 1 inserts before the last layout item: with a group and a button row the
  // new group gets index 1. Under a layout of another kind nothing is inserted.
  if (auto *l = qobject_cast<QVBoxLayout *>(layout()))
    l->insertWidget(l->count() - 1, skupina);
}

bool TNastaveniVyberu::FiltrCiselnik(hx::ui::filtr::Platnost &Filtr) {
  m_filtr = &Filtr;
  // Reset on every call, otherwise an earlier OK on the same dialog object would be reported
  // again.
  vysledekNastaveniFiltru = false;
  m_platnost.nacti(Filtr);
  VelikostPodleObsahu(this);
  ShowModal();
  m_filtr = nullptr;
  return vysledekNastaveniFiltru;
}

} // namespace hx::ciselniky
