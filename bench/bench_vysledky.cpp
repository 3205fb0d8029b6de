// The results of procedure codes over a year of 100 000 and of 1 000 000 lines grouped by insurer, beside the same groups and sums
// taken bare: the insurers with their names, and one GROUP BY over the valid lines joined to their documents (and the
// linked document that gives the type) with the point rate of each document, and one over the material lines.
#include "bench_databaze.h"
#include "core/data/HX_U_DM.h"
#include "rok_dokladu.h"
#include "reports/vysledky_kodu.h"

#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

int g_radku = hx::bench::rozsah(100000, 5000);

// The year topped up to `radku` lines (the larger year after the smaller).
void zajistiRadky(int radku) {
  if (radku <= g_radku)
    return;
  hx::bench::vlozRokDokladu(radku, g_radku);
  g_radku = radku;
  hx::bench::analyzuj();
}

void spust(const QString &sql) { hx::data::spust(hx::bench::spojeni(), sql); }

void priprava() {
  hx::bench::otevriSpojeni(QStringLiteral("bench_vysledky"));
  spust(QStringLiteral("insert into CisSazby (kod_poj, kod_icl, kod_odb, datz, datu, sazBod, sazBodDoprava) select p, null, "
                       "null, '2024-01-01', '2024-12-31', 1.05, 2 from unnest(array['111', '201', '205', '207', '211']) p"));
  spust(QStringLiteral("insert into CisSazby (kod_poj, kod_icl, kod_odb, datz, datu, sazBod) values "
                       "('111', '12345678', '001', '2024-01-01', '2024-12-31', 1.1)"));
  hx::bench::vlozRokDokladu(g_radku);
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

void vysledky() {
  QList<hx::sestavy::TSoucty> v = hx::sestavy::SkupinyVysledku(hx::bench::spojeni(), rok());
  hx::sestavy::SectiSkupiny(hx::bench::spojeni(), rok(), v);
  if (v.size() != 5)
    throw std::runtime_error("not every insurer was grouped");
}

void holeSoucty() {
  // The insurers of the year's documents and their names, as the report's groups.
  QSqlQuery g = hx::data::spust(
      hx::bench::spojeni(),
      QStringLiteral("select p.kodpoj, c.nazev from (select distinct dok.kodpoj from PojDoklady dok where dok.rok = 2024 "
                     "and dok.mesic between 1 and 12 and coalesce(dok.neplatny, 0) <> 1 and dok.typdok = '01' and "
                     "replace(coalesce(dok.druhPojisteni, '1'), ' ', '1') = '1') p left join CisPojistovny c on c.kodpoj = "
                     "p.kodpoj order by 1"));
  while (g.next())
    benchmark::DoNotOptimize(g.value(1));
  // The same selection as the report's: valid documents and lines, the type of the linked document, the kind of
  // insurance; the points and the clean points each with their money at the document's rate.
  QSqlQuery q = hx::data::spust(
      hx::bench::spojeni(),
      QStringLiteral("select dok.kodpoj, sum(vyk.body), sum(vyk.body::numeric * s.saz), sum(vyk.bodyCiste), "
                     "sum(vyk.bodyCiste::numeric * s.saz), sum(vyk.pma) from PojVykony vyk join PojDoklady dok on "
                     "dok.rok = vyk.rok and dok.dokl = vyk.dokl join PojDoklady dok1 on dok1.rok = dok.rok and dok1.dokl "
                     "= dok.ldoklpo cross join lateral (select GetSaz_CisSazby(dok.kodpoj, dok.icp, dok.odb, dok.typdok, "
                     "dok.maxDat, 'sazBod') as saz offset 0) s where dok.rok = 2024 and dok.mesic between 1 and 12 and "
                     "coalesce(dok.neplatny, 0) <> 1 and coalesce(vyk.neplatny, 0) <> 1 and dok1.typdok = '01' and "
                     "replace(coalesce(dok.druhPojisteni, '1'), ' ', '1') = '1' group by dok.kodpoj order by 1"));
  int n = 0;
  while (q.next()) {
    for (int i = 0; i < 6; ++i)
      benchmark::DoNotOptimize(q.value(i));
    ++n;
  }
  if (n != 5)
    throw std::runtime_error("not every insurer was summed");
  // The material lines' money, as the report sums it beside the procedures.
  QSqlQuery z = hx::data::spust(
      hx::bench::spojeni(),
      QStringLiteral("select dok.kodpoj, sum(case when coalesce(lec.neuctovat, 0) = 0 then lec.cena else 0 end) "
                     "from PojLeciva lec join PojDoklady dok on dok.rok = lec.rok and dok.dokl = lec.dokl join "
                     "PojDoklady dok1 on dok1.rok = dok.rok and dok1.dokl = dok.ldoklpo where dok.rok = 2024 and "
                     "dok.mesic between 1 and 12 and coalesce(dok.neplatny, 0) <> 1 and coalesce(lec.neplatny, 0) <> 1 "
                     "and dok1.typdok = '01' and replace(coalesce(dok.druhPojisteni, '1'), ' ', '1') = '1' group by "
                     "dok.kodpoj order by 1"));
  while (z.next())
    benchmark::DoNotOptimize(z.value(1));
}

// The report's sums beside the bare GROUP BY, in alternating rounds.
// The argument is the year's lines.
void BM_VysledkyKodu(benchmark::State &state) {
  zajistiRadky(int(state.range(0)));
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(5, vysledky, holeSoucty));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_VysledkyKodu)->Unit(benchmark::kMillisecond)->Iterations(1)->Apply([](benchmark::internal::Benchmark *b) {
  hx::bench::velikosti(b, {100000, 1000000}, 5000);
});

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QCoreApplication>(argc, argv, priprava); }
