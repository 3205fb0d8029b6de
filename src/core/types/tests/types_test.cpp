// The value records copy by value and the enumerations keep their stored ordinals.
#include "core/types/HX_U_FCE_Typy.h"

#include <gtest/gtest.h>

namespace {

// Checks that the records stay independent after copying and that selected enumerators keep their
// numbers, order and display names. Both naming functions and ordinals are compared with literal
// values, so inserting an enumerator ahead of a checked one, or changing a checked name, fails
// here. The tests share no state and can run in any order.
TEST(ValueTypes, RecordsCopyByValue) {
  TRec_PodrobnaAdresa a;
  a.NazevUlice = "Husova";
  a.CisloPopisne = 12;
  TRec_PodrobnaAdresa b = a;
  b.NazevUlice += " třída";
  b.CisloPopisne = 13;
  EXPECT_EQ(a.NazevUlice, "Husova");
  EXPECT_EQ(a.CisloPopisne, 12);

  TRec_Verze v{"1.92.2.1226", TDateTime::fromDate(2025, 1, 6), "hx.zip", "1.92.2.1226"};
  TRec_Verze w = v;
  w.soubor.clear();
  EXPECT_EQ(v.soubor, "hx.zip");
}

TEST(ValueTypes, DataInterfaceReleasesCompareByOrdinal) {
  EXPECT_EQ(int(DatoveRozhrani_DR6), 0);
  EXPECT_EQ(int(DatoveRozhrani_DR62), 2);
  EXPECT_EQ(int(DatoveRozhrani_DR62_072024), 28);
  EXPECT_EQ(int(DatoveRozhrani_DR62_012025), 29);
  EXPECT_LT(DatoveRozhrani_DR62_012024, DatoveRozhrani_DR62_072024);
  EXPECT_EQ(NazevDatovehoRozhrani(DatoveRozhrani_DR62_072024), "DatoveRozhrani_DR62_072024");
  EXPECT_EQ(NazevDatovehoRozhrani(DatoveRozhrani_DR6_072006), "DatoveRozhrani_DR6_072006");
  // Every release after the first names a later or equal month than the one before it.
  auto stamp = [](const QString &name) {
    // Cutting at the second underscore leaves the month and year: DatoveRozhrani_DR62_072024 gives
    // "072024", then 2024 * 100 + 7 = 202407. Putting the year first makes plain integer order
    // follow the calendar. A name without that third part counts as 0.
    const QString s = name.section('_', 2);
    return s.isEmpty() ? 0 : s.right(4).toInt() * 100 + s.left(2).toInt();
  };
  // Starting at 3 makes ordinals 2 and 3 the first pair. Ordinal 2 is DatoveRozhrani_DR62, an
  // enumerator without a month, so it serves as the lower bound and is never itself compared with
  // a dated predecessor.
  for (int i = 3; i < TDatoveRozhrani_Count; ++i)
    EXPECT_LT(stamp(NazevDatovehoRozhrani(TDatoveRozhrani(i - 1))), stamp(NazevDatovehoRozhrani(TDatoveRozhrani(i))));
}

TEST(ValueTypes, EnumerationOrdinals) {
  EXPECT_EQ(int(OperaceZruseni), 5);
  EXPECT_EQ(int(VystupSouboruStream), 3);
  EXPECT_EQ(int(AkceReportShowPrintAsk), 3);
  EXPECT_EQ(int(AkceSestavaTiskFormulare), 2);
  EXPECT_EQ(int(Log_Error), 2);
  EXPECT_EQ(int(TypKlicuIZipNalez), 1);
  EXPECT_EQ(int(TypAktualizaceAdresar), 1);
  EXPECT_EQ(int(ImplementaceRVG_EzDent), 12);
}

TEST(ValueTypes, DeviceProgramNames) {
  EXPECT_EQ(NazevImplementaceRVG(ImplementaceRVG_PlanmecaDimaxisClassic), "Planmeca Dimaxis");
  EXPECT_EQ(NazevImplementaceRVG(ImplementaceRVG_SoproImaging), "SOPRO Imaging (Typ TW)");
  EXPECT_EQ(NazevImplementaceRVG(ImplementaceRVG_EzDent), "EzDent-i");
  EXPECT_EQ(NazevImplementaceEKG(ImplementaceEKG_BTL08), "BTL-08 Win");
  EXPECT_EQ(NazevImplementaceRust(ImplementaceRust_KPA2005), "KPA 2005");
}

TEST(ValueTypes, FontStylesAreASet) {
  TFontRecord f;
  f.Style = fsBold | fsUnderline;
  EXPECT_TRUE(f.Style.testFlag(fsBold));
  EXPECT_FALSE(f.Style.testFlag(fsItalic));
}

} // namespace
