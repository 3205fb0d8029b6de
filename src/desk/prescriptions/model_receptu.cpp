// The prescriptions page's list model: one row per prescription, the cancelled and electronic marks as check boxes.
#include "desk/prescriptions/model_receptu.h"

#include "ui/infra/VkDBGrid.h"

namespace hx::recepty {

namespace {

// Answers a view's requests for a flat table of prescriptions. nastav replaces the whole row list
// inside a model reset, and data and headerData then read from that copy. The entries of kSloupce
// and the column cases in data must keep the same order, because both are reached by the same
// column number: entry 2 is "datRecept" and case 2 formats that date. A column added to one needs
// its counterpart in the other.
struct SloupecReceptu {
  const char *pole;
  const char *titulek;
};
const SloupecReceptu kSloupce[] = {{"neplatny", "Z."}, {"eRp", ""}, {"datRecept", "Datum"}, {"naz1", "Lek 1"}, {"naz2", "Lek 2"}};

} // namespace

void TModelReceptu::nastav(const QList<TRadekReceptu> &radky) {
  beginResetModel();
  m_radky = radky;
  endResetModel();
}
int TModelReceptu::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_radky.size()); }
int TModelReceptu::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(std::size(kSloupce)); }
QVariant TModelReceptu::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= m_radky.size())
    return {};
  const TRadekReceptu &r = m_radky.at(index.row());
  switch (index.column()) {
  case SloupecNeplatny:
    // The two mark columns answer the check-state role alone, so no text is drawn beside the box.
    return role == Qt::CheckStateRole ? QVariant(r.rec.neplatny ? Qt::Checked : Qt::Unchecked) : QVariant();
  case SloupecERp:
    return role == Qt::CheckStateRole ? QVariant(!r.rec.erpIdDokladu.isEmpty() ? Qt::Checked : Qt::Unchecked) : QVariant();
  case 2:
    return role == Qt::DisplayRole && !r.rec.datRecept.isNull()
               ? QVariant(r.rec.datRecept.toDate().toString(QStringLiteral("dd.MM.yyyy")))
               : QVariant();
  case 3:
    return role == Qt::DisplayRole ? QVariant(r.naz1) : QVariant();
  case 4:
    return role == Qt::DisplayRole ? QVariant(r.naz2) : QVariant();
  }
  return {};
}
QVariant TModelReceptu::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= int(std::size(kSloupce)))
    return {};
  // The field name is served under its own role, so code can identify a column without relying on
  // its title, which is empty for "eRp".
  if (role == hx::ui::RoleNazevPole)
    return QString::fromLatin1(kSloupce[section].pole);
  return role == Qt::DisplayRole ? QVariant(QString::fromUtf8(kSloupce[section].titulek)) : QVariant();
}

} // namespace hx::recepty
