// The list of a records page as a model over the page's rows: a cell is asked of its row when it is shown, and
// nothing is kept per cell, so years of records cost the list only the rows themselves.
#pragma once

#include "ui/infra/VkDBGrid.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QList>
#include <QtCore/QVariant>

namespace hx::desk::zaznamy {

/// The picture of a signature's state, 1 verified, 0 not verifiable; none for a record not signed.
QVariant ObrazekPodpisu(qint32 stav);

template <class Radek> class TModelZaznamu : public QAbstractTableModel {
public:
  struct Sloupec {
    const char *pole; ///< the field the user's stored layout knows the column by
    const char *titulek;
    QVariant (*hodnota)(const Radek &radek, int role);
  };
  TModelZaznamu(QList<Sloupec> sloupce, QObject *parent) : QAbstractTableModel(parent), m_sloupce(std::move(sloupce)) {}
  /// The rows shown from now on, shared with the page, not copied.
  void nastav(const QList<Radek> &radky) {
    beginResetModel();
    m_radky = radky;
    endResetModel();
  }
  int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_radky.size()); }
  int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_sloupce.size()); }
  QVariant data(const QModelIndex &index, int role) const override {
    if (!index.isValid() || index.row() >= m_radky.size() || index.column() >= m_sloupce.size())
      return {};
    return m_sloupce.at(index.column()).hodnota(m_radky.at(index.row()), role);
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_sloupce.size())
      return QAbstractTableModel::headerData(section, orientation, role);
    // The columns are kept in the user's layout by their fields: the captions are no names to store them under.
    if (role == hx::ui::RoleNazevPole)
      return QString::fromLatin1(m_sloupce.at(section).pole);
    return role == Qt::DisplayRole ? QVariant(QString::fromUtf8(m_sloupce.at(section).titulek)) : QVariant();
  }

private:
  QList<Sloupec> m_sloupce;
  QList<Radek> m_radky;
};

/// A column's text, as a shown and an edited value alike.
inline QVariant textSloupce(const QString &text, int role) {
  return role == Qt::DisplayRole || role == Qt::EditRole ? QVariant(text) : QVariant();
}
/// The invalid flag as the cell's check state.
inline QVariant priznakSloupce(bool neplatny, int role) {
  return role == Qt::CheckStateRole ? QVariant(neplatny ? Qt::Checked : Qt::Unchecked) : QVariant();
}

} // namespace hx::desk::zaznamy
