// An insurer's rates and billing settings without their windows: the rows of an insurer, the values a new or a
// changed row starts with, the checks of a row and its writes.
#pragma once

#include "core/data/records_practice.h"
#include "core/session/kontrola.h"
#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QList>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlRecord>

namespace hx::registr {

using hx::session::ChybaZadani;

/// The insurer's rows by IČL, specialty and start.
QList<TRec_CisSaz> NactiSazby(const QSqlDatabase &db, const QString &kodPoj);
bool NactiSazbu(const QSqlDatabase &db, qint32 id, TRec_CisSaz &rec);

/// A new row: from the first day of the processing month; a copy of the current row (when it has an id) up to
/// 31 December of the processing year, else open-ended with the defaults of an invoice per batch.
TRec_CisSaz NovaSazba(const TRec_CisSaz &aktualni, const TRec_Obdobi &obdobi, const QString &kodPoj);
/// A change of the row: its values, from the day after its end (from the first day of the month of `dnes` when it
/// is open-ended) to the open end; the id stays the old row's.
TRec_CisSaz ZmenaSazby(const TRec_CisSaz &stara, TDateTime dnes);

/// Why a rate of `icl` for `od`..`po` finds no doctor: the doctor's validity in the doctors' codebook and the
/// rate's, for the refusal of the save.
QString PlatnostLekareProSazbu(const QSqlDatabase &db, const QString &icl, TDateTime od, TDateTime po);

/// The checks of a row before it is saved, in their order. `idAkt` is the corrected row or, for a change, the
/// changed one; `stara` is the changed row (change only).
ChybaZadani KontrolaSazby(const QSqlDatabase &db, const TRec_CisSaz &rec, TTypOperace typ, qint32 idAkt,
                          const TRec_CisSaz *stara = nullptr);

/// Writes the row in the caller's transaction: a correction of `rec.id`, a new row, or a change that first ends
/// the changed row on the day before the new start. Empty texts and zero point and capitation rates are stored as
/// NULL. The row as stored.
QSqlRecord UlozSazbu(const QSqlDatabase &db, const TRec_CisSaz &rec, TTypOperace typ, const TRec_CisSaz *stara = nullptr);
void SmazSazbu(const QSqlDatabase &db, qint32 id);

} // namespace hx::registr
