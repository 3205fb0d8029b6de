// The billing run on a real database: selection and rates, batch keys and periods, the size limit and its
// file boundary, sizes and version texts of the batches, numbering and an insert that fails.
#include "billing/run/vyuctovani.h"

#include "core/data/HX_U_DM.h"
#include "testing/pgtest.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>

using namespace hx::billing;

namespace {

// Bills documents in a real database and compares the resulting batches with the rows left in
// PojDavky and PojDoklady. The helper doklad writes documents with their lines, nastaveni gives a
// wide selection with two rates, and vyuctuj runs the whole path: read, sort, build the batches. A
// run stamps its documents with batch number and position, so a second run in the same test sees
// only what is still unstamped. Dates come from den, which takes the day before the month.
TDateTime den(int d, int m, int r = 2024) { return TDateTime::fromDate(r, m, d); }

class Vyuctovani : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    // Emptied before each test, so counts start from zero and the first batch can take number 100.
    for (const char *s : {"delete from PojDavky", "delete from PojDoklady", "delete from PojVykony", "delete from PojLeciva",
                          "delete from PojDiagnozy", "delete from PojNahrady"})
      sql(s);
  }
  static QSqlQuery sql(const QString &prikaz, const QVariantList &hodnoty = {}) {
    return hx::data::spust(db(), prikaz, hodnoty);
  }
  static QSqlQuery sql(const char *prikaz, const QVariantList &hodnoty = {}) {
    return sql(QString::fromUtf8(prikaz), hodnoty);
  }
  static int cislo(const char *prikaz, const QVariantList &hodnoty = {}) {
    QSqlQuery q = sql(prikaz, hodnoty);
    // No row gives -1, while a null value reads as 0, so a null and a stored zero look alike here.
    return q.next() ? q.value(0).toInt() : -1;
  }
  /// A document of the year 2024 with `vykony` procedure lines of 10 points each (or drug lines for 03).
  static void doklad(int dokl, const char *typ, int mesic, const char *kodPoj = "111", int ldoklpo = 0,
                     const char *charDok = nullptr, int vykony = 1, const char *icp = "12345678") {
    // A zero ldoklpo makes the document its own lead: number 5 is stored with lead 5. Without
    // charDok a real null is bound, which differs from the blank character one test passes.
    sql("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, charDok, icp, odb, kodpoj, cispojist, maxDat, "
        "druhPojisteni) values (gen_random_uuid(), 2024, ?, ?, ?, ?, ?, ?, '001', ?, '7103150005', ?, '1')",
        {mesic, dokl, ldoklpo ? ldoklpo : dokl, QString::fromLatin1(typ),
         charDok ? QVariant(QString::fromLatin1(charDok)) : QVariant(QMetaType(QMetaType::QString)),
         QString::fromLatin1(icp), QString::fromLatin1(kodPoj), den(10, mesic).toDateTime()});
    // Matches by prefix, so 03s gets drug lines as well.
    const bool lek = QByteArray(typ).startsWith("03");
    for (int i = 0; i < vykony; ++i) {
      // A drug line costs 25.5; a procedure line brings 10 points and 1.25 of pma. The expected
      // sums in the tests are multiples of these.
      if (lek)
        sql("insert into PojLeciva (id, rok, dokl, ldoklpo, datLec, typKod, kod, mno, cena) values (gen_random_uuid(), "
            "2024, ?, ?, ?, '1', '0012345', 1, 25.5)",
            {dokl, ldoklpo, den(10, mesic).toDateTime()});
      else
        sql("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, body, pma) values (gen_random_uuid(), 2024, ?, ?, "
            "'01021', 1, 10, 1.25)",
            {dokl, den(10, mesic).toDateTime()});
    }
  }
  static TRec_Sazby sazba(const char *kodPoj, const char *icl = "", const char *odb = "", bool stav = true,
                          TDateTime datz = den(1, 1, 2000), TDateTime datu = TDateTime::openEnd(), int bod = 1) {
    TRec_Sazby s;
    s.Rec_CisSazby.kod_poj = QString::fromLatin1(kodPoj);
    s.Rec_CisSazby.kod_icl = QString::fromLatin1(icl);
    s.Rec_CisSazby.kod_odb = QString::fromLatin1(odb);
    s.Rec_CisSazby.datz = datz;
    s.Rec_CisSazby.datu = datu;
    s.Rec_CisSazby.sazBod = Currency(bod);
    // Differs from the ordinary point value, 1 by default, so a test can tell which of the two
    // priced a batch.
    s.Rec_CisSazby.sazBodDoprava = Currency(7);
    s.Rec_CisSazby.typSaz = 1;
    // Also differs from the "1" that the test of insurance kinds expects, which shows that the
    // batch there did not copy it from the rate.
    s.Rec_CisSazby.druhUhrady = "3";
    s.druhPoj = "1";
    s.stav = stav;
    return s;
  }
  static THX_F_VYUC01_Nastaveni nastaveni() {
    // Covers January to December and rates for insurers 111 and 211. The division of batches is
    // not set here, so a test that depends on it sets its own.
    THX_F_VYUC01_Nastaveni n;
    n.rok = 2024;
    n.mesicOd = 1;
    n.mesicDo = 12;
    n.dokladyPoj = QStringList{"01", "01s", "03", "03s", "05", "06", "12", "14", "34", "36", "80"};
    n.druhyPojisteni = QStringList{"1", "2", "3", "4", "5"};
    n.datVyuct = den(5, 1, 2025);
    n.TabSazby = {sazba("111"), sazba("211")};
    return n;
  }
  struct Beh {
    QList<TRec_PojDavky> davky;
    // Holds the batches for which the file-boundary step was called, in order of the calls.
    QList<TRec_PojDavky> hranice;
    bool dokonceno = false;
  };
  static Beh vyuctuj(const THX_F_VYUC01_Nastaveni &n, TDatoveRozhrani dr = DatoveRozhrani_DR62_012025,
                     TKrokyVyuctovani kroky = {}) {
    QList<TRec_MD_Doklad> d = NactiDoklady(db(), n);
    SetridDoklady(d, n.typDeleniDavek);
    // Batch numbers may run from 100 to 999, and the tests rely on both ends.
    TSestaveniDavek s(db(), n, dr, {100, 999});
    Beh b;
    // Replaces a boundary step the caller may have set, while the other steps stay. The parameter
    // is a copy, so the caller's own set is unchanged, and the reference to b is used only while
    // SestavDavky runs.
    kroky.hraniceSouboru = [&](const TRec_PojDavky &davka) {
      b.hranice << davka;
      return true;
    };
    // If this throws, no Beh is returned, so tests of failing runs look at the tables instead.
    b.dokonceno = s.SestavDavky(d, kroky);
    b.davky = s.PoleSestavenychDavek;
    return b;
  }
};

