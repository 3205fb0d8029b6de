// Data grid of the own control set: a table view whose columns are bound to fields by name and
// keep their width while hidden, as the stored column layouts expect.
#pragma once

#include "ui/infra/vkovladani.h"

#include <QtCore/QHash>
#include <QtWidgets/QTableView>

namespace hx::ui {
/// Header data role (horizontal) naming the field a model column shows; models of records set it.
/// Without it a query model's field name is used, else the column's title.
inline constexpr int RoleNazevPole = Qt::UserRole + 0x4858;
} // namespace hx::ui

class TVkDBGrid : public hx::ui::VkOvladani<QTableView, false> {
  Q_OBJECT
public:
  explicit TVkDBGrid(QWidget *parent = nullptr);

  void setModel(QAbstractItemModel *model) override;

  // Columns are addressed by their model column (logical index); positions are display positions.
  int PocetSloupcu() const;
  /// The model column shown at a display position.
  int SloupecNaPozici(int pozice) const;
  int PoziceSloupce(int sloupec) const;
  QString FieldName(int sloupec) const;
  QString TitleCaption(int sloupec) const;
  int SirkaSloupce(int sloupec) const;
  bool JeSloupecViditelny(int sloupec) const;
  void NastavSirkuSloupce(int sloupec, int sirka);
  void NastavViditelnostSloupce(int sloupec, bool viditelny);
  void PresunSloupec(int sloupec, int pozice);

  /// For a model whose rows differ only in their texts (the same font, check marks and pictures in every row of a
  /// column): each distinct value of a column is shown once, each distinct text measured once, and the item
  /// delegate is asked only for the row of the widest one and for the first row, not for every cell. A long list of
  /// documents then fits its columns to their contents at a fraction of the cost, to the same widths.
  void setSirkaPodleTextu(bool podleTextu) { m_sirkaPodleTextu = podleTextu; }
  int sizeHintForColumn(int column) const override;
  /// The columns fitted to the rows in view, not to every row: as many rows as the view's height holds, from its
  /// top row, or ending at the current row when that stands below them (where the view scrolls to show it). A list of
  /// years of documents then measures a screenful. A grid not shown has no rows in view and fits every row.
  void PrizpusobSloupceRadkumVPohledu();

protected:
  void focusOutEvent(QFocusEvent *event) override;

private:
  QHash<int, int> m_sirkaSkrytych; ///< width each hidden column shows again with
  bool m_sirkaPodleTextu = false;
  /// The rows `sizeHintForColumn` measures while the columns are fitted to the rows in view; every row while
  /// `m_mereniOd` is negative.
  int m_mereniOd = -1, m_mereniDo = -1;
};
