// Documents and invoices in memory: growth, stamps, totals, dates, and the invoice records they yield.
#include "billing/run/doklady_poj.h"
#include "billing/run/faktury_poj.h"

#include <gtest/gtest.h>

using namespace hx::billing;

namespace {

// Takes day, month, year and turns them round for fromDate: den(5, 2, 2025) is 5 February 2025.
TDateTime den(int d, int m, int r = 2024) { return TDateTime::fromDate(r, m, d); }

// The year 2020 and document 5 are set to differ from the header used below (2024, 77), so a line
// that AddVykon did not stamp would show.
TRec_PojVykony vykon(double body, Currency pma, TDateTime dat = {}) {
  TRec_PojVykony v;
  v.rok = 2020;
  v.dokl = 5;
  v.body = body;
  v.pma = pma;
  v.datVyk = dat;
  return v;
}

} // namespace

TEST(DokladyPoj, AppendGrowsInTensStampsTheLineAndKeepsTotalsUntilTheHeaderIsSetAgain) {
  TDokladPoj_01 d;
  TRec_PojDoklady h;
  h.rok = 2024;
  h.dokl = 77;
  d.SetZahlavi(h);
  d.AddVykon(vykon(12.5, Currency::fromUnits(10)));
  d.AddVykon(vykon(30, Currency::fromUnits(0, 5000)));
  // 12.5 + 30 points, and 10 + 0.5 in money: the second argument of fromUnits counts
  // ten-thousandths.
  EXPECT_DOUBLE_EQ(d.Zahlavi.BodyCelkem, 42.5);
  EXPECT_EQ(d.Zahlavi.KcCelkem, Currency::fromUnits(10, 5000));
  EXPECT_EQ(d.Vykony[0].rok, 2024);
  EXPECT_EQ(d.Vykony[1].dokl, 77);
  // Nine more lines make eleven, one past the first block of ten. The vector then has 20 places,
  // of which VykonyPocet are filled, and VykonyInd is the index of the last filled one; a loop
  // over Vykony.size() would run into empty places.
  for (int i = 0; i < 9; ++i)
    d.AddVykon(vykon(0, {}));
  EXPECT_EQ(d.VykonyPocet, 11);
  EXPECT_EQ(d.VykonyInd, 10);
  EXPECT_EQ(d.Vykony.size(), 20u);

  // The same header again: the sums restart at zero although eleven lines remain, so the header
  // has to be set before the lines whose totals are wanted.
  d.SetZahlavi(h);
  EXPECT_DOUBLE_EQ(d.Zahlavi.BodyCelkem, 0);
  EXPECT_TRUE(d.Zahlavi.KcCelkem.isZero());
  EXPECT_EQ(d.VykonyPocet, 11) << "setting the header keeps the lines";

  TRec_PojDiagnozy dg;
  dg.dia = "J06";
  d.ODiagnozy.AddODiagnoza(dg);
  // One record in each side list shows that Clear empties these along with the lines and the
  // header.
  d.Nahrady.AddNahrada({});
  d.Clear();
  EXPECT_EQ(d.VykonyPocet, 0);
  EXPECT_EQ(d.Vykony.size(), 0u);
  EXPECT_EQ(d.ODiagnozy.Pocet, 0);
  EXPECT_EQ(d.Nahrady.Pocet, 0);
  EXPECT_EQ(d.Zahlavi.Rec_PojDoklady.dokl, 0);
}

TEST(DokladyPoj, AidsOfKind14BillTheirPriceElseTheFinalPriceUnlessNotToBeBilled) {
  struct {
    bool neuctovat;
    // A cena of 0 counts as no price and lets konecna through (250); a cena of 100 wins over 250;
    // neuctovat gives 0 whatever the prices are.
    int cena, konecna, ocekavano;
  } pripady[] = {{false, 0, 250, 250}, {false, 100, 250, 100}, {true, 100, 250, 0}, {false, 0, 0, 0}};
  for (const auto &p : pripady) {
    TDokladPoj_14 d;
    TRec_PojLeciva l;
    l.neuctovat = p.neuctovat;
    l.cena = Currency(p.cena);
    l.konecnaCena = Currency(p.konecna);
    d.AddPomucka(l);
    EXPECT_EQ(d.Zahlavi.KcCelkem, Currency(p.ocekavano)) << p.cena << " " << p.konecna << " " << p.neuctovat;
  }
  TDokladPoj_80 r;
  r.AddVykon({});
  EXPECT_EQ(r.VykonyPocet, 1);
}

// The undated line stands once between dated ones and once after them, so it must neither become
// the minimum nor wipe out a bound already found. Without a dated line both bounds stay empty.
TEST(DokladyPoj, DatesOfTheHeaderPassOverUndatedLines) {
  struct {
    std::vector<TDateTime> data;
    TDateTime min, max;
  } pripady[] = {
      {{den(10, 1), {}, den(5, 1)}, den(5, 1), den(10, 1)},
      {{den(10, 1), den(5, 1), {}}, den(5, 1), den(10, 1)},
      {{}, {}, {}},
      {{TDateTime()}, {}, {}},
  };
  for (const auto &p : pripady) {
    TDokladPoj_03 d;
    for (TDateTime t : p.data) {
      TRec_PojLeciva l;
      l.datLec = t;
      d.AddLecivo(l);
    }
    // The bounds are worked out here from the lines, after the last one was added.
    d.UpdateDatesZahlavi();
    EXPECT_EQ(d.Zahlavi.Rec_PojDoklady.minDat, p.min);
    EXPECT_EQ(d.Zahlavi.Rec_PojDoklady.maxDat, p.max);
  }
}

