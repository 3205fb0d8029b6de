// The trip documents of 200 and of 2 000 travel logs of 40 journeys each (one insurer, tariff pricing; a month each)
// beside a bare COPY of the same rows the build leaves (documents, their type-36 rows, lines and trip lines, every
// column) and the month's logs' stamps in one transaction; and the accounting export of 2 000 and of 20 000 invoices
// of two cost centres each beside bare runs of the same statements (invoices, batches, their lines by centre and by
// centre and symbol, payers) and a write of the same bytes.
#include "bench_databaze.h"
#include "core/data/HX_U_DM.h"
#include "economics/doklady_cest.h"
#include "economics/magma.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMap>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

namespace {

// The logs of a month: 200 in May, ten times as many in June (20 and 40 in the short run).
const int kVykazy[] = {hx::bench::rozsah(200, 20), hx::bench::rozsah(2000, 40)};
// Finds the month by the number of logs: in the full run 200 gives 5 and 2000 gives 6. Anything
// but the first count falls to June, so a third size would need its own month here, and the counts
// must differ.
int mesicVykazu(int vykazu) { return vykazu == kVykazy[0] ? 5 : 6; }

// The rows of one build as COPY text, one member for each table the build fills; pripravRadky
// saves them and holeVlozeni feeds them back unchanged.
struct RadkyCest {
  QByteArray doklady, doklady36, vykony, vykony36;
};
// Keyed by the number of logs, not by the month.
QMap<int, RadkyCest> g_radky;
/// The invoices of one month for the accounting export; the ten times larger month shows the ratio not growing.
struct TVelikostExportu {
  int faktur, mesic, od; ///< invoices, their month, the first batch and invoice number less one
};
// In the full run December takes batches 1 to 2000 and November 10001 to 30000. The second offset
// must stay at or above the first count, or the two months would share batch and invoice numbers.
const TVelikostExportu kVelikosti[] = {{hx::bench::rozsah(2000, 50), 12, 0}, {hx::bench::rozsah(20000, 100), 11, 10000}};
// The finished export of each size under the same index as in kVelikosti; the bare side writes
// these bytes without building them.
QByteArray g_export[std::size(kVelikosti)];
// A pointer, so that the folder is removed in the clean-up step given to main and not during
// static destruction.
QTemporaryDir *g_slozka = nullptr;

// First and last month are the same, so a build takes the logs of one size only.
THX_F_JIZDY04_Nastaveni mesic(int m) {
  THX_F_JIZDY04_Nastaveni n;
  n.rok = 2025;
  n.mesicOd = n.mesicDo = m;
  n.tichyRezim = true;
  return n;
}

void sql(const char *s) { hx::data::spust(hx::bench::spojeni(), QString::fromUtf8(s)); }

void priprava() {
  hx::bench::pripravSezeni();
  sql("insert into CisPojistovny (kodpoj, nazev, adr1) values ('111', 'Všeobecná zdravotní pojišťovna ČR', 'VZP ČR') on "
      "conflict (kodpoj) do nothing");
  // The codes have to agree from one statement to the next: ICP1, 001 and S1 come back in the logs
  // below, and D1 names the tariff row inserted next. Both validity ranges cover the months used,
  // May and June 2025.
  sql("insert into CisLekari (kod_icl, kod_odb, kod_var, vychoziKodDop, datz, datu) values ('ICP1', '001', 'S1', 'D1', "
      "'2020-01-01', '2099-12-31')");
  sql("insert into CisVZP_Doprava (kod, datz, datu, bod, cen, smsaz, smpau, smpmn) values ('D1', '2020-01-01', "
      "'2099-12-31', 3, 1.5, 'N', 'N', 'N')");
  sql("insert into CisSazby (kod_poj, kod_icl, kod_odb, datz, datu, povIcpZadDok36) values ('111', '', '', '2020-01-01', "
      "'2099-12-31', 0)");
  for (const int vykazu : kVykazy) {
    const int m = mesicVykazu(vykazu);
    const QString od = QStringLiteral("2025-%1-01").arg(m, 2, 10, QLatin1Char('0'));
    // The id is computed from month and order number, for example md5('v5-1') for the first log of
    // May, so the journeys below can work out their log's id without reading it back. The range of
    // 28 days covers every journey date made below.
    hx::data::spust(hx::bench::spojeni(),
                    QStringLiteral("insert into VykazyJizd (id, rok, mesic, pracoviste, icp, odb, stred, minDat, maxDat) "
                                   "select md5('v%1-' || n)::uuid, 2025, %1, 'PRAK', 'ICP1', '001', 'S1', date '%2', date "
                                   "'%2' + 27 from generate_series(1, %3) n")
                        .arg(m)
                        .arg(od)
                        .arg(vykazu));
    // Forty journeys for each log, 8 000 or 80 000 rows in the full run. Days wrap after 28: in
    // May j = 1 falls on the 2nd, j = 28 on the 1st and j = 40 on the 13th. Each fifth journey is
    // marked as a last one, which makes eight in a log.
    hx::data::spust(hx::bench::spojeni(),
                    QStringLiteral("insert into VykazyJizdJizdy (id, vykazId, datCasPol, datCasPolDo, porPol, pacId, "
                                   "cispojist, kodPoj, odkudUlice, odkudObec, odkudPsc, cilUlice, cilObec, cilPsc, pocetKm, "
                                   "posledniJizda, laborator, objizdka) select gen_random_uuid(), md5('v%1-' || v)::uuid, "
                                   "timestamp '%2' + (j % 28) * interval '1 day', timestamp '%2' + (j % 28) * interval '1 "
                                   "day', j, 0, '7103150005', '111', 'Dlouhá 5', 'Praha', '11000', 'Krátká ' || j, "
                                   "'Říčany', '25101', 12, (j % 5 = 0)::int, 0, 0 from generate_series(1, %3) v, "
                                   "generate_series(1, 40) j")
                        .arg(m)
                        .arg(od)
                        .arg(vykazu));
  }
  // The invoices for the export, each over a batch of two centres: 2 000 of December and 20 000 of November.
  for (const TVelikostExportu &v : kVelikosti) {
    const QString m = QString::number(v.mesic), p = QString::number(v.faktur), o = QString::number(v.od);
    // One batch for each invoice, tied to it by number: in December n = 1 gives batch 1 and
    // invoice 2025001, in November batch 10001 and invoice 2035001. Its 600 points are the sum of
    // the two lines of 300 inserted below.
    hx::data::spust(hx::bench::spojeni(),
                    QStringLiteral("insert into PojDavky (rok, davka, body, katb, pma, zum, pau, sazbod, fakRok, fakCisFak) "
                                   "select 2025, %2 + n, 600, 0, 0, 0, 0, 1, 2025, 2025000 + %2 + n from "
                                   "generate_series(1, %1) n")
                        .arg(p, o));
    // The month goes into the dates without padding, which works because both months used here
    // have two digits.
    hx::data::spust(hx::bench::spojeni(),
                    QStringLiteral("insert into Faktury (id, typFak, rok, mesic, cisFak, platceKodPoj, poskytIcz, datVys, "
                                   "datDan, datSpl, celkem, celkemKUhrade) select gen_random_uuid(), 1, 2025, %1, 2025000 + "
                                   "%3 + n, '111', '', '2025-%1-10', '2025-%1-10', '2025-%1-24', 600, 600 from "
                                   "generate_series(1, %2) n")
                        .arg(m, p, o));
    // Two documents for each batch, numbered from 100002: batch 1 gets 100002 for S1 and 100003
    // for S2, batch 10001 gets 120002 and 120003. All lie above 99999, the end of the trip
    // documents' range, so the trip clean-up does not reach them.
    hx::data::spust(hx::bench::spojeni(),
                    QStringLiteral("insert into PojDoklady (id, rok, dokl, stred, davka, typdok) select gen_random_uuid(), "
                                   "2025, 100000 + (%2 + n) * 2 + s, case s when 0 then 'S1' else 'S2' end, %2 + n, '01' "
                                   "from generate_series(1, %1) n, generate_series(0, 1) s")
                        .arg(p, o));
    // One line for each document. The number is computed by the same expression as in the
    // statement above; change one without the other and the lines lose their documents.
    hx::data::spust(hx::bench::spojeni(),
                    QStringLiteral("insert into PojVykony (id, rok, dokl, kod, body, pma, datVyk) select gen_random_uuid(), "
                                   "2025, 100000 + (%3 + n) * 2 + s, '01021', 300, 0, '2025-%1-01' from "
                                   "generate_series(1, %2) n, generate_series(0, 1) s")
                        .arg(m, p, o));
  }
  g_slozka = new QTemporaryDir;
}

// Every centre posted to one revenue account: each invoice gets its two centre postings and the closing one.
hx::ekonomika::TNastaveniMagma nastaveniMagma() {
  hx::ekonomika::TNastaveniMagma n;
  n.verze = QStringLiteral("7.1");
  n.mandant = QStringLiteral("12");
  n.ucetMD = QStringLiteral("311000");
  n.strediska.append({QString(), true, {{QString(), QStringLiteral("602000"), QStringLiteral("604000")}}, false, {}});
  return n;
}

// Undoes what either side wrote, for both months. Lines are recognised by a number below 100000
// and documents by type 36, which spares the export's rows: those start at 100002 and have type
// 01. Clearing the stamp puts the logs back to unprocessed.
void uklidCest() {
  sql("delete from PojVykony36");
  sql("delete from PojDoklady36");
  sql("delete from PojVykony where dokl < 100000");
  sql("delete from PojDoklady where typdok = '36'");
  sql("update VykazyJizd set datCasZpracovani = null");
}

void sestav(benchmark::State &state, int vykazu) {
  const hx::ekonomika::TBehDokladuCest b =
      hx::ekonomika::SestavDokladyCest(hx::bench::spojeni(), mesic(mesicVykazu(vykazu)), {1, 99999});
  // One document for each log is expected, so 200 logs must give 200 documents; a build that made
  // fewer would look fast for the wrong reason.
  if (!b.vysledek.ok || b.vysledek.dokladu != vykazu)
    state.SkipWithError("the trip build failed");
}

// Needs the rows saved by pripravRadky and tables emptied by uklidCest: the rows keep their ids
// and numbers, so a second copy without the clean-up would double them or break a unique key.
void holeVlozeni(benchmark::State &state, int vykazu) {
  const RadkyCest &r = g_radky[vykazu];
  const QByteArray razitka =
      QByteArray("update VykazyJizd set datCasZpracovani = localtimestamp where rok = 2025 and mesic = ") +
      QByteArray::number(mesicVykazu(vykazu));
  // The four copies and the stamps share one transaction, so the bare side pays for a single
  // commit.
  hx::bench::overVysledek(state, PQexec(hx::bench::pg(), "begin"));
  hx::bench::kopirujRadky(state, "copy PojDoklady from stdin", r.doklady);
  hx::bench::kopirujRadky(state, "copy PojDoklady36 from stdin", r.doklady36);
  hx::bench::kopirujRadky(state, "copy PojVykony from stdin", r.vykony);
  hx::bench::kopirujRadky(state, "copy PojVykony36 from stdin", r.vykony36);
  hx::bench::overVysledek(state, PQexec(hx::bench::pg(), razitka.constData()));
  hx::bench::overVysledek(state, PQexec(hx::bench::pg(), "commit"));
}

// Runs the real build once for each size and keeps what it left. The clean-up at the end of each
// round is needed because the selections do not look at the month: without it the June rows would
// contain those of May too.
void pripravRadky() {
  for (const int vykazu : kVykazy) {
    hx::ekonomika::SestavDokladyCest(hx::bench::spojeni(), mesic(mesicVykazu(vykazu)), {1, 99999});
    RadkyCest &r = g_radky[vykazu];
    // All columns in the table's own order, as the copy back in names no columns.
    r.doklady = hx::bench::vykopirujRadky("copy (select * from PojDoklady where typdok = '36') to stdout");
    r.doklady36 = hx::bench::vykopirujRadky("copy PojDoklady36 to stdout");
    r.vykony = hx::bench::vykopirujRadky("copy (select * from PojVykony where dokl < 100000) to stdout");
    r.vykony36 = hx::bench::vykopirujRadky("copy PojVykony36 to stdout");
    uklidCest();
  }
  // Before the first export: on tables the server has not yet measured, its sums over the lines can take longer
  // than a statement may run.
  hx::bench::analyzuj();
  for (size_t i = 0; i < std::size(kVelikosti); ++i) {
    THX_F_MAGMA02_Nastaveni p;
    p.rok = 2025;
    p.mesic = qint16(kVelikosti[i].mesic);
    hx::tisk::TPametovyDataset f;
    // Only the file's bytes are kept; the dataset filled along the way is dropped. Settings and
    // month match the measured export, so the bare side later writes the same content.
    g_export[i] = hx::ekonomika::VytvorExportMagma(hx::bench::spojeni(), p, nastaveniMagma(), f).soubor;
  }
  hx::bench::analyzuj();
}

// The argument is the month's logs.
void BM_TripDocumentsBesideCopyOfTheSameRows(benchmark::State &state) {
  const int vykazu = int(state.range(0));
  // uklidCest is the reset step between the sides: both insert the same rows for the same logs, so
  // each has to start from cleared tables.
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(
                                        5, [&] { sestav(state, vykazu); }, [&] { holeVlozeni(state, vykazu); }, uklidCest));
}
// The arguments are read during static initialisation, so kVykazy has to stay defined above this
// line in the same file.
BENCHMARK(BM_TripDocumentsBesideCopyOfTheSameRows)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(kVykazy[0])->Arg(kVykazy[1]);

