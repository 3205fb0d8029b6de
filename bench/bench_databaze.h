// The database of a benchmark run: a fresh clone of the template, reached through a plain connection of its own
// or through the data module signed in at a workplace, and the tear-down of it all after the runs.
#pragma once

#include "bench_main.h"

#include "core/data/records_patients.h"

#include <QtCore/QString>
#include <QtCore/QVariantList>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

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

/// The libpq connection of `spojeni()`, for the bare side's own statements.
pg_conn *pg();

/// The bare side's libpq work on `spojeni()`: a result that is neither done nor a COPY in progress skips the
/// benchmark with the server's message (the result is freed); rows of COPY text copied in by the statement.
void overVysledek(benchmark::State &state, pg_result *vysledek);
void kopirujRadky(benchmark::State &state, const char *sql, const QByteArray &radky);
/// The rows of a COPY out (`copy … to stdout`) on `spojeni()`, as COPY text, for the bare side to copy back in.
QByteArray vykopirujRadky(const char *sql);

/// The bare side of a read: the statement run on `db` as the program runs its statements, every cell of every
/// row taken as the server wrote it (the program's own conversion of the values is the work it is measured on).
void prectiVsechnyBunky(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty = {});
/// Every cell of a result of `hx::data::spust` taken as the server wrote it; the number of cells.
qint64 prectiBunky(const QSqlQuery &q);

/// A desk page as the desk hands it a patient: created, the patient open and his card given.
template <class Strana> void otevriPacientaNaStrane(Strana &strana, const TRec_Kartoteka &pacient) {
  strana.FrameCreate(nullptr);
  strana.SetFunction_ParentObject_GetPacientOtevren([] { return true; });
  strana.PrevezmiPacienta(pacient, {});
}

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
