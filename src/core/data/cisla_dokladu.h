// The number series of the insurer documents: the next free number of a year, drawn under the year's lock.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"

#include <QtSql/QSqlDatabase>

namespace hx::data {

/// The next free number of the series in the year, on the connection's open transaction. Two workstations never
/// draw the same number: the year's numbering is held by a lock of the transaction until it ends, and the unique
/// index of (year, number) stands behind it. False when the series is exhausted.
bool DalsiCisloDokladu(const QSqlDatabase &db, qint16 rok, const TRec_CisRada &rada, qint32 &cislo);

} // namespace hx::data
