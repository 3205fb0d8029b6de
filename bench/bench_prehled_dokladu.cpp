// The documents overview over a year of 50 000 fictional documents under data rights and a filter: the list
// loaded into its model and the window opened, quick find by number, beside the bare list statement.
#include "bench_databaze.h"
#include "billing/documents/HX_U_DOK01.h"
#include "billing/documents/prehled_dokladu.h"
#include "core/data/HX_U_DM.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

const int kDokladu = hx::bench::rozsah(50000, 5000);
const int kPacientu = kDokladu / 10;

/// The filter of the runs: only valid documents of the current year.
THX_F_DOK_Filtr filtr() {
  THX_F_DOK_Filtr f;
  f.PouzeAktualniRok = true;
  f.Platnost = 2;
  return f;
}

// 5 000 patients; 50 000 documents (a tenth of both in the short run) of 2026 over twelve months: every fifth a procedure document with a drug
// document beside it, three doctors of whom the user may see two, one in a hundred invalid; a main diagnosis each.
void prepare() {
  hx::bench::Sezeni sezeni;
  sezeni.kontrolaOpravneni = true;
  THX_F_DM &dm = hx::bench::pripravSezeni(sezeni);
  dm.Rec_Akt_Obdobi = {2026, 12};
  const QSqlDatabase db = dm.ADO_Spojeni();
  hx::data::spust(db, R"(
    insert into Kartoteka (prijmeni, jmeno, rodCis, kodPoj, archiv)
    select (array['Novák','Dvořák','Svobodová','Černá','Procházka','Kučera','Veselá','Horák'])[1 + n % 8],
           (array['Jan','Eva','Petr','Jana','Pavel','Marie'])[1 + n % 6],
           lpad((800101000 + n)::text, 9, '0') || (((800101000 + n)::bigint % 11) % 10)::text, '111', 0
    from generate_series(1, ?) n)", {kPacientu});
  hx::data::spust(db, R"(
    insert into PojDoklady (id, pacId, pracoviste, rok, mesic, dokl, ldoklpo, typdok, charDok, icp, odb, stred, kodpoj,
                            cispojist, davka, neplatny)
    select gen_random_uuid(), k.id, 'PRAK', 2026, 1 + d.n % 12, 100000 + d.n,
           case when d.n % 5 = 1 then 100000 + d.n - 1 else 100000 + d.n end,
           case when d.n % 5 = 0 then '01' when d.n % 5 = 1 then '03' when d.n % 5 = 2 then '06'
                when d.n % 5 = 3 then '05' else '12' end,
           '1', (array['22223333','44445555','66667777'])[1 + d.n % 3], '001', 'S1', '111', k.rodCis,
           case when d.n % 2 = 0 then 0 else 7 end, case when d.n % 100 = 0 then 1 else 0 end
    from generate_series(0, ? - 1) d(n) join Kartoteka k on k.id = (select min(id) from Kartoteka) + d.n % ?)",
                  {kDokladu, kPacientu});
  // The data rights name doctors of the codebook.
  hx::data::spust(db, "insert into CisLekari (kod_icl, datz, datu, naz, kod_odb, kod_var) values "
                      "('22223333', '2000-01-01', '9999-12-31', 'MUDr. Jan První', '001', 'S1'), "
                      "('44445555', '2000-01-01', '9999-12-31', 'MUDr. Eva Druhá', '001', 'S1'), "
                      "('66667777', '2000-01-01', '9999-12-31', 'MUDr. Petr Třetí', '001', 'S1')");
  hx::data::spust(db, "insert into PojDiagnozy (id, rok, dokl, typ, dia) select gen_random_uuid(), rok, dokl, 'H', 'J069' "
                      "from PojDoklady");
  hx::data::spust(db, "insert into CisOpravneniSkupin (skupina, opravneni, hodnoty, actP, actA, actN, actZ) values "
                      "('SESTRA', 'DOK', '*', 1, 1, 1, 1), ('SESTRA', 'OPRICP', '22223333', 1, 0, 0, 0), "
                      "('SESTRA', 'OPRICP', '44445555', 1, 0, 0, 0), ('SESTRA', 'OPRSTRED', '*', 1, 0, 0, 0), "
                      "('SESTRA', 'OPRPSYM', '*', 1, 0, 0, 0), ('SESTRA', 'OPRODB', '*', 1, 0, 0, 0), "
                      "('SESTRA', 'OPRPRAC', '*', 1, 0, 0, 0), ('SESTRA', 'OPRORD', '*', 1, 0, 0, 0)");
  hx::data::spust(db, "insert into UsersOpravneni (username, skupina) values (?, 'SESTRA')", {dm.Rec_Akt_Uzivatel.UserName});
  hx::bench::analyzuj();
}

