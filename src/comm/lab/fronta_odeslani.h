// The outgoing message queue `ElKomOut`: writing a row with its file number, reading it back, the batch's rows.
#pragma once

#include "core/data/records_messages.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>

#include <functional>

namespace hx::lab {

/// Stores a new row (a new GUID when `rec.id` is null) and reads back the counter `oznSoub` the database
/// gave it into `rec.oznSoub`. Runs in the caller's transaction; server errors are thrown.
void VlozDoFronty(const QSqlDatabase &db, TRec_ElKomOut &rec);
/// Writes every column of the row but its counter, by `id`.
void UlozVetuFronty(const QSqlDatabase &db, const TRec_ElKomOut &rec);
/// The row by `id`; false when there is none.
bool NactiVetuFronty(const QSqlDatabase &db, const QUuid &id, TRec_ElKomOut &rec);

/// A writer's whole step: the row is stored, its counter read back, `doplnSoubor` fills the file columns
/// (`idSoubor`, `oznSoubHex`, `jmSoubor`, `obsah`) from the counter, and the row is stored again. Runs in
/// the caller's transaction, so that a writer that stores more (a lab request's header and items) keeps
/// everything in one.
void ZaradDoFronty(const QSqlDatabase &db, TRec_ElKomOut &rec, const std::function<void(TRec_ElKomOut &)> &doplnSoubor);

/// The rows batch sending takes: the user's unsent rows without a data source (lab requests stay), in the
/// order of their counters.
QList<TRec_ElKomOut> NeodeslaneZaznamy(const QSqlDatabase &db, const QString &userName);

} // namespace hx::lab
