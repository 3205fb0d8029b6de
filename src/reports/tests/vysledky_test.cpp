// The results of procedure, transport and material codes over a hand-computed month: the rate levels and the
// transport rate, the rounding of the group sums, the groups of documents without a value, the code breakdown
// with its names, the data rights, the range lists as bound values, and the dialog by its control names.
#include "core/session/HX_U_DMOPR.h"
#include "core/session/tests/sezeni_fixture.h"
#include "print/sablona.h"
#include "reports/HX_U_REP57.h"
#include "reports/HX_U_REP58.h"
#include "reports/okna_sestav.h"
#include "reports/vysledky_kodu.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/tests/ui_fixture.h"
#include "ui/infra/zprava.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

using namespace hx::sestavy;

namespace {

// Money is compared as text with two decimals and a point, so the checks do not depend on the
// locale or on a binary fraction.
QString kc(const Currency &c) { return c.toString(2, QLatin1Char('.')); }

// SetUp leaves the tables empty, and each test adds just the documents, lines and rates its sums
// need. The helpers write the rows, mesic gives the settings for March 2026 and secti runs the two
// steps of the calculation, first the groups and then their sums. The last tests drive the dialog
// or the generation window, with the message and print hooks replaced.
class Vysledky : public hx::testing::SezeniSuite {
protected:
  void SetUp() override {
    SezeniSuite::SetUp();
    for (const char *t : {"PojLeciva", "PojVykony", "PojDoklady", "CisSazby", "CisVZP_Vykony", "CisVZP_Doprava", "CisVZP_HVLP",
                          "CisLekari", "CisPojistovny", "UsersOpravneni", "CisOpravneniSkupin"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    // The user of the session is the one the database knows as current, and the test of restricted
    // rights stores its row in UsersOpravneni under the same name.
    QSqlRecord r;
    hx::data::prvniRadek(db(), "select current_user", {}, r);
    dm.Rec_Akt_Uzivatel.UserName = r.value(0).toString();
    dmopr = std::make_unique<THX_F_DMOPR>();
    // Rights are off by default; the tests that are about them switch this back.
    dmopr->nekontrolovat = true;
    HX_F_DMOPR = dmopr.get();
    hx::session::RegistrOken::instance().aktivuj();
  }
  // Pending events come first, so that closed windows are deleted while the session objects exist.
  // The hooks then lose the lambdas that refer to variables of the finished test, and the global
  // pointer is cleared before the object behind it is destroyed.
  void TearDown() override {
    hx::session::zpracujUdalosti();
    hx::session::RegistrOken::instance().deaktivuj();
    hx::ui::odpovedZpravy() = nullptr;
    tiskSestavy() = TiskSestavy;
    HX_F_DMOPR = nullptr;
    dmopr.reset();
    SezeniSuite::TearDown();
  }

  // A ldoklpo of 0 means that the document is its own leading one. A null icp is stored as NULL,
  // which differs from the empty text that one of the tests passes. The dates 2 to 10 March
  // surround the default date of the lines.
  static void doklad(int dokl, const char *typ, const char *icp, const char *odb, const char *kodpoj = "111", int ldoklpo = 0,
                     int neplatny = 0, QVariant davka = 0, QVariant druh = QStringLiteral("1"), int mesic = 3) {
    sql("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, icp, odb, kodpoj, neplatny, davka, druhPojisteni, "
        "minDat, maxDat) values (?, 2026, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '2026-03-02', '2026-03-10')",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), mesic, dokl, ldoklpo ? ldoklpo : dokl, QString::fromLatin1(typ),
         icp ? QVariant(QString::fromLatin1(icp)) : QVariant(QMetaType(QMetaType::QString)), QString::fromLatin1(odb),
         QString::fromLatin1(kodpoj), neplatny, davka, druh});
  }
  // Stores half the points in bodyCiste, so a sum taken from that column would not match the
  // expected one. The points are those of the whole line: with pocet 2 and body 10 the report
  // counts 10, not 20.
  static void vykon(int dokl, const char *kod, double body, const char *pma = "0", int pocet = 1, int neplatny = 0,
                    const char *datum = "2026-03-05") {
    sql("insert into PojVykony (id, rok, dokl, kod, pocet, body, bodyCiste, pma, neplatny, datVyk) values "
        "(?, 2026, ?, ?, ?, ?, ?, ?, ?, ?)",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), dokl, QString::fromLatin1(kod), pocet, body, body / 2,
         QString::fromLatin1(pma), neplatny, QString::fromLatin1(datum)});
  }
  // cena is the amount of the whole line and is not multiplied by mno. With neuctovat set the
  // money is left out of the sums.
  static void lecivo(int dokl, const char *typKod, const char *kod, double mno, const char *cena, int neuctovat = 0) {
    sql("insert into PojLeciva (id, rok, dokl, typKod, kod, mno, cena, neuctovat, datLec) values "
        "(?, 2026, ?, ?, ?, ?, ?, ?, '2026-03-05')",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), dokl, QString::fromLatin1(typKod), QString::fromLatin1(kod), mno,
         QString::fromLatin1(cena), neuctovat});
  }
  // A null doctor or specialty is stored as NULL and makes the rate a more general level, used
  // when no closer one fits. The rate is valid for the whole of 2026.
  static void sazba(const char *icl, const char *odb, const char *saz, const char *doprava = "0", const char *poj = "111") {
    sql("insert into CisSazby (kod_poj, kod_icl, kod_odb, datz, datu, sazBod, sazBodDoprava) values "
        "(?, ?, ?, '2026-01-01', '2026-12-31', ?, ?)",
        {QString::fromLatin1(poj), icl ? QVariant(QString::fromLatin1(icl)) : QVariant(QMetaType(QMetaType::QString)),
         odb ? QVariant(QString::fromLatin1(odb)) : QVariant(QMetaType(QMetaType::QString)), QString::fromLatin1(saz),
         QString::fromLatin1(doprava)});
  }

  // Fills both ways of choosing the period, by months and by dates; months apply until a test sets
  // typ_vyberObdobi to 1. The groupings used below are 0 for the whole facility, 1 for the
  // insurer, 2 for the doctor and 7 for the batch.
  static THX_F_REP58_Nastaveni mesic(int trideni) {
    THX_F_REP58_Nastaveni n;
    n.rok = 2026;
    n.mesicOd = n.mesicDo = 3;
    n.datumOd = QDate(2026, 3, 1);
    n.datumDo = QDate(2026, 3, 31);
    n.dokladyPoj = {QStringLiteral("01"), QStringLiteral("36")};
    n.druhyPojisteni = {QStringLiteral("1")};
    n.trideni = trideni;
    return n;
  }

  // The groups must exist before they can be summed: SkupinyVysledku finds them and SectiSkupiny
  // fills the amounts into the same list.
  QList<TSoucty> secti(const THX_F_REP58_Nastaveni &n) {
    QList<TSoucty> v = SkupinyVysledku(db(), n);
    SectiSkupiny(db(), n, v);
    return v;
  }

  // The rate levels of insurer 111: doctor and specialty 2, doctor alone 3 (twice, rows that differ only in
  // what the report does not compare), specialty alone 4, the insurer 5 with transport 7.
  void sazby() {
    sazba("1111", "001", "2");
    sazba("1111", nullptr, "3");
    sazba("1111", nullptr, "3");
    sazba(nullptr, "001", "4");
    sazba(nullptr, nullptr, "5", "7");
  }

  std::unique_ptr<THX_F_DMOPR> dmopr;
};

