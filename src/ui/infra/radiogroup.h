// A group of radio buttons made from a list of item texts, with the index of the chosen one.
#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QGroupBox>

class QButtonGroup;
class QGridLayout;

namespace hx::ui {

/// The radio group of the codebooks: one button per item, laid out in columns; `itemIndex()` is -1 while
/// no button is chosen.
class RadioGroup : public QGroupBox {
  Q_OBJECT
public:
  explicit RadioGroup(QWidget *parent = nullptr);

  /// Replaces the buttons; none is chosen afterwards.
  void setItems(const QStringList &items);
  QStringList items() const { return m_items; }
  int itemIndex() const;
  /// Chooses the button at the index; any index that is not a button's chooses none.
  void setItemIndex(int index);
  void setColumns(int columns);
  int columns() const { return m_columns; }

Q_SIGNALS:
  void itemIndexChanged(int index);

private:
  void rebuild();

  QStringList m_items;
  int m_columns = 1;
  QButtonGroup *m_buttons;
  QGridLayout *m_layout;
};

} // namespace hx::ui
