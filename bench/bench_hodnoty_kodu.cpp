// Recomputing the code values of 100 000 unbilled procedure lines, beside the same work run bare: one
// statement pricing each line from its contracted value (the insurer's own row before the one for every insurer)
// or else the codebook row valid on the line's date, and the look-up of the lines none of them reaches.
#include "bench_databaze.h"
#include "codebooks/import/hodnoty_kodu.h"
#include "core/data/HX_U_DM.h"

#include <QtCore/QCoreApplication>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <benchmark/benchmark.h>

namespace {

const int kRadku = hx::bench::rozsah(100000, 5000);


void spust(const QString &sql) { hx::data::spust(hx::bench::spojeni(), sql); }

// Every line back at 1 point, so that each run writes all of them.
void vratHodnoty() {
  spust(QStringLiteral("update PojVykony set body = 1, bodyCiste = 1, pma = 1"));
  spust(QStringLiteral("vacuum analyze PojVykony"));
}

void priprava() {
  hx::bench::otevriSpojeni(QStringLiteral("bench_hodnoty_kodu"));
  // A thousand procedure codes in two versions (the newer from April), ten of them with contracted values.
  spust(QStringLiteral("insert into CisVZP_Vykony (kod, datz, datu, bod, ubo, pma) select lpad(i::text, 5, '0'), "
                       "'2024-01-01', '2024-03-31', 100 + i % 50, 0.5, 10 from generate_series(1, 1000) i"));
  spust(QStringLiteral("insert into CisVZP_Vykony (kod, datz, datu, bod, ubo, pma) select lpad(i::text, 5, '0'), "
                       "'2024-04-01', '9999-12-31', 110 + i % 50, 0.6, 11 from generate_series(1, 1000) i"));
  spust(QStringLiteral("insert into CisSmluvniVykony (kodPoj, kod, datz, datu, bod, ubo, pma) select '111', "
                       "lpad(i::text, 5, '0'), '2024-01-01', '9999-12-31', 200, 1, 2 from generate_series(1, 10) i"));
  // Ten thousand unbilled ambulatory documents of ten lines each, dated over March and April, the insurers 111
  // and 211 taking turns by the hundred: the lines of the contracted codes lie on the documents 1, 101, 201 …, so
  // that half of them are the contracting insurer's.
  spust(QStringLiteral("insert into PojDoklady (id, rok, dokl, typdok, kodpoj, icp, odb, davka) select "
                       "gen_random_uuid(), 2024, i, '01', case when (i / 100) % 2 = 0 then '111' else '211' end, "
                       "'12345678', '001', 0 from generate_series(1, %1) i")
            .arg(kRadku / 10));
  spust(QStringLiteral("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, body, bodyCiste, pma) select "
                       "gen_random_uuid(), 2024, 1 + i / 10, timestamp '2024-03-01' + (i % 61) * interval '1 day', "
                       "lpad((1 + i % 1000)::text, 5, '0'), 1 + i % 3, 1, 1, 1 from generate_series(0, %1) i")
            .arg(kRadku - 1));
  hx::bench::analyzuj();
}

/// The lines priced by the contract (its 2 a unit against the codebook's 10 or 11): none would mean the run never
/// took the contract's path.
void overSmluvniCeny() {
  QSqlRecord r;
  hx::data::prvniRadek(hx::bench::spojeni(), QStringLiteral("select count(*) from PojVykony where pma = 2 * pocet"), {}, r);
  hx::bench::over(r.value(0).toInt() > 0, "no line was priced by its contract");
}

THX_F_AKTKODY02_Nastaveni nastaveni() {
  THX_F_AKTKODY02_Nastaveni n;
  n.leciva = n.recepty = false;
  n.datumOd = QDate(2024, 3, 1);
  n.datumDo = QDate(2024, 4, 30);
  return n;
}

void aktualizuj() {
  const hx::ciselniky::TVysledekAktualizaceKodu v = hx::ciselniky::AktualizujHodnotyKodu(hx::bench::spojeni(), nastaveni());
  hx::bench::over(v.aktualizovano == kRadku, "not every line was written");
}

void BM_AktualizaceHodnotKodu(benchmark::State &state) {
  hx::bench::zahrej([] {
    vratHodnoty();
    aktualizuj();
  });
  for (auto _ : state) {
    state.PauseTiming();
    vratHodnoty();
    state.ResumeTiming();
    aktualizuj();
  }
  overSmluvniCeny();
  state.SetItemsProcessed(state.iterations() * kRadku);
}

void holy() {
  const QString radky = QStringLiteral("from PojVykony l join PojDoklady d on d.rok = l.rok and d.dokl = l.dokl");
  const QString kde = QStringLiteral(
      "d.typdok in ('01', '01s', '05', '06') and coalesce(d.davka, 0) = 0 and l.datVyk >= date '2024-03-01' and "
      "l.datVyk < date '2024-05-01'");
  // The contracted value of the line's insurer, then the one for every insurer, then the codebook's: one row each
  // at most is valid on a day, so three outer joins find it.
  const QString platny = QStringLiteral("%1.kod = l.kod and %1.datz <= cast(l.datVyk as date) and %1.datu >= cast(l.datVyk as date)");
  const QString ceny =
      QStringLiteral(" left join CisSmluvniVykony s on %1 and s.kodPoj = d.kodpoj left join CisSmluvniVykony v on %2 and "
                     "coalesce(v.kodPoj, '') = '' left join CisVZP_Vykony c on %3")
          .arg(platny.arg(QLatin1Char('s')), platny.arg(QLatin1Char('v')), platny.arg(QLatin1Char('c')));
  QSqlQuery q = hx::data::spust(
      hx::bench::spojeni(),
      QStringLiteral("with x as (select l.id, coalesce(s.bod, v.bod, c.bod) * l.pocet as body, coalesce(s.ubo, v.ubo, "
                     "c.ubo) * 100 * l.pocet as bodyCiste, coalesce(s.pma, v.pma, c.pma) * l.pocet as pma %1%2 where %3 "
                     "and coalesce(s.kod, v.kod, c.kod) is not null) update PojVykony t set body = x.body, bodyCiste = "
                     "x.bodyCiste, pma = x.pma from x where t.id = x.id")
          .arg(radky, ceny, kde));
  hx::bench::over(q.numRowsAffected() == kRadku, "the bare update did not write every line");
  QSqlQuery bez = hx::data::spust(hx::bench::spojeni(),
                                  QStringLiteral("select l.id::text, l.kod %1%2 where %3 and coalesce(s.kod, v.kod, c.kod) "
                                                 "is null order by 2, 1")
                                      .arg(radky, ceny, kde));
  while (bez.next()) {
  }
}

void BM_HolyUpdate(benchmark::State &state) {
  hx::bench::zahrej([] {
    vratHodnoty();
    holy();
  });
  for (auto _ : state) {
    state.PauseTiming();
    vratHodnoty();
    state.ResumeTiming();
    holy();
  }
  overSmluvniCeny();
  state.SetItemsProcessed(state.iterations() * kRadku);
}

BENCHMARK(BM_AktualizaceHodnotKodu)->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(3, 1));
BENCHMARK(BM_HolyUpdate)->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(3, 1));

// The two alternately, each from the lines back at 1 point; the median round's ratio.
void BM_AktualizacePomer(benchmark::State &state) {
  vratHodnoty();
  for (auto _ : state) {
    hx::bench::zapisStridani(state, hx::bench::stridej(
                                        5, [] { aktualizuj(); }, [] { holy(); },
                                        [] {
                                          overSmluvniCeny();
                                          vratHodnoty();
                                        }));
  }
}
BENCHMARK(BM_AktualizacePomer)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QCoreApplication>(argc, argv, priprava); }
