// The treatment and the code statistics over a year of lines grouped by insurer, each beside the same counts
// taken bare: one query that counts the distinct days and doctors of each insured number, and for the codes the
// same sums the statistic takes (per insurer, code, sex, and insured number where the card has no sex, with the
// first and last day) and the same look-ups of the codes' and insurers' names. The code statistic runs over
// 20 000 and over 200 000 lines, to show its ratio does not grow with the year.
#include "bench_databaze.h"
#include "bench_main.h"
#include "core/data/HX_U_DM.h"
#include "reports/statistiky.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <benchmark/benchmark.h>

namespace {

const int kRadku = hx::bench::rozsah(100000, 5000);

void spust(const QString &sql) { hx::data::spust(hx::bench::spojeni(), sql); }

/// Every value of every row, as the statistics read theirs; the number of rows.
int prectiVse(QSqlQuery &q) {
  int n = 0;
  const int sloupcu = q.record().count();
  QVariant v;
  while (q.next()) {
    for (int i = 0; i < sloupcu; ++i)
      v = q.value(i);
    ++n;
  }
  return n;
}

/// Lines of the year now in the tables.
int g_radku = 0;

/// The year's documents of ten lines each, of two thousand patients, spread over the months and five insurers;
/// every tenth line is a second line of its day. Whatever an earlier size left is replaced.
void naplnRok(int radku) {
  if (g_radku == radku)
    return;
  spust(QStringLiteral("truncate PojVykony, PojDoklady"));
  spust(QStringLiteral("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, kodpoj, icp, odb, druhPojisteni, "
                       "neplatny, pacId, cispojist) select gen_random_uuid(), 2024, 1 + i % 12, i, i, '01', (array['111', "
                       "'201', '205', '207', '211'])[1 + i % 5], '1234567' || (i % 3), '001', '1', 0, 500000 + i % 2000, "
                       "lpad((i % 2000)::text, 10, '0') from generate_series(1, %1) i")
           .arg(radku / 10));
  spust(QStringLiteral("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, body, neplatny) select gen_random_uuid(), "
                       "2024, 1 + i / 10, date '2024-01-01' + ((i / 10) % 360) + (i % 10) / 9, lpad((1 + i % 500)::text, "
                       "5, '0'), 1, 100, 0 from generate_series(0, %1) i")
           .arg(radku - 1));
  hx::bench::analyzuj();
  g_radku = radku;
}

void priprava() {
  hx::bench::otevriSpojeni(QStringLiteral("bench_statistiky"));
  spust(QStringLiteral("insert into Kartoteka (id, prijmeni, datNar, pohlavi, rodCis) select 500000 + i, 'P' || i, date "
                       "'1950-01-01' + i * 7, case when i % 2 = 0 then 'M' else 'F' end, lpad(i::text, 10, '0') from "
                       "generate_series(0, 1999) i"));
  naplnRok(kRadku);
}

template <class N> N rok() {
  N n;
  n.rok = 2024;
  n.mesicOd = 1;
  n.mesicDo = 12;
  n.dokladyPoj = {QStringLiteral("01")};
  n.trideni = 1;
  n.datumZjistovani = QDate(2024, 12, 31);
  return n;
}

void statistikaOsetreni() {
  THX_F_REP68_Nastaveni n = rok<THX_F_REP68_Nastaveni>();
  n.druhyPojisteni = {QStringLiteral("1")};
  QList<hx::sestavy::TSkupinaStatistiky> v =
      hx::sestavy::SkupinyStatistiky(hx::bench::spojeni(), hx::sestavy::TStatistika::Osetreni, n, &n);
  for (hx::sestavy::TSkupinaStatistiky &s : v)
    hx::sestavy::SpocitejOsetreni(hx::bench::spojeni(), n, &s, s);
  if (v.size() != 5)
    qFatal("not every insurer was grouped");
}

void holeOsetreni() {
  QSqlQuery q = hx::data::spust(
      hx::bench::spojeni(),
      QStringLiteral("select kodpoj, count(distinct (cisPojist, icp, dat::date)), count(distinct cisPojist) from "
                     "V_PojOsetreni where rok = 2024 and mesic between 1 and 12 and typDok = '01' and "
                     "coalesce(dokNeplatny, 0) <> 1 and coalesce(radNeplatny, 0) <> 1 group by kodpoj order by 1"));
  const int n = prectiVse(q);
  if (n != 5)
    qFatal("not every insurer was counted");
}

void statistikaKodu() {
  const THX_F_REP74_Nastaveni n = rok<THX_F_REP74_Nastaveni>();
  const hx::sestavy::TKodyStatistiky k = hx::sestavy::KodyStatistiky(hx::bench::spojeni(), n);
  qsizetype kodu = 0;
  for (const auto &kody : k.kody)
    kodu += kody.size();
  if (k.skupiny.size() != 5 || kodu == 0)
    qFatal("not every insurer was grouped");
}

void holeKody() {
  // The lines of patients whose card gives the sex summed apart from the rest, whose insured number stays.
  QSqlQuery q = hx::data::spust(
      hx::bench::spojeni(),
      QStringLiteral("select coalesce(dok.kodpoj, ''), vyk.kod, nullif(btrim(k.pohlavi), '') as pohlavi, null::varchar, "
                     "sum(vyk.pocet), count(*), min(vyk.datVyk::date), max(vyk.datVyk::date), count(vyk.datVyk) from "
                     "PojVykony vyk join PojDoklady dok on dok.rok = vyk.rok and dok.dokl = vyk.dokl join Kartoteka k on "
                     "k.id = dok.pacId where dok.rok = 2024 and dok.mesic between 1 and 12 and dok.typdok = '01' and "
                     "coalesce(dok.neplatny, 0) <> 1 and coalesce(vyk.neplatny, 0) <> 1 and nullif(btrim(k.pohlavi), '') "
                     "is not null group by 1, 2, 3 union all select coalesce(dok.kodpoj, ''), vyk.kod, null, "
                     "dok.cispojist, sum(vyk.pocet), count(*), min(vyk.datVyk::date), max(vyk.datVyk::date), "
                     "count(vyk.datVyk) from PojVykony vyk join PojDoklady dok on dok.rok = vyk.rok and dok.dokl = "
                     "vyk.dokl left join Kartoteka k on k.id = dok.pacId where dok.rok = 2024 and dok.mesic between 1 "
                     "and 12 and dok.typdok = '01' and coalesce(dok.neplatny, 0) <> 1 and coalesce(vyk.neplatny, 0) <> 1 "
                     "and nullif(btrim(k.pohlavi), '') is null group by 1, 2, 4 order by 1, 2"));
  QSet<QString> kody, pojistovny;
  const int sloupcu = q.record().count();
  QVariant v;
  while (q.next()) {
    pojistovny.insert(q.value(0).toString());
    kody.insert(q.value(1).toString());
    for (int i = 2; i < sloupcu; ++i)
      v = q.value(i);
  }
  if (kody.isEmpty())
    qFatal("no code was counted");
  const auto pole = [](const QSet<QString> &t) {
    return QStringLiteral("{") + QStringList(t.cbegin(), t.cend()).join(QLatin1Char(',')) + QStringLiteral("}");
  };
  QSqlQuery nazvy = hx::data::spust(hx::bench::spojeni(),
                                    QStringLiteral("select kod, datz::date, datu::date, coalesce(naz, '') from "
                                                   "V_CisVZP_Zdroje where typKod = 'VYK' and kod = any(?::text[])"),
                                    {pole(kody)});
  prectiVse(nazvy);
  QSqlQuery poj = hx::data::spust(hx::bench::spojeni(),
                                  QStringLiteral("select kodpoj, nazev from CisPojistovny where kodpoj = any(?::text[])"),
                                  {pole(pojistovny)});
  prectiVse(poj);
}

// Goal: each statistic within twice its bare query.
void BM_StatistikaOsetreni(benchmark::State &state) {
  naplnRok(kRadku);
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(7, statistikaOsetreni, holeOsetreni));
  state.SetItemsProcessed(state.iterations() * kRadku);
}

void BM_StatistikaKodu(benchmark::State &state) {
  naplnRok(int(state.range(0)));
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(7, statistikaKodu, holeKody));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_StatistikaOsetreni)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StatistikaKodu)->Unit(benchmark::kMillisecond)->Iterations(1)->Apply([](benchmark::internal::Benchmark *b) {
  hx::bench::velikosti(b, {20000, 200000}, 5000);
});

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QCoreApplication>(argc, argv, priprava); }
