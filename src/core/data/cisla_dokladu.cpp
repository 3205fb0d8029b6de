// The insurer documents' number series under the year's transaction lock, and the draws of the other series.
#include "core/data/cisla_dokladu.h"

#include "core/data/HX_U_DM.h"
#include "core/data/prikazy.h"

#include <QtSql/QSqlRecord>

namespace hx::data {

namespace {

// The server takes the year's lock and only then looks the numbers up, each look-up with a snapshot of its own,
// so a draw sees every number the lock's previous holder committed; null when the series has none left.
bool cisloServeru(const QSqlDatabase &db, qint16 rok, const TRec_CisRada &rada, qint32 vlastni, qint32 &cislo) {
  QSqlRecord r;
  prvniRadek(db, QStringLiteral("select CisloDokladu(?, ?, ?, ?)"),
             {qint32(rok), rada.hranice_od, rada.hranice_do, vlastni}, r);
  if (r.value(0).isNull())
    return false;
  cislo = r.value(0).toInt();
  return true;
}

} // namespace

bool DalsiCisloDokladu(const QSqlDatabase &db, qint16 rok, const TRec_CisRada &rada, qint32 &cislo) {
  return cisloServeru(db, rok, rada, 0, cislo);
}

bool PrideleneCisloDokladu(const QSqlDatabase &db, qint16 rok, const TRec_CisRada &rada, qint32 &dokl) {
  return cisloServeru(db, rok, rada, dokl, dokl);
}

std::shared_ptr<const QVariant> PrideleneCisloDokladuPozdeji(const QSqlDatabase &db, qint16 rok, const TRec_CisRada &rada,
                                                             const QVariant &vlastni, int poradi) {
  return spustPozdejiSHodnotou(db, QStringLiteral("select CisloDokladuTransakce(?, ?, ?, ?, ?)"),
                               {poradi, qint32(rok), rada.hranice_od, rada.hranice_do, vlastni});
}

bool jeVycerpanaRada(const EHX_Databaze &chyba) { return chyba.sqlState() == QLatin1String("HXC01"); }

bool VydejCisloRady(const QSqlDatabase &db, const QString &rada, const QString &klic, qint64 od, qint64 do_, qint64 &cislo,
                    qint64 vlastni) {
  QSqlRecord r;
  prvniRadek(db, QStringLiteral("select (CislaRady(?, ?, ?, ?, ?, 1))[1]"), {rada, klic, od, do_, vlastni}, r);
  if (r.value(0).isNull())
    return false;
  cislo = r.value(0).toLongLong();
  return true;
}

bool NavrhCislaRady(const QSqlDatabase &db, const QString &rada, const QString &klic, qint64 od, qint64 do_, qint64 &cislo) {
  QSqlRecord r;
  prvniRadek(db, QStringLiteral("select DalsiCisloRady(?, ?, ?, ?)"), {rada, klic, od, do_}, r);
  if (r.value(0).isNull())
    return false;
  cislo = r.value(0).toLongLong();
  return true;
}

} // namespace hx::data
