// The patient's dispensary care at a workplace: the list, the checks before a save (with the overlap of
// periods), saving under the edit's lock and deleting.
#pragma once

#include "core/data/records_clinical.h"
#include "core/types/datetime.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>

class QSqlRecord;

namespace hx::desk {

/// Values of the desk pages' records as bound parameters: an empty text or date is NULL.
inline QVariant sqlText(const QString &t) { return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t); }
inline QVariant sqlDatum(TDateTime d) {
  return d.isNull() ? QVariant(QMetaType::fromType<QDateTime>()) : QVariant(d.toDateTime());
}

/// A failed check: its message and the name of the field that gets the focus; an empty text passes.
struct ChybaUdaju {
  QString text;
  QString pole;
  bool ok() const { return text.isEmpty(); }
};

/// Locks a desk page's row by its id for the open transaction into `radek`: false when it is gone or another
/// session holds it; other server errors are thrown.
bool ZamkniRadekStrany(const QSqlDatabase &db, const QString &tabulka, const QUuid &id, QSqlRecord &radek);

/// The patient's records of the workplace under the list filter's condition (empty for none), in the list's order.
QList<TRec_Dispenzarizace> NactiSeznamDispenzarizace(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste,
                                                     const QString &filtr);
/// Another record of the patient at the workplace (the one being corrected does not count) that is the same
/// care (the same group, or no group and the same diagnosis) and whose period shares a day with the record's.
bool JePrekryvDispenzarizace(const QSqlDatabase &db, const TRec_Dispenzarizace &rec, const QUuid &opravovany);
/// The checks in their order; the first failing one answers.
ChybaUdaju KontrolaDispenzarizace(const QSqlDatabase &db, const TRec_Dispenzarizace &rec, const QUuid &opravovany);
/// Writes the record (a new row when `novy`, a new id given to it) in the transaction the caller holds.
void ZapisDispenzarizace(const QSqlDatabase &db, TRec_Dispenzarizace &rec, bool novy);
/// Locks the row for the open transaction: false when it is gone or another session holds it.
bool ZamkniDispenzarizaci(const QSqlDatabase &db, const QUuid &id, TRec_Dispenzarizace &rec);

} // namespace hx::desk
