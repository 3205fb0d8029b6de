// The fictional-patient builder: valid birth numbers, only the named fields stored, a refused row reported.
#include "testing/pacienti.h"
#include "testing/pgtest.h"

#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

namespace {

using hx::testing::FiktivniPacient;
using hx::testing::RodneCislo;
using hx::testing::VlozPacienta;

TEST(RodneCislo, TenDigitsOfTheDateDivisibleByElevenAndDistinctByOrder) {
  for (const char *datum : {"800101", "855101", "010229"}) {
    const QString rc = RodneCislo(datum);
    ASSERT_EQ(rc.size(), 10) << datum;
    EXPECT_TRUE(rc.startsWith(QLatin1String(datum)));
    EXPECT_EQ(rc.toLongLong() % 11, 0) << rc.toStdString();
  }
  EXPECT_NE(RodneCislo("800101", 100), RodneCislo("800101", 200));
}

class FiktivniPacientTest : public hx::testing::DatabaseSuite {
protected:
  QVariant hodnota(const QString &sql, qint32 id) {
    QSqlQuery q(db());
    q.prepare(sql);
    q.addBindValue(id);
    EXPECT_TRUE(q.exec() && q.next()) << sql.toStdString();
    return q.value(0);
  }
};

TEST_F(FiktivniPacientTest, StoresTheNamedFieldsAndLeavesTheTableDefaults) {
  const qint32 id = VlozPacienta(db(), {.prijmeni = QStringLiteral("Nováková"), .jmeno = QStringLiteral("Marie"),
                                        .rodCis = RodneCislo("755501"), .datNar = QDate(1975, 5, 1)});
  ASSERT_GT(id, 0);
  EXPECT_EQ(hodnota("select prijmeni || ' ' || jmeno from Kartoteka where id = ?", id).toString(),
            QStringLiteral("Nováková Marie"));
  EXPECT_EQ(hodnota("select datNar::date from Kartoteka where id = ?", id).toDate(), QDate(1975, 5, 1));
  EXPECT_TRUE(hodnota("select kodPoj from Kartoteka where id = ?", id).isNull()) << "an unnamed field stays unset";

  FiktivniPacient dalsi{.id = 9901, .prijmeni = QStringLiteral("Dvořák")};
  dalsi.dalsi = {{QStringLiteral("tObec"), QStringLiteral("Říčany")}};
  EXPECT_EQ(VlozPacienta(db(), dalsi), 9901);
  EXPECT_EQ(hodnota("select tObec from Kartoteka where id = ?", 9901).toString(), QStringLiteral("Říčany"));
}

TEST_F(FiktivniPacientTest, ARefusedRowThrowsWithTheServersReason) {
  VlozPacienta(db(), {.id = 9902, .prijmeni = QStringLiteral("První")});
  EXPECT_THROW(VlozPacienta(db(), {.id = 9902, .prijmeni = QStringLiteral("Druhý")}), std::runtime_error);
}

} // namespace
