// The server's text of a result's cells read as values: the type of a column by its type oid, and a cell as the
// QPSQL driver would give it. Shared by the statement runner and the cell conversions into records.
#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QVariant>
#include <QtSql/QSql>

#include <libpq-fe.h>

namespace hx::data {

// Type oids of the server's catalogue that the conversions tell apart.
inline constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kFloat4 = 700, kFloat8 = 701,
              kDate = 1082, kTime = 1083, kTimestamp = 1114, kTimestamptz = 1184, kTimetz = 1266, kNumeric = 1700,
              kUuid = 2950;

/// The variant type the QPSQL driver gives a column of that type.
QMetaType::Type typSloupceId(Oid typ);
/// A cell of that type from its text, as the QPSQL driver reads it.
QVariant hodnotaTextu(const char *s, int delka, Oid typ, QSql::NumericalPrecisionPolicy presnost);

} // namespace hx::data
