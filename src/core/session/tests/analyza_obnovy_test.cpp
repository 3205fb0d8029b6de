// When the restore may analyse a table: after the last item of pg_restore that locks it; when its closed
// sessions have left the server.
#include "core/session/analyza_obnovy.h"

#include "core/data/HX_U_DM.h"
#include "testing/pgtest.h"

#include <QtSql/QSqlRecord>

#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace {

using hx::session::PolozkyTabulek;

PolozkyTabulek obsahKartoteky() {
  PolozkyTabulek p;
  p.pridejPolozku(QStringLiteral("TABLE DATA"), QStringLiteral("kartoteka"));
  p.pridejPolozku(QStringLiteral("TABLE DATA"), QStringLiteral("elzadanky"));
  p.pridejPolozku(QStringLiteral("INDEX"), QStringLiteral("ix_kartoteka_hledani"));
  p.pridejPolozku(QStringLiteral("CONSTRAINT"), QStringLiteral("kartoteka kartoteka_pkey"));
  p.pridejPolozku(QStringLiteral("FK CONSTRAINT"), QStringLiteral("elzadanky elzadanky_pacid_fkey"));
  p.pridejPolozku(QStringLiteral("RULE"), QStringLiteral("v_pohled pravidlo"));
  p.pridejPolozku(QStringLiteral("ACL"), QStringLiteral("TABLE kartoteka"));
  return p;
}

const QByteArray kPostData = "CREATE INDEX ix_kartoteka_hledani ON public.kartoteka USING gin (hledani public.gin_trgm_ops);\n"
                             "\n"
                             "ALTER TABLE ONLY public.elzadanky\n"
                             "    ADD CONSTRAINT elzadanky_pacid_fkey FOREIGN KEY (pacid) REFERENCES public.kartoteka(id);\n";

QStringList hotove(PolozkyTabulek &p, const char *radek) { return p.radek(QByteArray("pg_restore: ") + radek); }

TEST(PolozkyTabulekObnovy, TableIsDoneAfterItsDataIndexesConstraintsAndTheForeignKeysReferringToIt) {
  struct Krok {
    const char *radek;
    QStringList hotove;
  };
  const QString k = QStringLiteral("kartoteka"), e = QStringLiteral("elzadanky");
  // The last item on the patient table is its index in one order, the foreign key referring to it in
  // the other.
  const QList<QList<Krok>> poradi{
      // A job's message after another job's program name on the same line still counts.
      {{"pg_restore:  finished item 4532 CONSTRAINT kartoteka kartoteka_pkey", {}},
       {"finished item 5076 TABLE DATA elzadanky", {}},
       {"finished item 4738 FK CONSTRAINT elzadanky elzadanky_pacid_fkey", {e}},
       {"launching item 4527 INDEX ix_kartoteka_hledani", {}},
       {"finished item 4527 INDEX ix_kartoteka_hledani", {k}}},
      {{"finished item 4527 INDEX ix_kartoteka_hledani", {}},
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

TEST(PolozkyTabulekObnovy, IndexThatCannotBePlacedLeavesEveryTableToTheEnd) {
  for (const QByteArray &sql : {QByteArray(), QByteArray("CREATE INDEX jiny ON public.kartoteka USING btree (id);\n")}) {
    PolozkyTabulek p = obsahKartoteky();
    p.nactiIndexy(sql);
    EXPECT_FALSE(p.uplne());
    for (const char *r : {"finished item 5075 TABLE DATA kartoteka", "finished item 5076 TABLE DATA elzadanky",
                          "finished item 4527 INDEX ix_kartoteka_hledani", "finished item 4532 CONSTRAINT kartoteka kartoteka_pkey",
                          "finished item 4738 FK CONSTRAINT elzadanky elzadanky_pacid_fkey"})
      EXPECT_TRUE(hotove(p, r).isEmpty()) << r;
  }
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

} // namespace
