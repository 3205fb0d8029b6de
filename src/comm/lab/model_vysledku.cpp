// The read-only in-memory lists of the result and report views.
#include "comm/lab/model_vysledku.h"

#include "ui/infra/VkDBGrid.h"

#include <QtWidgets/QHeaderView>

#include <algorithm>

namespace hx::lab {

// Holds result rows in memory and serves them to a Qt grid. The columns are fixed at construction,
// while the rows and their colours are replaced together. Cells are addressed by position, so the
// values in a row must follow the order of the columns. The grid builder takes titles, widths and
// hidden columns from the same model.
TModelVysledku::TModelVysledku(QList<TSloupecVysledku> sloupce, QObject *parent)
    : QAbstractTableModel(parent), m_sloupce(std::move(sloupce)) {}

// The reset makes attached views drop their indexes and selection. Colours go with the rows, so
// leaving them out clears the earlier ones.
void TModelVysledku::nastavRadky(QList<QVariantList> radky, QList<QColor> barvy) {
  beginResetModel();
  m_radky = std::move(radky);
  m_barvy = std::move(barvy);
  endResetModel();
}

// The first column of that name wins, hidden ones included. An unknown name, a row out of range or
// a row with too few values gives an invalid value, not a failure.
QVariant TModelVysledku::hodnota(int r, const QString &pole) const {
  for (int s = 0; s < m_sloupce.size(); ++s)
    if (m_sloupce.at(s).pole == pole)
      return m_radky.value(r).value(s);
  return {};
}

// A valid parent has no children: the table is flat.
int TModelVysledku::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_radky.size()); }

int TModelVysledku::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_sloupce.size()); }

QVariant TModelVysledku::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= m_radky.size())
    return {};
  switch (role) {
  case Qt::DisplayRole: {
    const QVariant v = m_radky.at(index.row()).value(index.column());
    // A date with time shows only its time, such as "14:05", and an invalid one shows as empty;
    // hodnota() still returns the full value.
    if (v.typeId() == QMetaType::QDateTime)
      return v.toDateTime().isValid() ? v.toDateTime().toString(QStringLiteral("HH:mm")) : QString();
    return v;
  }
  case Qt::ForegroundRole: {
    // A colour list shorter than the rows yields an invalid colour here, which leaves the font
    // colour to the view.
    const QColor c = m_barvy.value(index.row());
    return c.isValid() ? QVariant(c) : QVariant();
  }
  case Qt::TextAlignmentRole:
    return QVariant::fromValue(m_sloupce.at(index.column()).zarovnani);
  default:
    return {};
  }
}

QVariant TModelVysledku::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= m_sloupce.size())
    return {};
  if (role == Qt::DisplayRole)
    return m_sloupce.at(section).titulek;
  // The grid's own role gives the field name of a column, apart from its visible title.
  if (role == hx::ui::RoleNazevPole)
    return m_sloupce.at(section).pole;
  return {};
}

TVkDBGrid *VytvorGridVysledku(QWidget *parent, const QString &jmeno, TModelVysledku *model) {
  auto *grid = new TVkDBGrid(parent);
  grid->setObjectName(jmeno);
  // The model comes before the widths, because the header has no sections to size without it. The
  // view does not take ownership of the model.
  grid->setModel(model);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
  for (int s = 0; s < model->sloupce().size(); ++s) {
    const TSloupecVysledku &c = model->sloupce().at(s);
    const int titulek = grid->fontMetrics().horizontalAdvance(c.titulek) + 16;
    // The width is that of a row of zeros, at most 40: a field of 60 characters gets 40 zeros plus
    // 12 pixels, unless its title needs more.
    const int obsah = grid->fontMetrics().horizontalAdvance(QString(std::min(c.sirka, 40), QLatin1Char('0'))) + 12;
    grid->setColumnWidth(s, std::max(titulek, obsah));
    if (c.skryty)
      grid->NastavViditelnostSloupce(s, false);
  }
  grid->horizontalHeader()->setStretchLastSection(true);
  return grid;
}

} // namespace hx::lab
