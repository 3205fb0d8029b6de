// The results of procedure codes over a year of 100 000 lines grouped by insurer, beside the same sums taken
// bare: one GROUP BY over the lines joined to their documents with the point rate of each document.
#include "bench_databaze.h"
#include "core/data/HX_U_DM.h"
#include "reports/vysledky_kodu.h"

#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRadku = 100000;

void spust(const QString &sql) { hx::data::spust(hx::bench::spojeni(), sql); }

void priprava() {
  hx::bench::otevriSpojeni(QStringLiteral("bench_vysledky"));
  spust(QStringLiteral("insert into CisSazby (kod_poj, kod_icl, kod_odb, datz, datu, sazBod, sazBodDoprava) select p, null, "
                       "null, '2024-01-01', '2024-12-31', 1.05, 2 from unnest(array['111', '201', '205', '207', '211']) p"));
  spust(QStringLiteral("insert into CisSazby (kod_poj, kod_icl, kod_odb, datz, datu, sazBod) values "
                       "('111', '12345678', '001', '2024-01-01', '2024-12-31', 1.1)"));
  // Ten thousand documents of ten lines each, spread over the year's months and five insurers.
  spust(QStringLiteral("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, kodpoj, icp, odb, druhPojisteni, "
                       "neplatny, maxDat) select gen_random_uuid(), 2024, 1 + i % 12, i, i, '01', (array['111', '201', "
                       "'205', '207', '211'])[1 + i % 5], '12345678', '001', '1', 0, date '2024-01-28' + (i % 12) * "
                       "interval '1 month' from generate_series(1, %1) i")
            .arg(kRadku / 10));
  spust(QStringLiteral("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, body, bodyCiste, pma, neplatny) select "
                       "gen_random_uuid(), 2024, 1 + i / 10, date '2024-01-01' + (i % 360), lpad((1 + i % 500)::text, 5, "
                       "'0'), 1, 100 + i % 7, 80, 0.5, 0 from generate_series(0, %1) i")
            .arg(kRadku - 1));
  hx::bench::analyzuj();
}

THX_F_REP58_Nastaveni rok() {
  THX_F_REP58_Nastaveni n;
  n.rok = 2024;
  n.mesicOd = 1;
  n.mesicDo = 12;
  n.dokladyPoj = {QStringLiteral("01")};
  n.druhyPojisteni = {QStringLiteral("1")};
  n.trideni = 1;
  return n;
}

void BM_VysledkyKodu(benchmark::State &state) {
  for (auto _ : state) {
    QList<hx::sestavy::TSoucty> v = hx::sestavy::SkupinyVysledku(hx::bench::spojeni(), rok());
    for (hx::sestavy::TSoucty &s : v)
      hx::sestavy::SectiSkupinu(hx::bench::spojeni(), rok(), s);
    if (v.size() != 5)
      state.SkipWithError("not every insurer was grouped");
  }
  state.SetItemsProcessed(state.iterations() * kRadku);
}

void BM_HoleSoucty(benchmark::State &state) {
  for (auto _ : state) {
    QSqlQuery q = hx::data::spust(
        hx::bench::spojeni(),
        QStringLiteral("select dok.kodpoj, sum(vyk.body), sum(vyk.body::numeric * GetSaz_CisSazby(dok.kodpoj, dok.icp, "
                       "dok.odb, dok.typdok, dok.maxDat, 'sazBod')), sum(vyk.bodyCiste), sum(vyk.pma) from PojVykony vyk "
                       "join PojDoklady dok on dok.rok = vyk.rok and dok.dokl = vyk.dokl where dok.rok = 2024 and "
                       "dok.mesic between 1 and 12 group by dok.kodpoj order by 1"));
    int n = 0;
    while (q.next())
      ++n;
    if (n != 5)
      state.SkipWithError("not every insurer was summed");
  }
  state.SetItemsProcessed(state.iterations() * kRadku);
}

BENCHMARK(BM_VysledkyKodu)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HoleSoucty)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QCoreApplication>(argc, argv, priprava); }
