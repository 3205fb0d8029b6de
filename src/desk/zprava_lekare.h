// The doctor's plain-text report of a patient, one per report circle: reading, locking and saving it.
#pragma once

#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

namespace hx::desk {

struct TZpravaLekare {
  qint32 id = 0; ///< 0 while the report is not stored
  QString ttt;
};

/// The patient's report of the circle (users without a circle share the reports without one). A report stored
/// before reports knew their patient is found by the birth number, never by an empty one.
bool NactiZpravuLekare(const QSqlDatabase &db, qint32 pacId, const QString &rodCis, const QString &okruh,
                       TZpravaLekare &zprava);
/// Locks the stored report for the open transaction: false when it is gone or another session holds it.
bool ZamkniZpravuLekare(const QSqlDatabase &db, qint32 id);
/// Writes the text into the report (a new row when `zprava.id` is 0); an empty text removes the stored report.
/// Runs in the transaction the caller holds.
void ZapisZpravuLekare(const QSqlDatabase &db, TZpravaLekare &zprava, qint32 pacId, const QString &rodCis,
                       const QString &okruh, const QString &text);

} // namespace hx::desk
