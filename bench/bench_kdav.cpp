// The batch codec on a million procedure lines: writing (format and join) and reading (split and parse),
// each beside the bare operation it is held against: a copy of the finished line into a line of its own
// for writing, and fgets over the file's bytes for reading; and the two ratios measured alternately, each
// beside a hand-written codec of the same line that formats and parses every field to and from the same record.
#include "bench_main.h"
#include "billing/codec/kdav_01.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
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

// The least a codec of this one line does: every field of the record written by hand into its place (texts
// padded with blanks, the date as "ddmmyyyy", the numbers right-aligned), and read back by its place into a record
// of the same texts, numbers and date. The bench checks that both lines and records come out alike.
void vlevo(char *cil, int sirka, const QString &t) {
  const int n = int(qMin<qsizetype>(t.size(), sirka));
  const QChar *z = t.constData();
  for (int i = 0; i < n; ++i)
    cil[i] = char(z[i].unicode());
  std::memset(cil + n, ' ', size_t(sirka - n));
}
void vpravo(char *cil, int sirka, qint64 v) {
  for (int i = sirka - 1; i >= 0; --i) {
    cil[i] = v || i == sirka - 1 ? char('0' + v % 10) : ' ';
    v /= 10;
  }
}
void nuly(char *cil, int sirka, int v) {
  for (int i = sirka - 1; i >= 0; --i, v /= 10)
    cil[i] = char('0' + v % 10);
}
// The civil calendar to and from the day number (days from 30 December 1899), by whole-era arithmetic.
constexpr qint64 kPosun = 693899; // from 1 March of the year 0 to 30 December 1899
void den(qint64 dny, int &rok, int &mesic, int &d) {
  const qint64 z = dny + kPosun;
  const qint64 era = z / 146097, doe = z - era * 146097;
  const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100), mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  mesic = int(mp < 10 ? mp + 3 : mp - 9);
  rok = int(yoe + era * 400 + (mesic <= 2));
}
qint64 dny(int rok, int mesic, int d) {
  rok -= mesic <= 2;
  const qint64 era = rok / 400, yoe = rok - era * 400;
  const qint64 doy = (153 * (mesic > 2 ? mesic - 3 : mesic + 9) + 2) / 5 + d - 1;
  return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - kPosun;
}
QByteArray rucneVeta(const TRec_KDAV_Vykon_01 &r) {
  QByteArray v(29, Qt::Uninitialized);
  char *c = v.data();
  vlevo(c, 1, r.typ);
  int rok = 0, mesic = 0, d = 0;
  den(qint64(r.vdat.days()), rok, mesic, d);
  nuly(c + 1, 2, d);
  nuly(c + 3, 2, mesic);
  nuly(c + 5, 4, rok);
  vlevo(c + 9, 5, r.vkod);
  vpravo(c + 14, 1, r.vpoc);
  vlevo(c + 15, 3, r.vodb);
  vlevo(c + 18, 5, r.vdia);
  vpravo(c + 23, 5, r.vbod);
  vlevo(c + 28, 1, r.vtyp);
  return v;
}
QString text(const char *z, int sirka, bool oriznout) {
  int n = sirka;
  while (oriznout && n > 0 && z[n - 1] == ' ')
    --n;
  return QString::fromLatin1(z, n);
}
qint32 cislo(const char *z, int sirka) {
  qint32 v = 0;
  for (int i = 0; i < sirka; ++i)
    if (z[i] != ' ')
      v = v * 10 + (z[i] - '0');
  return v;
}
TRec_KDAV_Vykon_01 rucneRecord(const QByteArray &veta) {
  const char *c = veta.constData();
  TRec_KDAV_Vykon_01 r;
  r.typ = text(c, 1, false);
  r.vdat = TDateTime(double(dny(cislo(c + 5, 4), cislo(c + 3, 2), cislo(c + 1, 2))));
  r.vkod = text(c + 9, 5, false);
  r.vpoc = cislo(c + 14, 1);
  r.vodb = text(c + 15, 3, true);
  r.vdia = text(c + 18, 5, true);
  r.vbod = cislo(c + 23, 5);
  r.vtyp = text(c + 28, 1, false);
  return r;
}
void rucneZapis(const std::vector<TRec_KDAV_Vykon_01> &v) {
  qsizetype bajtu = 0;
  for (int i = 0; i < kRadku; ++i)
    bajtu += rucneVeta(v[size_t(i % 1000)]).size();
  benchmark::DoNotOptimize(bajtu);
}
void rucneCteni(const std::vector<QByteArray> &r) {
  qint64 body = 0;
  for (int i = 0; i < kRadku; ++i)
    body += rucneRecord(r[size_t(i % 1000)]).vbod;
  benchmark::DoNotOptimize(body);
}
bool rucneJakoProgram(benchmark::State &state) {
  for (const auto &v : vykony()) {
    const QByteArray veta = SestavVetuKDAVTXT_Vykon_01(PrevedKDAVNaKDAVTXT_Vykon_01(v)).veta;
    if (rucneVeta(v) != veta || !(rucneRecord(veta) == PrevedKDAVTXTNaKDAV_Vykon_01(RozlozVetuKDAVTXT_Vykon_01(veta)))) {
      state.SkipWithError(("the hand-written line differs: " + rucneVeta(v) + " / " + veta).constData());
      return false;
    }
  }
  return true;
}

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

void BM_ZapisPomerRucne(benchmark::State &state) {
  const auto v = vykony();
  if (!rucneJakoProgram(state))
    return;
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(5, [&] { zapis(v); }, [&] { rucneZapis(v); }));
}
BENCHMARK(BM_ZapisPomerRucne)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CteniPomerRucne(benchmark::State &state) {
  const auto r = radky();
  if (!rucneJakoProgram(state))
    return;
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(5, [&] { cteni(r); }, [&] { rucneCteni(r); }));
}
BENCHMARK(BM_CteniPomerRucne)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustRegistrovane(argc, argv); }
