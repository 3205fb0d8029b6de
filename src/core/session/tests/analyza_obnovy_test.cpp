// When the restore may analyse a table: after the last item of pg_restore that locks it.
#include "core/session/analyza_obnovy.h"

#include <gtest/gtest.h>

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

} // namespace
