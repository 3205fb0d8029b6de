// The billing run over fictional documents of one month, sorted into batches and written into batch files, beside
// a bare that does the same work: reads the same rows once, stamps each batch's documents with one UPDATE and
// inserts its row, each batch in its transaction, and writes the same bytes into as many files, with the files'
// GUIDs stamped on the batches. Runs of 2 000 and 20 000 documents show the ratio not growing with the month.
#include "bench_databaze.h"
#include "billing/run/vyuctovani.h"
#include "billing/run/zapis_davek.h"
#include "core/data/HX_U_DM.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUuid>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <map>
#include <memory>

namespace {

using namespace hx::billing;

std::unique_ptr<QTemporaryDir> g_cil;

/// The runs' documents: the larger ten times the smaller (100 and 200 in the short run).
const int kDokladu[] = {hx::bench::rozsah(2000, 100), hx::bench::rozsah(20000, 200)};
/// The year of a run's documents by their number: each size has a year of its own.
int rokRunu(int dokladu) { return dokladu == kDokladu[0] ? 2023 : 2024; }

// Per size, ambulatory documents of insurers 111 and 211, each with two procedure lines, every fifth with a drug
// document of one line.
void vlozDoklady(int n, int rok) {
  const QSqlDatabase db = hx::bench::spojeni();
  const QString r = QString::number(rok), p = QString::number(n);
  hx::data::spust(db, QStringLiteral(R"(insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, icp, odb, stred, kodpoj,
    cispojist, maxDat, druhPojisteni) select gen_random_uuid(), %1, 3, n, n, '01', '12345678', '001', '123456',
    case when n % 3 = 0 then '211' else '111' end, '7103150005', '%1-03-15', '1' from generate_series(1, %2) n)").arg(r, p));
  hx::data::spust(db, QStringLiteral(R"(insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, icp, odb, stred, kodpoj,
    cispojist, maxDat, druhPojisteni) select gen_random_uuid(), %1, 3, 100000 + n, n, '03', '12345678', '001', '123456',
    case when n % 3 = 0 then '211' else '111' end, '7103150005', '%1-03-15', '1' from generate_series(5, %2, 5) n)").arg(r, p));
  hx::data::spust(db, QStringLiteral(R"(insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, odb, body, pma, porCis)
    select gen_random_uuid(), %1, n, '%1-03-15', '09513', 1, '001', 30, 0, k from generate_series(1, %2) n,
    generate_series(1, 2) k)").arg(r, p));
  hx::data::spust(db, QStringLiteral(R"(insert into PojLeciva (id, rok, dokl, ldoklpo, datLec, typKod, kod, mno, cena, porCis)
    select gen_random_uuid(), %1, 100000 + n, n, '%1-03-15', '1', '0012345', 1, 25.5, 1 from generate_series(5, %2, 5) n)")
                          .arg(r, p));
}

THX_F_VYUC01_Nastaveni nastaveni(int rok) {
  THX_F_VYUC01_Nastaveni n;
  n.rok = qint16(rok);
  n.mesicOd = n.mesicDo = 3;
  n.dokladyPoj = QStringList{"01", "03"};
  n.druhyPojisteni = QStringList{"1"};
  n.datVyuct = TDateTime::fromDate(rok, 4, 2);
  for (const char *poj : {"111", "211"}) {
    TRec_Sazby s;
    s.Rec_CisSazby.kod_poj = QString::fromLatin1(poj);
    s.Rec_CisSazby.datz = TDateTime::fromDate(2000, 1, 1);
    s.Rec_CisSazby.sazBod = Currency(1);
    s.Rec_CisSazby.icz = "12345000";
    s.druhPoj = "1";
    s.stav = true;
    n.TabSazby << s;
  }
  return n;
}

void vyuctuj(int rok) {
  const THX_F_VYUC01_Nastaveni n = nastaveni(rok);
  const QSqlDatabase db = hx::bench::spojeni();
  // As the run's window does it: the documents read once, for the batches and their files.
  const auto nactene = std::make_shared<TDokladyBehu>();
  QList<TRec_MD_Doklad> d = NactiDoklady(db, n, nactene.get());
  SetridDoklady(d, n.typDeleniDavek);
  TSestaveniDavek s(db, n, DatoveRozhrani_DR62_012025, {1, 999999});
  s.SestavDavky(d, {}, nactene.get());
  THX_F_VYUC04_Nastaveni e;
  e.ExportovaneDavky = s.PoleSestavenychDavek;
  e.NacteneDoklady = nactene;
  e.CilDavek = g_cil->path();
  e.AutomatickyCislovat = true;
  TZapisDavek z(db, {}, DatoveRozhrani_DR62_012025);
  z.ExportDavek(e, nullptr);
}

/// What the program's run of a size left, for the bare to do the same: each batch's documents in their order, the
/// files' sizes and the batches of each file.
struct TBeh {
  struct TDavka {
    QByteArray davka, doklady, poradi;
  };
  QList<TDavka> davky;
  struct TSoubor {
    qint64 bajtu = 0;
    QByteArray davky;
  };
  QList<TSoubor> soubory;
};
std::map<int, TBeh> g_behy; ///< by documents

void vrat() {
  hx::data::spust(hx::bench::spojeni(), QStringLiteral("update PojDoklady set davka = null, porDav = null where davka is not null"));
  hx::data::spust(hx::bench::spojeni(), QStringLiteral("delete from PojDavky"));
  // A month's documents are stamped once: the next round starts from tables without the rows this one left dead.
  hx::data::spust(hx::bench::spojeni(), QStringLiteral("vacuum analyze PojDoklady, PojDavky"));
  for (const QString &s : QDir(g_cil->path()).entryList(QDir::Files))
    QFile::remove(QDir(g_cil->path()).filePath(s));
}

// One program run of each size, untimed, records what the bare repeats; its batch rows are kept aside.
void zaznamenejBeh(int dokladu) {
  const int rok = rokRunu(dokladu);
  vyuctuj(rok);
  const QSqlDatabase db = hx::bench::spojeni();
  TBeh &b = g_behy[dokladu];
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select davka, array_agg(dokl order by porDav)::text, "
                                                   "array_agg(porDav order by porDav)::text from PojDoklady where rok = ? "
                                                   "and davka is not null group by davka order by davka"),
                                {rok});
  while (q.next())
    b.davky << TBeh::TDavka{q.value(0).toByteArray(), q.value(1).toByteArray(), q.value(2).toByteArray()};
  q = hx::data::spust(db, QStringLiteral("select soubor, array_agg(davka)::text from PojDavky where rok = ? group by soubor"),
                      {rok});
  while (q.next())
    b.soubory << TBeh::TSoubor{0, q.value(1).toByteArray()};
  qint64 vse = 0;
  for (const QFileInfo &f : QDir(g_cil->path()).entryInfoList(QDir::Files))
    vse += f.size();
  hx::bench::over(!b.davky.isEmpty() && !b.soubory.isEmpty() && vse > 0, "the billing run wrote no batch");
  // The bytes spread over the files as evenly as the bare needs: the same total in the same number of files.
  for (TBeh::TSoubor &f : b.soubory)
    f.bajtu = vse / b.soubory.size();
  hx::data::spust(db, QStringLiteral("insert into BenchDavky select * from PojDavky"));
  vrat();
}

