// Recomputing the code values of 100 000 unbilled procedure lines, beside the same UPDATE run bare: one
// statement joining the lines to their documents and to the codebook row valid on the line's date.
#include "bench_databaze.h"
#include "codebooks/import/hodnoty_kodu.h"
#include "core/data/HX_U_DM.h"

#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRadku = 100000;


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
  // Ten thousand unbilled ambulatory documents of ten lines each, dated over March and April.
  spust(QStringLiteral("insert into PojDoklady (id, rok, dokl, typdok, kodpoj, icp, odb, davka) select "
                       "gen_random_uuid(), 2024, i, '01', case when i % 2 = 0 then '111' else '211' end, '12345678', "
                       "'001', 0 from generate_series(1, %1) i")
            .arg(kRadku / 10));
  spust(QStringLiteral("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, body, bodyCiste, pma) select "
                       "gen_random_uuid(), 2024, 1 + i / 10, timestamp '2024-03-01' + (i % 61) * interval '1 day', "
                       "lpad((1 + i % 1000)::text, 5, '0'), 1 + i % 3, 1, 1, 1 from generate_series(0, %1) i")
            .arg(kRadku - 1));
  hx::bench::analyzuj();
}

THX_F_AKTKODY02_Nastaveni nastaveni() {
  THX_F_AKTKODY02_Nastaveni n;
  n.leciva = n.recepty = false;
  n.datumOd = QDate(2024, 3, 1);
  n.datumDo = QDate(2024, 4, 30);
  return n;
}

void BM_AktualizaceHodnotKodu(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    vratHodnoty();
    state.ResumeTiming();
    const hx::ciselniky::TVysledekAktualizaceKodu v = hx::ciselniky::AktualizujHodnotyKodu(hx::bench::spojeni(), nastaveni());
    if (v.aktualizovano != kRadku)
      state.SkipWithError("not every line was written");
  }
  state.SetItemsProcessed(state.iterations() * kRadku);
}

void BM_HolyUpdate(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    vratHodnoty();
    state.ResumeTiming();
    spust(QStringLiteral(
        "update PojVykony l set body = c.bod * l.pocet, bodyCiste = c.ubo * 100 * l.pocet, pma = c.pma * l.pocet "
        "from PojDoklady d, CisVZP_Vykony c where d.rok = l.rok and d.dokl = l.dokl and d.typdok in ('01', '01s', "
        "'05', '06') and coalesce(d.davka, 0) = 0 and l.datVyk >= date '2024-03-01' and l.datVyk < date "
        "'2024-05-01' and c.kod = l.kod and c.datz <= cast(l.datVyk as date) and c.datu >= cast(l.datVyk as date)"));
  }
  state.SetItemsProcessed(state.iterations() * kRadku);
}

BENCHMARK(BM_AktualizaceHodnotKodu)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HolyUpdate)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QCoreApplication>(argc, argv, priprava); }
