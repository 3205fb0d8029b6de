// When the restore may analyse a table: after the last item of pg_restore that locks it; when its closed
// sessions have left the server.
#include "core/session/analyza_obnovy.h"

#include "core/data/HX_U_DM.h"
#include "core/session/archiv.h"
#include "testing/pgtest.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlRecord>

#include <gtest/gtest.h>
#include <functional>
#include <libpq-fe.h>

namespace {

using hx::session::PolozkyTabulek;

PolozkyTabulek obsahKartoteky() {
  PolozkyTabulek p;
  p.pridejPolozku(QStringLiteral("TABLE DATA"), QStringLiteral("kartoteka"));
  p.pridejPolozku(QStringLiteral("TABLE DATA"), QStringLiteral("elzadanky"));
  p.pridejPolozku(QStringLiteral("INDEX"), QStringLiteral("ix_kartoteka_hledani"));
  p.pridejPolozku(QStringLiteral("STATISTICS"), QStringLiteral("st_kartoteka_prijmeni"));
  p.pridejPolozku(QStringLiteral("CONSTRAINT"), QStringLiteral("kartoteka kartoteka_pkey"));
  p.pridejPolozku(QStringLiteral("FK CONSTRAINT"), QStringLiteral("elzadanky elzadanky_pacid_fkey"));
  p.pridejPolozku(QStringLiteral("RULE"), QStringLiteral("v_pohled pravidlo"));
  p.pridejPolozku(QStringLiteral("ACL"), QStringLiteral("TABLE kartoteka"));
  return p;
}

const QByteArray kPostData = "CREATE INDEX ix_kartoteka_hledani ON public.kartoteka USING gin (hledani public.gin_trgm_ops);\n"
                             "\n"
                             "CREATE STATISTICS public.st_kartoteka_prijmeni ON lower((prijmeni)::text) FROM public.kartoteka;\n"
                             "\n"
                             "ALTER TABLE ONLY public.elzadanky\n"
                             "    ADD CONSTRAINT elzadanky_pacid_fkey FOREIGN KEY (pacid) REFERENCES public.kartoteka(id);\n";

QStringList hotove(PolozkyTabulek &p, const char *radek) { return p.radek(QByteArray("pg_restore: ") + radek); }

TEST(PolozkyTabulekObnovy, TableIsDoneAfterItsDataIndexesStatisticsConstraintsAndTheForeignKeysReferringToIt) {
  struct Krok {
    const char *radek;
    QStringList hotove;
  };
  const QString k = QStringLiteral("kartoteka"), e = QStringLiteral("elzadanky");
  // The last item on the patient table is its extended statistics in one order, which only an analysis
  // after them fills, the foreign key referring to it in the other.
  const QList<QList<Krok>> poradi{
      // A job's message after another job's program name on the same line still counts.
      {{"pg_restore:  finished item 4532 CONSTRAINT kartoteka kartoteka_pkey", {}},
       {"finished item 5076 TABLE DATA elzadanky", {}},
       {"finished item 4738 FK CONSTRAINT elzadanky elzadanky_pacid_fkey", {e}},
       {"launching item 4527 INDEX ix_kartoteka_hledani", {}},
       {"finished item 4527 INDEX ix_kartoteka_hledani", {}},
       {"finished item 4760 STATISTICS st_kartoteka_prijmeni", {k}}},
      {{"finished item 4760 STATISTICS st_kartoteka_prijmeni", {}},
       {"finished item 4527 INDEX ix_kartoteka_hledani", {}},
       {"finished item 5200 RULE v_pohled pravidlo", {}},
       {"finished item 4532 CONSTRAINT kartoteka kartoteka_pkey", {}},
       {"finished item 5076 TABLE DATA elzadanky", {}},
       {"finished item 4738 FK CONSTRAINT elzadanky elzadanky_pacid_fkey", {e, k}},
       // A table is handed over once.
       {"finished item 4738 FK CONSTRAINT elzadanky elzadanky_pacid_fkey", {}}}};
  for (const QList<Krok> &kroky : poradi) {
    PolozkyTabulek p = obsahKartoteky();
    // Lines that come before the index statements are read count once they are.
    EXPECT_TRUE(hotove(p, "finished item 5075 TABLE DATA kartoteka").isEmpty());
    p.nactiIndexy(kPostData);
    EXPECT_TRUE(p.uplne());
    for (const Krok &krok : kroky)
      EXPECT_EQ(hotove(p, krok.radek), krok.hotove) << krok.radek;
  }
}

TEST(PolozkyTabulekObnovy, IndexOrStatisticsThatCannotBePlacedLeaveEveryTableToTheEnd) {
  for (const QByteArray &sql : {QByteArray(), QByteArray("CREATE INDEX jiny ON public.kartoteka USING btree (id);\n"),
                                QByteArray(kPostData).replace("st_kartoteka_prijmeni", "jine")}) {
    PolozkyTabulek p = obsahKartoteky();
    p.nactiIndexy(sql);
    EXPECT_FALSE(p.uplne());
    for (const char *r : {"finished item 5075 TABLE DATA kartoteka", "finished item 5076 TABLE DATA elzadanky",
                          "finished item 4527 INDEX ix_kartoteka_hledani", "finished item 4532 CONSTRAINT kartoteka kartoteka_pkey",
                          "finished item 4760 STATISTICS st_kartoteka_prijmeni",
                          "finished item 4738 FK CONSTRAINT elzadanky elzadanky_pacid_fkey"})
      EXPECT_TRUE(hotove(p, r).isEmpty()) << r;
  }
}

// The patient table's own items, what it needs before and what needs it after.
QList<hx::session::PolozkaObsahu> obsahRozdeleni() {
  QList<hx::session::PolozkaObsahu> out;
  for (const auto &[druh, tag] : QList<std::pair<const char *, const char *>>{
           {"SCHEMA", "public"}, {"EXTENSION", "pg_trgm"}, {"COMMENT", "EXTENSION pg_trgm"}, {"FUNCTION", "getuserid()"},
           {"TABLE", "elzadanky"}, {"TABLE", "kartoteka"}, {"TABLE", "kartoteka stara"}, {"SEQUENCE", "kartoteka_id_seq"},
           {"SEQUENCE", "elzadanky_id_seq"},
           {"COMMENT", "COLUMN kartoteka.hledani"}, {"VIEW", "v_cekarna"}, {"TABLE DATA", "elzadanky"}, {"TABLE DATA", "kartoteka"},
           {"SEQUENCE SET", "kartoteka_id_seq"}, {"SEQUENCE SET", "elzadanky_id_seq"}, {"CONSTRAINT", "kartoteka kartoteka_pkey"},
           {"CONSTRAINT", "elzadanky elzadanky_pkey"}, {"INDEX", "ix_kartoteka_hledani"}, {"INDEX", "ix_kartotekaevidence"},
           {"STATISTICS", "st_kartoteka_prijmeni"}, {"STATISTICS", "st_elzadanky_druh"},
           {"FK CONSTRAINT", "elzadanky elzadanky_pacid_fkey"}, {"ROW SECURITY", "kartoteka"}, {"ROW SECURITY", "elzadanky"},
           {"POLICY", "kartoteka kartoteka_vlastni"}, {"POLICY", "elzadanky elzadanky_cteni"},
           // The tag's first word is not the table: the table's name holds a blank.
           {"POLICY", "kartoteka stara cteni"}, {"ACL", "TABLE kartoteka"}, {"ACL", "TABLE elzadanky"}})
    out.append({QStringLiteral("%1 %2").arg(QLatin1String(druh), QLatin1String(tag)), QLatin1String(druh), QLatin1String(tag)});
  return out;
}

const QByteArray kSchema = kPostData +
                           "CREATE INDEX ix_kartotekaevidence ON public.kartotekaevidence USING btree (pacid);\n"
                           "CREATE STATISTICS public.st_elzadanky_druh (ndistinct) ON druh, pacid FROM public.elzadanky;\n"
                           "ALTER TABLE public.kartoteka ALTER COLUMN id ADD GENERATED BY DEFAULT AS IDENTITY (\n"
                           "    SEQUENCE NAME public.kartoteka_id_seq\n"
                           "    START WITH 1\n"
                           ");\n"
                           "ALTER SEQUENCE public.elzadanky_id_seq OWNED BY public.elzadanky.id;\n"
                           "ALTER TABLE public.kartoteka ENABLE ROW LEVEL SECURITY;\n"
                           "CREATE POLICY kartoteka_vlastni ON public.kartoteka TO hx_user USING ((lekar = public.getuserid()));\n"
                           "CREATE POLICY elzadanky_cteni ON public.elzadanky FOR SELECT TO hx_user USING (true);\n"
                           "CREATE POLICY cteni ON public.\"kartoteka stara\" FOR SELECT USING (true);\n";

TEST(RozdeleniObnovy, PatientTableRunsBesideTheRestBetweenWhatItNeedsAndWhatNeedsIt) {
  hx::session::RozdeleniObnovy r;
  ASSERT_TRUE(hx::session::RozdelObnovu(obsahRozdeleni(), kSchema, QStringLiteral("kartoteka"), r));
  EXPECT_EQ(r.uvod, (QStringList{"SCHEMA public", "EXTENSION pg_trgm", "COMMENT EXTENSION pg_trgm", "FUNCTION getuserid()",
                                 "TABLE kartoteka", "SEQUENCE kartoteka_id_seq", "COMMENT COLUMN kartoteka.hledani"}));
  EXPECT_EQ(r.data, (QStringList{"TABLE DATA kartoteka"}));
  EXPECT_EQ(r.tabulka, (QStringList{"SEQUENCE SET kartoteka_id_seq", "CONSTRAINT kartoteka kartoteka_pkey",
                                    "INDEX ix_kartoteka_hledani", "STATISTICS st_kartoteka_prijmeni", "ROW SECURITY kartoteka"}));
  EXPECT_EQ(r.zbytek, (QStringList{"TABLE elzadanky", "TABLE kartoteka stara", "SEQUENCE elzadanky_id_seq", "VIEW v_cekarna",
                                   "TABLE DATA elzadanky", "SEQUENCE SET elzadanky_id_seq", "CONSTRAINT elzadanky elzadanky_pkey",
                                   "INDEX ix_kartotekaevidence", "STATISTICS st_elzadanky_druh", "ROW SECURITY elzadanky",
                                   "POLICY elzadanky elzadanky_cteni", "POLICY kartoteka stara cteni", "ACL TABLE elzadanky"}));
  // The patient table's policy may read tables of the rest: it comes after both, before the rights.
  EXPECT_EQ(r.zaver, (QStringList{"FK CONSTRAINT elzadanky elzadanky_pacid_fkey", "POLICY kartoteka kartoteka_vlastni",
                                  "ACL TABLE kartoteka"}));
  EXPECT_TRUE(r.duvod.isEmpty());
}

TEST(RozdeleniObnovy, WhatCannotBePlacedLeavesTheRestoreInOneRun) {
  struct Pripad {
    const char *proc;
    std::function<void(QList<hx::session::PolozkaObsahu> &, QByteArray &)> zmena;
    const char *duvod; ///< what the restore's log names
  };
  const QList<Pripad> pripady{
      {"no patient data", [](auto &o, auto &) { o.removeIf([](const auto &p) { return p.radek == "TABLE DATA kartoteka"; }); },
       "archiv nenese tabulku kartoteka s daty"},
      {"index of an unknown table", [](auto &, auto &sql) { sql.replace("CREATE INDEX ix_kartotekaevidence", "CREATE INDEX jiny"); },
       "INDEX ix_kartotekaevidence"},
      {"statistics not in the statements", [](auto &, auto &sql) { sql.replace("public.st_elzadanky_druh", "public.jine"); },
       "STATISTICS st_elzadanky_druh"},
      {"foreign key not in the statements", [](auto &, auto &sql) { sql.replace("elzadanky_pacid_fkey", "jiny_fkey"); },
       "FK CONSTRAINT elzadanky elzadanky_pacid_fkey"},
      {"policy of another table in the statements",
       [](auto &, auto &sql) { sql.replace("ON public.elzadanky FOR SELECT", "ON public.jina FOR SELECT"); },
       "POLICY elzadanky elzadanky_cteni"},
      {"comment on an index",
       [](auto &o, auto &) { o.append({"COMMENT INDEX ix_kartoteka_hledani", "COMMENT", "INDEX ix_kartoteka_hledani"}); },
       "COMMENT INDEX ix_kartoteka_hledani"},
  };
  for (const Pripad &p : pripady) {
    auto obsah = obsahRozdeleni();
    QByteArray sql = kSchema;
    p.zmena(obsah, sql);
    hx::session::RozdeleniObnovy r;
    EXPECT_FALSE(hx::session::RozdelObnovu(obsah, sql, QStringLiteral("kartoteka"), r)) << p.proc;
    EXPECT_TRUE(r.tabulka.isEmpty() && r.data.isEmpty()) << p.proc;
    EXPECT_EQ(r.duvod, QString::fromUtf8(p.duvod)) << p.proc;
  }
}

// The tag of a constraint, trigger or default joins its table's name and its own with a blank; a table
// whose name holds a blank and starts with the patient table's is another table, read from the statements.
TEST(RozdeleniObnovy, ItemsOfATableWhoseNameHoldsABlankGoWithThatTable) {
  auto obsah = obsahRozdeleni();
  const QList<std::pair<const char *, const char *>> polozky{{"DEFAULT", "kartoteka stara id"},
                                                             {"CONSTRAINT", "kartoteka stara stara_pkey"},
                                                             {"CHECK CONSTRAINT", "kartoteka stara kontrola data"},
                                                             {"TRIGGER", "kartoteka stara zmena"},
                                                             {"TRIGGER", "kartoteka zmena hledani"}};
  for (const auto &[druh, tag] : polozky)
    obsah.append({QStringLiteral("%1 %2").arg(QLatin1String(druh), QLatin1String(tag)), QLatin1String(druh), QLatin1String(tag)});
  const QByteArray sql = kSchema +
                         "ALTER TABLE ONLY public.\"kartoteka stara\" ALTER COLUMN id SET DEFAULT 1;\n"
                         "ALTER TABLE ONLY public.\"kartoteka stara\"\n    ADD CONSTRAINT stara_pkey PRIMARY KEY (id);\n"
                         "ALTER TABLE public.\"kartoteka stara\"\n    ADD CONSTRAINT \"kontrola data\" CHECK ((id > 0)) NOT VALID;\n"
                         "CREATE TRIGGER zmena BEFORE UPDATE ON public.\"kartoteka stara\" FOR EACH ROW EXECUTE FUNCTION public.f();\n"
                         "CREATE TRIGGER \"zmena hledani\" BEFORE INSERT OR UPDATE OF prijmeni ON public.kartoteka FOR EACH ROW "
                         "EXECUTE FUNCTION public.f();\n";
  hx::session::RozdeleniObnovy r;
  ASSERT_TRUE(hx::session::RozdelObnovu(obsah, sql, QStringLiteral("kartoteka"), r)) << r.duvod.toStdString();
  EXPECT_FALSE(r.uvod.contains(QStringLiteral("DEFAULT kartoteka stara id")));
  for (const char *radek : {"DEFAULT kartoteka stara id", "CONSTRAINT kartoteka stara stara_pkey",
                            "CHECK CONSTRAINT kartoteka stara kontrola data", "TRIGGER kartoteka stara zmena"})
    EXPECT_TRUE(r.zbytek.contains(QString::fromUtf8(radek))) << radek;
  EXPECT_TRUE(r.tabulka.contains(QStringLiteral("TRIGGER kartoteka zmena hledani")));
  // A tag of two blanks that no statement explains cannot be placed.
  obsah.append({QStringLiteral("TRIGGER kartoteka jiny spoustec"), QStringLiteral("TRIGGER"), QStringLiteral("kartoteka jiny spoustec")});
  EXPECT_FALSE(hx::session::RozdelObnovu(obsah, sql, QStringLiteral("kartoteka"), r));
  EXPECT_EQ(r.duvod, QStringLiteral("TRIGGER kartoteka jiny spoustec"));

  // The analysis waits for the items of the table they are on.
  PolozkyTabulek p;
  p.pridejPolozku(QStringLiteral("TABLE DATA"), QStringLiteral("kartoteka"));
  p.pridejPolozku(QStringLiteral("TABLE DATA"), QStringLiteral("kartoteka stara"));
  p.pridejPolozku(QStringLiteral("CONSTRAINT"), QStringLiteral("kartoteka kartoteka_pkey"));
  p.pridejPolozku(QStringLiteral("CONSTRAINT"), QStringLiteral("kartoteka stara stara_pkey"));
  p.nactiIndexy(sql);
  ASSERT_TRUE(p.uplne());
  EXPECT_TRUE(hotove(p, "finished item 10 TABLE DATA kartoteka").isEmpty());
  EXPECT_EQ(hotove(p, "finished item 11 CONSTRAINT kartoteka kartoteka_pkey"), QStringList{QStringLiteral("kartoteka")});
  EXPECT_TRUE(hotove(p, "finished item 12 TABLE DATA kartoteka stara").isEmpty());
  EXPECT_EQ(hotove(p, "finished item 13 CONSTRAINT kartoteka stara stara_pkey"), QStringList{QStringLiteral("kartoteka stara")});
}

class KonecSpojeniObnovy : public hx::testing::DatabaseSuite {};

// The rename after a restore refuses a database that sessions are still on: when the wait ends, the
// closed sessions have left the server.
TEST_F(KonecSpojeniObnovy, ClosedSessionsHaveLeftTheServerWhenTheWaitEnds) {
  hx::session::KonecSpojeni konec;
  const QByteArray host = database().host().toUtf8(), nazev = database().name().toUtf8();
  const char *klice[] = {"host", "dbname", "application_name", nullptr};
  const char *hodnoty[] = {host.constData(), nazev.constData(), "hx_konec_spojeni", nullptr};
  for (int i = 0; i < 8; ++i) {
    PGconn *c = PQconnectdbParams(klice, hodnoty, 0);
    ASSERT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
    // Temporary tables go with the session, which so takes a while to end.
    PQclear(PQexec(c, "do $$ begin for i in 1..50 loop execute format('create temp table t%s (i int primary key)', i); "
                      "end loop; end $$"));
    konec.sleduj(c);
    PQfinish(c);
  }
  ASSERT_TRUE(konec.cekej(60000));
  QSqlRecord r;
  ASSERT_TRUE(hx::data::prvniRadek(
      db(), QStringLiteral("select count(*) from pg_stat_activity where application_name = 'hx_konec_spojeni'"), {}, r));
  EXPECT_EQ(r.value(0).toInt(), 0);
}

class NahraniDatTabulky : public hx::testing::DatabaseSuite {};

// The rows of one table's data item, dealt out in small blocks to three connections, come back exactly, the
// values COPY escapes and a value that looks like the end mark included; anything else loads nothing or
// says what failed.
TEST_F(NahraniDatTabulky, RowsComeBackWholeOverSeveralConnectionsAndFailuresAreThrown) {
  hx::data::spust(db(), QStringLiteral("create table t_nahrani (txt text, id integer, n numeric)"));
  hx::data::spust(db(), QStringLiteral(R"(insert into t_nahrani values (E'a\\b', 1, 1.5), (E'tab\there', 2, null),
    (E'line\nbreak', 3, 0), (E'\\.', 4, -2), ('\.', 5, 3), ('Žluťoučký kůň', 6, 7), ('', 7, 8), (null, 8, 9))"));
  hx::data::spust(db(), QStringLiteral("insert into t_nahrani select 'řádek ' || i, i, i / 7.0 from generate_series(9, 2000) i"));
  const QString otiskSql = QStringLiteral("select count(*), md5(string_agg(t::text, '|' order by id)) from t_nahrani t");
  QSqlRecord puvodni;
  ASSERT_TRUE(hx::data::prvniRadek(db(), otiskSql, {}, puvodni));

  QTemporaryDir slozka;
  const QString archiv = slozka.filePath(QStringLiteral("t.dump")), seznam = slozka.filePath(QStringLiteral("seznam.txt"));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("PGHOST"), database().host());
  const auto spust = [&](const char *program, const QStringList &argumenty) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(hx::session::NajdiProgramPostgreSQL(QString::fromLatin1(program)), argumenty);
    EXPECT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
  };
  spust("pg_dump", {QStringLiteral("--format=custom"), QStringLiteral("--table=public.t_nahrani"),
                    QStringLiteral("--file=") + archiv, database().name()});
  QByteArray polozka;
  for (const QByteArray &r : spust("pg_restore", {QStringLiteral("--list"), archiv}).split('\n'))
    if (r.contains(" TABLE DATA public t_nahrani "))
      polozka = r;
  ASSERT_FALSE(polozka.isEmpty());
  QFile f(seznam);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(polozka + '\n') > 0);
  f.close();

  const QByteArray host = database().host().toUtf8(), nazev = database().name().toUtf8();
  const QList<std::pair<QByteArray, QByteArray>> pripojeni{{"host", host}, {"dbname", nazev}};
  const QStringList argumenty{QStringLiteral("--use-list=") + seznam, QStringLiteral("--file=-"), archiv};
  const QString pgRestore = hx::session::NajdiProgramPostgreSQL(QStringLiteral("pg_restore"));
  std::atomic<bool> zrusit = false;
  const auto radku = [&] {
    QSqlRecord r;
    EXPECT_TRUE(hx::data::prvniRadek(db(), QStringLiteral("select count(*) from t_nahrani"), {}, r));
    return r.value(0).toInt();
  };

  hx::data::spust(db(), QStringLiteral("truncate t_nahrani"));
  // Told once, when every connection's COPY holds the table: what locks it then waits for the rows.
  std::atomic<int> zpravy = 0, zamku = -1;
  const auto vsechnyKopiruji = [&] {
    ++zpravy;
    const char *klice[] = {"host", "dbname", nullptr};
    const char *hodnoty[] = {host.constData(), nazev.constData(), nullptr};
    PGconn *c = PQconnectdbParams(klice, hodnoty, 0);
    PGresult *r = PQexec(c, "select count(*) from pg_locks l join pg_class t on t.oid = l.relation "
                            "where t.relname = 't_nahrani' and l.mode = 'RowExclusiveLock' and l.granted");
    if (PQresultStatus(r) == PGRES_TUPLES_OK)
      zamku = std::atoi(PQgetvalue(r, 0, 0));
    PQclear(r);
    PQfinish(c);
  };
  EXPECT_EQ(hx::session::NahrajDataTabulky(pgRestore, argumenty, env, QStringLiteral("t_nahrani"), pripojeni, 3, zrusit, 64,
                                           vsechnyKopiruji),
            2000);
  EXPECT_EQ(zpravy, 1);
  EXPECT_EQ(zamku, 3);
  QSqlRecord nahrano;
  ASSERT_TRUE(hx::data::prvniRadek(db(), otiskSql, {}, nahrano));
  EXPECT_EQ(nahrano.value(0), puvodni.value(0));
  EXPECT_EQ(nahrano.value(1), puvodni.value(1));
  // Every connection had its share, so that the rows went in side by side.
  QSqlRecord casti;
  ASSERT_TRUE(hx::data::prvniRadek(db(), QStringLiteral("select count(distinct xmin::text) from t_nahrani"), {}, casti));
  EXPECT_EQ(casti.value(0).toInt(), 3);
  // A script that comes in one read, as the output of a program a busy machine let pile up, is dealt out all
  // the same.
  const QString skript = slozka.filePath(QStringLiteral("skript.sql"));
  QFile s(skript);
  ASSERT_TRUE(s.open(QIODevice::WriteOnly) && s.write(spust("pg_restore", argumenty)) > 0);
  s.close();
  hx::data::spust(db(), QStringLiteral("truncate t_nahrani"));
  EXPECT_EQ(hx::session::NahrajDataTabulky(QStringLiteral("cat"), {skript}, env, QStringLiteral("t_nahrani"), pripojeni, 3,
                                           zrusit, 64),
            2000);
  ASSERT_TRUE(hx::data::prvniRadek(db(), QStringLiteral("select count(distinct xmin::text) from t_nahrani"), {}, casti));
  EXPECT_EQ(casti.value(0).toInt(), 3);

  // An archive cut short in its data: pg_restore's own words say why.
  const QString kratky = slozka.filePath(QStringLiteral("kratky.dump"));
  {
    QFile cely(archiv), cast(kratky);
    ASSERT_TRUE(cely.open(QIODevice::ReadOnly) && cast.open(QIODevice::WriteOnly));
    const QByteArray obsah = cely.readAll();
    cast.write(obsah.left(obsah.size() * 2 / 3));
  }
  struct Pripad {
    const char *proc;
    QString tabulka;
    QString priprava;
    bool zrusit;
    QString chyba;
    QString soubor = {};
  };
  const QList<Pripad> pripady{
      {"the archive's COPY is of another table", QStringLiteral("jina"), {}, false, QStringLiteral("neznámý příkaz")},
      {"a row the table refuses", QStringLiteral("t_nahrani"),
       QStringLiteral("alter table t_nahrani add constraint bez_1500 check (id <> 1500)"), false, QStringLiteral("bez_1500")},
      {"cancelled", QStringLiteral("t_nahrani"), {}, true, QStringLiteral("přerušeno")},
      {"an archive cut short", QStringLiteral("t_nahrani"), {}, false, QStringLiteral("pg_restore"), kratky},
  };
  for (const Pripad &p : pripady) {
    hx::data::spust(db(), QStringLiteral("truncate t_nahrani"));
    hx::data::spust(db(), QStringLiteral("alter table t_nahrani drop constraint if exists bez_1500"));
    if (!p.priprava.isEmpty())
      hx::data::spust(db(), p.priprava);
    zrusit = p.zrusit;
    QString chyba;
    try {
      QStringList a = argumenty;
      if (!p.soubor.isEmpty())
        a.last() = p.soubor;
      hx::session::NahrajDataTabulky(pgRestore, a, env, p.tabulka, pripojeni, 3, zrusit, 64);
    } catch (const std::runtime_error &e) {
      chyba = QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(chyba.contains(p.chyba)) << p.proc << ": " << chyba.toStdString();
    // The refused row's block and whatever was still being copied beside it are rolled back.
    EXPECT_LT(radku(), 2000) << p.proc;
  }
}

} // namespace
