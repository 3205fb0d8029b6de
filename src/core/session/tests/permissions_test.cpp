// The permission service: grants over groups, unchecked users, value masks, lists and the SQL condition.
#include "core/session/HX_U_DMOPR.h"

#include "core/session/tests/sezeni_fixture.h"

#include <QtSql/QSqlRecord>

#include <gtest/gtest.h>

namespace {

// Grants and code lists are written once for the suite and the tests here only read them, so no
// test depends on another having run. The state that does change between them is the checking flag
// in dm.
class Permissions : public hx::testing::SezeniSuite {
protected:
  static void SetUpTestSuite() {
    // This static method hides the base class's one, so the base set-up runs only because it is
    // called here.
    SezeniSuite::SetUpTestSuite();
    QSqlQuery q(db());
    // Two groups grant the same code, one for all values and one for a range; a third grants nothing.
    q.exec("insert into CisOpravneniSkupin (skupina, opravneni, hodnoty, actP, actA, actN, actZ) values "
           "('LEKARI', 'DOK', '*', 1, 1, 0, 0), ('SESTRY', 'DOK', '100-199', 1, 0, 1, 0), "
           "('SESTRY', 'OPRICP', '1-5, 7', 1, 0, 0, 0), ('SESTRY', 'OPRSTRED', 'A01,B02', 1, 1, 0, 0), "
           "('SESTRY', 'OPRSTRED', 'C03', 0, 0, 0, 0)");
    // PRAZDNA has no row in CisOpravneniSkupin, so bezprav belongs to a group and still holds no
    // grant.
    q.exec("insert into UsersOpravneni (username, skupina) values ('novak', 'LEKARI'), ('novak', 'SESTRY'), "
           "('bezprav', 'PRAZDNA')");
    // The keys are stored padded, 00000001 to 00000009, while the OPRICP mask above is written
    // '1-5, 7'; matching them needs both in one form.
    for (int i = 1; i <= 9; ++i)
      q.exec(QStringLiteral("insert into CisLekari (kod_icl, naz) values ('%1', 'Lékař %2')")
                 .arg(QString::number(i).rightJustified(8, '0'))
                 .arg(i));
    // D04 is named in no grant, so it can appear only for a user who is not checked.
    q.exec("insert into CisStrediska (kod, naz) values ('A01', 'Ambulance'), ('B02', 'Byt'), ('C03', 'Centrum'), "
           "('D04', 'Dům')");
  }
  // The flag lives in the shared dm and outlasts the test, so each test of this fixture sets it
  // here before asking anything.
  std::unique_ptr<THX_F_DMOPR> service(bool checked) {
    dm.Rec_Akt_Uzivatel.kontrolaOpravneni = checked;
    return std::make_unique<THX_F_DMOPR>();
  }
};

TEST_F(Permissions, UncheckedUserMayDoEverything) {
  auto s = service(false);
  // The value holds one flag per byte, and all four are set even though neither the user nor the
  // code exists in the seeded data.
  EXPECT_EQ(s->OpravneniFce("kdokoli", "NEEXISTUJE").hodnota(), 0x01010101u);
  EXPECT_TRUE(s->OpravneniDataVse("kdokoli", "OPRICP", OpravneniAktualizace));
  EXPECT_EQ(s->OpravneniDataList("kdokoli", "OPRSTRED", OpravneniProhlizeni), QStringList({"A01", "B02", "C03", "D04"}));
}

TEST_F(Permissions, UserWithoutGrantsGetsNothingAndSeesOnlyEmptyValues) {
  auto s = service(true);
  EXPECT_EQ(s->OpravneniFce("bezprav", "DOK").hodnota(), 0u);
  EXPECT_FALSE(s->OpravneniDataVse("bezprav", "OPRSTRED", OpravneniProhlizeni));
  // The result is a list with one empty string, not an empty list: rows without a value stay
  // visible.
  EXPECT_EQ(s->OpravneniDataList("bezprav", "OPRSTRED", OpravneniProhlizeni), QStringList{""});
  const TPodminka cond = s->OpravneniDataListSQLPodminka("bezprav", "OPRSTRED", OpravneniProhlizeni, "stred");
  QSqlQuery q = hx::data::spust(dm.ADO_Spojeni(),
                                "select count(*) from (values ('A01'), (''), (null)) v(stred) where " + cond.sql, cond.hodnoty);
  q.next();
  // The '' and null rows pass and A01 does not, hence 2.
  EXPECT_EQ(q.value(0).toInt(), 2);
}

TEST_F(Permissions, GroupsAreOredAndMasksSelectValues) {
  auto s = service(true);
  // Two entries for DOK; the function right ORs both whatever their masks.
  EXPECT_EQ(s->OpravneniFce("novak", "DOK").hodnota(), 0x00010101u);
  // The '*' of LEKARI covers viewing and updating. OPRICP has just the mask '1-5, 7', which is not
  // everything.
  EXPECT_TRUE(s->OpravneniDataVse("novak", "DOK", OpravneniProhlizeni));
  EXPECT_TRUE(s->OpravneniDataVse("novak", "DOK", OpravneniAktualizace));
  EXPECT_FALSE(s->OpravneniDataVse("novak", "OPRICP", OpravneniProhlizeni));

  EXPECT_EQ(s->OpravneniData("novak", "OPRICP", "3").hodnota(), 0x00000001u);
  // The value matches with or without its padding: "3" above and "00000007" here.
  EXPECT_EQ(s->OpravneniData("novak", "OPRICP", "00000007").p, true);
  EXPECT_EQ(s->OpravneniData("novak", "OPRICP", "6").p, false);
  EXPECT_EQ(s->OpravneniDataList("novak", "OPRICP", OpravneniProhlizeni),
            QStringList({"00000001", "00000002", "00000003", "00000004", "00000005", "00000007"}));

  // A grant without flags still shows its values; update lists hold only what may be changed.
  EXPECT_EQ(s->OpravneniDataList("novak", "OPRSTRED", OpravneniProhlizeni), QStringList({"A01", "B02", "C03"}));
  // The C03 row has actA 0, so it drops out here and leaves the values of the row with actA 1.
  EXPECT_EQ(s->OpravneniDataList("novak", "OPRSTRED", OpravneniAktualizace), QStringList({"A01", "B02"}));
  EXPECT_EQ(s->OpravneniDataListPrehled("novak", "OPRSTRED", OpravneniAktualizace), "A01, B02");
}

TEST_F(Permissions, ConditionFiltersRowsOnTheServer) {
  auto s = service(true);
  const TPodminka cond = s->OpravneniDataListSQLPodminka("novak", "OPRSTRED", OpravneniAktualizace, "v.stred");
  // Values travel as bound parameters, in the order of the placeholders; the column name goes into
  // the text as given. The last term lets rows with an empty or null value through.
  EXPECT_EQ(cond.sql, "(((v.stred = ?) or (v.stred = ?)) or (coalesce(v.stred, '') = ''))");
  EXPECT_EQ(cond.hodnoty, (QVariantList{QStringLiteral("A01"), QStringLiteral("B02")}));
  QSqlQuery q = hx::data::spust(dm.ADO_Spojeni(),
                                "select string_agg(coalesce(stred, 'null'), ',' order by stred) from "
                                "(values ('A01'), ('B02'), ('C03'), ('D04'), (''), (null), ('x'' or 1=1 --')) v(stred) where " +
                                    cond.sql,
                                cond.hodnoty);
  q.next();
  // The leading comma follows the empty string, which sorts first; null sorts last. The quoted 'x'
  // row is compared as plain data and matches nothing.
  EXPECT_EQ(q.value(0).toString(), ",A01,B02,null");
}

struct MaskCase {
  const char *value;
  const char *mask;
  const char *form;
  bool match;
};

// "A01," ends in an empty item, so the empty value matches it, while a mask of blanks does not
// match "A".
TEST(PermissionMasks, TableOfCases) {
  const MaskCase cases[] = {
      {"00000003", "1-5, 7", "N08", true}, {"00000007", "1-5, 7", "N08", true}, {"00000006", "1-5, 7", "N08", false},
      {"A01", "A01,B02", "A06", true},     {"B02", "A01,B02", "A06", true},     {"C03", "A01,B02", "A06", false},
      {"", "A01,", "A06", true},           {"X", "A01,", "A06", false},         {"Z", "*", "A06", true},
      {"A", "   ", "A06", false},          {"150", "100-199", "A03", true},     {"2", "100-199", "A03", false},
  };
  for (const MaskCase &c : cases) {
    // A fresh record for each case, because the call also writes key bounds into it, as the check
    // after the loop shows.
    ttabcis prac;
    prac.formKlice = c.form;
    EXPECT_EQ(THX_F_DMOPR::HodnotaVyhovujeMasce(c.value, c.mask, prac, false), c.match) << c.value << " in " << c.mask;
  }
  ttabcis range;
  range.formKlice = "N08";
  // Called for its effect on range: the bounds span the whole mask in key form, 1 to 7, and do not
  // show the gap at 6.
  THX_F_DMOPR::HodnotaVyhovujeMasce("", "1-5, 7", range, false);
  EXPECT_EQ(range.minKlic, "00000001");
  EXPECT_EQ(range.maxKlic, "00000007");
}

TEST(PermissionMessages, MissingRightBox) {
  THX_F_DMOPR s;
  QString shown;
  // The callback catches the caption and text in place of a message box, so the test can compare
  // both.
  s.zobrazChybu = [&](const QString &c, const QString &t) { shown = c + "|" + t; };
  s.ZobrazChybuOpravneni("Kartotéka pacientů");
  EXPECT_EQ(shown, "Kartotéka pacientů|K této operaci nemáte oprávnění.");
}

} // namespace

