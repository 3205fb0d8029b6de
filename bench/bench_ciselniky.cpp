// Loading 100 000 items (1 000 in the short run) of an insurer and of a drug-agency codebook file, first into an empty table and then
// as the next version, beside a bare COPY of the same rows into the same table.
#include "bench_databaze.h"
#include "codebooks/import/nacteni.h"
#include "core/data/HX_U_DM.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

using namespace hx::ciselniky;

// Measures NactiCiselnik on two generated files against the same rows sent by COPY. priprava has
// to run before the benchmarks: it opens the connection, writes both versions of each file, loads
// the first version once to capture its rows as COPY text, and leaves the tables empty. The
// benchmarks share that connection and reach their codebook through a pointer to g_hvl or g_slp.
// Whatever brings a table to its starting state runs with the clock paused, and overRadky checks
// the table after the last pass.
const int kPolozek = hx::bench::rozsah(100000, 1000);

// priprava fills this by position, so the order of the fields matters. radky and sloupce start
// empty there, and vypis fills them once the first version is loaded.
struct Ciselnik {
  TRodina rodina;
  QString typ;
  QString tabulka;
  qint32 verze;
  QString prvni;      ///< the file of the first version
  QString druha;      ///< the next version: every tenth item changed, one in a hundred gone, as many new
  QByteArray radky;   ///< the first version's rows as COPY text
  QString sloupce;    ///< the COPY's column list
};

// Holds the generated files for the whole run, as the loads read them again on each pass; the
// directory goes with this object at exit.
QTemporaryDir g_slozka;
// The registrations below take these addresses at static initialisation, while both are still
// empty; the contents arrive in priprava.
Ciselnik g_hvl, g_slp;

// One insurer drug line of the 80-field layout with the fields a real file fills.
QByteArray radekHVL(int i, bool zmena) {
  // Fields left unset stay empty but keep their place: joining 80 fields writes 79 separators, so
  // each index is the column's position counted from zero.
  QList<QByteArray> p(80);
  // Unique within a file: i = 5 gives 1000005.
  p[0] = QByteArray::number(1000000 + i);
  p[1] = "PARALEN " + QByteArray::number(i % 997);
  p[2] = "TBL NOB 24X500MG";
  p[3] = "POR";
  p[4] = "TBL NOB";
  p[5] = "24X500MG";
  p[6] = "500MG";
  p[7] = "BLI";
  p[8] = "ZNB";
  p[9] = "CZ";
  p[10] = "ZNB";
  p[11] = "CZ";
  p[12] = QByteArray::number(10 + i % 500) + ".25";
  p[13] = "A";
  // join adds no quoting, so the quotes are part of the value. Without them its two commas would
  // split the line into 82 fields.
  p[15] = "\"L/NEF, PSY, GER\"";
  p[17] = "A";
  p[18] = "31122030";
  p[19] = "75";
  p[35] = "12.5";
  // The only field that differs between the versions: 88.30 becomes 99.30 in a changed item.
  p[36] = QByteArray::number(zmena ? 99 : 88) + ".30";
  p[42] = "N02BE01";
  p[43] = "N02";
  p[44] = "N";
  p[45] = "3.0000";
  p[46] = "TBL";
  p[57] = "10.20";
  p[58] = "K";
  p[63] = "R";
  p[64] = "A";
  p[66] = "01012024";
  p[67] = "R";
  p[71] = "PARALEN";
  p[74] = "1";
  return p.join(',');
}

// One drug-agency line of the 122-column layout.
QByteArray radekSLP(int i, bool zmena) {
  // The separator here is a bar, so the decimal commas below need no quotes.
  QList<QByteArray> p(122);
  p[0] = QByteArray::number(2000000 + i);
  p[1] = "PARALEN " + QByteArray::number(i % 997);
  p[2] = "500MG";
  p[3] = "TBL NOB";
  p[4] = "24";
  p[5] = "POR";
  p[6] = "TBL NOB 24X500MG";
  p[7] = "BLI";
  p[8] = "ZNB";
  p[9] = "CZ";
  p[10] = "07/124/94-C";
  p[12] = "NAR";
  p[13] = "R";
  p[14] = "R";
  p[15] = QByteArray::number(40 + i % 300) + ",12";
  p[16] = "A";
  // The only field a changed item differs in: 30,50 becomes 31,50.
  p[18] = QByteArray::number(zmena ? 31 : 30) + ",50";
  p[20] = "A";
  p[22] = "L";
  p[23] = "NEF";
  p[27] = "75,00";
  p[47] = "0072";
  p[50] = "N02BE01";
  p[51] = "01011994";
  p[56] = "3";
  p[57] = "G";
  p[58] = "8";
  p[74] = "01012024";
  p[75] = "01012024";
  p[76] = "10,20";
  p[83] = "R";
  p[85] = "88,30";
  p[90] = "10";
  p[95] = "PARALEN";
  p[99] = "1,0000";
  return p.join('|');
}

