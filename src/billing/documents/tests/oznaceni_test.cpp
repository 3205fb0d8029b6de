// Marking lines of the editor's tables and writing a stored line's invalid flag under the document's lock.
#include "billing/documents/oznaceni_radku.h"

#include "core/data/HX_U_DM.h"
#include "testing/pgtest.h"

#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

using namespace hx::doklady;

namespace {

// Checks how a stored line's `neplatny` flag is switched and how lines are marked in the editor's
// in-memory tables. The fixture stores one billed document with one line in `PojVykony` and one in
// `PojLeciva`. The database tests change the flag through `NastavPlatnostRadku` directly or
// through `prepniPlatnostRadku` on an editor document, then read the column back with `neplatny`.
// The last test uses no fixture, because marking works on the memory tables alone.
class OznaceniSuite : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    for (const char *t : {"PojDoklady", "PojVykony", "PojLeciva"})
      hx::data::spust(db(), QStringLiteral("delete from %1").arg(QLatin1String(t)));
    // Batch 4 makes the document billed, the state in which a line's flag may be switched; its own
    // `neplatny` stays null.
    hx::data::spust(db(), QStringLiteral("insert into PojDoklady (id, rok, dokl, ldoklpo, typdok, davka) values (?, 2026, 1, 1, '12', 4)"),
                    {s(doklad)});
    hx::data::spust(db(), QStringLiteral("insert into PojVykony (id, rok, dokl, kod) values (?, 2026, 1, '01021')"), {s(vykon)});
    hx::data::spust(db(), QStringLiteral("insert into PojLeciva (id, rok, dokl, kod) values (?, 2026, 1, '0012345')"), {s(pomucka)});
  }
  static QString s(const QUuid &u) { return u.toString(QUuid::WithoutBraces); }
  // Returns the raw variant because the tests must tell null from a stored number, which `toInt`
  // alone would hide.
  static QVariant neplatny(const char *tabulka, const QUuid &id) {
    QSqlQuery q = hx::data::spust(db(), QStringLiteral("select neplatny from %1 where id = ?").arg(QLatin1String(tabulka)), {s(id)});
    q.next();
    return q.value(0);
  }
  // GoogleTest builds a new fixture object for each test, so the ids are fresh and rows of an
  // earlier test cannot match them.
  const QUuid doklad = QUuid::createUuid(), vykon = QUuid::createUuid(), pomucka = QUuid::createUuid();
};

TEST_F(OznaceniSuite, ZneplatneniPrepinaJednickuANullVeSveTabulce) {
  ASSERT_EQ(NastavPlatnostRadku(db(), doklad, DruhRadku::Pomucky, pomucka, true), ChybaPlatnosti::Zadna);
  EXPECT_EQ(neplatny("PojLeciva", pomucka).toInt(), 1);
  // The kind picks the table: `Pomucky` wrote to `PojLeciva` and left the procedure line alone.
  EXPECT_TRUE(neplatny("PojVykony", vykon).isNull());
  ASSERT_EQ(NastavPlatnostRadku(db(), doklad, DruhRadku::Pomucky, pomucka, false), ChybaPlatnosti::Zadna);
  // Making the line valid again stores null, not 0.
  EXPECT_TRUE(neplatny("PojLeciva", pomucka).isNull());
  ASSERT_EQ(NastavPlatnostRadku(db(), doklad, DruhRadku::Vykony, vykon, true), ChybaPlatnosti::Zadna);
  EXPECT_EQ(neplatny("PojVykony", vykon).toInt(), 1);
}

