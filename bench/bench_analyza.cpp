// The insurer data analysis over a year of 100 000 and of 1 000 000 billed lines: loading them into the pivot beside a bare
// load of the same statement into the same codes, and regrouping them (insurer and code by month, sums and counts with
// subtotals and totals) beside a bare group-by of the fetched values in a hash map.
#include "bench_databaze.h"
#include "rok_dokladu.h"
#include "core/data/HX_U_DM.h"
#include "core/data/prikazy.h"
#include "reports/analyza.h"
#include "reports/pivot.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace {

// The short run's year: 5 000 lines, every code still on them.
const int kMalyRok = 5000;
int g_radku = hx::bench::rozsah(100000, kMalyRok);
const THX_F_ANA01_Nastaveni kRok{QDate(2024, 1, 1), QDate(2024, 12, 31)};

void spust(const QString &sql) { hx::data::spust(hx::bench::spojeni(), sql); }

// Each document of a patient, and of one of three doctors (the documents from number `od` on).
void lekariAPacienti(int od) {
  hx::data::spust(hx::bench::spojeni(),
                  QStringLiteral("update PojDoklady set pacId = 1 + dokl % 2000, icp = (array['11111111', '22222222', "
                                 "'33333333'])[1 + dokl % 3] where dokl > ?"),
                  {od});
}

void priprava() {
  hx::bench::otevriSpojeni(QStringLiteral("bench_analyza"));
  spust(QStringLiteral("insert into Kartoteka (id, rodCis, prijmeni, jmeno, kodPoj) select i, lpad((7000000000 + i)::text, "
                       "10, '0'), 'Pacient' || i, 'Jan', '111' from generate_series(1, 2000) i"));
  hx::bench::vlozRokDokladu(g_radku);
  lekariAPacienti(0);
  hx::bench::analyzuj();
}

// The year topped up to `radku` lines (the larger year after the smaller).
void zajistiRadky(int radku) {
  if (radku <= g_radku)
    return;
  hx::bench::vlozRokDokladu(radku, g_radku);
  lekariAPacienti(g_radku / 10);
  g_radku = radku;
  hx::bench::analyzuj();
}

// The year's lines loaded once for the regrouping (again once the year grew).
hx::sestavy::TDataPivotu &data() {
  static hx::sestavy::TDataPivotu d;
  if (d.pocetRadku() != g_radku) {
    d = {};
    hx::sestavy::NactiAnalyzu(hx::bench::spojeni(), kRok, true, d);
  }
  return d;
}

// The bare's load: per column a code per line and, per code, the sum's number, the day and the text as shown.
struct HolaAnalyza {
  struct Sloupec {
    std::vector<qint32> kody;
    std::vector<double> cisla{0.0};
    std::vector<qint64> dny{0};
    QStringList texty{QString()};
  };
  std::vector<Sloupec> sloupce;
  int radku = 0;
};