// Writes one version and returns its path. Of 100 000 items the second version drops 1 000 (i = 5,
// 105, ...), changes 10 000 (i = 0, 10, ...) and adds 1 000, so both files have the same number of
// lines. No item is both dropped and changed, since a dropped i ends in 5 and a changed one in 0.
QString zapis(const QString &nazev, const std::function<QByteArray(int, bool)> &radek, bool druha) {
  QByteArray obsah;
  obsah.reserve(kPolozek * 400);
  for (int i = 0; i < kPolozek; ++i) {
    if (druha && i % 100 == 5)
      continue;
    obsah += radek(i, druha && i % 10 == 0) + "\r\n";
  }
  // New items number on from kPolozek, so their codes do not occur in the first version: 1100000
  // to 1100999 for the insurer's file.
  if (druha)
    for (int i = kPolozek; i < kPolozek + kPolozek / 100; ++i)
      obsah += radek(i, false) + "\r\n";
  const QString cesta = g_slozka.filePath(nazev);
  QFile f(cesta);
  f.open(QIODevice::WriteOnly);
  f.write(obsah);
  return cesta;
}

// The table is emptied whole, but the register only of the rows with this typ; those of other
// types stay.
void vyprazdni(const Ciselnik &c) {
  hx::data::spust(hx::bench::spojeni(), QStringLiteral("truncate %1").arg(c.tabulka));
  hx::data::spust(hx::bench::spojeni(), QStringLiteral("delete from %1 where typ = ?").arg(NazevRegistru(c.rodina)), {c.typ});
}

// A load that returns false and one that throws either of these exceptions both end as an error of
// the benchmark. It takes the state for that, so a failure in the warm-up is reported too.
void nacti(const Ciselnik &c, const QString &soubor, qint32 verze, TDateTime od, benchmark::State &state) {
  TPrubehNacteni prubeh;
  try {
    if (!NactiCiselnik(hx::bench::spojeni(), {c.rodina, c.typ, verze, od, TDateTime::openEnd(), soubor, QStringLiteral("CP1250")},
                       prubeh))
      state.SkipWithError("stopped");
  } catch (const EHX_NacteniCiselniku &e) {
    state.SkipWithError(e.zprava().toStdString().c_str());
  } catch (const EHX_Databaze &e) {
    state.SkipWithError(e.zprava().toStdString().c_str());
  }
}

// The rows the first version left, as COPY text, with every column but the insurer's identity.
void vypis(Ciselnik &c) {
  // Builds the column list in table order; system columns have an attnum below 1 and drop out. The
  // second parameter decides on id: true for SUKL keeps it, false for VZP leaves it out, so a COPY
  // back lets the server fill it.
  QSqlQuery q = hx::data::spust(hx::bench::spojeni(),
                                QStringLiteral("select string_agg(attname, ', ' order by attnum) from pg_attribute "
                                               "where attrelid = to_regclass(?) and attnum > 0 and not attisdropped "
                                               "and (attname <> 'id' or ?)"),
                                {c.tabulka, c.rodina == TRodina::SUKL});
  q.next();
  c.sloupce = q.value(0).toString();
  // Lets go of the result before the COPY takes over the same connection.
  q.finish();
  c.radky += hx::bench::vykopirujRadky(
      QStringLiteral("copy %1 (%2) to stdout").arg(c.tabulka, c.sloupce).toUtf8().constData());
}

// Calls NactiCiselnik directly, since there is no benchmark state to report to yet. The rows must
// be dumped between the load and the second emptying, or the COPY text would come out empty.
void priprava() {
  hx::bench::otevriSpojeni(QStringLiteral("bench_ciselniky"));
  g_hvl = {TRodina::VZP, QStringLiteral("HVL"), QStringLiteral("CisVZP_HVLP"), 1100,
           zapis(QStringLiteral("LEKY.01100"), radekHVL, false), zapis(QStringLiteral("LEKY.01110"), radekHVL, true), {}, {}};
  g_slp = {TRodina::SUKL, QStringLiteral("HrazeneLP"), QStringLiteral("CisSUKL_HrazeneLP"), 20240101,
           zapis(QStringLiteral("SCAU240101.txt"), radekSLP, false), zapis(QStringLiteral("SCAU240401.txt"), radekSLP, true),
           {}, {}};
  for (Ciselnik *c : {&g_hvl, &g_slp}) {
    vyprazdni(*c);
    TPrubehNacteni prubeh;
    NactiCiselnik(hx::bench::spojeni(), {c->rodina, c->typ, c->verze, TDateTime::fromDate(2024, 1, 1), TDateTime::openEnd(), c->prvni,
                              QStringLiteral("CP1250")},
                  prubeh);
    vypis(*c);
    vyprazdni(*c);
  }
}