// Accepts a result with rows as well as one without, since begin and commit go through here too.
// PQexec brings the whole result to the client, so the transfer counts into the bare time although
// no value is looked at. The error text belongs to the result and is used before PQclear.
void cti(benchmark::State &state, const QByteArray &s) {
  PGresult *r = PQexec(hx::bench::pg(), s.constData());
  if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK)
    state.SkipWithError(PQresultErrorMessage(r));
  PQclear(r);
}

// What the export reads, as plain statements; %1 is the month.
const char *const kCteniMagma[] = {
    "begin transaction read only",
    "select fak.rok, fak.cisFak, fak.typFak, fak.poskytIcz, fak.platceKodPoj, fak.poskytPoznamka, fak.vydFond, fak.datVys, "
    "fak.datDan, fak.datSpl, fak.celkem, fak.celkemKUhrade from Faktury as fak where fak.rok = 2025 and fak.mesic = %1 "
    "order by fak.cisFak",
    "select dav.fakRok, dav.fakCisFak, dav.body, dav.katb, dav.pma, dav.zum, dav.pau, dav.sazbod from PojDavky as dav "
    "where (dav.fakRok, dav.fakCisFak) in (select fak.rok, fak.cisFak from Faktury as fak where fak.rok = 2025 and "
    "fak.mesic = %1)",
    "with vyk as (select dav.fakRok, dav.fakCisFak, d.stred, sum(rad.body) as body, sum(rad.body * dav.sazbod) as "
    "kcBody, sum(rad.pma) as pma from PojVykony as rad join PojDoklady as d on d.rok = rad.rok and d.dokl = rad.dokl "
    "join PojDavky as dav on dav.rok = d.rok and dav.davka = d.davka where (dav.fakRok, dav.fakCisFak) in (select "
    "fak.rok, fak.cisFak from Faktury as fak where fak.rok = 2025 and fak.mesic = %1) group by 1, 2, 3), lec as "
    "(select dav.fakRok, dav.fakCisFak, d.stred, sum(rad.cena) as zum from PojLeciva as rad join PojDoklady as d on "
    "d.rok = rad.rok and d.dokl = rad.dokl join PojDavky as dav on dav.rok = d.rok and dav.davka = d.davka where "
    "(dav.fakRok, dav.fakCisFak) in (select fak.rok, fak.cisFak from Faktury as fak where fak.rok = 2025 and fak.mesic "
    "= %1) group by 1, 2, 3) select coalesce(v.fakRok, l.fakRok), coalesce(v.fakCisFak, l.fakCisFak), case when "
    "v.fakRok is null then l.stred else v.stred end, v.body, v.kcBody, v.pma, l.zum from vyk as v full join lec as l "
    "on l.fakRok = v.fakRok and l.fakCisFak = v.fakCisFak and coalesce(l.stred, '') = coalesce(v.stred, '') and "
    "(l.stred is null) = (v.stred is null) order by 1, 2, 3",
    "with vyk as (select dav.fakRok, dav.fakCisFak, d.stred, d.psymbol, sum(rad.body) as body, sum(rad.body * "
    "dav.sazbod) as kcBody, sum(rad.pma) as pma from PojVykony as rad join PojDoklady as d on d.rok = rad.rok and "
    "d.dokl = rad.dokl join PojDavky as dav on dav.rok = d.rok and dav.davka = d.davka where (dav.fakRok, "
    "dav.fakCisFak) in (select fak.rok, fak.cisFak from Faktury as fak where fak.rok = 2025 and fak.mesic = %1) group "
    "by 1, 2, 3, 4), lec as (select dav.fakRok, dav.fakCisFak, d.stred, d.psymbol, sum(rad.cena) as zum from PojLeciva "
    "as rad join PojDoklady as d on d.rok = rad.rok and d.dokl = rad.dokl join PojDavky as dav on dav.rok = d.rok and "
    "dav.davka = d.davka where (dav.fakRok, dav.fakCisFak) in (select fak.rok, fak.cisFak from Faktury as fak where "
    "fak.rok = 2025 and fak.mesic = %1) group by 1, 2, 3, 4) select coalesce(v.fakRok, l.fakRok), "
    "coalesce(v.fakCisFak, l.fakCisFak), case when v.fakRok is null then l.stred else v.stred end, case when v.fakRok "
    "is null then l.psymbol else v.psymbol end, v.body, v.kcBody, v.pma, l.zum from vyk as v full join lec as l on "
    "l.fakRok = v.fakRok and l.fakCisFak = v.fakCisFak and coalesce(l.stred, '') = coalesce(v.stred, '') and (l.stred "
    "is null) = (v.stred is null) and coalesce(l.psymbol, '') = coalesce(v.psymbol, '') and (l.psymbol is null) = "
    "(v.psymbol is null) order by 1, 2, 3, 4",
    "select kodpoj, nazev, adr1, adr2, kontakt, ulice, psc, mesto, ico, dic, tel, adresnyBox, cisloAdresy, ZumVPlneVysi from "
    "CisPojistovny where kodpoj in (select fak.platceKodPoj from Faktury as fak where fak.rok = 2025 and fak.mesic = %1)",
    "commit"};

