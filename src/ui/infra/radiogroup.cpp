// The radio group's buttons, their layout and the chosen index.
#include "ui/infra/radiogroup.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QRadioButton>

namespace hx::ui {

// Makes one radio button per item text, with the item's index as its id in the button group, so
// the group itself holds the choice and checkedId() gives -1 for none. New items or columns both
// go through rebuild(), which makes the buttons anew.
RadioGroup::RadioGroup(QWidget *parent)
    : QGroupBox(parent), m_buttons(new QButtonGroup(this)), m_layout(new QGridLayout(this)) {
  connect(m_buttons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked)
      Q_EMIT itemIndexChanged(id);
  });
}

void RadioGroup::setItems(const QStringList &items) {
  m_items = items;
  rebuild();
}

int RadioGroup::itemIndex() const { return m_buttons->checkedId(); }

void RadioGroup::setItemIndex(int index) {
  if (QAbstractButton *b = m_buttons->button(index)) {
    b->setChecked(true);
    return;
  }
  // An exclusive group keeps one button checked; to choose none it is opened for a moment.
  if (QAbstractButton *checked = m_buttons->checkedButton()) {
    m_buttons->setExclusive(false);
    checked->setChecked(false);
    m_buttons->setExclusive(true);
    // The constructor's handler drops unchecks, so -1 has to be announced here.
    Q_EMIT itemIndexChanged(-1);
  }
}

void RadioGroup::setColumns(int columns) {
  // At least 1, because rebuild() divides by it.
  m_columns = qMax(1, columns);
  rebuild();
}

void RadioGroup::rebuild() {
  for (QAbstractButton *b : m_buttons->buttons()) {
    m_buttons->removeButton(b);
    delete b;
  }
  // Rounded up, then filled column by column: 7 items in 3 columns give 3 rows, and item 4 lands
  // in row 1, column 1.
  const int rows = (int(m_items.size()) + m_columns - 1) / m_columns;
  for (int i = 0; i < m_items.size(); ++i) {
    auto *b = new QRadioButton(m_items.at(i), this);
    b->setObjectName(QStringLiteral("RB_%1").arg(i));
    m_buttons->addButton(b, i);
    m_layout->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
  }
}

} // namespace hx::ui