// The table holds the version's items: a load that wrote nothing measured nothing.
void overRadky(const Ciselnik &c) {
  // A lower bound: 99 000 of 100 000 items, or 990 of 1 000, is enough, and more passes as well.
  QSqlQuery q = hx::data::spust(hx::bench::spojeni(), QStringLiteral("select count(*) from %1").arg(c.tabulka));
  q.next();
  hx::bench::over(q.value(0).toInt() >= kPolozek - kPolozek / 100, "the codebook's table holds " +
                                                                      q.value(0).toString().toStdString() + " items");
}

// The rows were parsed and converted when vypis captured them, so this times only sending and
// storing them.
void BM_Kopie(benchmark::State &state, Ciselnik *c) {
  const auto kopie = [&] {
    hx::bench::kopirujRadky(
        state, QStringLiteral("copy %1 (%2) from stdin").arg(c->tabulka, c->sloupce).toUtf8().constData(), c->radky);
  };
  hx::bench::zahrej([&] {
    vyprazdni(*c);
    kopie();
  });
  for (auto _ : state) {
    // Emptying the table is part of each pass but not of its time.
    state.PauseTiming();
    vyprazdni(*c);
    state.ResumeTiming();
    kopie();
  }
  overRadky(*c);
  state.SetItemsProcessed(state.iterations() * kPolozek);
}

void BM_PrvniVerze(benchmark::State &state, Ciselnik *c) {
  hx::bench::zahrej([&] {
    vyprazdni(*c);
    nacti(*c, c->prvni, c->verze, TDateTime::fromDate(2024, 1, 1), state);
  });
  for (auto _ : state) {
    state.PauseTiming();
    vyprazdni(*c);
    state.ResumeTiming();
    nacti(*c, c->prvni, c->verze, TDateTime::fromDate(2024, 1, 1), state);
  }
  overRadky(*c);
  state.SetItemsProcessed(state.iterations() * kPolozek);
}

void BM_DalsiVerze(benchmark::State &state, Ciselnik *c) {
  // The starting state of the next version, rebuilt for each pass. The analyze gives the planner
  // statistics of the freshly filled table instead of those from before the truncate.
  const auto prvni = [&] {
    vyprazdni(*c);
    nacti(*c, c->prvni, c->verze, TDateTime::fromDate(2024, 1, 1), state);
    hx::data::spust(hx::bench::spojeni(), QStringLiteral("analyze %1").arg(c->tabulka));
  };
  // The version is derived from the first: 1100 + 10 = 1110 for the insurer, 20240101 + 300 =
  // 20240401 for the agency, both valid from 1 April 2024.
  const auto druha = [&] {
    nacti(*c, c->druha, c->verze + (c->rodina == TRodina::VZP ? 10 : 300), TDateTime::fromDate(2024, 4, 1), state);
  };
  hx::bench::zahrej([&] {
    prvni();
    druha();
  });
  for (auto _ : state) {
    state.PauseTiming();
    prvni();
    state.ResumeTiming();
    druha();
  }
  overRadky(*c);
  state.SetItemsProcessed(state.iterations() * kPolozek);
}

// A fixed count of passes, three or one, keeps the library from adding more to fill its minimum
// time.
BENCHMARK_CAPTURE(BM_Kopie, HVL, &g_hvl)->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(3, 1));
BENCHMARK_CAPTURE(BM_PrvniVerze, HVL, &g_hvl)->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(3, 1));
BENCHMARK_CAPTURE(BM_DalsiVerze, HVL, &g_hvl)->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(3, 1));
BENCHMARK_CAPTURE(BM_Kopie, HrazeneLP, &g_slp)->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(3, 1));
BENCHMARK_CAPTURE(BM_PrvniVerze, HrazeneLP, &g_slp)->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(3, 1));
BENCHMARK_CAPTURE(BM_DalsiVerze, HrazeneLP, &g_slp)->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(3, 1));

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QCoreApplication>(argc, argv, priprava); }
