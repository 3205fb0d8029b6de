// The harness gives every suite a database of its own, cloned from the template, sorting the Czech way.
#include "testing/pgtest.h"

#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

namespace {

QString currentDatabase(QSqlDatabase db) {
  QSqlQuery q(db);
  EXPECT_TRUE(q.exec("select current_database()"));
  EXPECT_TRUE(q.next());
  return q.value(0).toString();
}

QString g_firstSuiteDatabase;

class FirstSuite : public hx::testing::DatabaseSuite {};
class SecondSuite : public hx::testing::DatabaseSuite {};

TEST_F(FirstSuite, WritesIntoItsOwnDatabase) {
  g_firstSuiteDatabase = currentDatabase(db());
  EXPECT_EQ(g_firstSuiteDatabase, database().name());
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec("create table if not exists harness_probe (n integer)"));
  ASSERT_TRUE(q.exec("insert into harness_probe values (1)"));
}

TEST_F(FirstSuite, TestsOfOneSuiteShareTheDatabase) {
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec("create table if not exists harness_probe (n integer)"));
  ASSERT_TRUE(q.exec("select count(*) from harness_probe"));
}

TEST_F(SecondSuite, SeesNothingOfAnotherSuite) {
  const QString name = currentDatabase(db());
  EXPECT_NE(name, g_firstSuiteDatabase);
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec("select count(*) from pg_tables where tablename = 'harness_probe'"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 0);
}

TEST_F(SecondSuite, ListsSortInCzechOrder) {
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec("select n from (values ('Chrudim'), ('Hradec'), ('Cheb'), ('Čáslav'), ('Cvikov'), "
                     "('Šumperk'), ('Sokolov'), ('Zlín'), ('Žatec'), ('Ústí'), ('Brno')) v(n) order by n"));
  QStringList got;
  while (q.next())
    got << q.value(0).toString();
  const QStringList expected{"Brno", "Cvikov", "Čáslav", "Hradec", "Cheb", "Chrudim",
                             "Sokolov", "Šumperk", "Ústí", "Zlín", "Žatec"};
  EXPECT_EQ(got, expected);
}

TEST(TestDatabase, TwoAtOnceAreSeparate) {
  hx::testing::TestDatabase a;
  hx::testing::TestDatabase b;
  EXPECT_NE(a.name(), b.name());
  QSqlQuery qa(a.open("harness_a"));
  ASSERT_TRUE(qa.exec("create table only_in_a (n integer)"));
  QSqlQuery qb(b.open("harness_b"));
  ASSERT_TRUE(qb.exec("select count(*) from pg_tables where tablename = 'only_in_a'"));
  ASSERT_TRUE(qb.next());
  EXPECT_EQ(qb.value(0).toInt(), 0);
}

TEST(TestDatabase, IsDroppedWhenItGoes) {
  QString name;
  {
    hx::testing::TestDatabase tdb;
    name = tdb.name();
    QSqlDatabase c = tdb.open("harness_drop_probe");
    EXPECT_TRUE(c.isOpen());
  }
  QSqlDatabase::removeDatabase("harness_drop_probe");
  hx::testing::TestDatabase other;
  QSqlDatabase c = other.open("harness_drop_check");
  QSqlQuery q(c);
  ASSERT_TRUE(q.exec("select count(*) from pg_database where datname = '" + name + "'"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 0);
}

} // namespace
