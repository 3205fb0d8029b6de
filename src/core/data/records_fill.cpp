// Filling the record members that no column of the record's own table holds.
#include "core/data/records_fill.h"

#include <QtSql/QSqlRecord>

namespace hx::data {

bool naplnZeSloupce(const QSqlRecord &row, const QString &sloupec, FieldType type, void *member) {
  const int i = row.indexOf(sloupec);
  if (i < 0)
    return true;
  return assignField(type, member, row.value(i));
}

bool naplnVcetneOdvozenych(const QSqlRecord &row, void *rec, const RecordInfo &info) {
  if (!fillRecord(row, rec, info))
    return false;
  for (const FieldInfo &f : info)
    if (!f.column && !naplnZeSloupce(row, QString::fromLatin1(f.name), f.type, f.member(rec)))
      return false;
  return true;
}

} // namespace hx::data
