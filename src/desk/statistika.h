// The patient's statistical records at a workplace: the list, the defaults of a new record, the checks before a
// save (with the same-day duplicate rule and the time tolerance), writing, cancelling and invalidating.
#pragma once

#include "desk/dispenzarizace.h"

#include "core/data/records_flow.h"
#include "core/data/records_practice.h"

namespace hx::desk {

QList<TRec_Statistika> NactiSeznamStatistiky(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste,
                                             const QString &filtr);
/// The statistical groups enabled for the workplace, in code order.
QList<TRec_CisStatSkup> StatistickeSkupinyPracoviste(const QSqlDatabase &db, const QString &pracoviste);
/// A new record for today at the current workplace with the document parameters' surgery, doctor, cost centre
/// and auxiliary symbol, the doctor's own values filling what is empty.
TRec_Statistika VychoziStatistika(qint32 pacId);
/// Another record of the patient on the record's day with the same workplace, surgery, doctor, cost centre,
/// auxiliary symbol and group (the one being corrected does not count).
bool JeDuplicitniStatistika(const QSqlDatabase &db, const TRec_Statistika &rec, const QUuid &opravovany);
/// The day lies within the back and forward tolerance of the records' dates around today.
bool JeVCasoveToleranci(TDateTime den);
/// The day is not older than the back tolerance (a record of it may still be corrected or deleted).
bool JeVToleranciVzad(TDateTime den);
/// The checks in their order; the first failing one answers.
ChybaUdaju KontrolaStatistiky(const QSqlDatabase &db, const TRec_Statistika &rec, const QUuid &opravovany);
/// Writes the record (a new row with a new id when `novy`) with the signed-in user's name.
void ZapisStatistiky(const QSqlDatabase &db, TRec_Statistika &rec, bool novy);
bool ZamkniStatistiku(const QSqlDatabase &db, const QUuid &id, TRec_Statistika &rec);

} // namespace hx::desk
