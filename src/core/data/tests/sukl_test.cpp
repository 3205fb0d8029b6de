// Drug-agency codebooks: records against their tables, the two lists and the view, the list tag, the version register.
#include "core/data/records_sukl.h"

#include "codebook_fixture.h"

namespace {

using hx::testing::den;
using hx::testing::kOtevreno;

class Sukl : public hx::testing::CodebookSuite {
protected:
  void SetUp() override {
    CodebookSuite::SetUp();
    sql("delete from CisSUKL_HrazeneLP");
    sql("delete from CisSUKL_NehrazeneLP");
  }
  void produkt(const char *tabulka, const char *kod, TDateTime od, TDateTime po, const char *naz) {
    sql(QStringLiteral("insert into %1 (id, kod, datz, datu, naz, uhr1, pocdav, dph, poc_uhr, odtd1) "
                       "values (?, ?, ?, ?, ?, 12.5, 10, 21, 2.5, 1.25)")
            .arg(tabulka),
        {QUuid::createUuid().toString(QUuid::WithoutBraces), kod, od.toDateTime(), po.toDateTime(), naz});
  }
};

TEST_F(Sukl, RecordsAgreeWithTheirTables) {
  // The record is that of the view, whose list tag the two tables do not have.
  roundTrip<TRec_CisSLP>(&NaplnRec_CisSLP, "CisSUKL_HrazeneLP", {"typCisLec"});
  roundTrip<TRec_CisSLP>(&NaplnRec_CisSLP, "CisSUKL_NehrazeneLP", {"typCisLec"});
  roundTrip<TRec_CisSIPLP>(&NaplnRec_CisSIPLP);
  EXPECT_EQ(TRec_CisSLP::recordInfo().count, 99u);
  EXPECT_EQ(hx::data::recordsSukl().size(), 2);
}

TEST_F(Sukl, EachListAndTheViewFindWhatTheyHold) {
  produkt("CisSUKL_HrazeneLP", "0000001", den(1, 1, 2024), kOtevreno, "Jen hrazený");
  produkt("CisSUKL_NehrazeneLP", "0000002", den(1, 1, 2024), kOtevreno, "Jen nehrazený");
  const struct {
    bool (*nacti)(TRec_CisSLP &);
    const char *kod;
    bool nalezen;
    const char *typCis;
  } pripady[] = {
      {&NactiRec_CisSLP_Hrazene, "0000001", true, "HLP"},  {&NactiRec_CisSLP, "0000001", true, "HLP"},
      {&NactiRec_CisSLP_Nehrazene, "0000001", false, ""},   {&NactiRec_CisSLP_Nehrazene, "0000002", true, "NLP"},
      {&NactiRec_CisSLP, "0000002", true, "NLP"},           {&NactiRec_CisSLP_Hrazene, "0000002", false, ""},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.kod);
    TRec_CisSLP rec;
    rec.kod = p.kod;
    rec.datz = den(1, 3, 2024);
    ASSERT_EQ(p.nacti(rec), p.nalezen);
    EXPECT_EQ(rec.typCis, p.typCis);
    if (!p.nalezen)
      continue;
    EXPECT_FALSE(rec.id.isNull());
    EXPECT_EQ(rec.uhr1.toString(2, QLatin1Char('.')), "12.50");
    EXPECT_EQ(rec.pocdav, 10);
    EXPECT_EQ(rec.dph, 21);
    EXPECT_DOUBLE_EQ(rec.poc_uhr, 2.5);
    EXPECT_DOUBLE_EQ(rec.odtd1, 1.25);
  }
}

TEST_F(Sukl, IntervalThroughTheViewJoinsBothLists) {
  // A product that moved from the reimbursed list to the other one without a gap.
  produkt("CisSUKL_HrazeneLP", "0000003", den(1, 1, 2024), den(30, 6, 2024), "dříve hrazený");
  produkt("CisSUKL_NehrazeneLP", "0000003", den(1, 7, 2024), kOtevreno, "nyní nehrazený");
  TRec_CisSLP rec;
  rec.kod = "0000003";
  rec.datz = den(1, 1, 2024);
  rec.datu = den(31, 12, 2024);
  rec.naz = "volající";
  EXPECT_TRUE(NactiRec_CisSLP(rec));
  EXPECT_FALSE(NactiRec_CisSLP_Hrazene(rec));
  EXPECT_EQ(rec.naz, "volající");
  EXPECT_TRUE(rec.typCis.isEmpty());
}

TEST_F(Sukl, FillerWithoutTheListColumnLeavesTheTagEmpty) {
  produkt("CisSUKL_HrazeneLP", "0000004", den(1, 1, 2024), kOtevreno, "Přípravek");
  TRec_CisSLP rec;
  rec.typCis = "XYZ";
  ASSERT_TRUE(NaplnRec_CisSLP(radek("select kod, naz from CisSUKL_HrazeneLP"), rec));
  EXPECT_TRUE(rec.typCis.isEmpty());
  EXPECT_EQ(rec.naz, "Přípravek");
  ASSERT_TRUE(NaplnRec_CisSLP(radek("select * from V_SuklLP"), rec));
  EXPECT_EQ(rec.typCis, "HLP");
}

TEST_F(Sukl, IndividuallyPreparedProductsAndVersions) {
  sql("delete from CisSUKL_IPLP");
  sql("insert into CisSUKL_IPLP (id, kod, datz, datu, naz, rp2, dat_uhr) values (?, '0100001', ?, ?, 'Mast', 3.5, ?)",
      {QUuid::createUuid().toString(QUuid::WithoutBraces), d(1, 1, 2024), kOtevreno.toDateTime(), d(1, 2, 2024)});
  TRec_CisSIPLP rec;
  rec.kod = "0100001";
  rec.datz = den(1, 3, 2024);
  ASSERT_TRUE(NactiRec_CisSIPLP(rec));
  EXPECT_EQ(rec.naz, "Mast");
  EXPECT_EQ(rec.dat_uhr, den(1, 2, 2024));

  sql("delete from CisSUKL");
  qint32 verze = 7;
  TDateTime datz = den(1, 1, 2000);
  EXPECT_FALSE(ZjistiVerziCisSUKL(nullptr, "IPLP", verze, datz));
  EXPECT_EQ(verze, 0);
  EXPECT_TRUE(datz.isNull());
  sql("insert into CisSUKL (id, typ, verze, datz, datu) values (?, 'IPLP', 20240101, ?, ?), (?, 'IPLP', 20240701, ?, ?)",
      {QUuid::createUuid().toString(QUuid::WithoutBraces), d(1, 1, 2024), d(30, 6, 2024),
       QUuid::createUuid().toString(QUuid::WithoutBraces), d(1, 7, 2024), kOtevreno.toDateTime()});
  ASSERT_TRUE(ZjistiVerziCisSUKL(nullptr, "IPLP", verze, datz));
  EXPECT_EQ(verze, 20240701);
  EXPECT_EQ(datz, den(1, 7, 2024));
}

} // namespace
