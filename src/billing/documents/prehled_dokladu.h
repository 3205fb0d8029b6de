// The documents overview's data: its list statement with data rights, filter and sort, the list model with its
// calculated columns and quick find, the group's main document, and cancelling or invalidating a group.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/records_documents.h"
#include "ui/filtry/HX_F_DOK_Filtr.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>

#include <vector>

namespace hx::doklady {

enum TTrideni { TrideniDokl = 1, TrideniCispojist = 2, TrideniRodCis = 3 };

/// The list statement and whether it shows a selection (a filter condition or a row limit).
struct DotazPrehledu {
  QString sql;
  QVariantList hodnoty; ///< bound to the statement's placeholders in order
  bool vyber = false;
};

/// The data-right conditions of the user (none where the user may see every value), the filter's condition,
/// the sort order and the row limit.
DotazPrehledu SestavDotazPrehledu(const THX_F_DOK_Filtr &filtr, TTrideni trideni, const QString &uzivatel);

/// One row of the list, with the patient's name parts joined in.
struct RadekPrehledu {
  QUuid id;
  qint32 pacId = 0;
  QString pracoviste;
  qint16 rok = 0;
  qint16 mesic = 0;
  qint32 dokl = 0;
  qint32 ldoklpo = 0;
  QString typdok, icp, odb, dia, stred, kodpoj, cispojist, icpZad, odbZad, stredZad;
  TDateTime datZad, minDat, maxDat;
  qint32 davka = 0;
  qint16 porDav = 0;
  bool neplatny = false;
  QString charDok, kodPojisteni, druhPojisteni;
  QString prijmtit; ///< the patient's name as the list shows it, empty without a patient
  QString rodCis;

  bool jeHlavni() const { return dokl == ldoklpo; }
};

/// The overview's list: the designed columns, the invalid mark as a check state, the row by quick-find keys.
class ModelPrehleduDokladu : public QAbstractTableModel {
  Q_OBJECT
public:
  using QAbstractTableModel::QAbstractTableModel;

  /// Replaces the rows with the answer of the statement (thrown as EHX_Databaze on a server error).
  void nacti(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty = {});
  void vyprazdni();
  const RadekPrehledu &radek(int i) const { return m_radky.at(size_t(i)); }
  int pocet() const { return int(m_radky.size()); }
  /// The row of the document, -1 when it is not listed.
  int najdi(const QUuid &id) const;
  /// The first row of the year whose key (number, insured number, birth number by the order) begins with the
  /// value, case-insensitive; -1 when none.
  int najdiKlic(TTrideni trideni, int rok, const QString &hodnota) const;

  /// The list's columns in their designed order.
  static const QStringList &sloupce();

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  std::vector<RadekPrehledu> m_radky;
};

/// The main document of the group (`dokl` = `ldoklpo` = the row's `ldoklpo` in the year), with its main
/// diagnosis; false, with a zeroed record, when it is gone.
bool NactiHlavniDoklad(const QSqlDatabase &db, qint16 rok, qint32 ldoklpo, TRec_PojDoklady &rec);

/// The answer of locking a group for cancellation.
enum class ZamekZruseni { Zamceno, Nenalezen, Zamcen };
/// Locks the group's main document in `zamek`'s transaction (`FOR UPDATE NOWAIT`) and reads it afresh into `rec`.
ZamekZruseni ZamkniKZruseni(const QSqlDatabase &db, qint16 rok, qint32 ldoklpo, hx::data::ZamekRadku &zamek,
                            TRec_PojDoklady &rec);

} // namespace hx::doklady