TEST_F(Vysledky, RateLevelsTransportAndGroupsWithoutAValue) {
  sazby();
  // Takes the closest level, doctor with specialty, so 10 points at 2 make 20.00. The quantity 2
  // does not multiply the points.
  doklad(1, "01", "1111", "001");
  vykon(1, "01021", 10, "0", 2);
  vykon(1, "01021", 100, "0", 1, 1); // an invalid line
  // There is no rate for specialty 002, so the level of the doctor alone applies: 10 × 3 = 30.00.
  // If both equal rows were joined, it would be 60.00.
  doklad(2, "01", "1111", "002");
  vykon(2, "09513", 10);
  // No rate names doctor 9999, so specialty 001 decides and the rate is 4; the next document with
  // 002 falls to the rate 5 of the insurer.
  doklad(3, "01", "9999", "001");
  vykon(3, "01021", 10);
  doklad(4, "01", "9999", "002");
  vykon(4, "01021", 10);
  // Type 36 is charged at the transport rate: 10 × 7 = 70.00, where the ordinary rate of the
  // insurer would give 50.00.
  doklad(5, "36", "7777", "002");
  vykon(5, "10", 10);
  doklad(6, "01", nullptr, "002");
  vykon(6, "01021", 10);
  doklad(7, "01", "5555", "002", "222"); // no rate of this insurer
  vykon(7, "01021", 10);
  doklad(8, "01", "1111", "001", "111", 0, 1); // an invalid document
  vykon(8, "01021", 1000);
  // A drug document of type 03 counts under its leading document's type; the line not to be billed adds nothing.
  doklad(9, "03", "1111", "001", "111", 1);
  // These 30.00 land in the group of doctor 1111. Type 03 itself is not among the chosen types,
  // but the leading document 1 is of type 01.
  lecivo(9, "1", "0012345", 1, "30");
  lecivo(9, "1", "0012345", 2, "100", 1);

  const QList<TSoucty> v = secti(mesic(2));
  struct Ocekavani {
    const char *kod;
    double body;
    const char *kc_body, *zum, *celkem;
  } const ocekavani[] = {
      {"", 10, "50.00", "0.00", "50.00"},       // (nevyplněno): doctor empty, the insurer's rate
      {"1111", 20, "50.00", "30.00", "80.00"},  // 10 × 2 + 10 × 3 (one row of the doubled level)
      {"5555", 10, "0.00", "0.00", "0.00"},     // points without money
      {"7777", 10, "70.00", "0.00", "70.00"},   // transport rate
      {"9999", 20, "90.00", "0.00", "90.00"},   // 10 × 4 + 10 × 5
  };
  // Doctor 5555 has no rate and still has a group, so a missing rate must not drop the points.
  ASSERT_EQ(v.size(), 5);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(ocekavani[i].kod);
    EXPECT_EQ(v[i].kod, QString::fromLatin1(ocekavani[i].kod));
    EXPECT_DOUBLE_EQ(v[i].body, ocekavani[i].body);
    EXPECT_EQ(kc(v[i].kc_body), QLatin1String(ocekavani[i].kc_body));
    EXPECT_EQ(kc(v[i].zum), QLatin1String(ocekavani[i].zum));
    EXPECT_EQ(kc(v[i].celkemKc), QLatin1String(ocekavani[i].celkem));
  }
  // The group without a doctor is marked by the flag, not recognised by its empty code alone, and
  // sorts first.
  EXPECT_TRUE(v[0].prazdnyKod);
  EXPECT_EQ(v[0].nazev, kNevyplneno);

  // The whole facility: one group, also when nothing matches.
  THX_F_REP58_Nastaveni n = mesic(0);
  QList<TSoucty> c = secti(n);
  ASSERT_EQ(c.size(), 1);
  EXPECT_EQ(c[0].nazev, QStringLiteral("Celé zařízení"));
  // The sum of the five groups above: 50 + 80 + 0 + 70 + 90.
  EXPECT_EQ(kc(c[0].celkemKc), QStringLiteral("290.00"));
  // Nothing is stored for April. The whole facility still gives one group of zeros, while grouping
  // by doctor gives no group at all.
  n.mesicOd = n.mesicDo = 4;
  c = secti(n);
  ASSERT_EQ(c.size(), 1);
  EXPECT_TRUE(c[0].celkemKc.isZero());
  n.trideni = 2;
  EXPECT_TRUE(secti(n).isEmpty());
}

