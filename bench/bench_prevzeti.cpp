// The take-overs over files of other programs, each whole run (the files read, converted and cut, every row
// written in one transaction) beside a bare read of the same files and a COPY of the same rows in one transaction:
// the DOS edition's export of 2 000 and of 20 000 patients with as many documents (each of a header, eight
// procedure lines and a drug line, across the twelve months of 2013: 200 000 document lines for the larger), and
// a Dent register (a dBase table) of 10 000 and of 100 000 patients with their cards, registrations and insurance.
#include "bench_databaze.h"
#include "core/data/HX_U_DM.h"
#include "takeover/beh_dos.h"
#include "takeover/prevod_dbf.h"
#include "takeover/tabulka_dbf.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <initializer_list>
#include <map>
#include <vector>

namespace {

/// One DOS export: its folder and the rows the run writes, as COPY text, by table and its columns.
struct ExportDos {
  QTemporaryDir slozka;
  QList<std::pair<QByteArray, QByteArray>> kopie;
};
/// The exports by their patients, each with as many documents.
std::map<int, ExportDos> g_dos;

const char *const kTabulky[] = {"Kartoteka", "KartotekaPojisteni", "KartotekaEvidence", "PojDoklady", "PojVykony",
                                "PojLeciva", "PojDiagnozy", "PojNahrady"};

QByteArray pole(QByteArray t, int sirka) { return t.leftJustified(sirka, ' ', true); }
QByteArray cislo(qint64 n, int sirka) { return QByteArray::number(n).rightJustified(sirka, '0'); }

void zapis(const QTemporaryDir &slozka, const char *nazev, const QByteArray &obsah) {
  QFile f(slozka.filePath(QString::fromLatin1(nazev)));
  f.open(QIODevice::WriteOnly);
  f.write(obsah);
}

/// A valid ten-digit birth number of the patient `n`.
QByteArray rodneCislo(int n) {
  const QByteArray d = QDate(1950, 1, 1).addDays(n).toString(QStringLiteral("yyMMdd")).toLatin1() + cislo(n % 1000, 3);
  return d + QByteArray::number((d.toLongLong() % 11) % 10);
}

void slozka(const QTemporaryDir &slozka, int pacientu) {
  const int dokladu = pacientu;
  QByteArray pacienti;
  for (int n = 0; n < pacientu; ++n)
    pacienti += "000001" + rodneCislo(n) + QByteArray(30, ' ') + "111" + ' ' + pole("Nov\xe1\xe8\x65k" + QByteArray::number(n) + " Jan", 30) +
                QDate(1950, 1, 1).addDays(n).toString(QStringLiteral("yyyyMMdd")).toLatin1() + rodneCislo(n) +
                pole("Dlouh\xe1 " + QByteArray::number(n), 30) + "11000" + pole("Praha", 30) + pole("777123456", 10) + "\r\n";
  zapis(slozka, "medpac13.txt", pacienti);
  QByteArray seznam;
  QByteArray mesice[12];
  for (int d = 1; d <= dokladu; ++d) {
    const int mesic = (d - 1) % 12 + 1;
    seznam += QByteArray(6, ' ') + cislo(d, 7) + cislo(0, 7) + QByteArray(28, ' ') + cislo(mesic, 2) + "13" + QByteArray(54, ' ') +
              cislo(d % 900 + 1, 6) + "\r\n";
    const QByteArray datum = "2013" + cislo(mesic, 2);
    QByteArray &m = mesice[mesic - 1];
    m += cislo(d, 7) + '1' + QByteArray(10, ' ') + "12345678" + "111" + "S00001" + "001" + rodneCislo(d % pacientu) + "J06  " +
         "I10  E11  " + QByteArray(10, ' ') + ' ' + "AB" + QByteArray(14, ' ') + "\r\n";
    for (int v = 0; v < 8; ++v)
      m += cislo(d, 7) + '2' + QByteArray(18, ' ') + datum + cislo(v + 1, 2) + "0102" + QByteArray::number(v) + "1" + "000" + "J06  " +
           cislo(100 + v, 7) + "     12.50" + "\r\n";
    m += cislo(d, 7) + '3' + cislo(d, 7) + QByteArray(11, ' ') + datum + "05" + "H" + "0012345" + " " + "        2.5" + "    100.00" +
         "\r\n";
  }
  zapis(slozka, "pjddok13.txt", seznam);
  // The month and the year apart: "%113" would be read as the place marker 11.
  for (int m = 0; m < 12; ++m)
    zapis(slozka, (QStringLiteral("pidv%1").arg(m + 1, 2, 10, QLatin1Char('0')) + QStringLiteral("13.txt")).toLatin1().constData(), mesice[m]);
}

hx::prevzeti::NastaveniPrevoduDos nastaveni(int pacientu) {
  hx::prevzeti::NastaveniPrevoduDos n;
  n.adresar = g_dos[pacientu].slozka.path();
  n.pracoviste = QStringLiteral("PRAK");
  n.nalezy = n.vzory = false;
  n.dnes = QDate(2026, 12, 17);
  return n;
}

void smaz() {
  for (int i = int(std::size(kTabulky)) - 1; i >= 0; --i)
    hx::data::spust(hx::bench::spojeni(), QStringLiteral("delete from %1 where prevod = 'HXDOS'").arg(QLatin1String(kTabulky[i])));
  hx::data::spust(hx::bench::spojeni(), QStringLiteral("vacuum analyze"));
}

void prevod(benchmark::State &state, int pacientu) {
  hx::prevzeti::ProtokolPrevodu protokol;
  const hx::prevzeti::VysledekPrevodu v = hx::prevzeti::ProvedPrevodDos(hx::bench::spojeni(), nastaveni(pacientu), protokol);
  if (!v.ok)
    state.SkipWithError(v.chyba.toStdString().c_str());
}

/// The bare side reads the export files whole and copies the rows in.
void kopie(benchmark::State &state, int pacientu) {
  const ExportDos &e = g_dos[pacientu];
  qsizetype radku = 0;
  for (const QString &soubor : QDir(e.slozka.path()).entryList({QStringLiteral("medpac*.txt"), QStringLiteral("pjddok*.txt"), QStringLiteral("pidv*.txt")}, QDir::Files)) {
    QFile f(e.slozka.filePath(soubor));
    f.open(QIODevice::ReadOnly);
    radku += f.readAll().count('\n');
  }
  benchmark::DoNotOptimize(radku);
  hx::bench::overVysledek(state, PQexec(hx::bench::pg(), "begin"));
  for (const auto &[prikaz, radky] : e.kopie)
    hx::bench::kopirujRadky(state, prikaz.constData(), radky);
  hx::bench::overVysledek(state, PQexec(hx::bench::pg(), "commit"));
}

/// The rows the first run wrote to the tables, every column as it was written, as COPY statements and their text.
template <std::size_t N>
QList<std::pair<QByteArray, QByteArray>> kopieTabulek(const char *const (&tabulky)[N], const char *znacka) {
  QList<std::pair<QByteArray, QByteArray>> kopie;
  for (const char *t : tabulky) {
    QStringList sloupce;
    for (QSqlQuery q = hx::data::spust(hx::bench::spojeni(),
                                       QStringLiteral("select column_name from information_schema.columns where table_name = lower(?) "
                                                      "and is_generated = 'NEVER' order by ordinal_position"),
                                       {QString::fromLatin1(t)});
         q.next();)
      sloupce << q.value(0).toString();
    const QByteArray seznam = sloupce.join(QStringLiteral(", ")).toLatin1();
    const QByteArray radky =
        hx::bench::vykopirujRadky(("copy (select " + seznam + " from " + t + " where prevod = '" + znacka + "') to stdout").constData());
    kopie.append({"copy " + QByteArray(t) + " (" + seznam + ") from stdin", radky});
  }
  return kopie;
}

// The Dent register: a dBase table written here field by field, as the program that made it lays it out.

const char *const kTabulkyDbf[] = {"Kartoteka", "KartotekaEvidence", "KartotekaRegistrace", "KartotekaPojisteni"};

struct PoleDbf {
  const char *nazev;
  char typ;
  int sirka;
};
const PoleDbf kPoleDent[] = {{"RODNECISLO", 'C', 10}, {"CISLOPOJIS", 'C', 3}, {"PRIJMENI", 'C', 30}, {"JMENO", 'C', 24},
                             {"TITUL", 'C', 10},      {"ULICE", 'C', 30},     {"OBEC", 'C', 30},     {"PSC", 'C', 5},
                             {"ZAHAJREG", 'D', 8},    {"KONECREG", 'D', 8}};

struct RegistrDent {
  QTemporaryDir slozka;
  /// The rows of the take-over's first run, each led by its patient's id, as COPY statements and their text.
  QList<std::pair<QByteArray, QByteArray>> kopie;
  qint64 prvniId = 0; ///< the first run's first patient id; its ids follow without a gap
};
std::map<int, RegistrDent> g_dent;

QByteArray le(quint32 n, int bajtu) {
  QByteArray b;
  for (int i = 0; i < bajtu; ++i)
    b += char((n >> (8 * i)) & 0xff);
  return b;
}

void tabulkaDent(const QString &cesta, int pacientu) {
  int delka = 1;
  for (const PoleDbf &p : kPoleDent)
    delka += p.sirka;
  const int hlavicka = 32 + 32 * int(std::size(kPoleDent)) + 1;
  QByteArray t = QByteArray(1, '\x03') + "\x7e\x0c\x11" + le(pacientu, 4) + le(hlavicka, 2) + le(delka, 2) + QByteArray(20, '\0');
  for (const PoleDbf &p : kPoleDent)
    t += QByteArray(p.nazev).leftJustified(11, '\0') + p.typ + QByteArray(4, '\0') + char(p.sirka) + '\0' + QByteArray(14, '\0');
  t += '\x0d';
  for (int n = 0; n < pacientu; ++n) {
    // Birth numbers of people born over eighty years, each day at most four times.
    const QDate narozen = QDate(1930, 1, 1).addDays(n % 29000);
    const QByteArray rc = narozen.toString(QStringLiteral("yyMMdd")).toLatin1() + cislo(n / 29000, 4);
    const bool registrovan = n % 2 == 0;
    t += ' ' + pole(rc, 10) + pole(n % 5 ? "111" : "205", 3) + pole("Nov\xe1\xe8\x65k" + QByteArray::number(n), 30) + pole("Jan", 24) +
         pole(n % 7 ? "" : "MUDr.", 10) + pole("Dlouh\xe1 " + QByteArray::number(n % 300), 30) + pole("Praha", 30) + pole("11000", 5) +
         pole(registrovan ? "20100104" : "", 8) + pole(registrovan && n % 10 == 0 ? "20151231" : "", 8);
  }
  t += '\x1a';
  QFile f(QDir(cesta).filePath(QStringLiteral("REGISTR.DBF")));
  f.open(QIODevice::WriteOnly);
  f.write(t);
}

hx::prevzeti::NastaveniPrevoduDbf nastaveniDent(int pacientu) {
  hx::prevzeti::NastaveniPrevoduDbf n;
  n.zdroj = hx::prevzeti::ZdrojDbf::Dent;
  n.adresar = g_dent[pacientu].slozka.path();
  n.pracoviste = QStringLiteral("PRAK");
  n.lekar = QStringLiteral("12345678");
  n.registrator = QStringLiteral("014");
  return n;
}

/// Either side's rows all lead to the patients written with them.
void overPacientyDbf() {
  for (const char *t : {"KartotekaEvidence", "KartotekaRegistrace", "KartotekaPojisteni"}) {
    QSqlQuery q = hx::data::spust(hx::bench::spojeni(),
                                  QStringLiteral("select count(*) from %1 r where r.prevod = 'DENT' and not exists (select 1 "
                                                 "from Kartoteka k where k.id = r.pacId and k.prevod = 'DENT')")
                                      .arg(QLatin1String(t)));
    hx::bench::over(q.next() && q.value(0).toInt() == 0, std::string("rows of ") + t + " without their patient");
  }
}

void smazDbf() {
  for (int i = int(std::size(kTabulkyDbf)) - 1; i >= 0; --i)
    hx::data::spust(hx::bench::spojeni(), QStringLiteral("delete from %1 where prevod = 'DENT'").arg(QLatin1String(kTabulkyDbf[i])));
  hx::data::spust(hx::bench::spojeni(), QStringLiteral("vacuum analyze"));
}

void prevodDent(benchmark::State &state, int pacientu) {
  hx::prevzeti::ProtokolPrevodu protokol;
  const hx::prevzeti::VysledekPrevodu v = hx::prevzeti::ProvedPrevodDbf(hx::bench::spojeni(), nastaveniDent(pacientu), protokol);
  if (!v.ok)
    state.SkipWithError(v.chyba.toStdString().c_str());
}

/// The cells of the first column of `sql` on the bare side's connection, as the server wrote them.
std::vector<QByteArray> prvniSloupec(benchmark::State &state, const char *sql, std::initializer_list<const char *> hodnoty = {}) {
  const std::vector<const char *> h(hodnoty);
  PGresult *r = PQexecParams(hx::bench::pg(), sql, int(h.size()), nullptr, h.data(), nullptr, nullptr, 0);
  std::vector<QByteArray> v;
  if (PQresultStatus(r) != PGRES_TUPLES_OK) {
    hx::bench::overVysledek(state, r);
    return v;
  }
  v.reserve(PQntuples(r));
  for (int i = 0; i < PQntuples(r); ++i)
    v.emplace_back(PQgetvalue(r, i, 0), PQgetlength(r, i, 0));
  PQclear(r);
  return v;
}

/// The bare side does the take-over's work with no more than it needs: it reads the insurers and the register's
/// birth numbers and keys for duplicates, reads every field of every row through the same dBase reader and looks
/// each birth number up, draws the new patients' ids in one statement and puts them into the rows, and copies
/// each table's rows in under a savepoint of its own, all in one transaction.
void kopieDent(benchmark::State &state, int pacientu) {
  const RegistrDent &r = g_dent[pacientu];
  hx::bench::overVysledek(state, PQexec(hx::bench::pg(), "begin"));
  QSet<QByteArray> pojistovny, rodnaCisla, klice;
  for (QByteArray &k : prvniSloupec(state, "select kodpoj from CisPojistovny"))
    pojistovny.insert(k.trimmed());
  for (QByteArray &rc : prvniSloupec(state, "select rodCis from Kartoteka where rodCis is not null"))
    rodnaCisla.insert(std::move(rc));
  for (QByteArray &k : prvniSloupec(state, "select prevodKlic from Kartoteka where prevod = $1 and prevodKlic is not null", {"DENT"}))
    klice.insert(std::move(k));
  hx::prevzeti::TabulkaDbf t(QDir(r.slozka.path()).filePath(QStringLiteral("REGISTR.DBF")));
  qsizetype bajtu = 0, novych = 0;
  for (int i = 0; i < t.pocet(); ++i) {
    if (t.smazany(i))
      continue;
    for (const PoleDbf &p : kPoleDent)
      bajtu += t.text(i, p.nazev).size();
    benchmark::DoNotOptimize(pojistovny.contains(t.text(i, "CISLOPOJIS").trimmed()));
    const QByteArray rc = t.text(i, "RODNECISLO").trimmed();
    if (rodnaCisla.contains(rc))
      continue;
    rodnaCisla.insert(rc);
    ++novych;
  }
  benchmark::DoNotOptimize(bajtu);
  hx::bench::over(novych == pacientu, "the bare side found known patients in the register");
  const QByteArray pocet = QByteArray::number(novych);
  const std::vector<QByteArray> id =
      prvniSloupec(state,
                   "with r as materialized (select cast(pg_get_serial_sequence('kartoteka', 'id') as regclass) as rada) "
                   "select nextval(r.rada) from r cross join generate_series(1, $1::integer)",
                   {pocet.constData()});
  hx::bench::over(qsizetype(id.size()) == novych, "the bare side drew too few ids");
  for (const auto &[prikaz, radky] : r.kopie) {
    // Each row's leading id, the first run's, is exchanged for the one drawn in its place.
    QByteArray text;
    text.reserve(radky.size() + radky.size() / 8);
    for (qsizetype od = 0; od < radky.size();) {
      const qsizetype tab = radky.indexOf('\t', od), konec = radky.indexOf('\n', tab);
      const qint64 stare = std::strtoll(radky.constData() + od, nullptr, 10);
      text += id[std::size_t(stare - r.prvniId)];
      text.append(radky.constData() + tab, konec + 1 - tab);
      od = konec + 1;
    }
    hx::bench::overVysledek(state, PQexec(hx::bench::pg(), "savepoint kopie"));
    hx::bench::kopirujRadky(state, prikaz.constData(), text);
    hx::bench::overVysledek(state, PQexec(hx::bench::pg(), "release savepoint kopie"));
  }
  hx::bench::overVysledek(state, PQexec(hx::bench::pg(), "commit"));
}

/// The register of `pacientu` patients and the rows its take-over writes, made before its benchmark first runs.
void pripravDent(int pacientu) {
  if (g_dent.count(pacientu))
    return;
  hx::data::spust(hx::bench::spojeni(), QStringLiteral("insert into CisPojistovny (kodpoj, nazev) values ('111', 'VZP'), ('205', 'ČPZP') "
                                                       "on conflict do nothing"));
  RegistrDent &r = g_dent[pacientu];
  tabulkaDent(r.slozka.path(), pacientu);
  hx::prevzeti::ProtokolPrevodu protokol;
  const hx::prevzeti::VysledekPrevodu v = hx::prevzeti::ProvedPrevodDbf(hx::bench::spojeni(), nastaveniDent(pacientu), protokol);
  if (!v.ok)
    qFatal("%s", qPrintable(v.chyba));
  QSqlQuery q = hx::data::spust(hx::bench::spojeni(),
                                QStringLiteral("select count(*), min(id), max(id) from Kartoteka where prevod = 'DENT'"));
  if (!q.next() || q.value(0).toInt() != pacientu || q.value(2).toLongLong() - q.value(1).toLongLong() + 1 != pacientu)
    qFatal("the take-over wrote %d patients of %d, or not under ids in a row", q.value(0).toInt(), pacientu);
  r.prvniId = q.value(1).toLongLong();
  // The columns the take-over writes, the patient's id first; the rows' own ids are the server's.
  const std::pair<const char *, const char *> tabulky[] = {
      {"Kartoteka", "id, rodCis, kodPoj, prijmeni, jmeno, titul, datNar, tUlice, tObec, tPSC, pohlavi, kontrolaPoj, prevod, prevodKlic"},
      {"KartotekaEvidence", "pacId, pracoviste, zalKar, pece, prevod"},
      {"KartotekaRegistrace", "pacId, datz, datu, kodReg, kodICL, cisPojist, kodPoj, stavReg, prevod"},
      {"KartotekaPojisteni", "pacId, datz, datu, cisPojist, kodPoj, prevod"}};
  for (const auto &[tabulka, sloupce] : tabulky) {
    const QByteArray seznam(sloupce);
    const QByteArray radky = hx::bench::vykopirujRadky(
        ("copy (select " + seznam + " from " + tabulka + " where prevod = 'DENT' order by 1) to stdout").constData());
    r.kopie.append({"copy " + QByteArray(tabulka) + " (" + seznam + ") from stdin", radky});
  }
  smazDbf();
}

/// The export of `pacientu` patients and the rows its take-over writes, made before its benchmark first runs.
void pripravDos(int pacientu) {
  if (g_dos.count(pacientu))
    return;
  ExportDos &e = g_dos[pacientu];
  slozka(e.slozka, pacientu);
  // One run gives the rows the bare side copies: every column the take-over wrote, as it wrote them.
  hx::prevzeti::ProtokolPrevodu protokol;
  const hx::prevzeti::VysledekPrevodu v = hx::prevzeti::ProvedPrevodDos(hx::bench::spojeni(), nastaveni(pacientu), protokol);
  if (!v.ok)
    qFatal("%s", qPrintable(v.chyba));
  // A run that wrote fewer documents than the files hold would be measured on less work than it is named for.
  QSqlQuery dokladu = hx::data::spust(hx::bench::spojeni(), QStringLiteral("select count(*) from PojDoklady where prevod = 'HXDOS'"));
  if (!dokladu.next() || dokladu.value(0).toInt() != pacientu)
    qFatal("the take-over wrote %d documents of %d", dokladu.value(0).toInt(), pacientu);
  e.kopie = kopieTabulek(kTabulky, "HXDOS");
  smaz();
}

void priprava() {
  hx::bench::otevriSpojeni(QStringLiteral("bench_prevzeti"));
  hx::data::spust(hx::bench::spojeni(), QStringLiteral("insert into CisPracoviste (kod, naz) values ('PRAK', 'Praktik') on conflict do nothing"));
}

// The argument is the patients of the export, each with a document.
void BM_DosTakeOverBesideCopy(benchmark::State &state) {
  const int pacientu = int(state.range(0));
  pripravDos(pacientu);
  for (auto _ : state)
    hx::bench::zapisStridani(state,
                             hx::bench::stridej(5, [&] { prevod(state, pacientu); }, [&] { kopie(state, pacientu); }, smaz));
}
BENCHMARK(BM_DosTakeOverBesideCopy)->Apply([](benchmark::internal::Benchmark *b) {
  hx::bench::velikosti(b, {2000, 20000}, 200);
})->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DentTakeOverBesideCopy(benchmark::State &state) {
  const int pacientu = int(state.range(0));
  pripravDent(pacientu);
  for (auto _ : state)
    hx::bench::zapisStridani(
        state, hx::bench::stridej(5, [&] { prevodDent(state, pacientu); }, [&] { kopieDent(state, pacientu); }, [] {
          overPacientyDbf();
          smazDbf();
        }));
}
BENCHMARK(BM_DentTakeOverBesideCopy)->Apply([](benchmark::internal::Benchmark *b) {
  hx::bench::velikosti(b, {10000, 100000}, 500);
})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QCoreApplication>(argc, argv, priprava); }
