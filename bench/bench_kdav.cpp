// The batch codec on a million procedure lines: writing (format and join) and reading (split and parse),
// each beside the bare operation it is held against: a copy of the finished line into a line of its own
// for writing, and fgets over the file's bytes for reading; and the two ratios measured alternately.
#include "bench_main.h"
#include "billing/codec/kdav_01.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRadku = 1000000;

std::vector<TRec_KDAV_Vykon_01> vykony() {
  std::vector<TRec_KDAV_Vykon_01> v;
  v.reserve(1000);
  const char *kody[] = {"09513", "09543", "01021", "71511", "09111"};
  const char *diagnozy[] = {"J069", "I10", "E119", "M545", "Z000"};
  for (int i = 0; i < 1000; ++i) {
    TRec_KDAV_Vykon_01 r;
    r.typ = QStringLiteral("V");
    r.vdat = TDateTime::fromDate(2024, 1 + i % 12, 1 + i % 28);
    r.vkod = QString::fromLatin1(kody[i % 5]);
    r.vpoc = 1 + i % 9;
    r.vodb = QStringLiteral("001");
    r.vdia = QString::fromLatin1(diagnozy[i % 5]);
    r.vbod = 10 + i * 7 % 9000;
    r.vtyp = QStringLiteral(" ");
    v.push_back(r);
  }
  return v;
}

std::vector<QByteArray> radky() {
  std::vector<QByteArray> r;
  for (const auto &v : vykony())
    r.push_back(SestavVetuKDAVTXT_Vykon_01(PrevedKDAVNaKDAVTXT_Vykon_01(v)).veta);
  return r;
}

void zapis(const std::vector<TRec_KDAV_Vykon_01> &v) {
  qsizetype bajtu = 0;
  for (int i = 0; i < kRadku; ++i)
    bajtu += SestavVetuKDAVTXT_Vykon_01(PrevedKDAVNaKDAVTXT_Vykon_01(v[size_t(i % 1000)])).veta.size();
  benchmark::DoNotOptimize(bajtu);
}

void BM_MilionVykonuZapis(benchmark::State &state) {
  const auto v = vykony();
  for (auto _ : state)
    zapis(v);
  state.SetItemsProcessed(state.iterations() * kRadku);
}
BENCHMARK(BM_MilionVykonuZapis)->Unit(benchmark::kMillisecond);

// The least a writer does per line: the line's bytes copied into a line of its own.
void kopie(const std::vector<QByteArray> &r) {
  qsizetype bajtu = 0;
  for (int i = 0; i < kRadku; ++i) {
    const QByteArray &zdroj = r[size_t(i % 1000)];
    bajtu += QByteArray(zdroj.constData(), zdroj.size()).size();
  }
  benchmark::DoNotOptimize(bajtu);
}

void BM_MilionRadkuKopie(benchmark::State &state) {
  const auto r = radky();
  for (auto _ : state)
    kopie(r);
  state.SetItemsProcessed(state.iterations() * kRadku);
}
BENCHMARK(BM_MilionRadkuKopie)->Unit(benchmark::kMillisecond);

void cteni(const std::vector<QByteArray> &r) {
  qint64 body = 0;
  for (int i = 0; i < kRadku; ++i)
    body += PrevedKDAVTXTNaKDAV_Vykon_01(RozlozVetuKDAVTXT_Vykon_01(r[size_t(i % 1000)])).vbod;
  benchmark::DoNotOptimize(body);
}

void BM_MilionVykonuCteni(benchmark::State &state) {
  const auto r = radky();
  for (auto _ : state)
    cteni(r);
  state.SetItemsProcessed(state.iterations() * kRadku);
}
BENCHMARK(BM_MilionVykonuCteni)->Unit(benchmark::kMillisecond);

// The least a reader does per line: fgets over the file's bytes.
std::string soubor() {
  std::string s;
  const auto r = radky();
  for (int i = 0; i < kRadku; ++i) {
    s.append(r[size_t(i % 1000)].constData(), size_t(r[size_t(i % 1000)].size()));
    s.push_back('\n');
  }
  return s;
}

void radkyFgets(std::string &soubor) {
  FILE *f = fmemopen(soubor.data(), soubor.size(), "r");
  char radek[256];
  qint64 bajtu = 0;
  while (std::fgets(radek, sizeof radek, f))
    bajtu += radek[0];
  std::fclose(f);
  benchmark::DoNotOptimize(bajtu);
}

void BM_MilionRadkuFgets(benchmark::State &state) {
  std::string s = soubor();
  for (auto _ : state)
    radkyFgets(s);
  state.SetItemsProcessed(state.iterations() * kRadku);
}
BENCHMARK(BM_MilionRadkuFgets)->Unit(benchmark::kMillisecond);

// Each ratio from rounds that alternate the codec and its bare operation, so that both meet the same
// load of a shared machine; the median round's ratio.
void BM_ZapisPomer(benchmark::State &state) {
  const auto v = vykony();
  const auto r = radky();
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(9, [&] { zapis(v); }, [&] { kopie(r); }));
}
BENCHMARK(BM_ZapisPomer)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CteniPomer(benchmark::State &state) {
  const auto r = radky();
  std::string s = soubor();
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(9, [&] { cteni(r); }, [&] { radkyFgets(s); }));
}
BENCHMARK(BM_CteniPomer)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
