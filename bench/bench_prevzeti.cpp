// The take-over from the DOS edition over an export of 20 000 patients and 200 000 document lines (20 000
// documents of a header, eight procedure lines and a drug line, across the twelve months of 2013): the whole run
// (the files read, converted and cut, the documents gathered, every row written in one transaction) beside a bare
// COPY of the same rows in one transaction.
#include "bench_databaze.h"
#include "core/data/HX_U_DM.h"
#include "takeover/beh_dos.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

namespace {

constexpr int kPacientu = 20000;
constexpr int kDokladu = 20000;

QTemporaryDir g_slozka;
/// The rows the run writes, as COPY text, by table and its columns.
QList<std::pair<QByteArray, QByteArray>> g_kopie;

const char *const kTabulky[] = {"Kartoteka", "KartotekaPojisteni", "KartotekaEvidence", "PojDoklady", "PojVykony",
                                "PojLeciva", "PojDiagnozy", "PojNahrady"};

QByteArray pole(QByteArray t, int sirka) { return t.leftJustified(sirka, ' ', true); }
QByteArray cislo(qint64 n, int sirka) { return QByteArray::number(n).rightJustified(sirka, '0'); }

void zapis(const char *nazev, const QByteArray &obsah) {
  QFile f(g_slozka.filePath(QString::fromLatin1(nazev)));
  f.open(QIODevice::WriteOnly);
  f.write(obsah);
}

/// A valid ten-digit birth number of the patient `n`.
QByteArray rodneCislo(int n) {
  const QByteArray d = QDate(1950, 1, 1).addDays(n).toString(QStringLiteral("yyMMdd")).toLatin1() + cislo(n % 1000, 3);
  return d + QByteArray::number((d.toLongLong() % 11) % 10);
}

void slozka() {
  QByteArray pacienti;
  for (int n = 0; n < kPacientu; ++n)
    pacienti += "000001" + rodneCislo(n) + QByteArray(30, ' ') + "111" + ' ' + pole("Nov\xe1\xe8\x65k" + QByteArray::number(n) + " Jan", 30) +
                QDate(1950, 1, 1).addDays(n).toString(QStringLiteral("yyyyMMdd")).toLatin1() + rodneCislo(n) +
                pole("Dlouh\xe1 " + QByteArray::number(n), 30) + "11000" + pole("Praha", 30) + pole("777123456", 10) + "\r\n";
  zapis("medpac13.txt", pacienti);
  QByteArray seznam;
  QByteArray mesice[12];
  for (int d = 1; d <= kDokladu; ++d) {
    const int mesic = (d - 1) % 12 + 1;
    seznam += QByteArray(6, ' ') + cislo(d, 7) + cislo(0, 7) + QByteArray(28, ' ') + cislo(mesic, 2) + "13" + QByteArray(54, ' ') +
              cislo(d % 900 + 1, 6) + "\r\n";
    const QByteArray datum = "2013" + cislo(mesic, 2);
    QByteArray &m = mesice[mesic - 1];
    m += cislo(d, 7) + '1' + QByteArray(10, ' ') + "12345678" + "111" + "S00001" + "001" + rodneCislo(d % kPacientu) + "J06  " +
         "I10  E11  " + QByteArray(10, ' ') + ' ' + "AB" + QByteArray(14, ' ') + "\r\n";
    for (int v = 0; v < 8; ++v)
      m += cislo(d, 7) + '2' + QByteArray(18, ' ') + datum + cislo(v + 1, 2) + "0102" + QByteArray::number(v) + "1" + "000" + "J06  " +
           cislo(100 + v, 7) + "     12.50" + "\r\n";
    m += cislo(d, 7) + '3' + cislo(d, 7) + QByteArray(11, ' ') + datum + "05" + "H" + "0012345" + " " + "        2.5" + "    100.00" +
         "\r\n";
  }
  zapis("pjddok13.txt", seznam);
  for (int m = 0; m < 12; ++m)
    zapis(QStringLiteral("pidv%113.txt").arg(m + 1, 2, 10, QLatin1Char('0')).toLatin1().constData(), mesice[m]);
}

hx::prevzeti::NastaveniPrevoduDos nastaveni() {
  hx::prevzeti::NastaveniPrevoduDos n;
  n.adresar = g_slozka.path();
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

void prevod(benchmark::State &state) {
  hx::prevzeti::ProtokolPrevodu protokol;
  const hx::prevzeti::VysledekPrevodu v = hx::prevzeti::ProvedPrevodDos(hx::bench::spojeni(), nastaveni(), protokol);
  if (!v.ok)
    state.SkipWithError(v.chyba.toStdString().c_str());
}

void kopie(benchmark::State &state) {
  hx::bench::overVysledek(state, PQexec(hx::bench::pg(), "begin"));
  for (const auto &[prikaz, radky] : g_kopie)
    hx::bench::kopirujRadky(state, prikaz.constData(), radky);
  hx::bench::overVysledek(state, PQexec(hx::bench::pg(), "commit"));
}

void priprava() {
  hx::bench::otevriSpojeni(QStringLiteral("bench_prevzeti"));
  hx::data::spust(hx::bench::spojeni(), QStringLiteral("insert into CisPracoviste (kod, naz) values ('PRAK', 'Praktik') on conflict do nothing"));
  slozka();
  // One run gives the rows the bare side copies: every column the take-over wrote, as it wrote them.
  hx::prevzeti::ProtokolPrevodu protokol;
  const hx::prevzeti::VysledekPrevodu v = hx::prevzeti::ProvedPrevodDos(hx::bench::spojeni(), nastaveni(), protokol);
  if (!v.ok)
    qFatal("%s", qPrintable(v.chyba));
  for (const char *t : kTabulky) {
    QStringList sloupce;
    for (QSqlQuery q = hx::data::spust(hx::bench::spojeni(),
                                       QStringLiteral("select column_name from information_schema.columns where table_name = lower(?) "
                                                      "and is_generated = 'NEVER' order by ordinal_position"),
                                       {QString::fromLatin1(t)});
         q.next();)
      sloupce << q.value(0).toString();
    const QByteArray seznam = sloupce.join(QStringLiteral(", ")).toLatin1();
    const QByteArray dotaz = "copy (select " + seznam + " from " + t + " where prevod = 'HXDOS') to stdout";
    PGresult *r = PQexec(hx::bench::pg(), dotaz.constData());
    PQclear(r);
    QByteArray radky;
    char *radek = nullptr;
    int n = 0;
    while ((n = PQgetCopyData(hx::bench::pg(), &radek, 0)) > 0) {
      radky.append(radek, n);
      PQfreemem(radek);
    }
    while ((r = PQgetResult(hx::bench::pg())))
      PQclear(r);
    g_kopie.append({"copy " + QByteArray(t) + " (" + seznam + ") from stdin", radky});
  }
  smaz();
}

void BM_DosTakeOver20000PatientsBesideCopy(benchmark::State &state) {
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(5, [&state] { prevod(state); }, [&state] { kopie(state); }, smaz));
}
BENCHMARK(BM_DosTakeOver20000PatientsBesideCopy)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QCoreApplication>(argc, argv, priprava); }
