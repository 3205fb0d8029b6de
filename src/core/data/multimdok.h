// Rows of the multimedia documentation (`MultimDok`): reading, locking, and the writes of the picture
// window and of the attachment dialog.
#pragma once

#include "core/data/records_clinical.h"

#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>

namespace hx::ui {

/// The document with that id; false when it does not exist. Server errors are thrown.
bool nactiMultimDok(const QSqlDatabase &db, const QUuid &id, TRec_MultimDok &rec);
/// Locks the document's row for the transaction open on `db`: false when the row does not exist, a
/// row held by another session throws EHX_Databaze with `jeZamceno()`.
bool zamkniMultimDok(const QSqlDatabase &db, const QUuid &id, TRec_MultimDok &rec);
/// A new picture: id, patient, workplace, date, the picture as both the current and the first
/// version, and the note as RTF (the plain note NULL).
void vlozObrazekMultimDok(const QSqlDatabase &db, const TRec_MultimDok &rec);
/// A changed picture: the picture, the date and the note; the first version stays as it was stored.
/// False when the row no longer exists.
bool opravObrazekMultimDok(const QSqlDatabase &db, const TRec_MultimDok &rec);
/// An attachment as the caller filled it: no patient (0), workplace, binding kind, binding number or
/// binding GUID is stored as NULL; there is no first version and no RTF note.
void vlozPrilohuMultimDok(const QSqlDatabase &db, const TRec_MultimDok &rec);

} // namespace hx::ui
