// What the take-over tests share: the rows of a query as texts, NULL as "-".
#pragma once

#include "core/data/HX_U_DM.h"

#include <QtCore/QStringList>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::prevzeti::testing {

inline QStringList RadkyDotazu(const QSqlDatabase &db, const char *sql) {
  QStringList r;
  QSqlQuery q = hx::data::spust(db, QString::fromUtf8(sql));
  while (q.next()) {
    QStringList p;
    for (int i = 0; i < q.record().count(); ++i)
      p << (q.value(i).isNull() ? QStringLiteral("-") : q.value(i).toString());
    r << p.join(QLatin1Char('|'));
  }
  return r;
}

} // namespace hx::prevzeti::testing
