// Creating a practice database from nothing with the upgrade script, and cloning the template.
#include "bench_main.h"
#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DB01.h"
#include "testing/pgtest.h"

#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

// Times two ways to a new database: an empty one taken through the upgrade, and a copy of
// hx_template. Both take a fresh name from newName, create the database on the clock and drop it
// with the clock paused. This counter never goes back, so a name is not used twice in one process.
int g_n = 0;

// The process number keeps benchmarks running side by side apart: process 4321 starts with
// hx_bench_4321_1. The name needs no quoting in the statements it is joined into.
QString newName() { return QStringLiteral("hx_bench_%1_%2").arg(::getpid()).arg(++g_n); }

// A new database made and upgraded; its name, for the drop outside the time.
QString vytvorPraxi(benchmark::State &state) {
  const QString name = newName();
  hx::testing::adminExec("create database " + name + " template template0");
  THX_F_DM dm;
  dm.DataSource = hx::testing::pgHost();
  dm.DatabaseName = name;
  dm.LoginType = 2;
  dm.NastavSpojeni({}, {});
  hx::session::UpgradeDB up;
  up.bezKontrolyVyhradnosti = true;
  // The changes are selected first and carried out only if that succeeded. On failure the name is
  // still returned, so the caller drops the database anyway.
  if (!up.VyberPotrebneUpravy(dm.ADO_Spojeni()) || !up.ProvedUpravy(dm.ADO_Spojeni()))
    state.SkipWithError("upgrade failed");
  return name;
}

// PostgreSQL refuses to drop a database with open sessions; force ends them first.
void zrus(const QString &name) { hx::testing::adminExec("drop database " + name + " with (force)"); }

void BM_CreatePracticeDatabase(benchmark::State &state) {
  hx::bench::zahrej([&] { zrus(vytvorPraxi(state)); });
  for (auto _ : state) {
    const QString name = vytvorPraxi(state);
    state.PauseTiming();
    zrus(name);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CreatePracticeDatabase)->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(5, 1));

// PostgreSQL copies the template as it stands, so no upgrade runs here. It refuses the copy while
// another session is connected to hx_template.
QString naklonuj() {
  const QString name = newName();
  hx::testing::adminExec("create database " + name + " template hx_template");
  return name;
}

void BM_CloneTemplate(benchmark::State &state) {
  hx::bench::zahrej([] { zrus(naklonuj()); });
  for (auto _ : state) {
    const QString name = naklonuj();
    state.PauseTiming();
    zrus(name);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CloneTemplate)->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(10, 1));

} // namespace

int main(int argc, char **argv) { return hx::bench::spustBenchmarky<QCoreApplication>(argc, argv); }
