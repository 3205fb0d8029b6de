// The database of a benchmark run, its connection or signed-in data module, and their tear-down.
#include "bench_databaze.h"

#include "core/data/HX_U_DM.h"
#include "core/data/prikazy.h"
#include "core/session/HX_U_DMOPR.h"
#include "testing/pgtest.h"
#include "ui/katalog/katalog_oken.h"

#include <QtSql/QSqlDriver>
#include <QtSql/QSqlRecord>

#include <libpq-fe.h>

#include <memory>

namespace hx::bench {

namespace {

// Holds what one benchmark process shares: the test database, the connection to it and, where
// signed in, the data modules. databaze() makes the database on first use; then either
// otevriSpojeni or pripravSezeni supplies the connection, which spojeni() hands to everything
// else. The COPY and cell-reading helpers go beneath Qt to libpq on that same connection.
// uvolniDatabazi takes it all down, with the database last.
struct Stav {
  std::unique_ptr<hx::testing::TestDatabase> databaze;
  QString nazevSpojeni;
  QSqlDatabase spojeni;
  std::unique_ptr<THX_F_DM> dm;
  std::unique_ptr<THX_F_DMOPR> dmopr;
  bool registrOken = false;
};

// Made at the first call, so it does not depend on the order of static initialisation.
Stav &stav() {
  static Stav s;
  return s;
}

} // namespace

// Later calls return the same database, until uvolniDatabazi drops it; a call after that would
// make a new one.
hx::testing::TestDatabase &databaze() {
  Stav &s = stav();
  if (!s.databaze)
    s.databaze = std::make_unique<hx::testing::TestDatabase>();
  return *s.databaze;
}

void otevriSpojeni(const QString &nazev) {
  Stav &s = stav();
  s.spojeni = databaze().open(nazev);
  s.nazevSpojeni = nazev;
}

// A signed-in session's connection takes precedence over one opened by name.
QSqlDatabase spojeni() { return stav().dm ? stav().dm->ADO_Spojeni() : stav().spojeni; }

// The order matters: the connection must be set before the server can be asked for the user. The
// global pointers refer to objects that the shared state owns, so they hold only until
// uvolniDatabazi.
THX_F_DM &pripravSezeni(const Sezeni &z) {
  Stav &s = stav();
  s.dm = std::make_unique<THX_F_DM>();
  THX_F_DM &dm = *s.dm;
  dm.DataSource = databaze().host();
  dm.DatabaseName = databaze().name();
  dm.LoginType = 2;
  dm.NastavSpojeni({}, {});
  HX_F_DM = &dm;
  QSqlRecord r;
  hx::data::prvniRadek(dm.ADO_Spojeni(), "select current_user", {}, r);
  dm.Rec_Akt_Uzivatel.UserName = r.value(0).toString();
  dm.Rec_Akt_Uzivatel.kontrolaOpravneni = z.kontrolaOpravneni;
  dm.Rec_Akt_Pracoviste.kod = z.pracoviste;
  s.dmopr = std::make_unique<THX_F_DMOPR>();
  HX_F_DMOPR = s.dmopr.get();
  if (z.registrOken)
    hx::session::RegistrOken::instance().aktivuj();
  // Remembered so that the tear-down deactivates the register only if it was activated here.
  s.registrOken = z.registrOken;
  return dm;
}

void analyzuj() { hx::data::spust(spojeni(), QStringLiteral("analyze")); }

// Goes roughly backwards through the set-up. Each global pointer is cleared before its object is
// destroyed, so it never points at a dead one, and the connections go before the database they are
// open to.
void uvolniDatabazi() {
  Stav &s = stav();
  if (s.registrOken)
    hx::session::RegistrOken::instance().deaktivuj();
  s.registrOken = false;
  HX_F_DMOPR = nullptr;
  s.dmopr.reset();
  HX_F_DM = nullptr;
  s.dm.reset();
  // The handle goes before its connection is removed.
  s.spojeni = QSqlDatabase();
  if (!s.nazevSpojeni.isEmpty())
    QSqlDatabase::removeDatabase(s.nazevSpojeni);
  s.nazevSpojeni.clear();
  s.databaze.reset();
}

// The driver's handle is a variant holding a PGconn pointer, and constData gives the address of
// that pointer, hence the extra level. The connection stays the driver's: do not close it.
PGconn *pg() { return *static_cast<PGconn *const *>(spojeni().driver()->handle().constData()); }

// Takes over the result and frees it. PGRES_COPY_IN counts as success because it is the answer to
// a COPY that waits for data. The message belongs to the result, so it is reported before the
// clear.
void overVysledek(benchmark::State &state, PGresult *vysledek) {
  if (PQresultStatus(vysledek) != PGRES_COMMAND_OK && PQresultStatus(vysledek) != PGRES_COPY_IN)
    state.SkipWithError(PQresultErrorMessage(vysledek));
  PQclear(vysledek);
}

void kopirujRadky(benchmark::State &state, const char *sql, const QByteArray &radky) {
  PGconn *c = pg();
  overVysledek(state, PQexec(c, sql));
  PQputCopyData(c, radky.constData(), int(radky.size()));
  PQputCopyEnd(c, nullptr);
  // Errors in the rows themselves show up only here, after the end of the data. Reading until null
  // also frees the connection for the next command.
  while (PGresult *r = PQgetResult(c))
    overVysledek(state, r);
}

QByteArray vykopirujRadky(const char *sql) {
  QByteArray out;
  PQclear(PQexec(pg(), sql));
  char *radek = nullptr;
  int n = 0;
  // Waits for one whole row at a time, in a buffer libpq allocates and PQfreemem returns. Both the
  // end of the data and an error give a negative number and end the loop.
  while ((n = PQgetCopyData(pg(), &radek, 0)) > 0) {
    out.append(radek, n);
    PQfreemem(radek);
  }
  while (PGresult *r = PQgetResult(pg()))
    PQclear(r);
  return out;
}

// Touches the first byte and the length of each cell and returns their number: 3 rows of 4 columns
// give 12. A null cell reads as an empty string, so there is still a byte to touch. A result of
// another type gives 0.
qint64 prectiBunky(const QSqlQuery &q) {
  const auto *v = dynamic_cast<const hx::data::PgVysledek *>(q.result());
  if (!v)
    return 0;
  const PGresult *r = v->pgVysledek();
  const int radku = PQntuples(r), sloupcu = PQnfields(r);
  for (int i = 0; i < radku; ++i)
    for (int s = 0; s < sloupcu; ++s) {
      benchmark::DoNotOptimize(*PQgetvalue(r, i, s));
      benchmark::DoNotOptimize(PQgetlength(r, i, s));
    }
  return qint64(radku) * sloupcu;
}

// For timing a query together with reading its answer; the count is dropped.
void prectiVsechnyBunky(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty) {
  prectiBunky(hx::data::spust(db, sql, hodnoty));
}

} // namespace hx::bench
