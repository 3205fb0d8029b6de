// Archiving and restoring a practice database of 50 000 patients (500 in the short run) with their records, beside
// plain pg_dump and pg_restore.
#include "bench_main.h"
#include "core/session/obnova.h"
#include "core/session/tests/praxe_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

const int kPacientu = hx::bench::rozsah(50000, 500);

// One practice database and one archive of it for the whole run.
struct Praxe {
  std::unique_ptr<hx::testing::PraxeDB> db;
  QTemporaryDir slozka;
  QString archiv;
  QString vypis;
};

Praxe &praxe() {
  static Praxe p;
  if (!p.db) {
    p.db = std::make_unique<hx::testing::PraxeDB>(QStringLiteral("bench"));
    p.db->naplnPacienty(kPacientu);
    p.db->sql(QStringLiteral("vacuum analyze"));
    QDir(p.slozka.path()).mkpath(QStringLiteral("cil"));
  }
  return p;
}

QString pg(const char *program) { return hx::session::NajdiProgramPostgreSQL(QString::fromLatin1(program), 15); }

bool spust(const QString &program, const QStringList &argumenty) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("PGHOST"), hx::testing::pgHost());
  p.setProcessEnvironment(env);
  p.setStandardOutputFile(QProcess::nullDevice());
  p.start(program, argumenty);
  return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void BM_Archivace(benchmark::State &state) {
  Praxe &p = praxe();
  const auto archivuj = [&] {
    hx::session::Archivace a;
    a.pracovniZaklad = p.slozka.path();
    TRec_Archivace zadani;
    zadani.cilArchivu = p.slozka.filePath(QStringLiteral("cil"));
    if (!a.ProvedArchivaci(p.db->db(), zadani))
      state.SkipWithError("archive failed");
    p.archiv = a.archiv;
  };
  hx::bench::zahrej(archivuj);
  for (auto _ : state)
    archivuj();
  hx::bench::over(QFileInfo(p.archiv).size() > 0, "no archive was written");
  state.counters["MB"] = double(QFileInfo(p.archiv).size()) / 1e6;
}
BENCHMARK(BM_Archivace)->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(3, 1));

void BM_PgDump(benchmark::State &state) {
  Praxe &p = praxe();
  p.vypis = p.slozka.filePath(QStringLiteral("plain.dump"));
  const auto vypis = [&] {
    if (!spust(pg("pg_dump"), {QStringLiteral("--format=custom"), QStringLiteral("--file=") + p.vypis, p.db->nazev()}))
      state.SkipWithError("pg_dump failed");
  };
  hx::bench::zahrej(vypis);
  for (auto _ : state)
    vypis();
  state.counters["MB"] = double(QFileInfo(p.vypis).size()) / 1e6;
}
BENCHMARK(BM_PgDump)->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(3, 1));

// One restore of the archive over the practice database; `kroky` collects the time of each step.
bool obnov(Praxe &p, std::map<std::string, std::vector<double>> *kroky = nullptr) {
  hx::session::Obnova o;
  o.pracovniZaklad = p.slozka.path();
  o.cekaniSekund = 0;
  QElapsedTimer t;
  t.start();
  if (kroky)
    o.poKroku = [&](const QString &krok) { (*kroky)[krok.toStdString()].push_back(double(t.restart())); };
  QElapsedTimer celkem;
  celkem.start();
  if (qEnvironmentVariableIsSet("HX_BENCH_LOG")) {
    o.prubeh.log = [&](const QString &r) { fprintf(stderr, "%6lld %s\n", celkem.elapsed(), qPrintable(r.left(100))); };
    o.prubeh.chyba = [](const QString &, const QString &text) { fprintf(stderr, "%s\n", qPrintable(text)); };
  }
  TRec_Obnova zadani;
  zadani.zdrojObnovy = p.archiv;
  return o.ProvedObnovu(hx::testing::masterSpojeni(QStringLiteral("hx_bench_master")), p.db->nazev(), zadani);
}

