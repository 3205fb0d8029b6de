// Prescriptions saved and printed in a row, 10 and 100 of them, among 5 000 earlier ones: each written as the
// prescriptions page saves it (the row, its two lines and its number drawn under the series' lock, in one
// transaction) and then printed from the saved row through the report engine to the print hook; beside a bare that
// sends the same rows and columns, the same number draw and lock and the same reads (the prescription with its
// number, its lines, the doctor, the portal host) over libpq with every cell taken raw, and lays out the same
// variables on the same template to the same hook. The bare does not convert the cells it read into records or
// format the variables (the program's map of the first prescription is reused, only its number set), and parses
// the template once, not at each print; it writes the row in one insert where the program inserts the key and
// updates the rest.
#include "bench_databaze.h"
#include "core/data/HX_U_DM.h"
#include "desk/prescriptions/recepty.h"
#include "desk/prescriptions/tisk_receptu.h"
#include "print/HX_U_DM_REP.h"
#include "print/HX_U_FastRep.h"
#include "print/katalog_sablon.h"
#include "print/sablona.h"
#include "print/sestava.h"
#include "print/tisk_dokladu.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <memory>

namespace {

const QString kPracoviste = QStringLiteral("PRAK");
TRec_Kartoteka g_pacient{};
hx::recepty::TUlozeniReceptu g_ulozeni;
QMap<QString, QVariant> g_promenne;
hx::tisk::TSablona g_sablona;
QString g_tiskarna;
std::unique_ptr<THX_F_DM_REP> g_dmRep;
std::unique_ptr<THX_F_FastRep> g_host;
// What the print hook was handed last and how many times, for the check that both sides print the same.
hx::tisk::TPripravenaSestava g_posledni;
qint64 g_tisku = 0;

TRec_Recepty formular() {
  TRec_Recepty r{};
  r.datRecept = TDateTime::fromDate(2025, 3, 10);
  r.platnostDo = TDateTime::fromDate(2025, 3, 24);
  r.kodPoj = QStringLiteral("111");
  r.cisPojist = QStringLiteral("7154031234");
  r.icp = QStringLiteral("11111000");
  r.stred = QStringLiteral("123456");
  r.prijmeni = g_pacient.prijmeni;
  r.jmeno = g_pacient.jmeno;
  r.titul = g_pacient.titul;
  r.ulice = g_pacient.tUlice;
  r.obec = g_pacient.tObec;
  r.psc = g_pacient.tPSC;
  r.pocetVydani = 1;
  return r;
}
hx::recepty::TLekyReceptu leky() {
  hx::recepty::TLekyReceptu l{};
  l[0].typCisLec = QStringLiteral("SUKL");
  l[0].typKod = QStringLiteral("1");
  l[0].kod = QStringLiteral("0000011");
  l[0].naz = QStringLiteral("ACIDUM J");
  l[0].dop = QStringLiteral("TBL 20");
  l[0].poc = 3;
  l[0].ds = QStringLiteral("1-0-1");
  l[0].uhrada = QStringLiteral("I");
  l[0].dia = QStringLiteral("J019");
  l[1].typCisLec = QStringLiteral("SUKL");
  l[1].typKod = QStringLiteral("1");
  l[1].kod = QStringLiteral("0000012");
  l[1].naz = QStringLiteral("BETALOC ZOK 50MG");
  l[1].dop = QStringLiteral("TBL PRO 30");
  l[1].poc = 1;
  l[1].ds = QStringLiteral("1-0-0");
  l[1].uhrada = QStringLiteral("C");
  return l;
}

// The program: the page's save in its transaction, then the saved prescription printed.
void programUloz(int receptu) {
  const QSqlDatabase db = HX_F_DM->ADO_Spojeni();
  for (int i = 0; i < receptu; ++i) {
    TRec_Recepty rec = formular();
    TRec_ReceptyCisla cislo{};
    QSqlDatabase(db).transaction();
    hx::recepty::ZapisRecept(db, rec, leky(), true, g_pacient.id, g_ulozeni, cislo);
    QSqlDatabase(db).commit();
    QString chyba;
    if (!hx::recepty::VytiskniUlozenyRecept(db, rec.id, g_pacient, QStringLiteral("HX_FR_DESK13"), nullptr, chyba))
      throw std::runtime_error(chyba.toStdString());
  }
}

PGresult *proved(const char *sql, std::initializer_list<QByteArray> hodnoty) {
  std::vector<const char *> h;
  for (const QByteArray &v : hodnoty)
    h.push_back(v.isNull() ? nullptr : v.constData());
  PGresult *r = PQexecParams(hx::bench::pg(), sql, int(h.size()), nullptr, h.data(), nullptr, nullptr, 0);
  if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
    const std::string zprava = PQresultErrorMessage(r);
    PQclear(r);
    throw std::runtime_error(zprava);
  }
  return r;
}
void provedBezVysledku(const char *sql, std::initializer_list<QByteArray> hodnoty) { PQclear(proved(sql, hodnoty)); }
// Every cell of the result taken as the server wrote it.
void prectiBunky(PGresult *r) {
  for (int i = 0; i < PQntuples(r); ++i)
    for (int j = 0; j < PQnfields(r); ++j)
      benchmark::DoNotOptimize(PQgetvalue(r, i, j));
  PQclear(r);
}

