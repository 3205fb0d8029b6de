// The database of a benchmark run: a fresh clone of the template, reached through a plain connection of its own
// or through the data module signed in at a workplace, and the tear-down of it all after the runs.
#pragma once

#include "bench_main.h"

#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

#include <functional>

class THX_F_DM;
struct pg_conn;
struct pg_result;
class QByteArray;

namespace hx::testing {
class TestDatabase;
}

namespace hx::bench {

/// The run's database, made on first use.
hx::testing::TestDatabase &databaze();

/// A connection of its own to the run's database under the name `nazev`, for benchmarks that need no data module;
/// `spojeni()` hands it out afterwards.
void otevriSpojeni(const QString &nazev);
/// The connection of `otevriSpojeni`, or the data module's once `pripravSezeni` ran.
QSqlDatabase spojeni();

/// How the session of `pripravSezeni` is signed in.
struct Sezeni {
  QString pracoviste = QStringLiteral("PRAK");
  /// The user's data rights checked; the permission service reads it once, as it starts.
  bool kontrolaOpravneni = false;
  /// The register of open windows active, for benchmarks that open the module's windows.
  bool registrOken = true;
};

/// The data module over the run's database as HX_F_DM, signed in as the database account (its user name the
/// server's current_user) at the workplace, with the permission service as HX_F_DMOPR.
THX_F_DM &pripravSezeni(const Sezeni &s = {});

/// The bare side's libpq work on `spojeni()`: a result that is neither done nor a COPY in progress skips the
/// benchmark with the server's message (the result is freed); rows of COPY text copied in by the statement.
void overVysledek(benchmark::State &state, pg_result *vysledek);
void kopirujRadky(benchmark::State &state, const char *sql, const QByteArray &radky);
/// The libpq connection under `spojeni()`, and the COPY text a `copy … to stdout` statement sends back on it.
pg_conn *pg();
QByteArray vykopirujRadky(const char *sql);

/// Statistics of every table, after the benchmark's rows are in.
void analyzuj();

/// Ends what this file opened, the last made first: the register of windows, the permission service, the data
/// module, the connection, the database.
void uvolniDatabazi();

/// `spustBenchmarky` over the run's database: `uklid` runs after the benchmarks, before the database is let go.
template <class Aplikace>
int spustNadDatabazi(int argc, char **argv, const std::function<void()> &priprava,
                     const std::function<void()> &uklid = {}) {
  return spustBenchmarky<Aplikace>(argc, argv, priprava, [&uklid] {
    if (uklid)
      uklid();
    uvolniDatabazi();
  });
}

} // namespace hx::bench
