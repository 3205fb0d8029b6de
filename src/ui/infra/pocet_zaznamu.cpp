// The filter windows' group of the row limit.
#include "ui/infra/pocet_zaznamu.h"

#include "ui/infra/VkSpinEdit.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace hx::ui {

PocetZaznamu SkupinaPoctuZaznamu(QWidget *rodic, const VolbyPoctuZaznamu &volby) {
  PocetZaznamu p;
  p.skupina = new QGroupBox(QStringLiteral("Počet současně zobrazených záznamů"), rodic);
  if (!volby.nazevSkupiny.isEmpty())
    p.skupina->setObjectName(volby.nazevSkupiny);
  auto *l = new QHBoxLayout(p.skupina);
  p.omezit = new QCheckBox(QStringLiteral("Omezit počet záznamů"), p.skupina);
  p.omezit->setObjectName(volby.nazevZaskrtnuti);
  p.pocet = new TVkSpinEdit(p.skupina);
  p.pocet->setObjectName(QStringLiteral("E_PocetVet"));
  p.pocet->setRange(1, 999999);
  l->addWidget(p.omezit);
  if (volby.mezera > 0)
    l->addSpacing(volby.mezera);
  if (volby.popisek)
    l->addWidget(new QLabel(QStringLiteral("Počet:"), p.skupina));
  l->addWidget(p.pocet);
  if (volby.vlevo)
    l->addStretch();
  // Every change of the box, a load's included, so that the rule holds whoever ticks it.
  p.pocet->setEnabled(false);
  QObject::connect(p.omezit, &QCheckBox::toggled, p.pocet, &QWidget::setEnabled);
  return p;
}

void NactiPocetZaznamu(QCheckBox *omezit, QSpinBox *pocet, bool omezeno, int hodnota) {
  omezit->setChecked(omezeno);
  // A box already in that state sends no change, and the count may have been switched on its own.
  pocet->setEnabled(omezeno);
  pocet->setValue(hodnota);
}

} // namespace hx::ui