// The bare: the same statements' work over libpq, the same layout to the same hook.
void holeUloz(int receptu) {
  const TRec_Recepty f = formular();
  const hx::recepty::TLekyReceptu l = leky();
  const QByteArray pacId = QByteArray::number(g_pacient.id), prac = kPracoviste.toUtf8(),
                   user = g_ulozeni.userName.toUtf8(), datum = QByteArrayLiteral("2025-03-10"),
                   platnost = QByteArrayLiteral("2025-03-24");
  const hx::recepty::TRadaReceptu rada = hx::recepty::RadaReceptu(g_ulozeni.cislovani, 2025);
  const QByteArray dolni = QByteArray::number(rada.dolni), horni = QByteArray::number(rada.horni);
  const auto t = [](const QString &s) { return s.toUtf8(); };
  for (int i = 0; i < receptu; ++i) {
    const QByteArray id = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    provedBezVysledku("begin", {});
    provedBezVysledku("insert into Recepty (id, pacId, pracoviste, datRecept, platnostDo, cisPojist, kodPoj, icp, stred, "
                      "prijmeni, jmeno, titul, ulice, obec, psc, pocetVydani, pohotovost, neodkladnaPece, userName) values "
                      "($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, 1, 0, 0, $16)",
                      {id, pacId, prac, datum, platnost, t(f.cisPojist), t(f.kodPoj), t(f.icp), t(f.stred), t(f.prijmeni),
                       t(f.jmeno), t(f.titul), t(f.ulice), t(f.obec), t(f.psc), user});
    provedBezVysledku("insert into ReceptyLeky (id, recId, poradi, dia, typCisLec, typKod, kod, poc, naz, dop, ds, uhrada, "
                      "nezamenovat, zvysenaUhrada) values (gen_random_uuid(), $1, 1, $2, $3, $4, $5, $6, $7, $8, $9, $10, 0, "
                      "0), (gen_random_uuid(), $1, 2, null, $11, $12, $13, $14, $15, $16, $17, $18, 0, 0)",
                      {id, t(l[0].dia), t(l[0].typCisLec), t(l[0].typKod), t(l[0].kod), QByteArray::number(l[0].poc),
                       t(l[0].naz), t(l[0].dop), t(l[0].ds), t(l[0].uhrada), t(l[1].typCisLec), t(l[1].typKod), t(l[1].kod),
                       QByteArray::number(l[1].poc), t(l[1].naz), t(l[1].dop), t(l[1].ds), t(l[1].uhrada)});
    provedBezVysledku("select ZamkniRadu('Recepty', '2025', 'Číselnou řadu receptů roku 2025', 'číslo receptu')", {});
    PGresult *m = proved("select max(cisloReceptu) from ReceptyCisla where cisloReceptu >= $1 and cisloReceptu <= $2",
                         {dolni, horni});
    const qint64 cislo = PQgetisnull(m, 0, 0) ? rada.dolni : QByteArray(PQgetvalue(m, 0, 0)).toLongLong() + 1;
    PQclear(m);
    const QByteArray idReceptu = (g_ulozeni.cislovani.recPrefix + QString::number(cislo)).toUtf8();
    provedBezVysledku("insert into ReceptyCisla (recId, cisloReceptu, idReceptu) values ($1, $2, $3)",
                      {id, QByteArray::number(cislo), idReceptu});
    provedBezVysledku("commit", {});

    prectiBunky(proved("select rec.*, c.cisloReceptu, c.idReceptu from Recepty rec left join ReceptyCisla c on "
                       "c.recId = rec.id where rec.id = $1",
                       {id}));
    prectiBunky(proved("select * from ReceptyLeky where recId = $1 order by poradi", {id}));
    prectiBunky(proved("select parValue from Parametry where lower(parName) = lower($1)",
                       {QByteArrayLiteral("eRpHostPortaluQR")}));
    prectiBunky(proved("select * from CisLekari where kod_icl = $1 and datz <= $2 and datu >= $2", {t(f.icp), datum}));

    QMap<QString, QVariant> v = g_promenne;
    v.insert(QStringLiteral("cisloReceptu"), cislo);
    v.insert(QStringLiteral("idReceptu"), QString::fromUtf8(idReceptu));
    hx::tisk::TPripravenaSestava r = hx::tisk::TSestavovac(g_sablona, HX_F_DM_REP, v).priprav();
    r.nazev = QStringLiteral("Recept");
    vystupSestavy().tiskni(r, g_tiskarna, g_sablona.kopie, false);
  }
}

