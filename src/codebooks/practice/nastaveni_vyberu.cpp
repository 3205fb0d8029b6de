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

TNastaveniVyberu::TNastaveniVyberu(const QString &nazev, const QString &titulek, const QString &skupina, QWidget *parent)
    : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, nazev, titulek);
  GB_Platnost = new QGroupBox(skupina, this);
  GB_Platnost->setObjectName(QStringLiteral("GB_Platnost"));
  RB_Platnosti1 = new QRadioButton(QStringLiteral("Všechny platnosti"), GB_Platnost);
  RB_Platnosti1->setObjectName(QStringLiteral("RB_Platnosti1"));
  RB_Platnosti2 = new QRadioButton(QStringLiteral("Platnost k zadanému dni"), GB_Platnost);
  RB_Platnosti2->setObjectName(QStringLiteral("RB_Platnosti2"));
  CB_Dnes = new QCheckBox(QStringLiteral("Dnes"), GB_Platnost);
  CB_Dnes->setObjectName(QStringLiteral("CB_Dnes"));
  E_Platnost = new TVkDateEdit(GB_Platnost);
  E_Platnost->setObjectName(QStringLiteral("E_Platnost"));
  auto *l = new QVBoxLayout(GB_Platnost);
  l->addWidget(RB_Platnosti1);
  l->addWidget(RB_Platnosti2);
  auto *den = new QHBoxLayout;
  den->addSpacing(20);
  den->addWidget(CB_Dnes);
  den->addSpacing(12);
  den->addWidget(new QLabel(QStringLiteral("Platnost ke dni:"), GB_Platnost));
  den->addWidget(E_Platnost);
  den->addStretch();
  l->addLayout(den);
  hx::ui::PridejTlacitkaOkZavrit(this, GB_Platnost, B_OK, B_Zavrit);
  connect(RB_Platnosti1, &QRadioButton::clicked, this, [this] { nastavPovoleni(); });
  connect(RB_Platnosti2, &QRadioButton::clicked, this, [this] { nastavPovoleni(); });
  connect(CB_Dnes, &QCheckBox::clicked, this, [this] { nastavPovoleni(); });
  connect(B_OK, &QPushButton::clicked, this, [this] {
    if (!prijmiVyber())
      return;
    m_filtr->TypPlatnosti = RB_Platnosti1->isChecked() ? 1 : 2;
    m_filtr->PlatnostDnes = CB_Dnes->isChecked();
    m_filtr->PlatnostDne = E_Platnost->Datum();
    vysledekNastaveniFiltru = true;
    Zavri();
  });
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { Zavri(); });
}

void TNastaveniVyberu::nastavPovoleni() {
  const bool den = RB_Platnosti2->isChecked();
  CB_Dnes->setEnabled(den);
  E_Platnost->setEnabled(den && !CB_Dnes->isChecked());
}

void TNastaveniVyberu::pridejSkupinu(QWidget *skupina) {
  if (auto *l = qobject_cast<QVBoxLayout *>(layout()))
    l->insertWidget(l->count() - 1, skupina);
}

bool TNastaveniVyberu::FiltrCiselnik(hx::ui::filtr::Platnost &Filtr) {
  m_filtr = &Filtr;
  vysledekNastaveniFiltru = false;
  const bool den = Filtr.TypPlatnosti == 2;
  RB_Platnosti2->setChecked(den);
  RB_Platnosti1->setChecked(!den);
  CB_Dnes->setChecked(Filtr.PlatnostDnes);
  const TDateTime dnes = hx::ui::filtr::dnes();
  E_Platnost->setDatum(Filtr.PlatnostDnes || Filtr.PlatnostDne.days() <= 0 ? dnes : Filtr.PlatnostDne);
  nastavPovoleni();
  VelikostPodleObsahu(this);
  ShowModal();
  m_filtr = nullptr;
  return vysledekNastaveniFiltru;
}

} // namespace hx::ciselniky