TEST(FakturyPoj, PseudoBatchesAreWrittenButNotCountedAndPointsRoundHalfToEven) {
  TFaktura_ZadostOVyuctovani f;
  // Each batch carries 100 + 0.25 in money, so a total of 100.25 below means that one batch of the
  // three was summed.
  auto davka = [](qint32 cislo, double body, double katb, int rok, int mesic) {
    TRec_PojDavky d;
    d.davka = cislo;
    d.body = body;
    d.katb = katb;
    d.pma = Currency::fromUnits(100);
    d.zum = Currency::fromUnits(0, 2500);
    d.rok = qint16(rok);
    d.mesic = qint8(mesic);
    d.druhpoj = "1";
    d.druhPece = "A";
    return d;
  };
  f.AddDavku(davka(12, 1000.4, 0.2, 2024, 11));
  f.AddDavku(davka(0, 50, 0, 2025, 1));
  f.AddDavku(davka(999998, 50, 0, 2024, 12));
  EXPECT_EQ(f.CelkemDavek, 3);
  // 1000.4 + 0.2 gives 1000.6, rounded to 1001. The 50 points of batch 0 and the 50 of batch
  // 999998 stay out, yet CelkemDavek includes both.
  EXPECT_EQ(f.CelkemBody, 1001);
  EXPECT_EQ(f.CelkemKc, Currency::fromUnits(100, 2500));
  EXPECT_EQ(bodyDavky(davka(1, 10.5, 0, 2024, 1)), 10);
  EXPECT_EQ(bodyDavky(davka(1, 11.5, 0, 2024, 1)), 12);

  TRec_Faktury z;
  z.datVys = den(5, 2, 2025);
  z.datSpl = den(19, 2, 2025);
  z.cisFak = 2024000000123LL; // beyond 32 bits: written whole, never wrapped
  z.celkemKUhrade = Currency::fromUnits(1500);
  f.SetZahlavi(z);
  EXPECT_EQ(f.CelkemDavek, 3) << "the header keeps the batches";
  TRec_KDAVTXT_Faktura_ZadostOVyuctovani v;
  EXPECT_ANY_THROW(v = f.GetZahlavi_KDAVTXT()) << "a number wider than its field is refused, not cut";
  // 2^32 + 1 has ten digits and still fits the field; cut to 32 bits it would read 1.
  z.cisFak = 4294967297LL;
  f.SetZahlavi(z);
  v = f.GetZahlavi_KDAVTXT();
  EXPECT_EQ(v.vcis.toByteArray().trimmed(), "4294967297");
  // Period 1/2025 is that of the second batch added. It is later than 11/2024 and 12/2024, though
  // its month number is the lowest, so the year has to be compared before the month.
  EXPECT_EQ(v.vrok.toByteArray().trimmed(), "2025");
  EXPECT_EQ(v.vmes.toByteArray().trimmed().toInt(), 1);
  EXPECT_EQ(v.vdpoj.toByteArray().trimmed(), "1");
  EXPECT_EQ(f.GetDavku_KDAVTXT(0).dbody.toByteArray().trimmed(), "1001");
  EXPECT_EQ(f.GetDavku_KDAVTXT(2).dcis.toByteArray().trimmed(), "999998");

  // Without a batch there is no kind of insurance to take over, and the field stays blank.
  TFaktura_ZadostOVyuctovani prazdna;
  prazdna.SetZahlavi(z);
  EXPECT_EQ(prazdna.GetZahlavi_KDAVTXT().vdpoj.toByteArray().trimmed(), "");
}

TEST(FakturyPoj, AdvancePaymentSumsItsItems) {
  TFaktura_ZadostOPredbeznouUhradu f;
  TRec_FakturyPolozky p;
  p.kcBDph = Currency::fromUnits(1000, 5000);
  p.druhUhrady = "2";
  f.AddPolozku(p);
  p.kcBDph = Currency::fromUnits(250, 2500);
  f.AddPolozku(p);
  TRec_Faktury z;
  z.datVys = den(5, 2, 2025);
  z.datSpl = den(19, 2, 2025);
  z.cisFak = 4294967301LL;
  // Setting the header after the items keeps their sum, unlike in TDokladPoj_01. The amount
  // written, 1000.50 + 250.25 = 1250.75, comes from the items, as the header's own amount is left
  // unset.
  f.SetZahlavi(z);
  const auto r = f.GetZahlavi_KDAVTXT();
  EXPECT_EQ(f.CelkemKc, Currency::fromUnits(1250, 7500));
  EXPECT_EQ(r.zfinc.toByteArray().trimmed(), "1250.75");
  EXPECT_EQ(r.ztpece.toByteArray(), "M");
  EXPECT_EQ(r.zuhr.toByteArray(), "2");
  EXPECT_EQ(r.zcis.toByteArray().trimmed(), "4294967301");
}
