// Loading a large codebook through the cache and looking up validity-dated rows by code and date.
#include "bench_main.h"
#include "core/data/HX_F_Ciselnik.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_vzp.h"
#include "testing/pgtest.h"

#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<hx::testing::TestDatabase> g_db;
std::unique_ptr<THX_F_DM> g_dm;

// 50 000 procedure codes, each with two successive validity rows: 100 000 rows.
void prepare() {
  g_db = std::make_unique<hx::testing::TestDatabase>();
  g_dm = std::make_unique<THX_F_DM>();
  g_dm->DataSource = g_db->host();
  g_dm->DatabaseName = g_db->name();
  g_dm->LoginType = 2;
  g_dm->NastavSpojeni({}, {});
  hx::data::spust(g_dm->ADO_Spojeni(),
                  "insert into CisVZP_Vykony (kod, datz, datu, naz) "
                  "select lpad(n::text, 5, '0'), timestamp '2020-01-01', timestamp '2023-12-31', 'Výkon ' || n from generate_series(1, 50000) n "
                  "union all "
                  "select lpad(n::text, 5, '0'), timestamp '2024-01-01', timestamp '9999-12-31', 'Výkon ' || n || ' nový' "
                  "from generate_series(1, 50000) n");
  hx::data::spust(g_dm->ADO_Spojeni(), "analyze CisVZP_Vykony");
}

void BM_LoadCodebook100k(benchmark::State &state) {
  for (auto _ : state) {
    THX_F_Ciselnik c;
    if (!c.NactiCiselnik("CisVZP_Vykony", "kod", "naz"))
      state.SkipWithError("load failed");
    benchmark::DoNotOptimize(c.IsEmpty());
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_LoadCodebook100k)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PointLookupByCodeAndDate(benchmark::State &state) {
  int n = 0;
  const TDateTime dates[] = {TDateTime::fromDate(2022, 6, 30), TDateTime::fromDate(2024, 1, 1)};
  for (auto _ : state) {
    TRec_CisVYK rec;
    rec.kod = QString::number(n % 50000 + 1).rightJustified(5, '0');
    rec.datz = dates[n % 2];
    ++n;
    if (!NactiRec_CisVYK(rec))
      state.SkipWithError("not found");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PointLookupByCodeAndDate)->Unit(benchmark::kMicrosecond)->Iterations(1000000);

} // namespace

int main(int argc, char **argv) {
  return hx::bench::spustBenchmarky<QCoreApplication>(argc, argv, &prepare, [] {
    g_dm.reset();
    g_db.reset();
  });
}