TEST_F(Vyuctovani, BatchesSplitByInsurerCharacterAndPeriodWithChainsTogetherAndPlacesInOrder) {
  doklad(1, "01", 1);
  doklad(2, "03", 1, "111", 1, nullptr, 2); // drugs of document 1
  doklad(3, "01", 3, "111", 0, "1");
  doklad(4, "01", 2, "111", 0, "2");         // corrective: a batch of its own
  doklad(5, "01", 4);                         // second quarter
  doklad(6, "01", 1, "211");
  doklad(7, "01", 1, "111", 0, " ");          // blank character counts as original
  THX_F_VYUC01_Nastaveni n = nastaveni();
  // With quarters, January and March share a batch while April opens another.
  n.typDeleniDavek = TypDeleniDavekCtvrtleti;
  const Beh b = vyuctuj(n);
  ASSERT_TRUE(b.dokonceno);
  // Originals of 111 for the first quarter, its originals for the second, its corrective document,
  // and the one document of 211.
  ASSERT_EQ(b.davky.size(), 4);
  const TRec_PojDavky &p = b.davky[0];
  EXPECT_EQ(p.kodpoj, "111");
  EXPECT_EQ(p.charakter, "P");
  EXPECT_EQ(p.pocet, 4) << "documents 1, 2, 3 and 7";
  EXPECT_EQ(p.mesic, 3) << "the batch takes its latest month";
  EXPECT_EQ(p.typ, "98");
  EXPECT_EQ(p.datRoz1, "01:6.2.46");
  // The sum is 637: 90 for the header, 3 × 128 = 384 for the 01 documents and 69 + 94 = 163 for
  // the drug document.
  EXPECT_EQ(p.datRoz2, "03:6.2.46");
  // 88-character header, three 01 documents of one 33-byte line, one 03 of two 47-byte lines.
  EXPECT_EQ(p.deldav, 90 + 3 * (95 + 33) + 69 + 2 * 47);
  // Three procedure documents of 10 points give 30 and three times 1.25 gives 3.75, written as 3
  // and 7500 ten-thousandths. Two drug lines of 25.5 give 51.
  EXPECT_DOUBLE_EQ(p.body, 30);
  EXPECT_EQ(p.pma, Currency::fromUnits(3, 7500));
  EXPECT_EQ(p.zum, Currency::fromUnits(51));
  EXPECT_EQ(b.davky[1].mesic, 4) << "originals of both quarters come before the corrective batch";
  EXPECT_EQ(b.davky[2].charakter, "O");
  EXPECT_EQ(b.davky[3].kodpoj, "211");
  EXPECT_EQ(b.davky[0].davka, 100);
  EXPECT_EQ(b.davky[3].davka, 103);

  QSqlQuery q = sql("select dokl, davka, porDav from PojDoklady order by dokl");
  QList<QList<int>> stav;
  while (q.next())
    stav << QList<int>{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()};
  // Each entry is document, batch, place. Document 2 stands right behind its lead 1 and ahead of
  // document 3, and the corrective document 4 gets a later batch than document 5 of the second
  // quarter.
  const QList<QList<int>> ocekavano{{1, 100, 1}, {2, 100, 2}, {3, 100, 3}, {4, 102, 1},
                                    {5, 101, 1}, {6, 103, 1}, {7, 100, 4}};
  EXPECT_EQ(stav, ocekavano);
  EXPECT_EQ(cislo("select count(*) from PojDavky"), 4);
  // The stored size has to equal the one the run reported in memory.
  EXPECT_EQ(cislo("select deldav from PojDavky where davka = 100"), p.deldav);

  // Stamped documents are not selected again.
  EXPECT_TRUE(vyuctuj(n).davky.isEmpty());
}

