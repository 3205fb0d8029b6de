// The read-only in-memory lists of the result and report views: named columns with their titles and
// widths, rows of values, and a font colour per row.
#pragma once

#include <QtCore/QAbstractTableModel>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtGui/QColor>

class TVkDBGrid;

namespace hx::lab {

struct TSloupecVysledku {
  QString pole;
  QString titulek;
  int sirka = 10; ///< in characters
  bool skryty = false;
  Qt::Alignment zarovnani = Qt::AlignLeft | Qt::AlignVCenter;
};

class TModelVysledku : public QAbstractTableModel {
  Q_OBJECT
public:
  TModelVysledku(QList<TSloupecVysledku> sloupce, QObject *parent = nullptr);

  /// Replaces every row at once; `barvy` holds one font colour per row (invalid: the grid's own).
  void nastavRadky(QList<QVariantList> radky, QList<QColor> barvy = {});
  const QVariantList &radek(int r) const { return m_radky.at(r); }
  QVariant hodnota(int r, const QString &pole) const;
  const QList<TSloupecVysledku> &sloupce() const { return m_sloupce; }

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
  QList<TSloupecVysledku> m_sloupce;
  QList<QVariantList> m_radky;
  QList<QColor> m_barvy;
};

/// A read-only grid of whole-row selection over the model, its columns as wide as their fields' widths
/// (capped for long texts), the hidden ones hidden.
TVkDBGrid *VytvorGridVysledku(QWidget *parent, const QString &jmeno, TModelVysledku *model);

} // namespace hx::lab