namespace {

// Codes of unequal length without padding, where text order and numeric order disagree.
class NumericRanges : public hx::testing::SezeniSuite {
protected:
  static void SetUpTestSuite() {
    SezeniSuite::SetUpTestSuite();
    QSqlQuery q(db());
    q.exec("insert into CisOpravneniSkupin (skupina, opravneni, hodnoty, actP) values ('RADA', 'OPRSTRED', '1-5,7', 1), "
           "('RADA', 'OPRODB', '5-10', 1)");
    q.exec("insert into UsersOpravneni (username, skupina) values ('rada', 'RADA')");
    // As text, "10" and "100" sort between "1" and "5", so a text comparison would wrongly admit
    // them to '1-5'.
    for (const char *kod : {"1", "3", "5", "7", "10", "100"})
      q.exec(QStringLiteral("insert into CisStrediska (kod, naz) values ('%1', 'S')").arg(QString::fromLatin1(kod)));
  }
};

TEST_F(NumericRanges, RangesOfDigitsCompareAsNumbers) {
  dm.Rec_Akt_Uzivatel.kontrolaOpravneni = true;
  THX_F_DMOPR s;
  for (const auto &[hodnota, ma] : {std::pair{"3", true}, std::pair{"5", true}, std::pair{"7", true}, std::pair{"10", false},
                                     std::pair{"100", false}, std::pair{"6", false}})
    EXPECT_EQ(s.OpravneniData("rada", "OPRSTRED", hodnota).p, ma) << hodnota;
  // As text, '5-10' would be an empty range, since "5" sorts after "10". Compared as numbers it
  // takes 7 and 10, and "006" counts as 6.
  for (const auto &[hodnota, ma] : {std::pair{"7", true}, std::pair{"10", true}, std::pair{"006", true},
                                     std::pair{"50", false}, std::pair{"4", false}})
    EXPECT_EQ(s.OpravneniData("rada", "OPRODB", hodnota).p, ma) << hodnota;
  // The list follows the same numeric rule: 10 and 100 are in the table but stay out.
  EXPECT_EQ(s.OpravneniDataList("rada", "OPRSTRED", OpravneniProhlizeni), QStringList({"1", "3", "5", "7"}));
}

} // namespace
