// The insurer documents' number series under the year's transaction lock.
#include "core/data/cisla_dokladu.h"

#include "core/data/HX_U_DM.h"
#include "core/data/prikazy.h"

#include <QtSql/QSqlRecord>

namespace hx::data {

namespace {

/// The first key of the transaction lock that orders the numbering of insurer documents; the year is the second.
constexpr int kZamekCislovaniDokladu = 0x504f4a44; // "POJD"

} // namespace

bool DalsiCisloDokladu(const QSqlDatabase &db, qint16 rok, const TRec_CisRada &rada, qint32 &cislo) {
  // The lock goes to the server with the draw, in one round trip: the draw's snapshot is taken only once the lock
  // is held, so it sees every number the lock's previous holder committed.
  spustPozdeji(db, QStringLiteral("select pg_advisory_xact_lock(?, ?)"), {kZamekCislovaniDokladu, qint32(rok)});
  QSqlRecord r;
  prvniRadek(db, QStringLiteral("select max(dokl) from PojDoklady where rok = ? and dokl >= ? and dokl <= ?"),
             {rok, rada.hranice_od, rada.hranice_do}, r);
  cislo = r.value(0).isNull() ? rada.hranice_od : r.value(0).toInt() + 1;
  return cislo <= rada.hranice_do;
}

bool PrideleneCisloDokladu(const QSqlDatabase &db, qint16 rok, const TRec_CisRada &rada, qint32 &dokl) {
  spustPozdeji(db, QStringLiteral("select pg_advisory_xact_lock(?, ?)"), {kZamekCislovaniDokladu, qint32(rok)});
  // The highest number and whether the header's own is taken, asked at once under the lock.
  QSqlRecord r;
  prvniRadek(db,
             QStringLiteral("select (select max(dokl) from PojDoklady where rok = ? and dokl >= ? and dokl <= ?), exists "
                            "(select 1 from PojDoklady where rok = ? and dokl = ?)"),
             {rok, rada.hranice_od, rada.hranice_do, rok, dokl}, r);
  if (dokl > 0 && dokl >= rada.hranice_od && dokl <= rada.hranice_do && !r.value(1).toBool())
    return true;
  const qint32 dalsi = r.value(0).isNull() ? rada.hranice_od : r.value(0).toInt() + 1;
  if (dalsi > rada.hranice_do)
    return false;
  dokl = dalsi;
  return true;
}

} // namespace hx::data
