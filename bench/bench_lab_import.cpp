// The import of a DASTA result file of 1 000 and of 20 000 numeric results of 5 and of 100 patients (two sampling
// times each) beside a bare libxml2 parse of the same bytes, the import's look-ups (the received file, each patient
// by the birth number, the headers of his sampling times, the doctor), the columns' widths read from the catalogue
// and every text checked against its column's, and a COPY of the same rows (the received file, its patients, the
// headers, the items and their values, every column as the import writes it) in one transaction.
#include "bench_databaze.h"
#include "comm/lab/HX_U_FCE_DASTA.h"
#include "comm/lab/import_dasta.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUuid>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <libxml/parser.h>

#include <cstdlib>
#include <initializer_list>
#include <map>
#include <vector>

namespace {

constexpr int kPacientu = 100;
constexpr int kVysledkuNaOdber = 100;

int g_pacientu = 0;                           ///< the patients of the file now prepared
QByteArray g_soubor;                          ///< the file as the laboratory sends it, in Windows-1250
QByteArray g_hlavCopy, g_vyslCopy, g_numCopy; ///< the rows the import leaves, every column, as COPY text

QByteArray uuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1(); }

void priprava() {
  hx::bench::otevriSpojeni(QStringLiteral("bench_lab_import"));
  hx::data::spust(hx::bench::spojeni(),
                  QStringLiteral("insert into Kartoteka (rodCis, prijmeni, jmeno) select (7501011000 + n)::text, "
                                 "'Nováková' || n, 'Jana' from generate_series(1, %1) n")
                      .arg(kPacientu));
}

/// The file of the first `pacientu` patients, two hundred results each.
void pripravSoubor(int pacientu) {
  QSqlQuery q = hx::data::spust(hx::bench::spojeni(),
                                QStringLiteral("select id, rodCis from Kartoteka order by id limit ?"), {pacientu});
  QString pacienti;
  while (q.next()) {
    const QString rodcis = q.value(1).toString();
    QString v;
    for (const char *odber : {"2024-03-05T08:15:00", "2024-03-06T09:00:00"}) {
      for (int i = 0; i < kVysledkuNaOdber; ++i) {
        const QString klic = QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        const double hodnota = 3.5 + i / 10.0;
        v += QStringLiteral("<vr klic_nclp=\"%1\"><dat_du format=\"DTS\">%2</dat_du><nazev_lclp>Metoda %1</nazev_lclp>"
                            "<vrn><hodnota>%3</hodnota><jednotka>mmol/l</jednotka><skala><s4>3.9</s4><s5>5.6</s5>"
                            "</skala></vrn></vr>")
                 .arg(klic, QLatin1String(odber))
                 .arg(hodnota);
      }
    }
    pacienti += QStringLiteral("<ip id_pac=\"%1\"><rodcis>%1</rodcis><prijmeni>Nováková</prijmeni><jmeno>Jana</jmeno>"
                               "<v>%2</v></ip>")
                    .arg(rodcis, v);
  }
  g_soubor = hx::text::zakoduj(QStringLiteral("<?xml version=\"1.0\" encoding=\"Windows-1250\"?>\n"
                                              "<!DOCTYPE dasta SYSTEM \"ds030101.dtd\">\n"
                                              "<dasta id_soubor=\"BENCH1\" verze_ds=\"03.01.01\"><pm icp=\"11111111\"/>"
                                              "<is icp=\"22222222\">%1</is></dasta>\n")
                                   .arg(pacienti),
                               hx::text::KodovaStranka::Win1250);
}

void uklid() {
  for (const char *t : {"LabVyslNum", "LabVysl", "LabHlav", "ElKomInPacienti", "ElKomIn"})
    hx::data::spust(hx::bench::spojeni(), QStringLiteral("delete from %1").arg(QLatin1String(t)));
}

// As the import window does it for one file of its batch: parsed, then imported in one transaction.
void importuj(benchmark::State &state) {
  TDastaXml xml;
  QString chyba;
  if (!xml.Nacti(g_soubor, chyba))
    return state.SkipWithError(chyba.toStdString().c_str());
  hx::lab::TKontextImportu k;
  k.db = hx::bench::spojeni();
  k.MazatZdrojoveSoubory = false;
  k.protokol = [&state](const hx::lab::TRadekProtokolu &r) {
    if (r.pozn != QLatin1String("OK"))
      state.SkipWithError(r.pozn.toStdString().c_str());
  };
  hx::lab::TSouborImportu s;
  s.impSoubor = QStringLiteral("/nonexistent/vysledky.xml");
  s.obsah = g_soubor;
  if (!hx::lab::ImportDastaSouboru(k, s, xml).vysledekImportu)
    state.SkipWithError("the import failed");
}



