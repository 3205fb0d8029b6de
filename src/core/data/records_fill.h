// Filling the record members that no column of the record's own table holds: joined columns, editor rows.
#pragma once

#include "core/data/record.h"

#include <QtCore/QString>

namespace hx::data {

/// The member from the row's column `sloupec` (matched without regard to case) when the row has it; a
/// row without the column leaves the member as it was. False only when the value does not convert.
bool naplnZeSloupce(const QSqlRecord &row, const QString &sloupec, FieldType type, void *member);

/// The generic filler, then every member without a column of its own (a joined diagnosis, an editor's
/// `puvId`) from the row's column of the member's name.
bool naplnVcetneOdvozenych(const QSqlRecord &row, void *rec, const RecordInfo &info);

template <class Rec> bool naplnVcetneOdvozenych(const QSqlRecord &row, Rec &rec) {
  return naplnVcetneOdvozenych(row, &rec, Rec::recordInfo());
}

} // namespace hx::data
