// A patient's insurance and registration histories: the rows, their checks, and the current insurer they give.
#pragma once

#include "core/data/records_patients.h"
#include "core/session/kontrola.h"

#include <QtCore/QList>
#include <QtSql/QSqlDatabase>

namespace hx::registr {

using hx::session::ChybaZadani;

/// The statements run on the connection given, inside the transaction the caller holds; server errors are
/// thrown as EHX_Databaze.

QList<TRec_KartotekaPojisteni> NactiPojisteni(const QSqlDatabase &db, qint32 pacId);
/// The rows of one registrar function.
QList<TRec_KartotekaRegistrace> NactiRegistrace(const QSqlDatabase &db, qint32 pacId, const QString &kodReg);

/// The insurance row with the latest start, open-ended or not; false when the patient has none.
bool NactiPosledniPojisteni(const QSqlDatabase &db, qint32 pacId, TRec_KartotekaPojisteni &rec);
/// The newest row of the registrar function when it is open-ended; false when it has ended or there is none.
bool NactiOtevrenouRegistraci(const QSqlDatabase &db, qint32 pacId, const QString &kodReg, TRec_KartotekaRegistrace &rec);

/// Another row of the patient shares a day with the period (`rec.id` is the row being corrected, 0 for a
/// new one). Registrations are compared only with those of the same registrar function: a patient may be
/// registered with a general practitioner and a dentist at once.
bool PrekryvaPojisteni(const QSqlDatabase &db, const TRec_KartotekaPojisteni &rec);
bool PrekryvaRegistrace(const QSqlDatabase &db, const TRec_KartotekaRegistrace &rec);
/// The patient's insurance with the registration's insurer and insured number covers the registration
/// without a gap from its first day to its last.
bool JeRegistraceKryta(const QSqlDatabase &db, const TRec_KartotekaRegistrace &rec);

/// The checks of a period before it is written, in their order; the first failure with the control to focus.
ChybaZadani KontrolaPojisteni(const QSqlDatabase &db, const TRec_KartotekaPojisteni &rec);
ChybaZadani KontrolaRegistrace(const QSqlDatabase &db, const TRec_KartotekaRegistrace &rec);

/// Writes the row: a correction when `rec.id` is set, else a new row whose id is filled in. The document
/// stamp of a registration (`datGen`, `rokDok`, `cisDok`) is never written here.
void UlozPojisteni(const QSqlDatabase &db, TRec_KartotekaPojisteni &rec);
void UlozRegistraci(const QSqlDatabase &db, TRec_KartotekaRegistrace &rec);
void ZrusPojisteni(const QSqlDatabase &db, qint32 id);
void ZrusRegistraci(const QSqlDatabase &db, qint32 id);

/// The insurer of the patient's open-ended insurance row; empty when there is none.
QString PojistovnaOtevrenehoPojisteni(const QSqlDatabase &db, qint32 pacId);
/// The patient's `kodPoj` follows his open-ended insurance row (null without one); with `kontrolaPoj` his
/// insurance is also marked to be confirmed with the insurer. Needs the patient's row, so it runs on the
/// connection that holds its lock.
void OdvodPojistovnuPacienta(const QSqlDatabase &db, qint32 pacId, bool kontrolaPoj);

/// A date as a bound value: NULL for a date not set.
QVariant hodnotaData(TDateTime datum);
/// A text as a bound value: NULL for an empty text, as every writer of the patient's rows stores it.
QVariant hodnotaTextu(const QString &text);

} // namespace hx::registr
