// The invitations of a workplace of 10 000 patients in care, each with checks and vaccinations recorded, beside
// the bare queries of the same data read through libpq. Goal: the invitations within twice the bare reads.
#include "bench_databaze.h"
#include "desk/flow/HX_U_FCE_PROHLIDKY.h"
#include "desk/flow/pozvanky.h"
#include "core/data/HX_U_DM.h"
#include "testing/pgtest.h"

#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

namespace {

// Stays null until the last step of prepare() opens it. Only holeDotazy() queries through it, so
// the bare reads bypass Qt's SQL layer, and the function handed over in main() closes it.
PGconn *g_pg = nullptr;
const int kPacientu = hx::bench::rozsah(10000, 500);

// Both lists are filled once in prepare() and passed to every pozvanky() call, so loading the
// definitions is not part of the measured time.
QList<TRec_CisProhlidky> g_prohlidky;
QList<hx::objednavky::TTerminOckovani> g_ockovani;

void prepare() {
  hx::bench::Sezeni sezeni;
  sezeni.registrOken = false;
  // The ids are given as 1 to kPacientu, so the cards below can use the same series without
  // looking patients up. The birth date repeats after 6570 days: patients 1 and 6571 are both born
  // on 2008-01-02.
  const QSqlDatabase db = hx::bench::pripravSezeni(sezeni).ADO_Spojeni();
  // Children born over eighteen years, each with a card in care, two checks and two vaccinations.
  hx::data::spust(db, QStringLiteral("insert into Kartoteka (id, prijmeni, jmeno, rodCis, datNar) select n, 'Pacient' || n, "
                                     "'Jan', lpad(n::text, 10, '0'), timestamp '2008-01-01' + (n % 6570) * interval '1 day' "
                                     "from generate_series(1, %1) n").arg(kPacientu));
  hx::data::spust(db, QStringLiteral("insert into KartotekaEvidence (pacId, pracoviste, pece, zalKar) select n, 'PRAK', '1', "
                                     "timestamp '2015-01-01' from generate_series(1, %1) n").arg(kPacientu));
  const QString typ = hx::objednavky::TypFormulareProhlidky_001.toString(QUuid::WithoutBraces);
  // Three definitions: i = 0 is type T with 3 years, i = 1 type P with 2 years and odRoku 1.5, i =
  // 2 type P with 2 years and 6 months.
  for (int i = 0; i < 3; ++i)
    hx::data::spust(db,
                    QStringLiteral("insert into CisProhlidky (id, typFormulareProhlidky, nazev, typ, roky, mesice, odRoku, "
                                   "dobaOsetreni, aktivni, neplatna) values (gen_random_uuid(), ?, ?, ?, ?, ?, ?, 20, 1, 0)"),
                    {typ, QStringLiteral("Prohlídka %1").arg(i), i == 0 ? QStringLiteral("T") : QStringLiteral("P"),
                     i == 0 ? 3 : 2, i == 2 ? 6 : 0, i == 1 ? 1.5 : 0.0});
  for (int i = 0; i < 2; ++i) {
    // The key is made here and not by the server, because the two terms inserted below must carry
    // it as their defId.
    const QUuid def = QUuid::createUuid();
    hx::data::spust(db,
                    QStringLiteral("insert into CisOckoDef (id, nazev, typ, aktivni, dobrovolne, neplatne) values (?, ?, ?, 1, 0, 0)"),
                    {def.toString(QUuid::WithoutBraces), QStringLiteral("Očkování %1").arg(i),
                     i == 0 ? QStringLiteral("T") : QStringLiteral("P")});
    // The first definition gets terms at 1 year and at 2 years 3 months, the second at 10 years
    // and at 10 years 3 months.
    for (int t = 0; t < 2; ++t)
      hx::data::spust(db,
                      QStringLiteral("insert into CisOckoTerm (id, defId, nazev, roky, mesice, dobaOsetreni) values "
                                     "(gen_random_uuid(), ?, ?, ?, ?, 10)"),
                      {def.toString(QUuid::WithoutBraces), QStringLiteral("Dávka %1").arg(t), i == 0 ? t + 1 : 10, t * 3});
  }
  // The cross join writes one check for each pair of patient and definition, so it has to follow
  // the loop that inserts the definitions.
  hx::data::spust(db, QStringLiteral("insert into Prohlidky (id, pacId, pracoviste, cisProhId, datum) select gen_random_uuid(), "
                                     "k.id, 'PRAK', d.id, k.datNar + interval '3 years' from Kartoteka k cross join CisProhlidky d"));
  // Only patients with an even id get vaccinations, one row for each term; those with an odd id
  // have none recorded.
  hx::data::spust(db, QStringLiteral("insert into Ockovani (id, pacId, pracoviste, cisDefId, cisTermId, datum) select "
                                     "gen_random_uuid(), k.id, 'PRAK', t.defId, t.id, k.datNar + interval '1 year' from "
                                     "Kartoteka k cross join CisOckoTerm t where k.id % 2 = 0"));
  hx::bench::analyzuj();
  // Read after the inserts above, otherwise the lists would lack the new definitions.
  g_prohlidky = hx::objednavky::NactiDefiniceProhlidek(db, QStringLiteral("PRAK"), true);
  g_ockovani = hx::objednavky::NactiTerminyPlanu(db, QStringLiteral("PRAK"));
  const QByteArray spojeni = ("host=" + hx::bench::databaze().host() + " dbname=" + hx::bench::databaze().name()).toUtf8();
  g_pg = PQconnectdb(spojeni.constData());
}

// Both dates are fixed, so the work does not change with the day of the run.
qsizetype pozvanky() {
  hx::objednavky::TVolbyPozvanek v;
  v.horizont = TDateTime::fromDate(2026, 12, 31);
  v.dnes = TDateTime::fromDate(2026, 6, 1);
  return hx::objednavky::SestavPozvanky(HX_F_DM->ADO_Spojeni(), QStringLiteral("PRAK"), g_prohlidky, g_ockovani, v).size();
}

// The same three statements, every value of every row read out.
qsizetype holeDotazy() {
  // Subtracting two dates gives a whole number of days in PostgreSQL, so a date arrives as a day
  // count from 1899-12-30: 2008-01-01 is read as 39448.
  const char *prikazy[] = {
      "select pacId, cisProhId, datum::date - date '1899-12-30', neplatna from Prohlidky where pracoviste = 'PRAK' and pacId in (select pacId "
      "from KartotekaEvidence where pracoviste = 'PRAK' and pece = '1') order by pacId",
      "select pacId, cisDefId, cisTermId, datum::date - date '1899-12-30', neplatne from Ockovani where pracoviste = 'PRAK' and pacId in (select "
      "pacId from KartotekaEvidence where pracoviste = 'PRAK' and pece = '1') order by pacId",
      "select Kar.id, Kar.prijmeni, Kar.jmeno, Kar.titul, Kar.titulZa, Kar.datNar::date - date '1899-12-30', Kar.rodCis, Kar.kodPoj, Kar.pUlice, Kar.pObec, Kar.pPSC, Kar.tUlice, Kar.tObec, Kar.tPSC, Kar.pTelefon, Kar.tTelefon, Ev.zalKar::date - date '1899-12-30' from KartotekaEvidence as Ev join Kartoteka as Kar on Kar.id = Ev.pacId "
      "where Ev.pracoviste = 'PRAK' and Ev.pece = '1' and coalesce(Kar.archiv, 0) = 0 order by Kar.prijmeni, "
      "Kar.jmeno, Kar.rodCis"};
  qsizetype delka = 0;
  for (const char *p : prikazy) {
    PGresult *r = PQexec(g_pg, p);
    // PQexec has already fetched the whole result, so this loop reads from memory. Each cell is
    // decoded into a QString to count that cost too; a null cell adds 0 to the length.
    for (int i = 0; i < PQntuples(r); ++i)
      for (int c = 0; c < PQnfields(r); ++c)
        delka += QString::fromUtf8(PQgetvalue(r, i, c), PQgetlength(r, i, c)).size();
    // The cell pointers lead into r, so it may be released only after the loop has decoded them.
    PQclear(r);
  }
  return delka;
}

void BM_Pozvanky(benchmark::State &state) {
  const auto kolo = [&] { benchmark::DoNotOptimize(pozvanky()); };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  // This extra call comes after the timed loop and does not count in the result; it guards against
  // measuring a run that yields nothing.
  hx::bench::over(pozvanky() > 0, "no invitation was made");
}
// With rozsah giving 3, this makes three repetitions of three rounds, reported as aggregates over
// the repetitions.
BENCHMARK(BM_Pozvanky)->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(3, 1))->Repetitions(hx::bench::rozsah(3, 1))->ReportAggregatesOnly(true);

void BM_PozvankyBare(benchmark::State &state) {
  const auto kolo = [&] { benchmark::DoNotOptimize(holeDotazy()); };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  hx::bench::over(holeDotazy() > 0, "the statements read nothing");
}
BENCHMARK(BM_PozvankyBare)->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(3, 1))->Repetitions(hx::bench::rozsah(3, 1))->ReportAggregatesOnly(true);

void BM_PozvankyRatio(benchmark::State &state) {
  // The two sides take turns, nine rounds each, so a slow spell of the machine tends to touch both
  // rather than distort one.
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(
                                        9, [] { benchmark::DoNotOptimize(pozvanky()); },
                                        [] { benchmark::DoNotOptimize(holeDotazy()); }));
  hx::bench::over(pozvanky() > 0, "no invitation was made");
}
// One iteration is enough, since the nine rounds run inside it; more would repeat the whole
// series.
BENCHMARK(BM_PozvankyRatio)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) {
  // The closing function reads g_pg when it is called. Passing the pointer's value here would pass
  // null, as prepare() has not run yet.
  return hx::bench::spustNadDatabazi<QCoreApplication>(argc, argv, &prepare, [] { PQfinish(g_pg); });
}
