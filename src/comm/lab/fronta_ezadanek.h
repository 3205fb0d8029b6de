// The rows that the lab request page puts into the outgoing queue `ElKomOut`.
#pragma once

#include "core/data/records_messages.h"

#include <QtSql/QSqlDatabase>

namespace hx::lab {

/// Inserts the row (the database gives its counter `oznSoub`) and reads the counter back into the record.
/// Server errors are thrown.
void VlozRadekElKomOut(const QSqlDatabase &db, TRec_ElKomOut &rec);
/// Writes the file columns of a stored row (`idSoubor`, `oznSoubHex`, `jmSoubor`, `obsah`, `zdrojDat`).
void UlozSouborElKomOut(const QSqlDatabase &db, const TRec_ElKomOut &rec);

} // namespace hx::lab