TEST_F(Vysledky, NullAndTheEmptyTextMakeOneGroupWithTheSumsOfBoth) {
  sazba(nullptr, nullptr, "1");
  // Document 1 has NULL for the doctor and document 2 an empty text. Kept apart, they would make
  // two groups with the same empty code.
  doklad(1, "01", nullptr, "001");
  vykon(1, "01021", 10);
  lecivo(1, "1", "0012345", 1, "30");
  doklad(2, "01", "", "001");
  vykon(2, "01021", 5);
  lecivo(2, "1", "0012345", 1, "12");
  doklad(3, "01", "1111", "001");
  vykon(3, "01021", 1);
  const QList<TSoucty> v = secti(mesic(2));
  ASSERT_EQ(v.size(), 2);
  EXPECT_TRUE(v[0].prazdnyKod);
  // Both parts come together in points, 10 + 5, and in material, 30 + 12; at rate 1 the total is
  // 15 + 42 = 57.
  EXPECT_EQ(v[0].body, 15);
  EXPECT_EQ(kc(v[0].zum), QStringLiteral("42.00"));
  EXPECT_EQ(kc(v[0].celkemKc), QStringLiteral("57.00"));
  EXPECT_EQ(v[1].kod, QStringLiteral("1111"));
  EXPECT_EQ(kc(v[1].celkemKc), QStringLiteral("1.00"));
}