// The same statement, its cells taken as the server wrote them: a text the column met before is one look-up in the
// column's map of texts (views into the result); a new text is converted once and coded by its value, as days of
// one date and numbers of one value share a code.
void holeNacteni(HolaAnalyza &h) {
  const hx::sestavy::TPodminka q = hx::sestavy::DotazAnalyzy(kRok, true);
  const QSqlQuery r = hx::data::spust(hx::bench::spojeni(), q.sql, q.hodnoty);
  const auto *v = dynamic_cast<const hx::data::PgVysledek *>(r.result());
  hx::bench::over(v != nullptr, "the statement did not give a PostgreSQL result");
  const PGresult *p = v->pgVysledek();
  const int radku = PQntuples(p), sloupcu = PQnfields(p);
  const QList<hx::sestavy::TPoleAnalyzy> &pole = hx::sestavy::PoleAnalyzy();
  hx::bench::over(sloupcu == pole.size(), "the statement has other columns than the analysis");
  const QLocale cesky(QLocale::Czech);
  struct Kodovani {
    std::unordered_map<std::string_view, qint32> textu;
    std::unordered_map<qint64, qint32> hodnot;
  };
  std::vector<Kodovani> kodovani(static_cast<std::size_t>(sloupcu));
  h = {};
  h.sloupce.resize(std::size_t(sloupcu));
  for (HolaAnalyza::Sloupec &s : h.sloupce)
    s.kody.resize(std::size_t(radku));
  const auto novy = [&](int i, std::string_view t) -> qint32 {
    HolaAnalyza::Sloupec &s = h.sloupce[std::size_t(i)];
    double cislo = 0;
    qint64 klic = 0;
    switch (pole[i].typ) {
    case hx::sestavy::TDataPivotu::Text:
      s.cisla.push_back(0);
      s.dny.push_back(0);
      s.texty << QString::fromUtf8(t.data(), qsizetype(t.size()));
      return qint32(s.texty.size() - 1);
    case hx::sestavy::TDataPivotu::Cele:
    case hx::sestavy::TDataPivotu::Desetinne:
      std::from_chars(t.data(), t.data() + t.size(), cislo);
      klic = std::bit_cast<qint64>(cislo);
      break;
    case hx::sestavy::TDataPivotu::Datum: {
      const QDate den = QDate::fromString(QLatin1StringView(t.data(), qsizetype(std::min<std::size_t>(t.size(), 10))),
                                          Qt::ISODate);
      if (!den.isValid())
        return 0;
      klic = den.toJulianDay();
      break;
    }
    }
    const auto [it, nova] = kodovani[std::size_t(i)].hodnot.try_emplace(klic, qint32(s.texty.size()));
    if (!nova)
      return it->second;
    switch (pole[i].typ) {
    case hx::sestavy::TDataPivotu::Desetinne:
      s.texty << cesky.toString(cislo, 'f', 2);
      break;
    case hx::sestavy::TDataPivotu::Cele:
      s.texty << QString::number(cislo, 'g', 15);
      break;
    default:
      s.texty << QDate::fromJulianDay(klic).toString(QStringLiteral("d. M. yyyy"));
      cislo = 0;
    }
    s.cisla.push_back(cislo);
    s.dny.push_back(pole[i].typ == hx::sestavy::TDataPivotu::Datum ? klic : 0);
    return it->second;
  };
  for (int radek = 0; radek < radku; ++radek)
    for (int i = 0; i < sloupcu; ++i) {
      if (PQgetisnull(p, radek, i))
        continue;
      const std::string_view t(PQgetvalue(p, radek, i), std::size_t(PQgetlength(p, radek, i)));
      auto &textu = kodovani[std::size_t(i)].textu;
      auto it = textu.find(t);
      if (it == textu.end())
        it = textu.emplace(t, novy(i, t)).first;
      h.sloupce[std::size_t(i)].kody[std::size_t(radek)] = it->second;
    }
  h.radku = radku;
  hx::bench::over(radku == g_radku, "not every line was fetched");
}

// A line as its texts: the statement has no order, so the lines are compared as a sorted list of these, and each
// column's codes as the set of what stands behind them.
std::vector<std::size_t> otiskyRadku(int radku, const std::vector<const std::vector<qint32> *> &kody,
                                     const std::vector<const QStringList *> &texty) {
  std::vector<std::size_t> v(std::size_t(radku), 0);
  for (std::size_t i = 0; i < kody.size(); ++i)
    for (std::size_t r = 0; r < v.size(); ++r)
      v[r] = v[r] * 1000003u ^ qHash(texty[i]->at((*kody[i])[r]));
  std::sort(v.begin(), v.end());
  return v;
}

// The bare loaded the program's lines: the same texts on them, and behind each column's codes the same texts,
// numbers and days.
void overStejne(const hx::sestavy::TDataPivotu &d, const HolaAnalyza &h) {
  hx::bench::over(d.pocetRadku() == h.radku && d.pocetPoli() == int(h.sloupce.size()),
                  "the bare loaded other lines or columns than the program");
  std::vector<std::vector<qint32>> kodyProgramu(std::size_t(d.pocetPoli()));
  std::vector<const std::vector<qint32> *> kp, kb;
  std::vector<const QStringList *> tp, tb;
  for (int i = 0; i < d.pocetPoli(); ++i) {
    const hx::sestavy::TDataPivotu::TSloupec &s = d.sloupec(i);
    const HolaAnalyza::Sloupec &b = h.sloupce[std::size_t(i)];
    const std::string pole = s.nazev.toStdString();
    hx::bench::over(s.kody.size() == qsizetype(b.kody.size()) && s.texty.size() == b.texty.size(),
                    "the bare has other values of " + pole + " than the program");
    std::vector<std::tuple<QString, double, qint64>> hodnotyProgramu, hodnotyHole;
    for (qsizetype k = 0; k < s.texty.size(); ++k) {
      hodnotyProgramu.emplace_back(s.texty[k], s.cisla[k],
                                   s.typ == hx::sestavy::TDataPivotu::Datum && k > 0 ? s.hodnoty[k].toDate().toJulianDay() : 0);
      hodnotyHole.emplace_back(b.texty[k], b.cisla[std::size_t(k)], b.dny[std::size_t(k)]);
    }
    std::sort(hodnotyProgramu.begin(), hodnotyProgramu.end());
    std::sort(hodnotyHole.begin(), hodnotyHole.end());
    hx::bench::over(hodnotyProgramu == hodnotyHole, "the bare shows or sums other values of " + pole + " than the program");
    kodyProgramu[std::size_t(i)].assign(s.kody.begin(), s.kody.end());
    kp.push_back(&kodyProgramu[std::size_t(i)]);
    tp.push_back(&s.texty);
    kb.push_back(&b.kody);
    tb.push_back(&b.texty);
  }
  hx::bench::over(otiskyRadku(h.radku, kp, tp) == otiskyRadku(h.radku, kb, tb),
                  "the bare's lines carry other values than the program's");
}

