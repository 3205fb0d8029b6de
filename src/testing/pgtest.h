// Test harness: the run's throw-away PostgreSQL cluster and a fresh database per test suite.
#pragma once

#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace hx::testing {

/// Socket folder of the run's cluster: `HX_TEST_PGHOST` (set by ./test.sh), else the state file that
/// CTest's cluster fixture wrote, else a cluster started for this process alone and stopped at exit.
/// Throws std::runtime_error with the reason when no cluster can be had.
QString pgHost();

/// A database cloned from the template that the upgrade script built once for the run; dropped,
/// with any connection still open to it, when the object goes.
class TestDatabase {
public:
  TestDatabase();
  ~TestDatabase();
  TestDatabase(const TestDatabase &) = delete;
  TestDatabase &operator=(const TestDatabase &) = delete;

  QString host() const { return m_host; }
  QString name() const { return m_name; }
  /// A new QPSQL connection of the given name to this database, signed in as the test's own account.
  QSqlDatabase open(const QString &connectionName) const;

private:
  QString m_host;
  QString m_name;
};

/// Runs `prace` for each of `pocet` workstations at once, each on a thread of its own with its own
/// connection to `databaze`, and returns when all have ended.
void naStanicich(const TestDatabase &databaze, int pocet, const std::function<void(QSqlDatabase &, int)> &prace);

/// Runs one statement as the cluster's administrator on the `postgres` database; throws on error.
void adminExec(const QString &sql);

/// Creates the database `name` as a clone of the template, with the template's rights on the database (a clone
/// gets the default ones); throws on error.
void cloneTemplate(const QString &name);

/// A practice user's own client on `databaze`: a login role of this process in hx_user with a password, signed
/// in with a plain connection of his, nothing of the program's session between; the role goes with the object.
class KlientPraxe {
public:
  KlientPraxe(const TestDatabase &databaze, const QString &nazev);
  ~KlientPraxe();
  KlientPraxe(const KlientPraxe &) = delete;
  KlientPraxe &operator=(const KlientPraxe &) = delete;

  QString role() const { return m_role; }
  QSqlDatabase db() const;

private:
  QString m_role;
  QString m_spojeni;
};

/// Base of database test suites: each suite gets its own database, the tests of a suite share it.
class DatabaseSuite : public ::testing::Test {
protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;

  static TestDatabase &database();
  /// The suite's shared connection.
  static QSqlDatabase db();

private:
  static std::unique_ptr<TestDatabase> s_db;
  static QString s_error;
};

} // namespace hx::testing
