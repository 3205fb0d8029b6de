// The batch codec on a million procedure lines (ten thousand in the short run): writing (format and join) and
// reading (split and parse), each beside the bare operation it is held against: a copy of the finished line into
// a line of its own for writing, and fgets over the file's bytes for reading; and the two ratios measured
// alternately, each beside the floor of a codec of the same line, which formats and parses every field to and from
// the same record with no more work than the field needs.
#include "bench_main.h"
#include "billing/codec/kdav_01.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int kRadku = hx::bench::rozsah(1000000, 10000);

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
  const auto kolo = [&] { zapis(v); };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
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
  const auto kolo = [&] { kopie(r); };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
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
  const auto kolo = [&] { cteni(r); };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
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
  const auto kolo = [&] { radkyFgets(s); };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  state.SetItemsProcessed(state.iterations() * kRadku);
}
BENCHMARK(BM_MilionRadkuFgets)->Unit(benchmark::kMillisecond);

// The floor of a codec of this one line: each field of the record written straight into its place of a line
// allocated once (texts copied and padded with blanks, the date as "ddmmyyyy", the numbers right-aligned), and
// read back by its place into a record allocated once, its texts overwritten in their own storage. No layout
// table, no code page (the texts are ASCII), no allocation a line: the work each field needs and no more. The
// bench checks that both lines and records come out as the program's.
struct Radek {
  static constexpr int kSirka = 29;
  char znaky[kSirka];
};
inline void vlevo(char *cil, int sirka, const QString &t) {
  const int n = int(qMin<qsizetype>(t.size(), sirka));
  const char16_t *z = reinterpret_cast<const char16_t *>(t.utf16());
  for (int i = 0; i < n; ++i)
    cil[i] = char(z[i]);
  for (int i = n; i < sirka; ++i)
    cil[i] = ' ';
}
inline void vpravo(char *cil, int sirka, unsigned v) {
  int i = sirka - 1;
  do {
    cil[i--] = char('0' + v % 10);
    v /= 10;
  } while (v && i >= 0);
  while (i >= 0)
    cil[i--] = ' ';
}
inline void dvema(char *cil, unsigned v) {
  cil[0] = char('0' + v / 10);
  cil[1] = char('0' + v % 10);
}
// The civil calendar to and from the day number (days from 30 December 1899), by whole-era arithmetic.
constexpr qint64 kPosun = 693899; // from 1 March of the year 0 to 30 December 1899
inline void den(qint64 dny, int &rok, int &mesic, int &d) {
  const qint64 z = dny + kPosun;
  const qint64 era = z / 146097, doe = z - era * 146097;
  const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100), mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  mesic = int(mp < 10 ? mp + 3 : mp - 9);
  rok = int(yoe + era * 400 + (mesic <= 2));
}
inline qint64 dny(int rok, int mesic, int d) {
  rok -= mesic <= 2;
  const qint64 era = rok / 400, yoe = rok - era * 400;
  const qint64 doy = (153 * (mesic > 2 ? mesic - 3 : mesic + 9) + 2) / 5 + d - 1;
  return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - kPosun;
}
inline void rucneVeta(const TRec_KDAV_Vykon_01 &r, Radek &radek) {
  char *c = radek.znaky;
  c[0] = char(r.typ.utf16()[0]);
  int rok = 0, mesic = 0, d = 0;
  den(qint64(r.vdat.days()), rok, mesic, d);
  dvema(c + 1, unsigned(d));
  dvema(c + 3, unsigned(mesic));
  dvema(c + 5, unsigned(rok / 100));
  dvema(c + 7, unsigned(rok % 100));
  vlevo(c + 9, 5, r.vkod);
  c[14] = char('0' + r.vpoc);
  vlevo(c + 15, 3, r.vodb);
  vlevo(c + 18, 5, r.vdia);
  vpravo(c + 23, 5, unsigned(r.vbod));
  c[28] = char(r.vtyp.utf16()[0]);
}
// The text of a field into the record's own string; `oriznout` drops the trailing blanks.
inline void text(QString &cil, const char *z, int sirka, bool oriznout) {
  int n = sirka;
  while (oriznout && n > 0 && z[n - 1] == ' ')
    --n;
  cil.resize(n);
  char16_t *na = reinterpret_cast<char16_t *>(cil.data());
  for (int i = 0; i < n; ++i)
    na[i] = char16_t(uchar(z[i]));
}
inline qint32 cislo(const char *z, int sirka) {
  qint32 v = 0;
  for (int i = 0; i < sirka; ++i)
    if (z[i] != ' ')
      v = v * 10 + (z[i] - '0');
  return v;
}
inline void rucneRecord(const QByteArray &veta, TRec_KDAV_Vykon_01 &r) {
  const char *c = veta.constData();
  text(r.typ, c, 1, false);
  r.vdat = TDateTime(double(dny(cislo(c + 5, 4), cislo(c + 3, 2), cislo(c + 1, 2))));
  text(r.vkod, c + 9, 5, false);
  r.vpoc = c[14] - '0';
  text(r.vodb, c + 15, 3, true);
  text(r.vdia, c + 18, 5, true);
  r.vbod = cislo(c + 23, 5);
  text(r.vtyp, c + 28, 1, false);
}
/// A record whose texts have room for their fields, so that reading into it allocates nothing.
TRec_KDAV_Vykon_01 pripravenyRecord() {
  TRec_KDAV_Vykon_01 r;
  for (QString *t : {&r.typ, &r.vkod, &r.vodb, &r.vdia, &r.vtyp})
    t->reserve(8);
  return r;
}
void rucneZapis(const std::vector<TRec_KDAV_Vykon_01> &v) {
  Radek radek;
  qint64 soucet = 0;
  for (int i = 0; i < kRadku; ++i) {
    rucneVeta(v[size_t(i % 1000)], radek);
    benchmark::DoNotOptimize(radek);
    soucet += radek.znaky[27];
  }
  benchmark::DoNotOptimize(soucet);
}
void rucneCteni(const std::vector<QByteArray> &r) {
  TRec_KDAV_Vykon_01 rec = pripravenyRecord();
  qint64 body = 0;
  for (int i = 0; i < kRadku; ++i) {
    rucneRecord(r[size_t(i % 1000)], rec);
    benchmark::DoNotOptimize(rec);
    body += rec.vbod;
  }
  benchmark::DoNotOptimize(body);
}
void rucneJakoProgram() {
  Radek radek;
  TRec_KDAV_Vykon_01 rec = pripravenyRecord();
  for (const auto &v : vykony()) {
    const QByteArray veta = SestavVetuKDAVTXT_Vykon_01(PrevedKDAVNaKDAVTXT_Vykon_01(v)).veta;
    rucneVeta(v, radek);
    const QByteArray rucne(radek.znaky, Radek::kSirka);
    hx::bench::over(rucne == veta, ("the floor's line differs: " + rucne + " / " + veta).toStdString());
    rucneRecord(veta, rec);
    hx::bench::over(rec == PrevedKDAVTXTNaKDAV_Vykon_01(RozlozVetuKDAVTXT_Vykon_01(veta)),
                    ("the floor's record differs: " + veta).toStdString());
  }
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
  rucneJakoProgram();
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(5, [&] { zapis(v); }, [&] { rucneZapis(v); }));
}
BENCHMARK(BM_ZapisPomerRucne)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CteniPomerRucne(benchmark::State &state) {
  const auto r = radky();
  rucneJakoProgram();
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(5, [&] { cteni(r); }, [&] { rucneCteni(r); }));
}
BENCHMARK(BM_CteniPomerRucne)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustRegistrovane(argc, argv); }
