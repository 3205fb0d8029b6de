// The data layer beside bare libpq in one run: a validity-dated point lookup by code and date, and loading
// 100 000 codebook rows into memory through the codebook cache. The ratios come from alternating rounds.
#include "bench_databaze.h"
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

// Compares the application's data layer with plain libpq on the same table. prepare has to run
// first: it signs in the session the data layer uses, fills the table and opens g_pg, the second
// connection, which the bare functions share. Each operation exists twice, vyhledej beside
// vyhledejHoly and nactiCiselnik beside nactiHole. The pairs are timed on their own and also
// handed together to stridej for the ratio, and each run checks that the rows were found.
PGconn *g_pg = nullptr;

// Codes are padded to five digits, and each has two rows, so a full load is expected to give 2 *
// kKodu.
const int kKodu = hx::bench::rozsah(50000, 1000);

// 50 000 procedure codes (1 000 in the short run), each with two successive validity rows: 100 000 rows.
void prepare() {
  hx::bench::Sezeni sezeni;
  sezeni.registrOken = false;
  const QSqlDatabase db = hx::bench::pripravSezeni(sezeni).ADO_Spojeni();
  // Code 1 becomes 00001, valid from 2020-01-01 to 2023-12-31 and again from 2024-01-01. The
  // periods do not overlap, so a day matches one row at most. kKodu is bound twice, once for each
  // half of the union.
  hx::data::spust(db,
                  "insert into CisVZP_Vykony (kod, datz, datu, naz) "
                  "select lpad(n::text, 5, '0'), timestamp '2020-01-01', timestamp '2023-12-31', 'Výkon ' || n from generate_series(1, ?) n "
                  "union all "
                  "select lpad(n::text, 5, '0'), timestamp '2024-01-01', timestamp '9999-12-31', 'Výkon ' || n || ' nový' "
                  "from generate_series(1, ?) n",
                  {kKodu, kKodu});
  // Statistics for the planner before either side is timed.
  hx::data::spust(db, "analyze CisVZP_Vykony");
  // Only host and database are named; libpq takes the rest from its defaults.
  const QByteArray spojeni = ("host=" + hx::bench::databaze().host() + " dbname=" + hx::bench::databaze().name()).toUtf8();
  g_pg = PQconnectdb(spojeni.constData());
  // The same statement the loader runs, prepared once and executed again with the same values.
  PQclear(PQprepare(g_pg, "bare_lookup",
                    "select * from CisVZP_Vykony where (kod = $1) and (datz <= $2 and datu >= $3) limit 1", 3, nullptr));
}

// Wraps around, so a counter that only grows keeps hitting existing codes: 0 gives 00001, 49999
// gives 50000, and 50000 gives 00001 again.
QString kod(int n) { return QString::number(n % kKodu + 1).rightJustified(5, QLatin1Char('0')); }

bool vyhledej(int n) {
  // Even n asks for a day in the first period, odd n for the first day of the second, so both rows
  // of the table get used. As kKodu is even, a given code is always asked for with the same day.
  static const TDateTime dny[] = {TDateTime::fromDate(2022, 6, 30), TDateTime::fromDate(2024, 1, 1)};
  TRec_CisVYK rec;
  rec.kod = kod(n);
  rec.datz = dny[n % 2];
  return NactiRec_CisVYK(rec);
}

bool vyhledejHoly(int n) {
  // The end of the day is compared with datz and its start with datu, so a row that begins on the
  // day asked for still matches. For 2024-01-01 the older row fails, because its datu is
  // 2023-12-31.
  static const char *const dny[][2] = {{"2022-06-30 23:59:59.999", "2022-06-30 00:00:00.000"},
                                       {"2024-01-01 23:59:59.999", "2024-01-01 00:00:00.000"}};
  // Must outlive the call below, as hodnoty points into it.
  const std::string k = kod(n).toStdString();
  const char *hodnoty[] = {k.c_str(), dny[n % 2][0], dny[n % 2][1]};
  PGresult *r = PQexecPrepared(g_pg, "bare_lookup", 3, hodnoty, nullptr, nullptr, 0);
  // A failed statement has no rows either, so an error counts as not found.
  const bool nalezeno = PQntuples(r) == 1;
  PQclear(r);
  return nalezeno;
}

void BM_PointLookup(benchmark::State &state) {
  // Runs on from the warm-up into the timed loop, so the timed lookups start at the next code.
  int n = 0;
  hx::bench::zahrej([&] { hx::bench::over(vyhledej(n++), "a code was not found"); });
  for (auto _ : state)
    if (!vyhledej(n++))
      state.SkipWithError("not found");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PointLookup)->Unit(benchmark::kMicrosecond)->Iterations(hx::bench::rozsah(10000, 10))->Repetitions(hx::bench::rozsah(3, 1))->ReportAggregatesOnly(true);

void BM_PointLookupBare(benchmark::State &state) {
  int n = 0;
  hx::bench::zahrej([&] { hx::bench::over(vyhledejHoly(n++), "a code was not found bare"); });
  for (auto _ : state)
    if (!vyhledejHoly(n++))
      state.SkipWithError("not found");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PointLookupBare)->Unit(benchmark::kMicrosecond)->Iterations(hx::bench::rozsah(10000, 10))->Repetitions(hx::bench::rozsah(3, 1))->ReportAggregatesOnly(true);

