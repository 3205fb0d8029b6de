// Moving document chains: whole chains, the insurance of the target patient, and the refusals of billed chains and
// of patients without insurance.
#include "billing/documents/presun_dokladu.h"

#include "core/data/HX_U_DM.h"
#include "testing/pacienti.h"
#include "testing/pgtest.h"

#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

using namespace hx::doklady;

namespace {

// These tests run the chain moves against a real database that SetUp empties and refills before
// each test. The record d names only the main document 500, while the assertions count rows in the
// tables, so they show what happened to the whole chain. Each refusal is paired with a query
// proving that the rows stayed as they were. Within a test the steps build on each other: an
// update changes the insurance or the billing state, and the next call meets the result.
class PresunSuite : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    // Leftover rows would spoil the results, because some queries, such as the one on PojVykony05,
    // have no filter at all.
    for (const char *t : {"PojDoklady", "PojVykony", "PojVykony05", "KartotekaPojisteni", "Kartoteka"})
      hx::data::spust(db(), QStringLiteral("delete from %1").arg(QLatin1String(t)));
    // Both patients start with insurer 111, so a 207 found later can only come from the
    // KartotekaPojisteni row inserted below.
    for (const char *rc : {"8001011007", "7552120010"})
      hx::testing::VlozPacienta(db(), {.prijmeni = QStringLiteral("Malá"), .jmeno = QStringLiteral("Iva"),
                                       .rodCis = QString::fromLatin1(rc), .kodPoj = QStringLiteral("111"), .archiv = 0});
    // Telling the two patients apart by min and max works because the table was just emptied and
    // holds exactly these two.
    puvodni = hodnota("select min(id) from Kartoteka").toInt();
    cilovy = hodnota("select max(id) from Kartoteka").toInt();
    // Only the target patient gets an insurance row, and its validity from 2020 to 2030 covers the
    // document's month, March 2026.
    hx::data::spust(db(), "insert into KartotekaPojisteni (pacId, datz, datu, cisPojist, kodPoj, pojisteni, druhPojisteni) values "
                          "(?, '2020-01-01', '2030-12-31', '7552120010', '207', '1', '1')",
                    {cilovy});
    // A "05" chain of the first patient: the main document with one line for an insured person and a drug document.
    hx::data::spust(db(), "insert into PojDoklady (id, pacId, pracoviste, rok, mesic, dokl, ldoklpo, typdok, cispojist, kodpoj) values "
                          "(gen_random_uuid(), ?, 'PRAK', 2026, 3, 500, 500, '05', '8001011007', '111'), "
                          "(gen_random_uuid(), ?, 'PRAK', 2026, 3, 501, 500, '03', '8001011007', '111')",
                    {puvodni, puvodni});
    // The id is a fixed value so that the PojVykony05 row below can point to this line through
    // idVyk.
    hx::data::spust(db(), "insert into PojVykony (id, rok, dokl, kod) values ('00000000-0000-0000-0000-000000000005', 2026, 500, '01021')");
    hx::data::spust(db(), "insert into PojVykony05 (id, rok, dokl, idVyk, cisPojist) values (gen_random_uuid(), 2026, 500, "
                          "'00000000-0000-0000-0000-000000000005', '8001011007')");
    d.rok = 2026;
    d.mesic = 3;
    d.dokl = d.ldoklpo = 500;
    d.typdok = QStringLiteral("05");
    d.pacId = puvodni;
    d.cispojist = QStringLiteral("8001011007");
  }
  // Returns the first column of the first row. Without a row the result is an invalid QVariant,
  // which toInt turns into 0 and toString into an empty text.
  static QVariant hodnota(const QString &sql, const QVariantList &h = {}) {
    QSqlQuery q = hx::data::spust(db(), sql, h);
    return q.next() ? q.value(0) : QVariant();
  }
  qint32 puvodni = 0, cilovy = 0;
  TRec_PojDoklady d{};
};

} // namespace

TEST_F(PresunSuite, RetezecPrejdeCelyIsPojistenimCile) {
  ASSERT_EQ(PresunDokladuPacientovi(db(), d, cilovy), ChybaPresunu::Zadna);
  // The count of 2 covers documents 500 and 501, although d names only 500.
  EXPECT_EQ(hodnota("select count(*) from PojDoklady where pacId = ? and kodpoj = '207' and cispojist = '7552120010'", {cilovy}).toInt(), 2);
  EXPECT_EQ(hodnota("select cisPojist from PojVykony05").toString(), QStringLiteral("7552120010"));
  EXPECT_EQ(hodnota("select kontrolaPoj from Kartoteka where id = ?", {cilovy}).toInt(), 1);
}

TEST_F(PresunSuite, VyuctovanyRetezecANepojistenyPacientSeOdmitnou) {
  // The target patient has no insurance in the document's month: refused, nothing changes.
  hx::data::spust(db(), "update KartotekaPojisteni set datz = '2027-01-01'");
  // Validity now starts on 2027-01-01, after March 2026, so the row exists but does not cover the
  // document.
  EXPECT_EQ(PresunDokladuPacientovi(db(), d, cilovy), ChybaPresunu::BezPojisteni);
  EXPECT_EQ(hodnota("select count(*) from PojDoklady where pacId = ?", {puvodni}).toInt(), 2);
  EXPECT_FALSE(textChybyPresunu(ChybaPresunu::BezPojisteni).isEmpty());

  hx::data::spust(db(), "update KartotekaPojisteni set datz = '2020-01-01'");
  // Only the drug document 501 gets a batch number, while the calls below pass the main document
  // 500.
  hx::data::spust(db(), "update PojDoklady set davka = 9 where dokl = 501");
  EXPECT_EQ(PresunDokladuPacientovi(db(), d, cilovy), ChybaPresunu::Vyuctovan) << "a billed drug document holds the chain";
  EXPECT_EQ(PresunDokladuNaPracoviste(db(), d, QStringLiteral("JINE")), ChybaPresunu::Vyuctovan);
  EXPECT_EQ(hodnota("select count(*) from PojDoklady where pacId = ? and pracoviste = 'PRAK'", {puvodni}).toInt(), 2);

  // A davka of 0 counts as not billed, so the same move that was just refused now goes through.
  hx::data::spust(db(), "update PojDoklady set davka = 0");
  ASSERT_EQ(PresunDokladuNaPracoviste(db(), d, QStringLiteral("JINE")), ChybaPresunu::Zadna);
  EXPECT_EQ(hodnota("select count(*) from PojDoklady where pracoviste = 'JINE'").toInt(), 2);
}

TEST_F(PresunSuite, AktualizacePojisteniZVlastnihoPacienta) {
  // The chain is first put under the insured patient while its rows still carry 111, so the update
  // must change the insurance without changing the owner.
  d.pacId = cilovy;
  hx::data::spust(db(), "update PojDoklady set pacId = ?", {cilovy});
  ASSERT_EQ(AktualizujPojisteniDokladu(db(), d), ChybaPresunu::Zadna);
  EXPECT_EQ(hodnota("select count(*) from PojDoklady where kodpoj = '207'").toInt(), 2);
  // Putting 111 back makes the final count meaningful: 0 rows with 207 show that the refused call
  // wrote nothing.
  hx::data::spust(db(), "update PojDoklady set davka = 1, kodpoj = '111'");
  EXPECT_EQ(AktualizujPojisteniDokladu(db(), d), ChybaPresunu::Vyuctovan);
  EXPECT_EQ(hodnota("select count(*) from PojDoklady where kodpoj = '207'").toInt(), 0);
}