// The load into the pivot's columns beside the bare load of the same cells, alternately; then both results compared.
void BM_NacteniAnalyzy(benchmark::State &state) {
  zajistiRadky(int(state.range(0)));
  hx::sestavy::TDataPivotu d;
  HolaAnalyza h;
  const auto nacteni = [&] {
    d = {};
    hx::bench::over(hx::sestavy::NactiAnalyzu(hx::bench::spojeni(), kRok, true, d) == g_radku,
                    "not every line was loaded");
  };
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(5, nacteni, [&] { holeNacteni(h); }));
  overStejne(d, h);
  state.SetItemsProcessed(state.iterations() * g_radku);
}

// Insurer and code by month with sums, counts, subtotals and totals, beside the values as a plain fetch leaves
// them grouped by their texts in a hash map (the leaf cells only), alternately.
void BM_PreskupeniPivotu(benchmark::State &state) {
  zajistiRadky(int(state.range(0)));
  const hx::sestavy::TDataPivotu &d = data();
  hx::sestavy::TRozvrzeniPivotu r;
  r.radky = {d.pole(QStringLiteral("dok_kodpoj")), d.pole(QStringLiteral("rad_kod"))};
  r.sloupce = {d.pole(QStringLiteral("dok_mesic"))};
  r.hodnoty = {{d.pole(QStringLiteral("rad_body")), hx::sestavy::TMira::Soucet},
               {d.pole(QStringLiteral("rad_kod")), hx::sestavy::TMira::Pocet}};
  struct Radek {
    QString poj, kod, mesic;
    double body;
  };
  QList<Radek> radky;
  QSqlQuery q = hx::data::spust(hx::bench::spojeni(), QStringLiteral("select dok_kodpoj, rad_kod, dok_mesic, rad_body from "
                                                                     "V_DokRadPac where rad_dat::date between '2024-01-01' "
                                                                     "and '2024-12-31'"));
  while (q.next())
    radky << Radek{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toDouble()};
  const auto pivot = [&] {
    const hx::sestavy::TMrizkaPivotu m = hx::sestavy::SestavPivot(d, r);
    // Each code falls to one insurer: 500 codes, 5 subtotals and the total; 12 months and the total, two measures.
    if (m.radku != m.radkuZahlavi + 500 + 5 + 1 || m.sloupcu != m.sloupcuZahlavi + 13 * 2)
      throw std::runtime_error("the grid has the wrong shape");
  };
  const auto hole = [&] {
    QHash<QString, QPair<double, qint64>> soucty;
    for (const Radek &x : radky) {
      auto &s = soucty[x.poj + QChar(0x1f) + x.kod + QChar(0x1f) + x.mesic];
      s.first += x.body;
      ++s.second;
    }
    if (soucty.size() < 500)
      throw std::runtime_error("the groups are wrong");
    benchmark::DoNotOptimize(soucty);
  };
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(7, pivot, hole));
  state.SetItemsProcessed(state.iterations() * g_radku);
}

// The argument is the year's lines; the smaller year first, as it is only ever topped up.
BENCHMARK(BM_NacteniAnalyzy)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(hx::bench::rozsah(100000, kMalyRok));
BENCHMARK(BM_PreskupeniPivotu)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(hx::bench::rozsah(100000, kMalyRok));
BENCHMARK(BM_NacteniAnalyzy)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(hx::bench::rozsah(1000000, kMalyRok));
BENCHMARK(BM_PreskupeniPivotu)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(hx::bench::rozsah(1000000, kMalyRok));

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QCoreApplication>(argc, argv, priprava); }