/// A statement with text values whose rows are taken as the server wrote them; the first cell of `sloupec`.
QByteArray najdi(benchmark::State &state, const char *sql, std::initializer_list<const char *> hodnoty,
                 const char *sloupec = nullptr) {
  const std::vector<const char *> h(hodnoty);
  PGresult *r = PQexecParams(hx::bench::pg(), sql, int(h.size()), nullptr, h.data(), nullptr, nullptr, 0);
  if (PQresultStatus(r) != PGRES_TUPLES_OK) {
    hx::bench::overVysledek(state, r);
    return {};
  }
  for (int i = 0; i < PQntuples(r); ++i)
    for (int c = 0; c < PQnfields(r); ++c)
      benchmark::DoNotOptimize(*PQgetvalue(r, i, c));
  QByteArray v;
  if (sloupec && PQntuples(r) > 0)
    v = PQgetvalue(r, 0, PQfnumber(r, sloupec));
  PQclear(r);
  return v;
}

/// The look-ups the import makes: the received file by its identifier, each patient by the birth number, the
/// header of each of his sampling times, and the requesting doctor once; the file's patients as COPY text of
/// ElKomInPacienti under the received file `elKomInId`.
QByteArray najdiJakoImport(benchmark::State &state, const QByteArray &elKomInId) {
  QByteArray pacienti;
  najdi(state, "select * from ElKomIn where idSoubor = $1 order by id limit 1", {"BENCH1"});
  najdi(state,
        "select * from CisLekari where kod_icl = $1 and (datz is null or datz <= $2) and (datu is null or datu >= $2) "
        "order by datz desc limit 1",
        {"11111111", "2024-03-05"});
  for (int n = 1; n <= g_pacientu; ++n) {
    const QByteArray rodcis = QByteArray::number(7501011000LL + n);
    const QByteArray pacId = najdi(state, "select * from Kartoteka where rodCis = $1 order by id limit 1",
                                   {rodcis.constData()}, "id");
    pacienti += elKomInId + '\t' + QByteArray::number(n) + '\t' + pacId + '\n';
    for (const char *odber : {"2024-03-05 08:15:00", "2024-03-06 09:00:00"})
      najdi(state,
            "select * from LabHlav where pacId = $1 and date_trunc('second', datOdberu) is not distinct from "
            "$2::timestamp and coalesce(icpZad, '') = $3 and coalesce(icpZprac, '') = $4 limit 1",
            {pacId.constData(), odber, "11111111", "22222222"});
  }
  return pacienti;
}

/// The widths of the text columns of the tables the import writes, by the table and the field's place in its
/// COPY text; 0 where a column has none.
using Sirky = std::map<QByteArray, std::vector<int>>;
Sirky nactiSirky(benchmark::State &state) {
  PGresult *r = PQexec(hx::bench::pg(),
                       "select lower(c.relname::text), a.attnum, coalesce(case when z.typ in (1042, 1043) and z.mod > 0 "
                       "then z.mod - 4 end, 0) from pg_attribute a join pg_class c on c.oid = a.attrelid join pg_type t "
                       "on t.oid = a.atttypid cross join lateral (select case when t.typtype = 'd' then t.typbasetype "
                       "else a.atttypid end as typ, case when t.typtype = 'd' then t.typtypmod else a.atttypmod end as "
                       "mod) z where c.oid in ('labhlav'::regclass, 'labvysl'::regclass, "
                       "'labvyslnum'::regclass) and a.attnum > 0 and not a.attisdropped order by 1, 2");
  Sirky s;
  if (PQresultStatus(r) != PGRES_TUPLES_OK) {
    hx::bench::overVysledek(state, r);
    return s;
  }
  for (int i = 0; i < PQntuples(r); ++i)
    s[PQgetvalue(r, i, 0)].push_back(std::atoi(PQgetvalue(r, i, 2)));
  PQclear(r);
  return s;
}

/// Every field of the COPY text `radky` within its column's width, counted in characters as the server counts
/// them (an escape is one, a UTF-8 sequence is one).
void zkontrolujSirky(benchmark::State &state, const std::vector<int> &sirky, const QByteArray &radky) {
  std::size_t pole = 0;
  int znaku = 0;
  const auto konecPole = [&] {
    if (pole < sirky.size() && sirky[pole] > 0 && znaku > sirky[pole])
      state.SkipWithError("a text is wider than its column");
    znaku = 0;
  };
  for (const char *c = radky.constData(), *konec = c + radky.size(); c < konec; ++c) {
    if (*c == '\t' || *c == '\n') {
      konecPole();
      pole = *c == '\t' ? pole + 1 : 0;
    } else if (*c == '\\') {
      ++c;
      ++znaku;
    } else if ((*c & 0xc0) != 0x80) {
      ++znaku;
    }
  }
}

