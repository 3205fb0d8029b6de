// The rows of the patient lists (the register and the desk's patient search) as a table model with the grids'
// columns, each under its field name.
#pragma once

#include "patients/register/kartoteka.h"

#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/VkDBGrid.h"

#include <QtCore/QAbstractTableModel>

namespace hx::registr {

/// The list's rows with the grid's columns, each under its field name.
class ModelKartoteky : public QAbstractTableModel {
public:
  using QAbstractTableModel::QAbstractTableModel;

  struct Sloupec {
    const char *pole;
    const char *titulek;
    bool viditelny;
  };
  static constexpr Sloupec kSloupce[] = {
      {"archiv", "Archiv", false},         {"titul", "Titul před", true},
      {"prijmeni", "Příjmení", true},      {"jmeno", "Jméno", true},
      {"titulZa", "Titul za", true},       {"pacient", "Pacient", false},
      {"rodCis", "Rodné číslo", true},     {"kodPoj", "Pojišťovna", true},
      {"tUlice", "Bydliště - ulice", true}, {"tObec", "Bydliště - obec", true},
      {"tPSC", "Bydliště - psč", false},   {"tTelefon", "Telefon", true},
      {"tMobTelefon", "Mobilní telefon", true}, {"tEmail", "Email", true},
      {"kontakt", "Kontakt", false},       {"poznamka", "Poznámka", true},
      {"osLekar", "Oš. lékař", true},      {"skupina", "Skupina", true},
      {"kontrolaPoj", "Kon. poj.", false}, {"import", "Import", false},
  };

  void nastav(QList<TRec_RadekKartoteky> radky) {
    beginResetModel();
    m_radky = std::move(radky);
    endResetModel();
  }
  const QList<TRec_RadekKartoteky> &radky() const { return m_radky; }

  int rowCount(const QModelIndex &rodic = {}) const override { return rodic.isValid() ? 0 : int(m_radky.size()); }
  int columnCount(const QModelIndex &rodic = {}) const override { return rodic.isValid() ? 0 : int(std::size(kSloupce)); }

  QVariant data(const QModelIndex &index, int role) const override {
    if (!index.isValid() || index.row() >= m_radky.size())
      return {};
    const TRec_RadekKartoteky &r = m_radky.at(index.row());
    const QLatin1String pole(kSloupce[index.column()].pole);
    // The two flags are drawn as check marks in the middle of their cells.
    if (pole == QLatin1String("archiv") || pole == QLatin1String("kontrolaPoj") || pole == QLatin1String("import")) {
      const bool hodnota = pole == QLatin1String("archiv") ? r.archiv : pole == QLatin1String("import") ? r.import_ : r.kontrolaPoj;
      if (role == Qt::CheckStateRole)
        return hodnota ? Qt::Checked : Qt::Unchecked;
      if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
      return {};
    }
    if (role != Qt::DisplayRole)
      return {};
    if (pole == QLatin1String("pacient"))
      return SestavJmeno(r.titul, r.prijmeni, r.jmeno, r.titulZa);
    if (pole == QLatin1String("rodCis"))
      return r.rodCis.size() > 6 ? r.rodCis.left(6) + QLatin1Char('-') + r.rodCis.mid(6) : r.rodCis;
    for (const hx::data::FieldInfo &f : TRec_RadekKartoteky::recordInfo())
      if (pole == QLatin1String(f.name) && f.type == hx::data::FieldType::String)
        return *static_cast<const QString *>(f.constMember(&r));
    return {};
  }

  QVariant headerData(int sekce, Qt::Orientation o, int role) const override {
    if (o != Qt::Horizontal || sekce < 0 || sekce >= columnCount())
      return {};
    if (role == Qt::DisplayRole)
      return QString::fromUtf8(kSloupce[sekce].titulek);
    if (role == hx::ui::RoleNazevPole)
      return QString::fromLatin1(kSloupce[sekce].pole);
    return {};
  }

private:
  QList<TRec_RadekKartoteky> m_radky;
};


/// The patient of a list row: the columns the list carries, the rest empty.
TRec_Kartoteka PacientZRadku(const TRec_RadekKartoteky &r);

} // namespace hx::registr