/// The statement with the user's data rights and the filter's values bound.
hx::doklady::DotazPrehledu dotaz() {
  return hx::doklady::SestavDotazPrehledu(filtr(), hx::doklady::TrideniDokl, HX_F_DM->Rec_Akt_Uzivatel.UserName);
}

/// The list shows rows, and not all of them: the data rights hide the third doctor's documents.
void overSeznam(qint64 radku) {
  hx::bench::over(radku > 0, "the overview listed no document");
  QSqlRecord r;
  hx::data::prvniRadek(HX_F_DM->ADO_Spojeni(), QStringLiteral("select count(*) from PojDoklady"), {}, r);
  hx::bench::over(radku < r.value(0).toLongLong(), "the data rights hid no document");
}

// The overview's statement read into its model (the rows, their calculated name) as every refresh does.
void BM_PrehledNacteniSeznamu(benchmark::State &state) {
  hx::doklady::ModelPrehleduDokladu m;
  const hx::doklady::DotazPrehledu d = dotaz();
  const auto kolo = [&] { m.nacti(HX_F_DM->ADO_Spojeni(), d.sql, d.hodnoty); };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  overSeznam(m.pocet());
  state.counters["rows"] = m.pocet();
}
// The same statement, every column of every row read and dropped: the least the list can cost.
void BM_HolyDotazSeznamu(benchmark::State &state) {
  const hx::doklady::DotazPrehledu d = dotaz();
  const auto precti = [&] {
    QSqlQuery q = hx::data::spust(HX_F_DM->ADO_Spojeni(), d.sql, d.hodnoty);
    const int sloupcu = q.record().count();
    qint64 n = 0;
    while (q.next()) {
      for (int i = 0; i < sloupcu; ++i)
        benchmark::DoNotOptimize(q.value(i));
      ++n;
    }
    return n;
  };
  hx::bench::zahrej(precti);
  qint64 radky = 0;
  for (auto _ : state)
    radky += precti();
  overSeznam(radky / qint64(state.iterations()));
  state.counters["rows"] = double(radky) / double(state.iterations());
}
// The overview's load taking turns with the same statement whose every cell is taken as the server wrote it, nine
// rounds of each: the median round's ratio and times.
void BM_PrehledNacteniPomer(benchmark::State &state) {
  hx::doklady::ModelPrehleduDokladu m;
  const hx::doklady::DotazPrehledu d = dotaz();
  qint64 radky = 0;
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(
                                        9, [&] { m.nacti(HX_F_DM->ADO_Spojeni(), d.sql, d.hodnoty); },
                                        [&] {
                                          const QSqlQuery q = hx::data::spust(HX_F_DM->ADO_Spojeni(), d.sql, d.hodnoty);
                                          hx::bench::prectiBunky(q);
                                          radky = q.size();
                                        }));
  overSeznam(m.pocet());
  hx::bench::over(radky == m.pocet(), "the bare statement listed other rows than the overview");
}
// The window from its creation to its list standing on a row, closed again.
void BM_PrehledOtevreniOkna(benchmark::State &state) {
  const auto kolo = [] {
    Vytvor_HX_F_DOK01();
    HX_F_DOK01->HX_F_DOK01_Filtr = filtr();
    HX_F_DOK01->ZobrazPrehled();
    hx::bench::over(HX_F_DOK01->Model().pocet() > 0, "the window's list is empty");
    HX_F_DOK01->Zavri();
    Uvolni_HX_F_DOK01();
    QApplication::processEvents();
  };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
}
/// A number near the end of the list, on a document of a doctor the user may see.
QString hledaneCislo() { return QString::number(100000 + kDokladu - 4); }

// Quick find of a number near the end of the loaded list, beside the server finding that document by its key.
void BM_PrehledRychleHledani(benchmark::State &state) {
  hx::doklady::ModelPrehleduDokladu m;
  const hx::doklady::DotazPrehledu d = dotaz();
  m.nacti(HX_F_DM->ADO_Spojeni(), d.sql, d.hodnoty);
  int nalezen = -1;
  const auto kolo = [&] {
    benchmark::DoNotOptimize(nalezen = m.najdiKlic(hx::doklady::TrideniDokl, 2026, hledaneCislo()));
  };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  hx::bench::over(nalezen >= 0, "quick find found no document");
}
void BM_HolyDotazHledani(benchmark::State &state) {
  const auto kolo = [] {
    QSqlQuery q = hx::data::spust(HX_F_DM->ADO_Spojeni(),
                                  QStringLiteral("select id from PojDoklady where rok = ? and dokl::text like ? "
                                                 "order by ldoklpo, dokl limit 1"),
                                  {2026, hledaneCislo() + QLatin1Char('%')});
    benchmark::DoNotOptimize(q.next());
  };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
}
BENCHMARK(BM_PrehledNacteniSeznamu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HolyDotazSeznamu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrehledNacteniPomer)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PrehledOtevreniOkna)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrehledRychleHledani)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HolyDotazHledani)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QApplication>(argc, argv, &prepare); }