// Rounds of 500 lookups each way; the counters give the median round's ratio and times.
void BM_PointLookupRatio(benchmark::State &state) {
  for (auto _ : state) {
    // Separate counters, so both sides go through the same codes and days in the same order.
    int a = 0, b = 0;
    hx::bench::zapisStridani(state, hx::bench::stridej(
                                        41,
                                        [&] {
                                          // An even number of lookups splits evenly between the
                                          // two days, 250 each.
                                          for (int i = 0; i < 500; ++i)
                                            hx::bench::over(vyhledej(a++), "a code was not found");
                                        },
                                        [&] {
                                          for (int i = 0; i < 500; ++i)
                                            hx::bench::over(vyhledejHoly(b++), "a code was not found bare");
                                        }));
  }
}
// One iteration is enough, since the rounds are made inside it.
BENCHMARK(BM_PointLookupRatio)->Unit(benchmark::kMillisecond)->Iterations(1);

std::unique_ptr<THX_F_Ciselnik> nactiCiselnik() {
  auto c = std::make_unique<THX_F_Ciselnik>();
  // A load that succeeds with the wrong number of items also gives nullptr, so callers have one
  // thing to test.
  if (!c->NactiCiselnik("CisVZP_Vykony", "kod", "naz") || c->PocetPolozek() != 2 * kKodu)
    return nullptr;
  return c;
}

// The statement the cache runs, into the same lists the cache keeps: the codes, the names and the items
// "code - name", each a QString made from the server's UTF-8 text.
struct HolyCiselnik {
  // The three lists run in parallel: index i is the same row in each.
  QStringList kody, hodnoty, polozky;
  qsizetype size() const { return kody.size(); }
};

HolyCiselnik nactiHole() {
  PGresult *r = PQexec(g_pg, "select * from CisVZP_Vykony order by kod");
  // The statement selects every column, so the positions are looked up by name, once before the
  // loop.
  const int k = PQfnumber(r, "kod"), h = PQfnumber(r, "naz");
  HolyCiselnik c;
  const int radku = PQntuples(r);
  c.kody.reserve(radku);
  c.hodnoty.reserve(radku);
  c.polozky.reserve(radku);
  for (int i = 0; i < radku; ++i) {
    // fromUtf8 copies the text, which lets the result be cleared before the lists are returned.
    const QString kod = QString::fromUtf8(PQgetvalue(r, i, k), PQgetlength(r, i, k));
    const QString naz = QString::fromUtf8(PQgetvalue(r, i, h), PQgetlength(r, i, h));
    c.kody << kod;
    c.hodnoty << naz;
    c.polozky << kod + QLatin1String(" - ") + naz;
  }
  PQclear(r);
  return c;
}

// Loading is timed; freeing the loaded rows is not, here as in the bare load.
void BM_LoadCodebook100k(benchmark::State &state) {
  hx::bench::zahrej([] { hx::bench::over(nactiCiselnik() != nullptr, "the codebook was not loaded"); });
  for (auto _ : state) {
    auto c = nactiCiselnik();
    if (!c)
      state.SkipWithError("load failed");
    state.PauseTiming();
    // Freed here with the clock stopped; otherwise the destructor at the end of the pass would be
    // timed.
    c.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 2 * kKodu);
}
BENCHMARK(BM_LoadCodebook100k)->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(3, 1))->Repetitions(hx::bench::rozsah(3, 1))->ReportAggregatesOnly(true);

void BM_LoadCodebook100kBare(benchmark::State &state) {
  hx::bench::zahrej([] { hx::bench::over(nactiHole().size() == 2 * kKodu, "the codebook was not loaded bare"); });
  for (auto _ : state) {
    auto radky = nactiHole();
    if (radky.size() != 2 * kKodu)
      state.SkipWithError("load failed");
    state.PauseTiming();
    // Assigning an empty value releases the lists while the clock is stopped.
    radky = {};
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 2 * kKodu);
}
BENCHMARK(BM_LoadCodebook100kBare)->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(3, 1))->Repetitions(hx::bench::rozsah(3, 1))->ReportAggregatesOnly(true);

void BM_LoadCodebook100kRatio(benchmark::State &state) {
  for (auto _ : state) {
    // Kept outside both sides, so that each returns with its rows still held and the last function
    // frees them.
    std::unique_ptr<THX_F_Ciselnik> c;
    HolyCiselnik radky;
    hx::bench::zapisStridani(state, hx::bench::stridej(
                                        15, [&] { c = nactiCiselnik(); }, [&] { radky = nactiHole(); },
                                        [&] {
                                          // Whichever side ran left its rows.
                                          hx::bench::over(c || radky.size() == 2 * kKodu, "the codebook was not loaded");
                                          // Both are emptied, or rows left by one side would let
                                          // the check pass for the other.
                                          c.reset();
                                          radky = {};
                                        }));
  }
}
BENCHMARK(BM_LoadCodebook100kRatio)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

// The last argument closes the bare connection that prepare opened.
int main(int argc, char **argv) {
  return hx::bench::spustNadDatabazi<QCoreApplication>(argc, argv, &prepare, [] { PQfinish(g_pg); });
}
