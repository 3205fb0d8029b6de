// The prescriptions page's list model: one row per prescription.
#pragma once

#include "desk/prescriptions/recepty.h"

#include <QtCore/QAbstractTableModel>

namespace hx::recepty {

/// The list's model: one row per prescription.
class TModelReceptu : public QAbstractTableModel {
  Q_OBJECT
public:
  using QAbstractTableModel::QAbstractTableModel;
  static constexpr int SloupecNeplatny = 0, SloupecERp = 1;
  void nastav(const QList<TRadekReceptu> &radky);
  const QList<TRadekReceptu> &radky() const { return m_radky; }
  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  QList<TRadekReceptu> m_radky;
};

} // namespace hx::recepty