void BM_AccountingExportBesideReadAndWrite(benchmark::State &state) {
  size_t velikost = 0;
  // Turns the invoice count back into an index, for example 20000 into 1 in the full run. The
  // search has no end check, so each registered argument must be one of the counts in kVelikosti.
  while (kVelikosti[velikost].faktur != state.range(0))
    ++velikost;
  const hx::ekonomika::TNastaveniMagma n = nastaveniMagma();
  const QString soubor = g_slozka->filePath(QStringLiteral("uct.txt"));
  THX_F_MAGMA02_Nastaveni p;
  p.rok = 2025;
  p.mesic = qint16(kVelikosti[velikost].mesic);
  QList<QByteArray> cteni;
  // Fills in the month before the measured part. Every %1 is replaced, which the two statements
  // with sums need, as they name the month once for procedures and once for medicines.
  for (const char *s : kCteniMagma)
    cteni << QByteArray(s).replace("%1", QByteArray::number(p.mesic));
  // Used by both sides on the same path, so the cost of writing cancels out. QSaveFile writes to a
  // temporary file and puts it in place of the old one only at commit.
  const auto zapis = [&soubor](const QByteArray &b) {
    QSaveFile f(soubor);
    f.open(QIODevice::WriteOnly);
    f.write(b);
    f.commit();
  };
  // No reset step here: the bare statements only read, and each write replaces the file of the one
  // before.
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(
                                        5,
                                        [&] {
                                          hx::tisk::TPametovyDataset f;
                                          const QByteArray b = hx::ekonomika::VytvorExportMagma(hx::bench::spojeni(), p, n, f).soubor;
                                          // An empty export would be measured against a full read
                                          // and write, so it counts as a failure.
                                          hx::bench::over(!b.isEmpty(), "the export wrote nothing");
                                          zapis(b);
                                        },
                                        [&] {
                                          // The order of the list matters: it opens with begin and
                                          // closes with commit, so the reads between them run in
                                          // one read-only transaction.
                                          for (const QByteArray &s : cteni)
                                            cti(state, s);
                                          zapis(g_export[velikost]);
                                        }));
}
// Taken from the table itself, so the arguments follow the shorter run's counts as well and the
// index search above finds them.
BENCHMARK(BM_AccountingExportBesideReadAndWrite)->Arg(kVelikosti[0].faktur)->Arg(kVelikosti[1].faktur)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) {
  return hx::bench::spustNadDatabazi<QCoreApplication>(
      argc, argv,
      [] {
        // The order is fixed: pripravRadky builds from the logs and invoices that priprava
        // inserts. Both run before the benchmarks, outside the measured time.
        priprava();
        pripravRadky();
      },
      [] { delete g_slozka; });
}
