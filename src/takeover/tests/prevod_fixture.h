// What the take-over tests share: the rows of a query as texts, NULL as "-"; dBase tables that shapelib writes.
#pragma once

#include "core/data/HX_U_DM.h"

#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <gtest/gtest.h>

#include <shapefil.h>

#include <vector>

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

/// A field of a fixture table: its name, its dBase type ('C' text, 'D' date, 'N' number) and width.
struct PoleDbf {
  const char *nazev;
  char typ;
  int sirka;
};

inline void tabulka(const QString &cesta, const std::vector<PoleDbf> &pole, const std::vector<std::vector<QByteArray>> &radky) {
  DBFHandle h = DBFCreate(QFile::encodeName(cesta).constData());
  ASSERT_NE(h, nullptr);
  for (const PoleDbf &p : pole)
    ASSERT_GE(DBFAddNativeFieldType(h, p.nazev, p.typ, p.sirka, 0), 0);
  for (int r = 0; r < int(radky.size()); ++r)
    for (int i = 0; i < int(pole.size()); ++i) {
      const QByteArray &hodnota = radky[r][i];
      if (hodnota.isEmpty())
        DBFWriteNULLAttribute(h, r, i);
      else if (pole[i].typ == 'N')
        DBFWriteIntegerAttribute(h, r, i, hodnota.toInt());
      else if (pole[i].typ == 'D')
        DBFWriteAttributeDirectly(h, r, i, const_cast<char *>(hodnota.constData())); // shapelib would format a date as a number
      else
        DBFWriteStringAttribute(h, r, i, hodnota.constData());
    }
  DBFClose(h);
}

} // namespace hx::prevzeti::testing
