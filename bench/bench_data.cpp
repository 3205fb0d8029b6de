// The data layer beside bare libpq in one run: a validity-dated point lookup by code and date, and loading
// 100 000 codebook rows into memory through the codebook cache.
#include "bench_main.h"
#include "core/data/HX_F_Ciselnik.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_vzp.h"
#include "testing/pgtest.h"

#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

std::unique_ptr<hx::testing::TestDatabase> g_db;
std::unique_ptr<THX_F_DM> g_dm;
PGconn *g_pg = nullptr;

constexpr int kKodu = 50000;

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
  const QByteArray spojeni = ("host=" + g_db->host() + " dbname=" + g_db->name()).toUtf8();
  g_pg = PQconnectdb(spojeni.constData());
}

QString kod(int n) { return QString::number(n % kKodu + 1).rightJustified(5, QLatin1Char('0')); }

void BM_PointLookup(benchmark::State &state) {
  int n = 0;
  const TDateTime dates[] = {TDateTime::fromDate(2022, 6, 30), TDateTime::fromDate(2024, 1, 1)};
  for (auto _ : state) {
    TRec_CisVYK rec;
    rec.kod = kod(n);
    rec.datz = dates[n % 2];
    ++n;
    if (!NactiRec_CisVYK(rec))
      state.SkipWithError("not found");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PointLookup)->Unit(benchmark::kMicrosecond)->Iterations(20000)->Repetitions(7)->ReportAggregatesOnly(true);

// The same statement the loader runs, prepared once and executed again with the same values.
void BM_PointLookupBare(benchmark::State &state) {
  const char *sql = "select * from CisVZP_Vykony where (kod = $1) and (datz <= $2 and datu >= $3) limit 1";
  PQclear(PQprepare(g_pg, "bare_lookup", sql, 3, nullptr));
  const char *dny[][2] = {{"2022-06-30 23:59:59.999", "2022-06-30 00:00:00.000"},
                          {"2024-01-01 23:59:59.999", "2024-01-01 00:00:00.000"}};
  int n = 0;
  for (auto _ : state) {
    const std::string k = kod(n).toStdString();
    const char *hodnoty[] = {k.c_str(), dny[n % 2][0], dny[n % 2][1]};
    ++n;
    PGresult *r = PQexecPrepared(g_pg, "bare_lookup", 3, hodnoty, nullptr, nullptr, 0);
    if (PQntuples(r) != 1)
      state.SkipWithError("not found");
    PQclear(r);
  }
  PQclear(PQexec(g_pg, "deallocate bare_lookup"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PointLookupBare)->Unit(benchmark::kMicrosecond)->Iterations(20000)->Repetitions(7)->ReportAggregatesOnly(true);

// Loading is timed; freeing the loaded rows is not, here as in the bare load.
void BM_LoadCodebook100k(benchmark::State &state) {
  for (auto _ : state) {
    auto c = std::make_unique<THX_F_Ciselnik>();
    if (!c->NactiCiselnik("CisVZP_Vykony", "kod", "naz") || c->PocetPolozek() != 2 * kKodu)
      state.SkipWithError("load failed");
    state.PauseTiming();
    c.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 2 * kKodu);
}
BENCHMARK(BM_LoadCodebook100k)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(7)->ReportAggregatesOnly(true);

// The statement the cache runs, its code and name columns copied into a vector.
void BM_LoadCodebook100kBare(benchmark::State &state) {
  for (auto _ : state) {
    PGresult *r = PQexec(g_pg, "select * from CisVZP_Vykony order by kod");
    const int k = PQfnumber(r, "kod"), h = PQfnumber(r, "naz");
    std::vector<std::pair<std::string, std::string>> radky;
    radky.reserve(std::size_t(PQntuples(r)));
    for (int i = 0; i < PQntuples(r); ++i)
      radky.emplace_back(PQgetvalue(r, i, k), PQgetvalue(r, i, h));
    PQclear(r);
    if (radky.size() != 2 * kKodu)
      state.SkipWithError("load failed");
    state.PauseTiming();
    radky = {};
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 2 * kKodu);
}
BENCHMARK(BM_LoadCodebook100kBare)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv) {
  return hx::bench::spustBenchmarky<QCoreApplication>(
      argc, argv, &prepare,
      [] {
        PQfinish(g_pg);
        g_dm.reset();
        g_db.reset();
      },
      {{"point lookup (NactiRec_CisVYK)", "BM_PointLookup", "BM_PointLookupBare"},
       {"100 000-row codebook load", "BM_LoadCodebook100k", "BM_LoadCodebook100kBare"}});
}
