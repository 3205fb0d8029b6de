// The number series of the insurer documents: the next free number of a year, drawn under the year's lock.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"

#include <QtSql/QSqlDatabase>

namespace hx::data {

/// The next free number of the series in the year, on the connection's open transaction. Two workstations never
/// draw the same number: the year's numbering is held by a lock of the transaction until it ends, and the unique
/// index of (year, number) stands behind it. False when the series is exhausted.
bool DalsiCisloDokladu(const QSqlDatabase &db, qint16 rok, const TRec_CisRada &rada, qint32 &cislo);

/// The number of a new header, on the connection's open transaction under the same lock: `dokl` itself when it lies
/// in the series and no document of the year has it, else the next free number. False, with `dokl` as it was, when
/// it is taken or outside the series and the series is exhausted.
bool PrideleneCisloDokladu(const QSqlDatabase &db, qint16 rok, const TRec_CisRada &rada, qint32 &dokl);

} // namespace hx::data
