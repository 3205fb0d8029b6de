// The accounts overview without windows: the rows of all patients' accounts with their receipts under a
// condition, in one of three orders, and cancelling an account that has no receipt yet.
#pragma once

#include "core/common/podminky.h"
#include "core/data/records_invoices.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QList>
#include <QtSql/QSqlDatabase>

namespace hx::ucty {

enum TTrideniPrehledu { TrideniUcet = 1, TrideniCispojist = 2, TrideniPacient = 3 };

/// One row: the account, its receipt's series and number (an account with two receipts gives two rows), the
/// patient's names and the currency's symbol.
struct TRadekPrehleduUctu {
  TRec_Ucty ucet;
  QString typRad, kodRad;
  qint64 cisDok = 0;
  QString prijmeni, jmeno, titul, titulZa, rodCis, symbolMeny;
  QString radaDok() const;
  /// Title, surname, first name and title after; empty without a patient.
  QString prijmtit() const;
};

/// The rows under the condition (may be empty), at most `limit` of them when it is above 0, into `radky`, which is
/// emptied first and keeps its room: a refresh of a hundred thousand rows reuses the memory of the rows before.
/// Accounts without receipt come first in the receipt order, as the practice has always seen them.
void NactiPrehledUctu(const QSqlDatabase &db, const TPodminka &podminka, qint32 limit, TTrideniPrehledu trideni,
                      QList<TRadekPrehleduUctu> &radky);

/// How cancelling went.
enum class TZruseniUctu { Zruseno, MaDoklad, Zamceno, Neexistuje };
/// Cancels an account without receipt with its items in one transaction of its own under its row lock; the
/// question is asked between the lock and the deletion (`potvrzeni`, false leaves it). Server errors are thrown.
TZruseniUctu ZrusUcetBezDokladu(const QSqlDatabase &db, const QUuid &id, const std::function<bool()> &potvrzeni);

/// The grid's model over the rows: the columns of the overview in their order.
class TModelPrehleduUctu : public QAbstractTableModel {
  Q_OBJECT
public:
  using QAbstractTableModel::QAbstractTableModel;
  void nastav(QList<TRadekPrehleduUctu> radky);
  /// Takes the rows out, leaving the model empty; their room serves the next reading.
  QList<TRadekPrehleduUctu> vyjmiRadky();
  const QList<TRadekPrehleduUctu> &radky() const { return m_radky; }
  int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : int(m_radky.size()); }
  int columnCount(const QModelIndex &p = {}) const override;
  QVariant data(const QModelIndex &i, int role) const override;
  QVariant headerData(int s, Qt::Orientation o, int role) const override;
  /// The column of a field of the overview ("cispojist", "prijmeni"...).
  static int sloupec(const char *pole);

private:
  QList<TRadekPrehleduUctu> m_radky;
};

} // namespace hx::ucty