TEST_F(OznaceniSuite, ZneplatneniBezZamkuNeboNaNevyuctovanemNicNezapise) {
  // The batch and invalid flag are read again under the lock, not taken from what the editor showed.
  hx::data::spust(db(), QStringLiteral("update PojDoklady set davka = null"));
  EXPECT_EQ(NastavPlatnostRadku(db(), doklad, DruhRadku::Vykony, vykon, true), ChybaPlatnosti::Nevyuctovan);
  // The batch goes back to 4, so the document's own invalid flag is the only ground left for
  // refusing.
  hx::data::spust(db(), QStringLiteral("update PojDoklady set davka = 4, neplatny = 1"));
  EXPECT_EQ(NastavPlatnostRadku(db(), doklad, DruhRadku::Vykony, vykon, true), ChybaPlatnosti::Neplatny);
  hx::data::spust(db(), QStringLiteral("update PojDoklady set neplatny = null"));
  // The line id exists but the header id does not, so the missing document decides the answer.
  EXPECT_EQ(NastavPlatnostRadku(db(), QUuid::createUuid(), DruhRadku::Vykony, vykon, true), ChybaPlatnosti::Smazan);
  {
    QSqlDatabase jina = database().open(QStringLiteral("jina-stanice"));
    {
      // The row lock lives as long as this transaction; the inner block ends it before the
      // connection is closed.
      hx::data::Transakce tx(jina);
      QSqlRecord r;
      ASSERT_TRUE(hx::data::zamkniRadek(jina, "PojDoklady", "id", s(doklad), r));
      EXPECT_EQ(NastavPlatnostRadku(db(), doklad, DruhRadku::Vykony, vykon, true), ChybaPlatnosti::Zamcen);
    }
    jina.close();
  }
  // Qt wants no handle of a connection left when it is removed, hence the block around `jina`.
  QSqlDatabase::removeDatabase(QStringLiteral("jina-stanice"));
  // None of the four refused calls above wrote to the line.
  EXPECT_TRUE(neplatny("PojVykony", vykon).isNull());

  // A failing update is reported with the server's message, not swallowed.
  hx::data::spust(db(), QStringLiteral("alter table PojVykony add constraint hx_test_platnost check (neplatny is null)"));
  QString zprava;
  // The constraint admits only null, so writing 1 fails in the update itself, after the document
  // has passed its checks.
  EXPECT_EQ(NastavPlatnostRadku(db(), doklad, DruhRadku::Vykony, vykon, true, &zprava), ChybaPlatnosti::Databaze);
  EXPECT_FALSE(zprava.isEmpty());
  EXPECT_TRUE(textPlatnosti(ChybaPlatnosti::Databaze, zprava).second.contains(zprava));
  // The deletes in `SetUp` take rows only, so the constraint has to be dropped here.
  hx::data::spust(db(), QStringLiteral("alter table PojVykony drop constraint hx_test_platnost"));
}

TEST_F(OznaceniSuite, PrepnutiPlatnostiRadkuEditoru) {
  TPametovaTabulka vykony(QStringLiteral("MD_Vykony01"));
  QSqlRecord r = vykony.prazdnyRadek();
  // The memory row bears the stored line's id; through it the switch reaches the database row.
  r.setValue(QStringLiteral("id"), vykon);
  vykony.pridej(r);
  TDokladEditoru d;
  d.hlavicka.id = doklad;
  d.hlavicka.davka = 4;
  d.vykony = &vykony;
  // No row, or a kind the type lacks: nothing to do and nothing to say.
  EXPECT_EQ(prepniPlatnostRadku(db(), d, DruhRadku::Vykony, -1), ChybaPlatnosti::Zadna);
  EXPECT_EQ(prepniPlatnostRadku(db(), d, DruhRadku::Leciva, 0), ChybaPlatnosti::Zadna);
  EXPECT_TRUE(neplatny("PojVykony", vykon).isNull());
  // The first pass turns null into 1 and the shown flag to true, the second turns both back, so
  // screen and table stay in step.
  for (const bool cekany : {true, false}) {
    ASSERT_EQ(prepniPlatnostRadku(db(), d, DruhRadku::Vykony, 0), ChybaPlatnosti::Zadna);
    EXPECT_EQ(vykony.radek(0).value(QStringLiteral("neplatny")).toBool(), cekany);
    EXPECT_EQ(neplatny("PojVykony", vykon).isNull(), !cekany);
  }
  // The document shown as not billed writes nothing, whatever the stored batch says.
  d.hlavicka.davka = 0;
  // The stored batch is still 4 here; the 0 in the editor's header alone brings the refusal.
  EXPECT_EQ(prepniPlatnostRadku(db(), d, DruhRadku::Vykony, 0), ChybaPlatnosti::Nevyuctovan);
  EXPECT_TRUE(neplatny("PojVykony", vykon).isNull());
}

TEST(Oznaceni, ZnackyRadkuAJeOznacenRadek) {
  TPametovaTabulka vykony(QStringLiteral("MD_Vykony01")), leciva(QStringLiteral("MD_Leciva03"));
  TDokladEditoru d;
  d.vykony = &vykony;
  d.leciva = &leciva;
  EXPECT_FALSE(prepniOznaceni(vykony, 0)); // an empty table gets no line
  EXPECT_EQ(vykony.pocet(), 0);
  for (int i = 0; i < 3; ++i)
    vykony.pridej(vykony.prazdnyRadek());
  leciva.pridej(leciva.prazdnyRadek());
  EXPECT_FALSE(JeOznacenRadek(d));
  // A marked drug line alone counts.
  ASSERT_TRUE(prepniOznaceni(leciva, 0));
  EXPECT_TRUE(JeOznacenRadek(d));
  // The same call marks and unmarks, so a second one on row 0 restores the first state.
  ASSERT_TRUE(prepniOznaceni(leciva, 0));
  EXPECT_FALSE(JeOznacenRadek(d));
  oznacVse(vykony, true);
  // Row 2 is the last of the three, which shows that marking does not stop at the first row.
  EXPECT_TRUE(vykony.radek(2).value("ozn").toBool());
  oznacVse(vykony, false);
  EXPECT_FALSE(JeOznacenRadek(d));
}

} // namespace
