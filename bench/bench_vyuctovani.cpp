// The billing run over 20 000 fictional documents of one month, sorted into batches and written into batch files,
// beside a bare read of the same rows and a write of the same number of bytes.
#include "bench_databaze.h"
#include "billing/run/vyuctovani.h"
#include "billing/run/zapis_davek.h"
#include "core/data/HX_U_DM.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace hx::billing;

std::unique_ptr<QTemporaryDir> g_cil;

// 20 000 ambulatory documents of insurers 111 and 211, each with two procedure lines, every fifth with a drug
// document of one line.
void prepare() {
  hx::bench::otevriSpojeni(QStringLiteral("bench_vyuctovani"));
  g_cil = std::make_unique<QTemporaryDir>();
  const QSqlDatabase db = hx::bench::spojeni();
  hx::data::spust(db, R"(insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, icp, odb, stred, kodpoj, cispojist,
    maxDat, druhPojisteni) select gen_random_uuid(), 2024, 3, n, n, '01', '12345678', '001', '123456',
    case when n % 3 = 0 then '211' else '111' end, '7103150005', '2024-03-15', '1' from generate_series(1, 20000) n)");
  hx::data::spust(db, R"(insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, icp, odb, stred, kodpoj, cispojist,
    maxDat, druhPojisteni) select gen_random_uuid(), 2024, 3, 100000 + n, n, '03', '12345678', '001', '123456',
    case when n % 3 = 0 then '211' else '111' end, '7103150005', '2024-03-15', '1' from generate_series(5, 20000, 5) n)");
  hx::data::spust(db, R"(insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, odb, body, pma, porCis)
    select gen_random_uuid(), 2024, n, '2024-03-15', '09513', 1, '001', 30, 0, k from generate_series(1, 20000) n,
    generate_series(1, 2) k)");
  hx::data::spust(db, R"(insert into PojLeciva (id, rok, dokl, ldoklpo, datLec, typKod, kod, mno, cena, porCis)
    select gen_random_uuid(), 2024, 100000 + n, n, '2024-03-15', '1', '0012345', 1, 25.5, 1 from generate_series(5, 20000, 5) n)");
  hx::bench::analyzuj();
}

THX_F_VYUC01_Nastaveni nastaveni() {
  THX_F_VYUC01_Nastaveni n;
  n.rok = 2024;
  n.mesicOd = n.mesicDo = 3;
  n.dokladyPoj = QStringList{"01", "03"};
  n.druhyPojisteni = QStringList{"1"};
  n.datVyuct = TDateTime::fromDate(2024, 4, 2);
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

qint64 g_bajtu = 0;

void vyuctuj() {
  const THX_F_VYUC01_Nastaveni n = nastaveni();
  const QSqlDatabase db = hx::bench::spojeni();
  QList<TRec_MD_Doklad> d = NactiDoklady(db, n);
  SetridDoklady(d, n.typDeleniDavek);
  TSestaveniDavek s(db, n, DatoveRozhrani_DR62_012025, {1, 999999});
  s.SestavDavky(d, {});
  THX_F_VYUC04_Nastaveni e;
  e.ExportovaneDavky = s.PoleSestavenychDavek;
  e.CilDavek = g_cil->path();
  e.AutomatickyCislovat = true;
  TZapisDavek z(db, {}, DatoveRozhrani_DR62_012025);
  z.ExportDavek(e, nullptr);
  g_bajtu = 0;
  for (const TRec_PojDavky &b : s.PoleSestavenychDavek)
    g_bajtu += b.deldav;
}

// The same rows read in one query per table and the same number of bytes written into one file.
void holy() {
  qint64 n = 0;
  for (const char *sql : {"select * from PojDoklady where rok = 2024 and mesic = 3",
                          "select * from PojVykony where rok = 2024", "select * from PojLeciva where rok = 2024"}) {
    QSqlQuery q = hx::data::spust(hx::bench::spojeni(), QString::fromLatin1(sql));
    while (q.next())
      n += q.record().count();
  }
  QFile f(QDir(g_cil->path()).filePath(QStringLiteral("holy.bin")));
  f.open(QIODevice::WriteOnly);
  f.write(QByteArray(qMax<qint64>(g_bajtu, n), 'x'));
}

void vrat() {
  hx::data::spust(hx::bench::spojeni(), QStringLiteral("update PojDoklady set davka = null, porDav = null"));
  hx::data::spust(hx::bench::spojeni(), QStringLiteral("delete from PojDavky"));
  // A month's documents are stamped once: the next round starts from tables without the rows this one left dead.
  hx::data::spust(hx::bench::spojeni(), QStringLiteral("vacuum analyze PojDoklady, PojDavky"));
  for (const QString &s : QDir(g_cil->path()).entryList(QDir::Files))
    QFile::remove(QDir(g_cil->path()).filePath(s));
}

void BM_Vyuctovani20000Dokladu(benchmark::State &state) {
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(3, vyuctuj, holy, vrat));
}
BENCHMARK(BM_Vyuctovani20000Dokladu)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv) {
  return hx::bench::spustNadDatabazi<QCoreApplication>(argc, argv, &prepare, [] { g_cil.reset(); });
}