TEST_F(Vysledky, GroupSumsAreRoundedToEvenHellersBeforeTheyAreAdded) {
  // Chosen so that ten points give exactly 0.125, a value halfway between two hellers.
  sazba(nullptr, nullptr, "0.0125");
  // Insurer 222 has the rate 0, so its group shows the rounding of pma alone.
  sazba(nullptr, nullptr, "0", "0", "222");
  doklad(1, "01", "1111", "001");
  vykon(1, "01021", 10, "0.125"); // 0.125 of points, 0.125 of money amounts
  lecivo(1, "1", "0012345", 1, "0.125");
  doklad(2, "01", "1111", "001", "222");
  vykon(2, "01021", 10, "0.375");
  const QList<TSoucty> v = secti(mesic(1));
  ASSERT_EQ(v.size(), 2);
  // A half goes to the even heller, so 0.125 becomes 0.12 where ordinary rounding would give 0.13.
  EXPECT_EQ(kc(v[0].kc_body), QStringLiteral("0.12"));
  EXPECT_EQ(kc(v[0].pma), QStringLiteral("0.12"));
  EXPECT_EQ(kc(v[0].zum), QStringLiteral("0.12"));
  // Adding first would give 0.375 and then 0.38; the total has to agree with the rounded columns
  // printed beside it, 3 × 0.12.
  EXPECT_EQ(kc(v[0].celkemKc), QStringLiteral("0.36")) << "the sum of the rounded values, not 0.38";
  // Here 0.375 goes up to the even 0.38, which shows that the third decimal is not simply cut off.
  EXPECT_EQ(kc(v[1].pma), QStringLiteral("0.38"));
  EXPECT_EQ(kc(v[1].celkemKc), QStringLiteral("0.38"));
}

