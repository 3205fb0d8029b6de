// The patient's note at a workplace (table `Poznamky`): reading it, and saving it under a row lock, an empty text
// deleting the row.
#pragma once

#include "core/data/records_clinical.h"

#include <QtSql/QSqlDatabase>

namespace hx::desk {

/// The patient's note at the workplace; false (and an empty record) when there is none.
bool NactiPoznamku(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TRec_Poznamky &rec);
/// Saves the text as the patient's note at the workplace in one transaction: the row is locked first, changed or
/// appended; an empty text deletes it. A row another user holds throws EHX_Databaze with `jeZamceno()`; every
/// error leaves the stored note as it was.
void UlozPoznamku(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, const QString &text);

} // namespace hx::desk
