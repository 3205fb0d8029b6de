// The batch codec on a million procedure lines: writing (format and join) and reading (split and parse),
// each beside the bare operation it is held against: a copy of the finished line into a line of its own
// for writing, and fgets over the file's bytes for reading.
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

void BM_MilionVykonuZapis(benchmark::State &state) {
  const auto v = vykony();
  for (auto _ : state) {
    qsizetype bajtu = 0;
    for (int i = 0; i < kRadku; ++i)
      bajtu += SestavVetuKDAVTXT_Vykon_01(PrevedKDAVNaKDAVTXT_Vykon_01(v[size_t(i % 1000)])).veta.size();
    benchmark::DoNotOptimize(bajtu);
  }
  state.SetItemsProcessed(state.iterations() * kRadku);
}
BENCHMARK(BM_MilionVykonuZapis)->Unit(benchmark::kMillisecond);

// The least a writer does per line: the line's bytes copied into a line of its own.
void BM_MilionRadkuKopie(benchmark::State &state) {
  const auto r = radky();
  for (auto _ : state) {
    qsizetype bajtu = 0;
    for (int i = 0; i < kRadku; ++i) {
      const QByteArray &zdroj = r[size_t(i % 1000)];
      bajtu += QByteArray(zdroj.constData(), zdroj.size()).size();
    }
    benchmark::DoNotOptimize(bajtu);
  }
  state.SetItemsProcessed(state.iterations() * kRadku);
}
BENCHMARK(BM_MilionRadkuKopie)->Unit(benchmark::kMillisecond);

void BM_MilionVykonuCteni(benchmark::State &state) {
  const auto radky_ = radky();
  for (auto _ : state) {
    qint64 body = 0;
    for (int i = 0; i < kRadku; ++i)
      body += PrevedKDAVTXTNaKDAV_Vykon_01(RozlozVetuKDAVTXT_Vykon_01(radky_[size_t(i % 1000)])).vbod;
    benchmark::DoNotOptimize(body);
  }
  state.SetItemsProcessed(state.iterations() * kRadku);
}
BENCHMARK(BM_MilionVykonuCteni)->Unit(benchmark::kMillisecond);

// The least a reader does per line: fgets over the file's bytes.
void BM_MilionRadkuFgets(benchmark::State &state) {
  std::string soubor;
  const auto r = radky();
  for (int i = 0; i < kRadku; ++i) {
    soubor.append(r[size_t(i % 1000)].constData(), size_t(r[size_t(i % 1000)].size()));
    soubor.push_back('\n');
  }
  for (auto _ : state) {
    FILE *f = fmemopen(soubor.data(), soubor.size(), "r");
    char radek[256];
    qint64 bajtu = 0;
    while (std::fgets(radek, sizeof radek, f))
      bajtu += radek[0];
    std::fclose(f);
    benchmark::DoNotOptimize(bajtu);
  }
  state.SetItemsProcessed(state.iterations() * kRadku);
}
BENCHMARK(BM_MilionRadkuFgets)->Unit(benchmark::kMillisecond);

} // namespace