TEST_F(Vyuctovani, PeriodSplitsOfBatches) {
  struct {
    TTypDeleniDavek typ;
    // The months of two neighbouring documents. For quarters, 1 and 3 fall in the same period, but
    // 3 and 4 do not although they are adjacent.
    int a, b;
    bool zmena;
  } pripady[] = {{TypDeleniDavekMesice, 1, 2, true},     {TypDeleniDavekCtvrtleti, 1, 3, false},
                 {TypDeleniDavekCtvrtleti, 3, 4, true},  {TypDeleniDavekPololeti, 6, 7, true},
                 {TypDeleniDavekPololeti, 1, 6, false},  {TypDeleniDavekRoky, 1, 12, false}};
  for (const auto &p : pripady)
    EXPECT_EQ(ZmenaObdobi(p.typ, p.a, p.b), p.zmena) << int(p.typ) << " " << p.a << " " << p.b;
}

// Keys that differ only in the case of their letters sort as one key: a chain whose documents were written with
// either case stays together, ordered by its lead, beside the other chains of that key.
TEST(SetrideniDokladu, KeysEqualButForCaseSortAsOneAndChainsStayTogether) {
  struct {
    qint32 dokl, ldoklpo;
    const char *icz, *typDav;
    qint16 rok;
  } radky[] = {{5, 5, "abc", "98", 2024}, {3, 3, "ABC", "98", 2024}, {4, 3, "abc", "98", 2024},
               {1, 1, "abd", "98", 2024}, {2, 2, "ABC", "80", 2024}, {6, 6, "abd", "98", 2023}};
  QList<TRec_MD_Doklad> d;
  for (const auto &r : radky) {
    TRec_MD_Doklad x;
    x.kodPoj = "111";
    x.dokl = r.dokl;
    x.ldoklpo = r.ldoklpo;
    // A lead gets 1 and a document that follows it 2, so the lead can sort to the front of its
    // chain.
    x.dokVykLec = r.dokl == r.ldoklpo ? 1 : 2;
    x.icz = QString::fromLatin1(r.icz);
    x.typDav = QString::fromLatin1(r.typDav);
    x.rok = r.rok;
    x.mesic = 3;
    d << x;
  }
  SetridDoklady(d, TypDeleniDavekMesice);
  QList<qint32> poradi;
  for (const TRec_MD_Doklad &x : d)
    poradi << x.dokl;
  // Document 6 is first by its year 2023, then 2 by its type 80. The chain of 3 and 4 precedes 5,
  // whose lead has a higher number, and 1 closes with the later key abd.
  EXPECT_EQ(poradi, (QList<qint32>{6, 2, 3, 4, 5, 1}));
}

