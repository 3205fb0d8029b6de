// The writing steps of the DOS take-over against the real database.
#include "takeover/import_dos.h"

#include "core/data/HX_U_DM.h"
#include "testing/pgtest.h"

#include <gtest/gtest.h>

#include <QtSql/QSqlQuery>

namespace hx::prevzeti {
namespace {

class ImportDos : public hx::testing::DatabaseSuite {};

QByteArray vzor(const QByteArray &klavesa, const QByteArray &nazev, const QByteArray &text) {
  QByteArray r = klavesa.leftJustified(10, ' ') + nazev.leftJustified(50, ' ') + text;
  return r;
}

TEST_F(ImportDos, VzoryStejnehoNazvuSeNepisouZnovu) {
  QSqlDatabase spojeni = db();
  ASSERT_TRUE(spojeni.transaction());
  hx::data::spust(spojeni, QStringLiteral("insert into TextoveVzory (platnost, kod_prac, nazev) values (1, 'JINE', 'Existujici')"));
  // Code page 852: "Řez" (0xFC 0x65 0x7A) and "čistý" decide it.
  const QList<QByteArray> radky = {vzor("F1", "\xfc\x65z", "\x9fist\xec text"), vzor("F2", "Existujici", "x"),
                                   vzor("F3", "\xfc\x65z", "podruhe")};
  EXPECT_EQ(ImportVzoru(spojeni, radky, QStringLiteral("PRAC1     "), TDateTime::fromDate(2026, 12, 17)), 1);
  QSqlQuery q = hx::data::spust(
      spojeni, QStringLiteral("select klavesa, kod_prac, textVzor, datUprava, platnost from TextoveVzory where nazev = ?"),
      {QStringLiteral("Řez")});
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("F1"));
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("PRAC1"));
  EXPECT_EQ(q.value(2).toString(), QStringLiteral("čistý text"));
  EXPECT_EQ(q.value(3).toDateTime().date(), QDate(2026, 12, 17));
  EXPECT_EQ(q.value(4).toInt(), 1);
  EXPECT_FALSE(q.next()) << "the second template of the same name is skipped";
  spojeni.rollback();
}

} // namespace
} // namespace hx::prevzeti