void prepare() {
  hx::bench::otevriSpojeni(QStringLiteral("bench_vyuctovani"));
  g_cil = std::make_unique<QTemporaryDir>();
  for (int n : kDokladu)
    vlozDoklady(n, rokRunu(n));
  hx::data::spust(hx::bench::spojeni(), QStringLiteral("create table BenchDavky (like PojDavky)"));
  hx::bench::analyzuj();
  for (int n : kDokladu)
    zaznamenejBeh(n);
}

void prikaz(const char *sql, std::initializer_list<const char *> hodnoty = {}) {
  PGresult *r = PQexecParams(hx::bench::pg(), sql, int(hodnoty.size()), nullptr, hodnoty.begin(), nullptr, nullptr, 0);
  if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK)
    throw EHX_Databaze(QString::fromUtf8(PQresultErrorMessage(r)));
  PQclear(r);
}

qint64 g_bunek = 0;

// The same rows read once, each batch stamped and its row inserted in a transaction of its own as the run does,
// the same bytes written and fsynced into as many files, and each file's GUID stamped on its batches.
void holy(int dokladu) {
  const int rok = rokRunu(dokladu);
  const TBeh &b = g_behy.at(dokladu);
  const QByteArray r = QByteArray::number(rok);
  for (const QByteArray &sql : {"select * from PojDoklady where rok = " + r + " and mesic = 3",
                                "select * from PojVykony where rok = " + r, "select * from PojLeciva where rok = " + r}) {
    PGresult *v = PQexec(hx::bench::pg(), sql.constData());
    for (int i = 0, n = PQntuples(v), m = PQnfields(v); i < n; ++i)
      for (int k = 0; k < m; ++k)
        g_bunek += PQgetlength(v, i, k);
    PQclear(v);
  }
  for (const TBeh::TDavka &d : b.davky) {
    prikaz("begin");
    prikaz("lock table PojDavky in share row exclusive mode");
    prikaz("update PojDoklady d set davka = $1, porDav = s.por from unnest($2::int[], $3::int[]) as s(dokl, por) "
           "where d.rok = $4 and d.dokl = s.dokl and (d.davka is null or d.davka = 0)",
           {d.davka.constData(), d.doklady.constData(), d.poradi.constData(), r.constData()});
    prikaz("insert into PojDavky select * from BenchDavky where rok = $1 and davka = $2", {r.constData(), d.davka.constData()});
    prikaz("commit");
  }
  prikaz("begin");
  for (int i = 0; i < b.soubory.size(); ++i) {
    const QByteArray guid = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    prikaz("update PojDavky set soubor = $1 where rok = $2 and davka = any($3::int[])",
           {guid.constData(), r.constData(), b.soubory[i].davky.constData()});
    QSaveFile f(QDir(g_cil->path()).filePath(QStringLiteral("holy%1.bin").arg(i)));
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(b.soubory[i].bajtu, 'x'));
    f.commit();
  }
  prikaz("commit");
}

void BM_Vyuctovani(benchmark::State &state) {
  const int dokladu = int(state.range(0));
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(
                                        5, [dokladu] { vyuctuj(rokRunu(dokladu)); }, [dokladu] { holy(dokladu); },
                                        [dokladu] {
                                          // Either side batched every document of the month.
                                          QSqlQuery q = hx::data::spust(
                                              hx::bench::spojeni(),
                                              QStringLiteral("select count(*) from PojDoklady where rok = ? and "
                                                             "coalesce(davka, 0) = 0 and mesic = 3"),
                                              {rokRunu(dokladu)});
                                          q.next();
                                          hx::bench::over(q.value(0).toInt() == 0, "documents left out of the batches: " +
                                                                                       q.value(0).toString().toStdString());
                                          vrat();
                                        }));
}
BENCHMARK(BM_Vyuctovani)->Arg(kDokladu[0])->Arg(kDokladu[1])->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv) {
  return hx::bench::spustNadDatabazi<QCoreApplication>(argc, argv, &prepare, [] { g_cil.reset(); });
}