// Both sides' printouts of one prescription item by item, the number (which differs) left out.
bool stejneVytisky(const hx::tisk::TPripravenaSestava &a, const hx::tisk::TPripravenaSestava &b) {
  if (a.strany.size() != b.strany.size())
    return false;
  for (int s = 0; s < a.strany.size(); ++s) {
    const auto &pa = a.strany[s].polozky, &pb = b.strany[s].polozky;
    if (pa.size() != pb.size())
      return false;
    for (int i = 0; i < pa.size(); ++i)
      if (pa[i].druh != pb[i].druh || pa[i].r != pb[i].r ||
          (pa[i].radky != pb[i].radky && !pa[i].radky.join(QString()).contains(QStringLiteral("RP"))))
        return false;
  }
  return true;
}

// A patient, the doctor of the prescriptions, numbering on, the report host with the template catalogue read and
// the print hook keeping the last printout.
void prepare() {
  THX_F_DM &dm = hx::bench::pripravSezeni();
  const QSqlDatabase db = dm.ADO_Spojeni();
  QSqlQuery q = hx::data::spust(db, "insert into Kartoteka (prijmeni, jmeno, titul, rodCis, kodPoj, tUlice, tObec, tPSC, "
                                    "archiv) values ('Horáková', 'Eva', 'Ing.', '7154031234', '111', 'Na Výsluní 12/5', "
                                    "'Praha', '11000', 0) returning id");
  q.next();
  g_pacient.id = q.value(0).toInt();
  g_pacient.titul = QStringLiteral("Ing.");
  g_pacient.prijmeni = QStringLiteral("Horáková");
  g_pacient.jmeno = QStringLiteral("Eva");
  g_pacient.tUlice = QStringLiteral("Na Výsluní 12/5");
  g_pacient.tObec = QStringLiteral("Praha");
  g_pacient.tPSC = QStringLiteral("11000");
  hx::data::spust(db, "delete from CisLekari where kod_icl = '11111000'");
  hx::data::spust(db, "insert into CisLekari (kod_icl, datz, datu, naz, kod_odb, kod_var) values ('11111000', "
                      "'2000-01-01', '9999-12-31', 'MUDr. Jana Předepisující', '001', '123456')");
  // A practice's earlier prescriptions with their lines and numbers, so that the statements meet the plans of a
  // filled table.
  hx::data::spust(db, R"(
    insert into Recepty (id, pacId, pracoviste, icp, stred, datRecept, platnostDo, kodPoj, cisPojist, pocetVydani,
                         pohotovost, neodkladnaPece)
    select gen_random_uuid(), ?, 'PRAK', '11111000', '123456', date '2020-01-01' + (n % 1800),
           date '2020-01-15' + (n % 1800), '111', '7154031234', 1, 0, 0
    from generate_series(1, ?) n)",
                  {g_pacient.id, hx::bench::rozsah(5000, 500)});
  hx::data::spust(db, "insert into ReceptyLeky (id, recId, poradi, typCisLec, typKod, kod, poc, naz, ds, uhrada) select "
                      "gen_random_uuid(), r.id, p, 'SUKL', '1', lpad(p::text, 7, '0'), 1, 'ACIDUM ' || p, '1-0-1', 'C' "
                      "from Recepty r cross join generate_series(1, 2) p");
  hx::data::spust(db, "insert into ReceptyCisla (recId, cisloReceptu, idReceptu) select id, 2020000000 + row_number() "
                      "over (), 'RP' || (2020000000 + row_number() over ()) from Recepty");
  g_ulozeni.pracoviste = kPracoviste;
  g_ulozeni.userName = dm.Rec_Akt_Uzivatel.UserName;
  g_ulozeni.cislovani = {true, QStringLiteral("RP"), true, 6};
  hx::bench::analyzuj();

  g_dmRep = std::make_unique<THX_F_DM_REP>();
  HX_F_DM_REP = g_dmRep.get();
  g_host = std::make_unique<THX_F_FastRep>();
  HX_F_FastRep = g_host.get();
  vystupSestavy().tiskni = [](const hx::tisk::TPripravenaSestava &r, const QString &, int, bool) {
    g_posledni = r;
    ++g_tisku;
  };
  NactiTiskoveSablony();

  QByteArray xml;
  qint32 levy = 0, horni = 0;
  if (!hx::recepty::NactiSablonuReceptu(xml, levy, horni))
    throw std::runtime_error("no prescription template");
  g_sablona = hx::tisk::nactiSablonu(xml);
  SkryjDalsiStranyReportu(g_sablona);
  g_sablona.stranky[0].viditelna = true;
  hx::tisk::PridejOkraje(g_sablona.stranky[0], levy, horni);
  bool vychozi = true;
  hx::recepty::NactiTiskarnuReceptu(QStringLiteral("HX_FR_DESK13"), vychozi, g_tiskarna);
  if (vychozi)
    g_tiskarna = ZjistiVychoziTiskarnu();
  TRec_Recepty rec = formular();
  rec.pacId = g_pacient.id;
  g_promenne = hx::recepty::PromenneTiskuReceptu(rec, {}, leky(), g_pacient, hx::recepty::HostPortaluReceptu(db));
}

