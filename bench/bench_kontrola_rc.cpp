// The birth-number check files over 20 000 fictional patients: the list of birth numbers written for the insurer
// beside a bare COPY of the same numbers, and its answer read back with every patient's histories rewritten beside
// a bare that takes the same row locks, reads the same history rows and makes the same history writes in the same
// steps of 1 000 patients; the answer of 2 000 and of 20 000 lines.
#include "bench_databaze.h"
#include "core/data/HX_U_DM.h"
#include "patients/register/kontrola_rc.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <map>

namespace {

const int kPacientu = hx::bench::rozsah(20000, 2000);
/// The answers' lines: two for each patient, the larger ten times the smaller.
const int kRadkyOdpovedi[] = {hx::bench::rozsah(2000, 200), hx::bench::rozsah(20000, 2000)};

QTemporaryDir g_slozka;

/// One answer of a size: its file, and what the rewrite leaves in each of the import's steps of 1 000 patients,
/// as the bare writes it.
struct TOdpoved {
  QString soubor; ///< two periods for each of its patients
  struct TKrok {
    QByteArray rodnaCisla;  ///< the step's birth numbers as a server array, as the patients are looked up by them
    QByteArray pacienti;    ///< the patients' ids as a server array
    QByteArray registrovani; ///< the ids of those whose registration is split
    QByteArray pojisteniCopy, registraceCopy; ///< the insurance and registration rows written, as COPY text
  };
  QList<TKrok> kroky;
};
std::map<int, TOdpoved> g_odpovedi; ///< by lines

void spust(const char *sql) { hx::data::spust(hx::bench::spojeni(), QString::fromLatin1(sql)); }

// Before each import: every patient as before the answer, marked for the check, with one open insurance row of
// 111 from 2000 and every other one with a registration from 2010 that the answer's change of insurer in 2020
// splits in two.
void obnov() {
  spust("delete from KartotekaPojisteni");
  spust("delete from KartotekaRegistrace");
  spust("insert into KartotekaPojisteni (pacId, datz, datu, cisPojist, kodPoj, druhPojisteni, pojisteni) "
        "select id, date '2000-01-01', date '9999-12-31', rodCis, '111', '1', 'P' from Kartoteka");
  spust("insert into KartotekaRegistrace (pacId, kodReg, datz, datu, cisPojist, kodPoj, kodICL, stavReg) "
        "select id, '001', date '2010-01-01', date '9999-12-31', rodCis, '111', '12345678', '2' from Kartoteka "
        "where id % 2 = 0");
  spust("update Kartoteka set kontrolaPoj = 1, kodPoj = '111'");
  spust("vacuum analyze Kartoteka, KartotekaPojisteni, KartotekaRegistrace");
}

constexpr int kPacientuNaKrok = 1000; ///< the import window's step

void pripravOdpoved(int radku) {
  TOdpoved &o = g_odpovedi[radku];
  QSqlQuery q = hx::data::spust(hx::bench::spojeni(), QStringLiteral("select id, rodCis from Kartoteka order by id"));
  QByteArray odpoved;
  QByteArrayList rodnaCisla, pacienti, registrovani;
  TOdpoved::TKrok krok;
  const auto uzavri = [&] {
    krok.rodnaCisla = '{' + rodnaCisla.join(',') + '}';
    krok.pacienti = '{' + pacienti.join(',') + '}';
    krok.registrovani = '{' + registrovani.join(',') + '}';
    o.kroky << krok;
    krok = {};
    rodnaCisla.clear();
    pacienti.clear();
    registrovani.clear();
  };
  int n = 0;
  while (q.next() && n < radku) {
    n += 2;
    const QByteArray rc = q.value(1).toString().toLatin1().leftJustified(10, ' ');
    const QByteArray id = q.value(0).toByteArray();
    rodnaCisla << rc.trimmed();
    pacienti << id;
    odpoved += rc + "1111A10101200031122019\r\n";
    odpoved += rc + "1211A10101202001013000\r\n";
    krok.pojisteniCopy += id + "\t2000-01-01\t2019-12-31\t" + rc.trimmed() + "\t111\t1\tP\n";
    krok.pojisteniCopy += id + "\t2020-01-01\t9999-12-31\t" + rc.trimmed() + "\t211\t1\t\\N\n";
    if (q.value(0).toInt() % 2 == 0) {
      registrovani << id;
      krok.registraceCopy += id + "\t001\t2010-01-01\t2019-12-31\t" + rc.trimmed() + "\t111\t12345678\t2\n";
      krok.registraceCopy += id + "\t001\t2020-01-01\t9999-12-31\t" + rc.trimmed() + "\t211\t12345678\t2\n";
    }
    if (pacienti.size() == kPacientuNaKrok)
      uzavri();
  }
  if (!pacienti.isEmpty())
    uzavri();
  o.soubor = g_slozka.filePath(QStringLiteral("odpoved%1.O01").arg(radku));
  QFile f(o.soubor);
  f.open(QIODevice::WriteOnly);
  f.write(odpoved);
}

void priprava() {
  hx::bench::otevriSpojeni(QStringLiteral("bench_kontrola_rc"));
  // Valid ten-digit birth numbers (the check digit by the remainder of eleven) over 55 years of birth dates.
  hx::data::spust(hx::bench::spojeni(),
                  QStringLiteral("insert into Kartoteka (prijmeni, jmeno, rodCis, kodPoj, archiv, kontrolaPoj) "
                                 "select 'Novák' || n, 'Jan', d || ((d::bigint % 11) % 10)::text, '111', 0, 1 from ("
                                 "  select n, to_char(date '1950-01-01' + n, 'YYMMDD') || lpad((n % 1000)::text, 3, '0') as d "
                                 "  from generate_series(1, %1) n) p")
                      .arg(kPacientu));
  obnov();
  for (int radku : kRadkyOdpovedi)
    pripravOdpoved(radku);
}

void chyba(benchmark::State &state, const QString &text) { state.SkipWithError(text.toStdString().c_str()); }

// As the import window does it: the file read line after line into the groups, then the patients rewritten in
// the window's steps of 1 000 patients.
void importuj(benchmark::State &state, const TOdpoved &o) {
  QFile f(o.soubor);
  f.open(QIODevice::ReadOnly);
  hx::registr::CteniO01 cteni;
  while (!f.atEnd()) {
    QByteArray radka = f.readLine();
    while (radka.endsWith('\n') || radka.endsWith('\r'))
      radka.chop(1);
    QString ch;
    if (!cteni.pridejRadku(radka, ch))
      return chyba(state, ch);
  }
  const QList<hx::registr::TSkupinaRC> &skupiny = cteni.odpoved().skupiny;
  try {
    for (qsizetype i = 0, hotovo = 0; i < skupiny.size(); i += hotovo)
      hx::registr::PrepisPacienty(hx::bench::spojeni(), skupiny, i, kPacientuNaKrok, hotovo);
  } catch (const EHX_Databaze &e) {
    chyba(state, e.zprava());
  }
}


void prikaz(benchmark::State &state, const char *sql, const QByteArray &pole = {}) {
  const char *hodnoty[] = {pole.constData()};
  hx::bench::overVysledek(state, PQexecParams(hx::bench::pg(), sql, pole.isNull() ? 0 : 1, nullptr, hodnoty, nullptr, nullptr, 0));
}

/// A statement whose rows are read, every cell taken as the server wrote it.
void precti(benchmark::State &state, const char *sql, const QByteArray &pole) {
  const char *hodnoty[] = {pole.constData()};
  PGresult *r = PQexecParams(hx::bench::pg(), sql, 1, nullptr, hodnoty, nullptr, nullptr, 0);
  if (PQresultStatus(r) != PGRES_TUPLES_OK)
    state.SkipWithError(PQresultErrorMessage(r));
  qint64 bajtu = 0;
  for (int i = 0, n = PQntuples(r), m = PQnfields(r); i < n; ++i)
    for (int k = 0; k < m; ++k)
      bajtu += PQgetlength(r, i, k) + (PQgetvalue(r, i, k)[0] != 0);
  benchmark::DoNotOptimize(bajtu);
  PQclear(r);
}

// The work the import must do on the server, in its steps of 1 000 patients, each in a transaction: the file read,
// the step's patients looked up by their birth numbers and locked, their insurance and registration histories
// read, the old insurance rows and split registrations deleted, the new ones copied in, the patients' insurer set
// and check flag cleared.
void zapisHistorie(benchmark::State &state, const TOdpoved &o) {
  QFile f(o.soubor);
  f.open(QIODevice::ReadOnly);
  benchmark::DoNotOptimize(f.readAll());
  for (const TOdpoved::TKrok &k : o.kroky) {
    prikaz(state, "begin");
    precti(state, "select id, rodCis from Kartoteka where rodCis = any($1::text[]) order by id for update nowait",
           k.rodnaCisla);
    precti(state, "select * from KartotekaPojisteni where pacId = any($1::int[]) order by pacId, datz, id", k.pacienti);
    precti(state, "select * from KartotekaRegistrace where pacId = any($1::int[]) order by pacId, kodReg, datz, id",
           k.pacienti);
    prikaz(state, "delete from KartotekaPojisteni where pacId = any($1::int[])", k.pacienti);
    hx::bench::kopirujRadky(
        state, "copy KartotekaPojisteni (pacId, datz, datu, cisPojist, kodPoj, druhPojisteni, pojisteni) from stdin",
        k.pojisteniCopy);
    prikaz(state, "delete from KartotekaRegistrace where pacId = any($1::int[])", k.registrovani);
    hx::bench::kopirujRadky(
        state, "copy KartotekaRegistrace (pacId, kodReg, datz, datu, cisPojist, kodPoj, kodICL, stavReg) from stdin",
        k.registraceCopy);
    prikaz(state, "update Kartoteka set kodPoj = '211', kontrolaPoj = 0 where id = any($1::int[])", k.pacienti);
    prikaz(state, "commit");
  }
}

// As the export window does it: the marked birth numbers selected and written a line each.
void exportuj(benchmark::State &state) {
  const QStringList rc = hx::registr::NactiRodnaCislaProKontrolu(hx::bench::spojeni());
  QFile f(g_slozka.filePath(QStringLiteral("PRAK.I01")));
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  for (const QString &c : rc)
    if (!hx::registr::ZapisRadkuI01(f, c))
      return chyba(state, QStringLiteral("write"));
  if (rc.size() != kPacientu)
    chyba(state, QStringLiteral("%1 birth numbers").arg(rc.size()));
}

// The same numbers in the same order straight out of the server into a file.
void kopirujRodnaCisla(benchmark::State &state) {
  QFile f(g_slozka.filePath(QStringLiteral("copy.I01")));
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  PGresult *r = PQexec(hx::bench::pg(), "copy (select rodCis from Kartoteka where coalesce(rodCis, '') <> '' and kontrolaPoj = 1 "
                             "order by rodCis) to stdout");
  PQclear(r);
  char *radek = nullptr;
  int n = 0;
  while ((n = PQgetCopyData(hx::bench::pg(), &radek, 0)) > 0) {
    f.write(radek, n);
    PQfreemem(radek);
  }
  while ((r = PQgetResult(hx::bench::pg()))) {
    if (PQresultStatus(r) != PGRES_COMMAND_OK)
      state.SkipWithError(PQresultErrorMessage(r));
    PQclear(r);
  }
}

// Each round starts from the stored state before the answer, restored untimed after each of the two; the answer
// of 2 000 lines beside the one of 20 000 shows the time growing with the lines alone.
void BM_ImportAnswerBesideHistoryWrites(benchmark::State &state) {
  const int radku = int(state.range(0));
  const TOdpoved &o = g_odpovedi.at(radku);
  // Either side moved each patient of the answer to the new insurer.
  const auto overPrepsani = [radku] {
    QSqlQuery q = hx::data::spust(hx::bench::spojeni(), QStringLiteral("select count(*) from Kartoteka where kodPoj = '211'"));
    q.next();
    hx::bench::over(q.value(0).toInt() == radku / 2, "patients rewritten: " + q.value(0).toString().toStdString() +
                                                         " of " + std::to_string(radku / 2));
  };
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(
                                        5, [&] { importuj(state, o); }, [&] { zapisHistorie(state, o); },
                                        [&] {
                                          overPrepsani();
                                          obnov();
                                        }));
}
BENCHMARK(BM_ImportAnswerBesideHistoryWrites)->Arg(kRadkyOdpovedi[0])->Arg(kRadkyOdpovedi[1])->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ExportList20000PatientsBesideCopy(benchmark::State &state) {
  for (auto _ : state)
    hx::bench::zapisStridani(state,
                             hx::bench::stridej(9, [&state] { exportuj(state); }, [&state] { kopirujRodnaCisla(state); }));
}
BENCHMARK(BM_ExportList20000PatientsBesideCopy)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QCoreApplication>(argc, argv, priprava); }