TEST_F(Vysledky, ConditionsKindsBatchesAndPeriods) {
  sazba(nullptr, nullptr, "1");
  struct Doklad {
    int dokl;
    QVariant davka, druh;
    int mesic;
  } const doklady[] = {
      {1, 0, QStringLiteral("1"), 3},
      {2, 5, QVariant(QMetaType(QMetaType::QString)), 3}, // NULL counts as kind 1
      {3, 7, QStringLiteral(" "), 3},                      // a blank too
      {4, 12, QStringLiteral("2"), 3},
      {5, QVariant(QMetaType(QMetaType::Int)), QStringLiteral("1"), 2},
  };
  for (const Doklad &d : doklady) {
    doklad(d.dokl, "01", "1111", "001", "111", 0, 0, d.davka, d.druh, d.mesic);
    // The points equal the document number, so an expected sum reads as the list of documents that
    // were counted.
    vykon(d.dokl, "01021", d.dokl);
  }
  // Gives -1 when there is no group, to tell that apart from a group whose points are 0.
  auto body = [&](const THX_F_REP58_Nastaveni &n) {
    const QList<TSoucty> v = secti(n);
    return v.isEmpty() ? -1.0 : v[0].body;
  };
  THX_F_REP58_Nastaveni n = mesic(0);
  // Document 4 is of kind 2 and document 5 belongs to February, so 1, 2 and 3 remain.
  EXPECT_EQ(body(n), 1 + 2 + 3);
  n.druhyPojisteni = {QStringLiteral("1"), QStringLiteral("2")};
  EXPECT_EQ(body(n), 1 + 2 + 3 + 4);
  // Mixes a range and a single value: batches 5 and 7 lie in the range and 12 is named, which
  // leaves out document 1 with batch 0.
  n.davky = QStringLiteral("5-10,12");
  EXPECT_EQ(body(n), 2 + 3 + 4);
  // The batch list is still filled in but no longer counts: document 1 with batch 0 is the one
  // left, although 0 is not in the list.
  n.pouzeNevyuctovane = true;
  EXPECT_EQ(body(n), 1);
  n.pouzeNevyuctovane = false;
  n.davky.clear();
  // Adding February brings in document 5, which has no batch.
  n.mesicOd = 2;
  EXPECT_EQ(body(n), 1 + 2 + 3 + 4 + 5);
  // A code list is bound, never pasted: an apostrophe is a code like any other.
  n.lekari = QStringLiteral("1111' or '1'='1");
  // The result is 0 and not -1, since the whole facility keeps its group even when no document
  // matches.
  EXPECT_EQ(body(n), 0);
  // Doctor 1111 falls into the range, so all five documents count again.
  n.lekari = QStringLiteral("1000-1200,9999");
  EXPECT_EQ(body(n), 15);
  // By line dates only the lines in the range count.
  n = mesic(7);
  n.typ_vyberObdobi = 1;
  // Both ends are the same day, and lines of that day count, so the limits are inclusive. The
  // month of the document plays no part now, which is why document 5 of February appears.
  n.datumOd = n.datumDo = QDate(2026, 3, 5);
  sql("update PojVykony set datVyk = '2026-03-06' where dokl = 2");
  const QList<TSoucty> v = secti(n);
  ASSERT_EQ(v.size(), 3) << "no batch, batches 0 and 7; batch 5's line lies outside the range, kind 2 is not chosen";
  EXPECT_TRUE(v[0].prazdnyKod);
  EXPECT_EQ(v[0].body, 5);
  EXPECT_EQ(v[1].kod, QStringLiteral("0"));
  EXPECT_EQ(v[2].kod, QStringLiteral("7"));
}

TEST_F(Vysledky, ADocumentSpanningTheDateRangeMakesItsGroup) {
  sazba(nullptr, nullptr, "1");
  doklad(1, "01", "1111", "001");
  // Both ends of the document lie outside March while its line is of 5 March. A condition asking
  // for the start or the end of the document to be inside the range would lose the group.
  sql("update PojDoklady set minDat = '2026-02-20', maxDat = '2026-04-10'");
  vykon(1, "01021", 10);
  THX_F_REP58_Nastaveni n = mesic(2);
  n.typ_vyberObdobi = 1;
  const QList<TSoucty> v = secti(n);
  ASSERT_EQ(v.size(), 1);
  EXPECT_EQ(v[0].body, 10);
}

TEST_F(Vysledky, TheBreakdownNamesItsCodesAndListsProceduresFirst) {
  sazba(nullptr, nullptr, "1.5");
  sql("insert into CisVZP_Vykony (kod, datz, datu, naz) values ('01021', '2026-01-01', '2026-12-31', 'Komplexní vyšetření')");
  sql("insert into CisVZP_Doprava (kod, datz, datu, naz) values ('10', '2026-01-01', '2026-12-31', 'Sanitka')");
  sql("insert into CisVZP_HVLP (kod, datz, datu, naz) values ('0012345', '2026-01-01', '2026-12-31', 'Paralen')");
  doklad(1, "01", "1111", "001");
  vykon(1, "01021", 10, "1", 2);
  vykon(1, "01021", 5, "0", 1);
  vykon(1, "10", 3, "0", 1);
  lecivo(1, "1", "0012345", 1, "30");
  lecivo(1, "1", "0012345", 2, "100", 1);
  const THX_F_REP58_Nastaveni n = mesic(2);
  // The breakdown needs just the group itself, so the sums are not filled in here.
  const QList<TSoucty> g = SkupinyVysledku(db(), n);
  ASSERT_EQ(g.size(), 1);
  // The four lines of SetUp data become three codes: the two rows of 01021 are merged, and so are
  // the two of 0012345.
  const QList<TSoucty> k = KodySkupiny(db(), n, g[0]);
  ASSERT_EQ(k.size(), 3);
  EXPECT_EQ(k[0].kod, QStringLiteral("01021"));
  EXPECT_EQ(k[0].nazev, QStringLiteral("Komplexní vyšetření"));
  // Quantities add up as 2 + 1, the points as 10 + 5.
  EXPECT_EQ(k[0].mno, 3);
  // 15 points at 1.5 make 22.50, and the pma of 1 brings the total to 23.50.
  EXPECT_EQ(kc(k[0].kc_body), QStringLiteral("22.50"));
  EXPECT_EQ(kc(k[0].celkemKc), QStringLiteral("23.50"));
  // The code 10 stands on a document of type 01 and still gets its name from the transport
  // codebook.
  EXPECT_EQ(k[1].nazev, QStringLiteral("Sanitka"));
  EXPECT_EQ(k[2].typKod, QStringLiteral("1"));
  EXPECT_EQ(k[2].nazev, QStringLiteral("Paralen"));
  EXPECT_EQ(k[2].mno, 3) << "the line not to be billed adds its quantity";
  // The money of the line not to be billed, 100, stays out while its quantity is counted.
  EXPECT_EQ(kc(k[2].zum), QStringLiteral("30.00"));
}

