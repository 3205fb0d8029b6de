// The insurer data analysis over a year of 100 000 and of 1 000 000 billed lines: loading them into the pivot beside a bare fetch
// of the same query, and regrouping them (insurer and code by month, sums and counts with subtotals and totals)
// beside a bare group-by of the fetched values in a hash map.
#include "bench_databaze.h"
#include "rok_dokladu.h"
#include "core/data/HX_U_DM.h"
#include "reports/analyza.h"
#include "reports/pivot.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <benchmark/benchmark.h>

#include <stdexcept>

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

void nacteni() {
  hx::sestavy::TDataPivotu d;
  if (hx::sestavy::NactiAnalyzu(hx::bench::spojeni(), kRok, true, d) != g_radku)
    throw std::runtime_error("not every line was loaded");
}

void holeNacteni() {
  const hx::sestavy::TPodminka q = hx::sestavy::DotazAnalyzy(kRok, true);
  QSqlQuery r = hx::data::spust(hx::bench::spojeni(), q.sql, q.hodnoty);
  const int sloupcu = r.record().count();
  int n = 0;
  while (r.next()) {
    for (int i = 0; i < sloupcu; ++i)
      benchmark::DoNotOptimize(r.value(i));
    ++n;
  }
  if (n != g_radku)
    throw std::runtime_error("not every line was fetched");
}

// The load into the pivot's columns beside a bare fetch of every value of the same query, alternately.
void BM_NacteniAnalyzy(benchmark::State &state) {
  zajistiRadky(int(state.range(0)));
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(5, nacteni, holeNacteni));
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
