// The embedded default database: created with its first administrator, never over a renamed practice database.
#include "app/shell/vychozi_databaze.h"

#include "core/data/HX_U_DM.h"
#include "platform/system.h"
#include "testing/pgtest.h"

#include <QtSql/QSqlRecord>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

bool existuje(const QString &databaze) {
  QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("hx_vychozi_test"));
  d.setHostName(hx::testing::pgHost());
  d.setDatabaseName(QStringLiteral("postgres"));
  bool out = false;
  if (d.open()) {
    QSqlRecord r;
    out = hx::data::prvniRadek(d, QStringLiteral("select 1 from pg_database where datname = ?"), {databaze}, r);
    d.close();
  }
  d = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("hx_vychozi_test"));
  return out;
}

TEST(VychoziDatabaze, IsCreatedOnceAndNeverOverARenamedPracticeDatabase) {
  const QString nazev = QStringLiteral("hx_vychozi_%1").arg(::getpid());
  const QString prejmenovana = nazev + QStringLiteral("_puvodni_1700000000");
  hx::testing::adminExec(QStringLiteral("drop database if exists %1").arg(nazev));
  hx::testing::adminExec(QStringLiteral("drop database if exists %1").arg(prejmenovana));
  QString chyba;
  ASSERT_TRUE(hx::shell::pripravVychoziDatabazi(hx::testing::pgHost(), nazev, &chyba)) << chyba.toStdString();
  {
    QSqlDatabase d = hx::data::OtevriSpojeni(QStringLiteral("hx_vychozi_praxe"), hx::testing::pgHost(), -1, nazev, {}, {});
    QSqlRecord r;
    EXPECT_TRUE(hx::data::prvniRadek(d, QStringLiteral("select 1 from Users where UserName = ?"),
                                     {hx::platform::osUserName()}, r));
    d.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("hx_vychozi_praxe"));

  // An interrupted swap of an older restore left the practice database renamed: the start refuses
  // and says how to get it back, and creates nothing.
  hx::testing::adminExec(QStringLiteral("alter database %1 rename to %2").arg(nazev, prejmenovana));
  EXPECT_FALSE(hx::shell::pripravVychoziDatabazi(hx::testing::pgHost(), nazev, &chyba));
  EXPECT_TRUE(chyba.contains(QStringLiteral("ALTER DATABASE \"%1\" RENAME TO \"%2\"").arg(prejmenovana, nazev)))
      << chyba.toStdString();
  EXPECT_FALSE(existuje(nazev));
  EXPECT_TRUE(existuje(prejmenovana));
  hx::testing::adminExec(QStringLiteral("drop database %1").arg(prejmenovana));
}

} // namespace