// The same bytes parsed bare, the same look-ups and the same rows copied in one transaction.
void holy(benchmark::State &state) {
  xmlDocPtr doc = xmlReadMemory(g_soubor.constData(), int(g_soubor.size()), nullptr, nullptr, XML_PARSE_NONET);
  if (!doc)
    return state.SkipWithError("libxml2 parse");
  xmlFreeDoc(doc);
  hx::bench::overVysledek(state, PQexec(hx::bench::pg(), "begin"));
  const QByteArray id = uuid();
  const QByteArray pacienti = najdiJakoImport(state, id);
  const Sirky sirky = nactiSirky(state);
  hx::bench::over(sirky.size() == 3, "the bare side read no widths of the columns");
  const auto sirkyTabulky = [&sirky](const char *t) {
    const auto s = sirky.find(t);
    return s == sirky.end() ? std::vector<int>{} : s->second;
  };
  zkontrolujSirky(state, sirkyTabulky("labhlav"), g_hlavCopy);
  zkontrolujSirky(state, sirkyTabulky("labvysl"), g_vyslCopy);
  zkontrolujSirky(state, sirkyTabulky("labvyslnum"), g_numCopy);
  const char *hodnoty[] = {id.constData(), g_soubor.constData()};
  const int delky[] = {0, int(g_soubor.size())};
  const int binarni[] = {0, 1};
  hx::bench::overVysledek(state, PQexecParams(hx::bench::pg(),
                                              "insert into ElKomIn (id, jmSoubor, obsah, idSoubor, neuplny) values "
                                              "($1, 'vysledky.xml', $2, 'BENCH1', 0)",
                                              2, nullptr, hodnoty, delky, binarni, 0));
  hx::bench::kopirujRadky(state, "copy ElKomInPacienti from stdin", pacienti);
  hx::bench::kopirujRadky(state, "copy LabHlav from stdin", g_hlavCopy);
  hx::bench::kopirujRadky(state, "copy LabVysl from stdin", g_vyslCopy);
  hx::bench::kopirujRadky(state, "copy LabVyslNum from stdin", g_numCopy);
  hx::bench::overVysledek(state, PQexec(hx::bench::pg(), "commit"));
}

// The bare copies exactly the rows one import leaves, every column of them.
void pripravRadky() {
  TDastaXml xml;
  QString chyba;
  xml.Nacti(g_soubor, chyba);
  hx::lab::TKontextImportu k;
  k.db = hx::bench::spojeni();
  k.MazatZdrojoveSoubory = false;
  k.protokol = [](const hx::lab::TRadekProtokolu &) {};
  hx::lab::TSouborImportu s;
  s.impSoubor = QStringLiteral("/nonexistent/vysledky.xml");
  s.obsah = g_soubor;
  hx::lab::ImportDastaSouboru(k, s, xml);
  g_hlavCopy = hx::bench::vykopirujRadky("copy LabHlav to stdout");
  g_vyslCopy = hx::bench::vykopirujRadky("copy LabVysl to stdout");
  g_numCopy = hx::bench::vykopirujRadky("copy LabVyslNum to stdout");
  uklid();
  hx::bench::analyzuj();
}

// The argument is the patients of the file: 5 and 100, a thousand results and twenty thousand.
void BM_ImportResultsBesideParseAndCopy(benchmark::State &state) {
  g_pacientu = int(state.range(0));
  pripravSoubor(g_pacientu);
  pripravRadky();
  hx::bench::over(!g_vyslCopy.isEmpty(), "the import left no result to copy");
  // Either side stored every result of the file.
  const auto overVysledky = [] {
    QSqlQuery q = hx::data::spust(hx::bench::spojeni(), QStringLiteral("select count(*) from LabVysl"));
    q.next();
    hx::bench::over(q.value(0).toInt() == g_pacientu * 2 * kVysledkuNaOdber,
                    "results stored: " + q.value(0).toString().toStdString());
    q = hx::data::spust(hx::bench::spojeni(), QStringLiteral("select count(*) from ElKomInPacienti"));
    q.next();
    hx::bench::over(q.value(0).toInt() == g_pacientu, "patients of the file stored: " + q.value(0).toString().toStdString());
  };
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(5, [&state] { importuj(state); }, [&state] { holy(state); },
                                                       [&] {
                                                         overVysledky();
                                                         uklid();
                                                       }));
  state.SetItemsProcessed(state.iterations() * g_pacientu * 2 * kVysledkuNaOdber);
}
BENCHMARK(BM_ImportResultsBesideParseAndCopy)->Unit(benchmark::kMillisecond)->Iterations(1)->Apply([](benchmark::internal::Benchmark *b) {
  hx::bench::velikosti(b, {5, kPacientu}, 5);
});

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QCoreApplication>(argc, argv, priprava); }
