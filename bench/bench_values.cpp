// Arithmetic and conversions of the money and date value types.
#include "bench_beh.h"
#include "core/types/currency.h"
#include "core/types/datetime.h"

#include <benchmark/benchmark.h>

namespace {

// Times parsing, arithmetic and formatting of Currency, and Qt conversions and day steps of
// TDateTime. Each benchmark keeps its work in a lambda, kolo, which goes to zahrej first and is
// then called once per timed iteration. DoNotOptimize keeps each result observable, so the
// compiler cannot drop the work.
void BM_CurrencyAddMultiply(benchmark::State &state) {
  const Currency price = *Currency::parse(u"123,4567");
  const Currency qty = *Currency::parse(u"1,5");
  const auto kolo = [&] {
    Currency sum;
    // sum starts afresh in each round, so it holds at most 1000 products and ends near 185 185
    // (123.4567 × 1.5 × 1000).
    for (int i = 0; i < 1000; ++i)
      sum += price * qty;
    benchmark::DoNotOptimize(sum);
  };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_CurrencyAddMultiply);

void BM_CurrencyParseFormat(benchmark::State &state) {
  const QString text = QStringLiteral("1 234 567,8901");
  const auto kolo = [&] {
    const auto c = Currency::parse(text);
    benchmark::DoNotOptimize(c->toString(2));
  };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CurrencyParseFormat);

void BM_DateTimeToQt(benchmark::State &state) {
  double d = 45000.123456;
  const auto kolo = [&] {
    const QDateTime dt = TDateTime(d).toDateTime();
    benchmark::DoNotOptimize(dt);
    // d lives outside kolo and moves on by 0.001 a call, so successive conversions get different
    // inputs.
    d += 0.001;
  };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DateTimeToQt);

void BM_DateTimeFromQt(benchmark::State &state) {
  const QDateTime dt(QDate(2025, 1, 15), QTime(10, 11, 12, 13));
  const auto kolo = [&] { benchmark::DoNotOptimize(TDateTime::fromDateTime(dt)); };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DateTimeFromQt);

void BM_DateTimeAddDays(benchmark::State &state) {
  TDateTime t = TDateTime::fromDate(2000, 1, 1);
  const auto kolo = [&] {
    t = t.addDays(1);
    // The library chooses the iteration count; restarting at 2000-01-01 keeps t bounded however
    // long the run is.
    if (t.days() > 2900000)
      t = TDateTime::fromDate(2000, 1, 1);
    benchmark::DoNotOptimize(t);
  };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DateTimeAddDays);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustRegistrovane(argc, argv); }