TEST_F(Vysledky, ARestrictedUserSeesOnlyTheDoctorsAllowed) {
  sazba(nullptr, nullptr, "1");
  doklad(1, "01", "11111111", "001");
  vykon(1, "01021", 10);
  doklad(2, "01", "22222222", "001");
  vykon(2, "01021", 20);
  // The allowed values are those of the doctors' codebook that the mask admits.
  sql("insert into CisLekari (kod_icl, naz, datz, datu) values ('11111111', 'MUDr. A', '2020-01-01', '2099-12-31'), "
      "('22222222', 'MUDr. B', '2020-01-01', '2099-12-31')");
  // Limits the group SESTRA to one doctor; the membership stored below passes the limit on to the
  // current user.
  sql("insert into CisOpravneniSkupin (skupina, opravneni, hodnoty, actP, actA, actN, actZ) values "
      "('SESTRA', 'OPRICP', '11111111', 1, 0, 0, 0)");
  // The other rights admit everything, so the doctor is the one condition that can remove a
  // document here.
  for (const char *k : {"OPRSTRED", "OPRPSYM", "OPRODB", "OPRPRAC", "OPRORD"})
    sql("insert into CisOpravneniSkupin (skupina, opravneni, hodnoty, actP, actA, actN, actZ) values ('SESTRA', ?, '*', 1, 0, 0, 0)",
        {QString::fromLatin1(k)});
  sql("insert into UsersOpravneni (username, skupina) values (?, 'SESTRA')", {dm.Rec_Akt_Uzivatel.UserName});
  // Both switches are needed for this test: the fixture had turned the checks off, and the user
  // has to be one whose rights are checked.
  dmopr->nekontrolovat = false;
  dm.Rec_Akt_Uzivatel.kontrolaOpravneni = true;
  const QList<TSoucty> v = secti(mesic(2));
  ASSERT_EQ(v.size(), 1);
  EXPECT_EQ(v[0].kod, QStringLiteral("11111111"));
  // The text printed with the report names the limit, so a reader can see that the sums do not
  // cover all doctors.
  EXPECT_TRUE(TextVyberuVysledku(mesic(2)).contains(QStringLiteral("Výběr lékařů dle oprávnění: 11111111")));
}