TEST_F(Vyuctovani, RateLookupTakesTheMostSpecificValidRowAndAnUntickedOneExcludes) {
  const TDateTime leden = den(10, 1);
  QList<TRec_Sazby> t{sazba("111", "", "", true), sazba("111", "12345678", "001", false)};
  // Compares addresses: the lookup returns a pointer into the list it was given, so that list must
  // outlive the result.
  EXPECT_EQ(NajdiSazbuDokladu(t, "111", "001", "12345678", "1", leden), &t[1]) << "the unticked specific row decides";
  // The specific row is for department 001, so a document of 002 falls back to the row with blank
  // doctor and department.
  EXPECT_EQ(NajdiSazbuDokladu(t, "111", "002", "12345678", "1", leden), &t[0]);
  EXPECT_EQ(NajdiSazbuDokladu(t, "111", "001", "12345678", "2", leden), nullptr) << "another kind of insurance";
  // A point value changed within the year: the document takes the row valid on its last date.
  QList<TRec_Sazby> z{sazba("111", "", "", true, den(1, 1), den(31, 3), 1), sazba("111", "", "", true, den(1, 4), {}, 2)};
  EXPECT_EQ(NajdiSazbuDokladu(z, "111", "001", "x", "1", den(15, 2)), &z[0]);
  // This row's end is a default TDateTime, and the lookup still has to take the row for 15 May.
  EXPECT_EQ(NajdiSazbuDokladu(z, "111", "001", "x", "1", den(15, 5)), &z[1]);

  doklad(1, "01", 2);
  doklad(2, "01", 5);
  doklad(3, "34", 5);
  THX_F_VYUC01_Nastaveni n = nastaveni();
  n.TabSazby = z;
  // Whole years, so the months cannot split the batches: documents 1 and 2 part only because their
  // rates differ.
  n.typDeleniDavek = TypDeleniDavekRoky;
  const Beh b = vyuctuj(n);
  ASSERT_EQ(b.davky.size(), 3);
  EXPECT_EQ(b.davky[0].typ, "34");
  EXPECT_EQ(b.davky[0].sazbod, Currency(7)) << "transport is priced at the transport point value";
  // Comes to 365 for the single transport document.
  EXPECT_EQ(b.davky[0].deldav, 90 + 255 + 2 + 18);
  EXPECT_EQ(b.davky[1].sazbod, Currency(1));
  EXPECT_EQ(b.davky[2].sazbod, Currency(2));

  doklad(4, "01", 6, "111");
  // Document 4 belongs to doctor 12345678, so his unticked row decides and the document stays out,
  // even though the second row would cover it.
  n.TabSazby = {sazba("111", "12345678", "", false), sazba("111")};
  EXPECT_TRUE(vyuctuj(n).davky.isEmpty()) << "an unticked doctor's row is not passed over for the general one";
  // Left without a batch number, so a later run with the row ticked can still pick it up.
  EXPECT_EQ(cislo("select count(*) from PojDoklady where dokl = 4 and davka is null"), 1);
}

TEST_F(Vyuctovani, KindsOfInsuranceTwoAndFourArePaidAsOneAndOldReleasesCarryNoVersions) {
  doklad(1, "01", 1);
  sql("update PojDoklady set druhPojisteni = '2'");
  THX_F_VYUC01_Nastaveni n = nastaveni();
  TRec_Sazby s = sazba("111");
  s.druhPoj = "2";
  n.TabSazby = {s};
  const Beh b = vyuctuj(n, DatoveRozhrani_DR62_012010);
  ASSERT_EQ(b.davky.size(), 1);
  // The rate carries "3", so this value comes from the kind of insurance and not from the rate.
  EXPECT_EQ(b.davky[0].druhUhrady, "1");
  EXPECT_EQ(b.davky[0].datRoz1, "");
  // Comes to 190. The same document in the 2025 release would take 90 + 95 + 33 = 218, so header
  // and line lengths follow the release.
  EXPECT_EQ(b.davky[0].deldav, 64 + 95 + 31);
}

