// Shared fixture of the codebook and flow record tests: the data module on the suite's database, row
// helpers and the round trip of a record through its table.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/record.h"
#include "core/data/tests/records_fixture.h"
#include "testing/pgtest.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <gtest/gtest.h>

namespace hx::testing {

inline const TDateTime kOtevreno = TDateTime::openEnd();

class CodebookSuite : public DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    dm.DataSource = database().host();
    dm.DatabaseName = database().name();
    dm.LoginType = 2;
    ASSERT_TRUE(dm.NastavSpojeni({}, {}));
  }

  void sql(const QString &text, const QVariantList &hodnoty = {}) { hx::data::spust(dm.ADO_Spojeni(), text, hodnoty); }

  QSqlRecord radek(const QString &text, const QVariantList &hodnoty = {}) {
    QSqlRecord r;
    EXPECT_TRUE(hx::data::prvniRadek(dm.ADO_Spojeni(), text, hodnoty, r)) << text.toStdString();
    return r;
  }

  static QVariant d(int day, int month, int year) { return den(day, month, year).toDateTime(); }

  /// Writes a row with every column of the record set to a value of its own, reads it back with the
  /// record's filler and compares every member: the record and its table agree on names and types. A record
  /// of several tables names the table and the columns that only some of them have.
  template <class Rec>
  void roundTrip(bool (*naplnit)(const QSqlRecord &, Rec &), const QString &jinaTabulka = {},
                 const QStringList &vynechat = {}) {
    const hx::data::RecordInfo &info = Rec::recordInfo();
    const QString tabulka = jinaTabulka.isEmpty() ? QString::fromLatin1(info.tableName) : jinaTabulka;
    SCOPED_TRACE(std::string(info.recordName) + " " + tabulka.toStdString());
    Rec zdroj{}, cteni{};
    QStringList sloupce, otazniky;
    QVariantList hodnoty;
    int i = 0;
    for (const hx::data::FieldInfo &f : info) {
      ++i;
      if (!f.column || vynechat.contains(QLatin1String(f.name)))
        continue;
      void *m = f.member(&zdroj);
      using hx::data::FieldType;
      QVariant v;
      switch (f.type) {
      case FieldType::Bool: v = true; break;
      case FieldType::Int8:
      case FieldType::Int16:
      case FieldType::Int32:
      case FieldType::Int64:
      case FieldType::UInt8:
      case FieldType::UInt16:
      case FieldType::UInt32: v = i; break;
      case FieldType::Double: v = i + 0.5; break;
      case FieldType::Currency: v = QString::number(i) + QStringLiteral(".2500"); break;
      case FieldType::DateTime: v = den(1, 1, 2024).addDays(i).toDateTime(); break;
      case FieldType::String: v = QString(QChar(u'A' + i % 26)); break;
      case FieldType::Bytes: v = QByteArray(1, char('a' + i % 26)); break;
      case FieldType::Guid: v = QUuid::createUuid().toString(QUuid::WithoutBraces); break;
      }
      ASSERT_TRUE(hx::data::assignField(f.type, m, v)) << f.name;
      sloupce << QString::fromLatin1(f.name);
      otazniky << QStringLiteral("?");
      hodnoty << hx::data::fieldValue(f.type, m);
    }
    sql(QStringLiteral("delete from %1").arg(tabulka));
    sql(QStringLiteral("insert into %1 (%2) values (%3)")
            .arg(tabulka, sloupce.join(QLatin1Char(',')), otazniky.join(QLatin1Char(','))),
        hodnoty);
    const QSqlRecord r = radek(QStringLiteral("select * from %1").arg(tabulka));
    ASSERT_TRUE(naplnit(r, cteni));
    // The same row read by column index straight from the server's text.
    Rec podleIndexu{};
    QSqlQuery q = hx::data::spust(dm.ADO_Spojeni(), QStringLiteral("select * from %1").arg(tabulka));
    ASSERT_TRUE(q.next());
    ASSERT_TRUE(hx::data::MapaSloupcu(info, q).napln(q, &podleIndexu));
    for (const hx::data::FieldInfo &f : info) {
      if (!f.column || vynechat.contains(QLatin1String(f.name)))
        continue;
      EXPECT_EQ(hx::data::fieldValue(f.type, f.constMember(&cteni)),
                hx::data::fieldValue(f.type, f.constMember(&zdroj)))
          << f.name;
      EXPECT_EQ(hx::data::fieldValue(f.type, f.constMember(&podleIndexu)),
                hx::data::fieldValue(f.type, f.constMember(&zdroj)))
          << f.name << " (by index)";
    }
    sql(QStringLiteral("delete from %1").arg(tabulka));
  }

  THX_F_DM dm;
};

} // namespace hx::testing
