// List with check boxes of the own control set.
#include "ui/infra/VkCheckListBox.h"

TVkCheckListBox::TVkCheckListBox(QWidget *parent) : VkOvladani(parent) {
  connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem *polozka) {
    Q_EMIT zmenaZaskrtnuti(row(polozka), polozka->checkState() == Qt::Checked);
  });
}

QListWidgetItem *TVkCheckListBox::PridejPolozku(const QString &text, bool zaskrtnuto) {
  auto *polozka = new QListWidgetItem(text);
  polozka->setFlags((polozka->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
  polozka->setCheckState(zaskrtnuto ? Qt::Checked : Qt::Unchecked);
  const QSignalBlocker ticho(this);
  addItem(polozka);
  return polozka;
}

bool TVkCheckListBox::Checked(int radek) const {
  const QListWidgetItem *polozka = item(radek);
  return polozka && polozka->checkState() == Qt::Checked;
}

void TVkCheckListBox::setChecked(int radek, bool zaskrtnuto) {
  if (QListWidgetItem *polozka = item(radek))
    polozka->setCheckState(zaskrtnuto ? Qt::Checked : Qt::Unchecked);
}