TEST_F(Vyuctovani, AFullBatchTakesItsChainAndTheNextLeadStartsANewBatchAtAFileBoundary) {
  // Written by a single statement for speed: 991 documents, each its own lead and without
  // procedure lines.
  sql("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, icp, odb, kodpoj, maxDat, druhPojisteni) "
      "select gen_random_uuid(), 2024, 1, n, n, '01', '12345678', '001', '111', '2024-01-10', '1' "
      "from generate_series(1, 991) n");
  // Its number is far above the others, but its lead is 990, so it has to be sorted right behind
  // that document.
  doklad(2000, "03", 1, "111", 990, nullptr, 1); // drugs of the 990th document
  doklad(3000, "01", 1, "211");
  std::vector<int> kroky;
  THX_F_VYUC01_Nastaveni n = nastaveni();
  const Beh b = vyuctuj(n);
  ASSERT_EQ(b.davky.size(), 3);
  // The drugs stay with their lead although that takes the batch to 991 documents, so document 991
  // has to open the next one.
  EXPECT_EQ(b.davky[0].pocet, 991) << "990 documents and the drugs of the last one";
  EXPECT_EQ(b.davky[1].pocet, 1);
  EXPECT_EQ(b.davky[1].davka, b.davky[0].davka + 1);
  EXPECT_EQ(b.davky[2].kodpoj, "211");
  // Both new batches meet the file-boundary step, the one cut at the limit as well.
  ASSERT_EQ(b.hranice.size(), 2);
  EXPECT_EQ(b.hranice[0].kodpoj, "111");
  EXPECT_EQ(b.hranice[1].kodpoj, "211");
  EXPECT_EQ(cislo("select porDav from PojDoklady where dokl = 2000"), 991);
  // Only document 991 is in the second batch.
  EXPECT_EQ(cislo("select count(*) from PojDoklady where davka = ?", {b.davky[1].davka}), 1);
}

TEST_F(Vyuctovani, AFailingInsertLeavesItsBatchUnstampedAndAnExhaustedSeriesStopsTheRun) {
  doklad(1, "01", 1);
  doklad(2, "01", 1, "211");
  doklad(3, "80", 1, "211");
  // Refuses batches of insurer 211 only, so the batch of 111, which comes first, is written before
  // the run meets the error.
  sql("create or replace function hx_test_odmitni() returns trigger language plpgsql as "
      "$$ begin if new.kodpoj = '211' then raise exception 'odmítnuto'; end if; return new; end $$");
  sql("create trigger hx_test_odmitni before insert on PojDavky for each row execute function hx_test_odmitni()");
  EXPECT_THROW(vyuctuj(nastaveni()), EHX_Databaze);
  // A failed EXPECT_THROW does not leave the test, so the trigger is dropped either way and cannot
  // disturb the runs below.
  sql("drop trigger hx_test_odmitni on PojDavky");
  // The batch of 111 stays because it was committed before the failure; a batch's insert and
  // stamps stand or fall together, apart from other batches.
  EXPECT_EQ(cislo("select count(*) from PojDavky"), 1);
  EXPECT_EQ(cislo("select count(*) from PojDoklady where davka is not null"), 1);
  EXPECT_EQ(cislo("select count(*) from PojDoklady where kodpoj = '211' and (davka is null or davka = 0)"), 2);

  // A step that throws inside the batch's transaction rolls it back the same way.
  TKrokyVyuctovani k;
  k.predUlozenim = [](const TRec_PojDavky &) { throw std::runtime_error("disk"); };
  // Document 1 is stamped already, so this run starts with 211. The exception has to arrive with
  // its own type, not turned into a database error.
  EXPECT_THROW(vyuctuj(nastaveni(), DatoveRozhrani_DR62_012025, k), std::runtime_error);
  EXPECT_EQ(cislo("select count(*) from PojDoklady where davka is not null"), 1);

  // Series 100..999 with 999 used: nothing is written.
  sql("update PojDavky set davka = 999");
  // The remaining batch was written by the run itself and now holds the last number, so the series
  // has none left for the documents of 211.
  EXPECT_THROW(vyuctuj(nastaveni()), EHX_Databaze);
  EXPECT_EQ(cislo("select count(*) from PojDavky"), 1);
  EXPECT_EQ(cislo("select count(*) from PojDoklady where davka is not null"), 1);
}