bool pgRestore(const Praxe &p, const QString &cil, int uloh) {
  return spust(pg("pg_restore"), {QStringLiteral("--no-owner"), QStringLiteral("--jobs=%1").arg(uloh),
                                  QStringLiteral("--dbname=") + cil, p.vypis});
}

// The bare restore that leaves what the restore leaves: the rows and the statistics the first screens plan by.
bool pgRestoreSAnalyzou(const Praxe &p, const QString &cil, int uloh) {
  return pgRestore(p, cil, uloh) &&
         spust(pg("vacuumdb"), {QStringLiteral("--analyze-only"), QStringLiteral("--jobs=%1").arg(uloh),
                                QStringLiteral("--dbname=") + cil});
}

void noveCilove(const QString &cil) {
  hx::testing::adminExec(QStringLiteral("drop database if exists %1").arg(cil));
  hx::testing::adminExec(QStringLiteral("create database %1 template template0").arg(cil));
}

// The whole restore: exclusive-use check, unpacking, the check of the archive's contents, the new
// database, pg_restore under the owner role with the machine's jobs (the patient table's run beside the
// rest), the check and parallel analysis of the restored database, the swap, the users' roles and the
// analysis of what the last run made.
void BM_Obnova(benchmark::State &state) {
  Praxe &p = praxe();
  if (p.archiv.isEmpty()) {
    state.SkipWithError("no archive");
    return;
  }
  p.db->zavri();
  // Each step's share (ms, the median over the iterations) as the benchmark's counters.
  std::map<std::string, std::vector<double>> kroky;
  hx::bench::zahrej([&] {
    if (!obnov(p))
      state.SkipWithError("restore failed");
  });
  for (auto _ : state) {
    if (!obnov(p, &kroky))
      state.SkipWithError("restore failed");
  }
  for (auto &[krok, casy] : kroky) {
    std::sort(casy.begin(), casy.end());
    state.counters[krok] = casy[casy.size() / 2];
  }
}
BENCHMARK(BM_Obnova)->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(5, 1));

// pg_restore of the same dump into an empty database, with one job and with as many as the restore uses.
void BM_PgRestore(benchmark::State &state) {
  Praxe &p = praxe();
  const QString cil = p.db->nazev() + QStringLiteral("_plain");
  const auto obnovHole = [&] {
    if (!pgRestore(p, cil, int(state.range(0))))
      state.SkipWithError("pg_restore failed");
  };
  hx::bench::zahrej([&] {
    noveCilove(cil);
    obnovHole();
  });
  for (auto _ : state) {
    state.PauseTiming();
    noveCilove(cil);
    state.ResumeTiming();
    obnovHole();
  }
  hx::testing::adminExec(QStringLiteral("drop database if exists %1").arg(cil));
}
BENCHMARK(BM_PgRestore)->Arg(1)->Arg(hx::session::PocetUlohObnovy())->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(3, 1));

// The restore beside pg_restore and vacuumdb --analyze-only with as many jobs, in alternating rounds; the bare
// target database is made anew between the rounds, outside the time.
void BM_ObnovaRatio(benchmark::State &state) {
  Praxe &p = praxe();
  if (p.archiv.isEmpty() || p.vypis.isEmpty()) {
    state.SkipWithError("no archive or dump");
    return;
  }
  p.db->zavri();
  const QString cil = p.db->nazev() + QStringLiteral("_plain");
  noveCilove(cil);
  bool ok = true;
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(
                                        7, [&] { ok = obnov(p) && ok; },
                                        [&] { ok = pgRestoreSAnalyzou(p, cil, hx::session::PocetUlohObnovy()) && ok; },
                                        [&] { noveCilove(cil); }));
  hx::testing::adminExec(QStringLiteral("drop database if exists %1").arg(cil));
  if (!ok)
    state.SkipWithError("a restore failed");
}
BENCHMARK(BM_ObnovaRatio)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) {
  return hx::bench::spustBenchmarky<QCoreApplication>(argc, argv, {}, [] { praxe().db.reset(); });
}