void uklid() {
  vystupSestavy().tiskni = nullptr;
  HX_F_FastRep = nullptr;
  g_host.reset();
  HX_F_DM_REP = nullptr;
  g_dmRep.reset();
}

void BM_UlozeniATiskReceptu(benchmark::State &state) {
  const int receptu = int(state.range(0));
  try {
    programUloz(1);
    const hx::tisk::TPripravenaSestava program = g_posledni;
    holeUloz(1);
    if (!stejneVytisky(program, g_posledni) || program.strany.isEmpty()) {
      state.SkipWithError("the bare printout differs from the program's");
      return;
    }
    // Both sides' rows alike but for their keys, and no number drawn twice.
    const QSqlDatabase db = HX_F_DM->ADO_Spojeni();
    QSqlQuery q = hx::data::spust(db, "select (select count(distinct to_jsonb(r) - 'id') from Recepty r where "
                                      "datRecept >= '2025-01-01'), (select count(distinct to_jsonb(l) - 'id' - "
                                      "'recid') from ReceptyLeky l join Recepty r on r.id = l.recId where "
                                      "r.datRecept >= '2025-01-01'), (select count(*) - count(distinct idReceptu) "
                                      "from ReceptyCisla)");
    q.next();
    if (q.value(0).toInt() != 1 || q.value(1).toInt() != 2 || q.value(2).toInt() != 0) {
      state.SkipWithError("the bare rows differ from the program's");
      return;
    }
    state.counters["items"] = double(program.strany.value(0).polozky.size());
    for (auto _ : state) {
      const qint64 pred = g_tisku;
      const int kol = hx::bench::rozsah(5, 1);
      const hx::bench::Stridani s =
          hx::bench::stridej(kol, [receptu] { programUloz(receptu); }, [receptu] { holeUloz(receptu); });
      if (g_tisku - pred != 2 * (kol + s.kolZahrati) * receptu)
        state.SkipWithError("not every prescription printed");
      hx::bench::zapisStridani(state, s);
    }
  } catch (const std::exception &e) {
    state.SkipWithError(e.what());
  }
}
BENCHMARK(BM_UlozeniATiskReceptu)->Apply([](benchmark::internal::Benchmark *b) {
  hx::bench::velikosti(b, {10, 100}, 10);
})->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QApplication>(argc, argv, &prepare, &uklid); }