// Batches a practice user wrote with a client of his own, at the top of the series and at its next number: the run
// numbers its batches on past them, neither stopped nor pushed.
TEST_F(Vyuctovani, ABatchWrittenOutsideTheProgramNeitherStopsNorPushesTheSeries) {
  doklad(1, "01", 1);
  doklad(2, "01", 1, "211");
  sql("insert into PojDavky (rok, davka, kodpoj) values (2024, 100, '111')");
  {
    // Lives only in this block, so the client's object is gone before the run starts.
    const hx::testing::KlientPraxe jeho(database(), QStringLiteral("davky"));
    hx::data::spust(jeho.db(), QStringLiteral("insert into PojDavky (rok, davka, kodpoj) values (2024, 999, '111'), "
                                              "(2024, 500, '111'), (2024, 101, '111')"));
  }
  const Beh b = vyuctuj(nastaveni());
  ASSERT_TRUE(b.dokonceno);
  ASSERT_EQ(b.davky.size(), 2);
  // The series stands at 100, written over the suite's own connection. Number 101 is taken by the
  // client and passed over, which gives 102, and the client's 500 and 999 do not move the series.
  EXPECT_EQ(b.davky[0].davka, 102);
  EXPECT_EQ(b.davky[1].davka, 103);
}

TEST_F(Vyuctovani, ADocumentBilledByAnotherRunMeanwhileFailsItsBatchAndLeavesTheOthersUnstamped) {
  doklad(1, "01", 1);
  doklad(2, "01", 1);
  const THX_F_VYUC01_Nastaveni n = nastaveni();
  // Reads and sorts by hand instead of calling vyuctuj, so that the update below can fall between
  // the selection and the writing.
  QList<TRec_MD_Doklad> d = NactiDoklady(db(), n);
  SetridDoklady(d, n.typDeleniDavek);
  sql("update PojDoklady set davka = 7, porDav = 1 where dokl = 2");
  TSestaveniDavek s(db(), n, DatoveRozhrani_DR62_012025, {100, 999});
  // Also runs with no steps supplied at all.
  EXPECT_THROW(s.SestavDavky(d, {}), EHX_Databaze);
  // Both documents belong to one batch, so the conflict on document 2 undoes the batch row and the
  // stamp of document 1 too.
  EXPECT_EQ(cislo("select count(*) from PojDavky"), 0);
  EXPECT_EQ(cislo("select coalesce(davka, 0) from PojDoklady where dokl = 1"), 0);
  // The other run's stamp must survive the rollback.
  EXPECT_EQ(cislo("select davka from PojDoklady where dokl = 2"), 7);
}

TEST_F(Vyuctovani, ABatchTableHeldElsewhereEndsTheWaitNamingTheHolderAndNoAdvisoryKeyStopsTheRun) {
  doklad(1, "01", 1);
  // A second named connection is a separate database session, so its locks really stand against
  // those of the run.
  QSqlDatabase jine = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("hx_drzitel_davek"));
  jine.setHostName(database().host());
  jine.setDatabaseName(database().name());
  // The error message is expected to show this name in brackets.
  jine.setConnectOptions(QStringLiteral("application_name=drzitel"));
  ASSERT_TRUE(jine.open());
  // The key the runs once took: any login could hold it and stop every run.
  hx::data::spust(jine, QStringLiteral("select pg_advisory_lock(hashtext('PojDavky'), 2024)"));
  Beh b = vyuctuj(nastaveni());
  EXPECT_TRUE(b.dokonceno);
  EXPECT_EQ(cislo("select count(*) from PojDavky"), 1);
  hx::data::spust(jine, QStringLiteral("select pg_advisory_unlock_all()"));

  // Undoes the first run, so document 1 can be selected again and the second run has a batch to
  // write.
  sql("delete from PojDavky");
  sql("update PojDoklady set davka = null, porDav = null");
  // A table lock lasts only as long as its transaction, so this one stays open until the rollback
  // below.
  hx::data::spust(jine, QStringLiteral("begin"));
  // The mode a plain insert takes, so the second session looks like a connection that is writing
  // batches.
  hx::data::spust(jine, QStringLiteral("lock table PojDavky in row exclusive mode"));
  // Without a limit the run would wait forever, because the holder lets go only later in this same
  // thread.
  sql("set lock_timeout = '200ms'");
  try {
    vyuctuj(nastaveni());
    ADD_FAILURE() << "the run did not wait for the table";
  } catch (const EHX_Databaze &e) {
    EXPECT_TRUE(e.zprava().contains(QStringLiteral("dávky právě zapisuje jiné spojení"))) << e.zprava().toStdString();
    EXPECT_TRUE(e.zprava().contains(QStringLiteral("(drzitel)"))) << e.zprava().toStdString();
  }
  sql("reset lock_timeout");
  hx::data::spust(jine, QStringLiteral("rollback"));
  // A run that gave up waiting must leave neither a batch nor a stamped document.
  EXPECT_EQ(cislo("select count(*) from PojDavky"), 0);
  EXPECT_EQ(cislo("select count(*) from PojDoklady where davka is not null"), 0);
  jine.close();
  // Qt wants no handle left on a connection when it is removed, so the variable is emptied first.
  jine = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("hx_drzitel_davek"));
}

