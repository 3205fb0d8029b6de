// Tests of the nursing record's diagnosis and act lists.
#include "desk/records/HX_U_FCE_NALEZY.h"

#include <gtest/gtest.h>

namespace {

// Fills the in-memory diagnosis and act lists and checks that an addition appends without looking
// for duplicates, that Pocet counts the rows while Ind stands on the last one added, and that
// Clear takes the diagnosis list back to its start.
TEST(SeznamyNalezu, ListsKeepEveryAdditionInOrderAndStartOverAfterClear) {
  TNalezyDiagnozy d;
  EXPECT_EQ(d.Pocet, 0);
  for (int i = 0; i < 25; ++i) {
    TRec_NalezyDiagnozy r;
    r.porDia = i + 1;
    // Rows 0 to 23 get I00 to I23 and row 24 gets J06, which the addition after the loop repeats
    // as row 25.
    r.dia = i == 24 ? QStringLiteral("J06") : QStringLiteral("I%1").arg(i, 2, 10, QLatin1Char('0'));
    d.AddDiagnoza(r);
  }
  TRec_NalezyDiagnozy r;
  r.dia = QStringLiteral("J06");
  d.AddDiagnoza(r);
  EXPECT_EQ(d.Pocet, 26);
  EXPECT_EQ(d.Ind, 25);
  EXPECT_EQ(d.Diagnozy.at(3).dia, "I03");
  EXPECT_EQ(d.Diagnozy.at(24).dia, d.Diagnozy.at(25).dia) << "the same diagnosis is held twice";
  EXPECT_EQ(d.Diagnozy.at(25).porDia, 0) << "the list sets no position";
  d.Clear();
  EXPECT_EQ(d.Pocet, 0);
  d.AddDiagnoza(r);
  EXPECT_EQ(d.Ind, 0);

  TNalezyUkony u;
  TRec_NalezyUkony a;
  a.ukonId = QUuid::createUuid();
  u.AddUkon(a);
  u.AddUkon(a);
  EXPECT_EQ(u.Pocet, 2);
  EXPECT_EQ(u.Ind, 1);
  EXPECT_EQ(u.Ukony.at(1).ukonId, a.ukonId);
}

} // namespace