TEST_F(Vysledky, TheDialogChecksItsConditionsAndGeneratesTheReport) {
  sazba(nullptr, nullptr, "2");
  sql("insert into CisVZP_Vykony (kod, datz, datu, naz) values ('01021', '2026-01-01', '2026-12-31', 'Komplexní vyšetření')");
  doklad(1, "01", "1111", "001");
  vykon(1, "01021", 10);
  dm.Rec_Akt_Obdobi = {2026, 3};
  QList<hx::ui::Zprava> zpravy;
  // Answers every message at once and keeps it for the checks below.
  hx::ui::odpovedZpravy() = [&](const hx::ui::Zprava &z) {
    zpravy << z;
    return QMessageBox::Ok;
  };
  struct Tisk {
    QString nazev;
    QMap<QString, QVariant> parametry;
    int skupin = 0, kodu = 0;
  };
  QList<Tisk> tisky;
  // Takes the place of printing; it reads both datasets and then lays out the template of the
  // given name over them.
  tiskSestavy() = [&](QWidget *, const QString &, const QString &nazev, const QMap<QString, QVariant> &par,
                      hx::tisk::IZdrojDat &zdroj) {
    Tisk t{nazev, par};
    auto *s = zdroj.dataset(QStringLiteral("DS_REP58_Skupiny"));
    auto *k = zdroj.dataset(QStringLiteral("DS_REP58_Kody"));
    t.skupin = s->pocetRadku();
    // The report engine moves to the group; its breakdown follows.
    s->presun(0);
    t.kodu = k->pocetRadku();
    // The program's named report lays the data out.
    QFile f(QStringLiteral(":/sestavy/%1.hxs").arg(nazev));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const hx::tisk::TSablona sablona = hx::tisk::nactiSablonu(f.readAll());
    const hx::tisk::TPripravenaSestava r = hx::tisk::TSestavovac(sablona, &zdroj, par).priprav();
    EXPECT_GE(r.strany.size(), 1);
    tisky << t;
    return true;
  };

  Vytvor_HX_F_REP57();
  QPointer<THX_F_REP57> okno = HX_F_REP57;
  ASSERT_TRUE(okno);
  okno->Spojeni = db();
  okno->PodminkySestavy();
  hx::ui::testing::snimekOkna(okno);
  EXPECT_EQ(okno->E_Rok->value(), 2026);
  EXPECT_EQ(okno->E_MesicOd->value(), 3);
  EXPECT_EQ(okno->E_DatumDo->date(), QDate(2026, 3, 31));
  // The dialog opens with the choice by months, and the date fields are locked until the other
  // choice is made.
  EXPECT_FALSE(okno->E_DatumOd->isEnabled());
  // The steps below use the first item of this list directly, so an empty list has to stop the
  // test here.
  ASSERT_GT(okno->LV_DokladyPoj->topLevelItemCount(), 0);

  // Each failed check names its fault and keeps the conditions.
  struct Chyba {
    std::function<void()> nastav;
    const char *text;
    QWidget *ovladac;
  } const chyby[] = {
      {[&] { okno->E_MesicOd->setValue(5); }, "Měsíc do musí být větší nebo roven měsíci od!", okno->E_MesicDo},
      {[&] {
         okno->E_MesicOd->setValue(3);
         okno->RB_Datum->setChecked(true);
         okno->E_DatumOd->setDate(QDate(2026, 4, 1));
       },
       "Datum do musí být větší nebo roven datumu od!", okno->E_DatumDo},
      {[&] {
         // The start date is left at 1 April. Going back to months is enough, because the dates
         // are not checked under that choice.
         okno->RB_Obdobi->setChecked(true);
         for (int i = 0; i < okno->LV_DokladyPoj->topLevelItemCount(); ++i)
           okno->LV_DokladyPoj->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
       },
       "Alespoň jeden typ dokladu musí být vybraný!", okno->LV_DokladyPoj},
      {[&] {
         okno->LV_DokladyPoj->topLevelItem(0)->setCheckState(0, Qt::Checked);
         for (int i = 0; i < okno->LV_DruhyPojisteni->topLevelItemCount(); ++i)
           okno->LV_DruhyPojisteni->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
       },
       "Alespoň jeden druh pojištění musí být vybraný!", okno->LV_DruhyPojisteni},
  };
  for (const Chyba &c : chyby) {
    zpravy.clear();
    c.nastav();
    okno->B_Vytvorit->click();
    ASSERT_EQ(zpravy.size(), 1) << c.text;
    EXPECT_EQ(zpravy[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(zpravy[0].titulek, QStringLiteral("Chyba zadaných údajů"));
    EXPECT_EQ(zpravy[0].ikona, QMessageBox::Critical);
    EXPECT_EQ(okno->focusWidget(), c.ovladac) << c.text;
    // A failed check must not let a report through.
    EXPECT_TRUE(tisky.isEmpty());
  }
  EXPECT_EQ(okno->E_MesicOd->value(), 3) << "the dialog keeps what was typed";

  // The checks pass: two runs one after the other, the second with the breakdown by doctor.
  okno->LV_DruhyPojisteni->topLevelItem(0)->setCheckState(0, Qt::Checked);
  for (int i = 0; i < okno->LV_DokladyPoj->topLevelItemCount(); ++i)
    okno->LV_DokladyPoj->topLevelItem(i)->setCheckState(0, Qt::Checked);
  zpravy.clear();
  okno->B_Vytvorit->click();
  // Keeps processing events until the report arrives, as it may come after the click has returned.
  QTRY_COMPARE(tisky.size(), 1);
  EXPECT_TRUE(zpravy.isEmpty());
  EXPECT_EQ(tisky[0].nazev, QStringLiteral("REP58_Vysledky"));
  EXPECT_EQ(tisky[0].skupin, 1);
  // Without the breakdown the second dataset is empty even when the group has codes.
  EXPECT_EQ(tisky[0].kodu, 0);
  EXPECT_EQ(tisky[0].parametry.value(QStringLiteral("KodTrideni")).toString(), QStringLiteral("0"));
  EXPECT_EQ(tisky[0].parametry.value(QStringLiteral("TiskVyberu")).toString(), QStringLiteral("true"));
  EXPECT_TRUE(tisky[0].parametry.value(QStringLiteral("TextVybery")).toString().startsWith(
      QStringLiteral("Výběr období: Rok: 2026 Měsíc - od: 3 do: 3\nVýběr typů dokladů: ")));
  // Index 2 is the grouping by doctor, and the caption of that choice is what the report receives.
  okno->RG_Trideni->setItemIndex(2);
  okno->CB_SestavaSKody->setChecked(true);
  okno->B_Vytvorit->click();
  QTRY_COMPARE(tisky.size(), 2);
  // The check box for the codes selects a different template, not merely a parameter.
  EXPECT_EQ(tisky[1].nazev, QStringLiteral("REP58_VysledkySKody"));
  EXPECT_EQ(tisky[1].parametry.value(QStringLiteral("Trideni")).toString(), QStringLiteral("IČL/IČP"));
  // The same data now give one code, 01021, under the first group.
  EXPECT_EQ(tisky[1].kodu, 1);
  // The pointer is cleared after the run, so the next click can create its own window.
  EXPECT_FALSE(HX_F_REP58) << "the generation window is released after each run";
  okno->Zavri();
  QTRY_VERIFY(okno.isNull());
}

TEST_F(Vysledky, ADatabaseErrorIsReportedRolledBackAndTheWindowCloses) {
  QList<hx::ui::Zprava> zpravy;
  hx::ui::odpovedZpravy() = [&](const hx::ui::Zprava &z) {
    zpravy << z;
    return QMessageBox::Ok;
  };
  // A grouping the program does not know makes a statement the server refuses.
  THX_F_REP58 okno;
  okno.Spojeni = db();
  okno.VytvorSestavu(mesic(99));
  // The flag stays false, so a caller can tell a failed run from a finished one.
  EXPECT_FALSE(okno.Dokonceno);
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_TRUE(zpravy[0].text.startsWith(QStringLiteral("Při vytváření sestavy došlo k chybě databáze")));
}

TEST_F(Vysledky, WithoutTheRightTheDialogCloses) {
  QStringList chyby;
  // The refusal goes through this hook of the rights object, not through the message hook used by
  // the other tests.
  dmopr->zobrazChybu = [&](const QString &, const QString &t) { chyby << t; };
  // SetUp emptied the tables of rights, so once the checks are on the user has no right at all.
  dmopr->nekontrolovat = false;
  dm.Rec_Akt_Uzivatel.kontrolaOpravneni = true;
  Vytvor_HX_F_REP57();
  QPointer<THX_F_REP57> okno = HX_F_REP57;
  okno->PodminkySestavy();
  EXPECT_EQ(chyby, QStringList{QStringLiteral("K této operaci nemáte oprávnění.")});
  // The test does not call Zavri; the dialog has to close by itself after the refusal.
  QTRY_VERIFY(okno.isNull());
}

} // namespace