// A document of a kind not chosen is billed when its chain's lead is of a chosen kind, wherever the lead lies (in the
// selection, billed already, of another month, or missing); a blank kind of insurance is "1".
TEST_F(Vyuctovani, TheLeadsKindSelectsItsChainWhereverTheLeadLies) {
  doklad(10, "01", 1);
  sql("update PojDoklady set davka = 5, porDav = 1 where dokl = 10"); // billed in January
  doklad(11, "03", 2, "111", 10);
  doklad(12, "03", 2, "111", 99);                                     // its lead does not exist
  doklad(14, "80", 2);
  doklad(13, "03", 2, "111", 14);                                     // a lead of a kind not chosen
  doklad(16, "03", 2, "111", 15);                                     // read before its lead
  doklad(15, "01", 2);
  doklad(17, "01", 2);
  doklad(18, "01", 2);
  doklad(19, "01", 3);
  doklad(20, "03", 2, "111", 19);                                     // a lead of another month
  sql("update PojDoklady set druhPojisteni = ' ' where dokl = 17");
  sql("update PojDoklady set druhPojisteni = '2' where dokl = 18");
  THX_F_VYUC01_Nastaveni n = nastaveni();
  // February alone, so the leads from January and March lie outside the selection.
  n.mesicOd = n.mesicDo = 2;
  // Only 01 is chosen, so a document of kind 03 can get in only through its lead.
  n.dokladyPoj = QStringList{"01"};
  n.druhyPojisteni = QStringList{"1"};
  QList<int> vybrane;
  QStringList typyDavek;
  for (const TRec_MD_Doklad &d : NactiDoklady(db(), n)) {
    vybrane << d.dokl;
    typyDavek << d.typDav;
  }
  // The order of reading is not under test, so the numbers are sorted before they are compared.
  std::sort(vybrane.begin(), vybrane.end());
  // Documents 11, 16 and 20 come in through leads 10, 15 and 19. Left out are 12 without a lead,
  // 13 and 14 for kind 80, 18 for its insurance, and 10 and 19 for their months.
  EXPECT_EQ(vybrane, (QList<int>{11, 15, 16, 17, 20}));
  EXPECT_EQ(typyDavek, QStringList(vybrane.size(), "98"));
  // The same documents as the condition the wizard counts them by, which joins each to its lead.
  QSqlQuery q = sql(QStringLiteral("select dok.dokl from PojDoklady dok left join PojDoklady dok1 on dok1.rok = dok.rok "
                                   "and dok1.dokl = dok.ldoklpo where ") +
                        PodminkaDokladuVyuctovani(n).sql + QStringLiteral(" order by 1"),
                    PodminkaDokladuVyuctovani(n).hodnoty);
  // The condition uses the aliases dok and dok1. The left join keeps a document whose lead is
  // missing, so the condition itself has to reject document 12.
  QList<int> podleVyberu;
  while (q.next())
    podleVyberu << q.value(0).toInt();
  EXPECT_EQ(podleVyberu, vybrane);
}

// The insurers and doctors of a run typed as commas alone select by nothing, as empty fields do.
TEST_F(Vyuctovani, RangesOfCommasAloneSelectByNothing) {
  doklad(1, "01", 1);
  THX_F_VYUC01_Nastaveni n = nastaveni();
  for (const char *rozsah : {",", ",,,"}) {
    SCOPED_TRACE(rozsah);
    // Insurers and doctors are both set, so a failure in either would lose the document.
    n.pojistovny = n.lekari = QString::fromLatin1(rozsah);
    // The document still has to be found; if the commas were read as a list of blank codes,
    // nothing would match.
    EXPECT_EQ(NactiDoklady(db(), n).size(), 1);
  }
}

} // namespace
