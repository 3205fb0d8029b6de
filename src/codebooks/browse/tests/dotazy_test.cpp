// The browsers' window-free rules: search conditions and statements, the cursor, display formats, version
// texts, structure gates, the rating day and the codebook print's selection.
#include "codebooks/browse/prohlizec_data.h"

#include "prohlizec_fixture.h"
#include "ui/filtry/filtry.h"

#include <gtest/gtest.h>

namespace {

using namespace hx::prohlizece;

// The search text goes into the statement as a quoted literal, so an apostrophe is doubled (O'B
// becomes O''B), while % and _ pass through unescaped and act as wildcards. The last argument puts
// a % in front as well, so the text matches anywhere in the column and not only at its start.
TEST(Dotazy, SearchConditionsKeepTheTextAsALiteralAndItsWildcards) {
  EXPECT_EQ(podminkaHledani("kod", "012", false), "(lower(kod) like lower('012%'))");
  EXPECT_EQ(podminkaHledani("CisHVL.naz", "O'B", true), "(lower(CisHVL.naz) like lower('%O''B%'))");
  EXPECT_EQ(podminkaHledani("naz", "a_b%", false), "(lower(naz) like lower('a_b%%'))");
  // Empty text counts as digits only, while one letter or space anywhere turns the answer to
  // false.
  EXPECT_TRUE(jenCislice(""));
  EXPECT_TRUE(jenCislice("0123"));
  EXPECT_FALSE(jenCislice("01a"));
  EXPECT_FALSE(jenCislice("0 1"));
}

TEST(Dotazy, TheStatementJoinsItsConditionsAndEndsWithTheLimit) {
  TDotaz d;
  d.zdroj = "CisVZP_Vykony";
  d.poradi = "kod, datz";
  // With no conditions and no limit set, neither a where nor a limit clause appears.
  EXPECT_EQ(d.sql(), "select * from CisVZP_Vykony order by kod, datz");
  // The empty condition is dropped, so no bare "and" is left behind; the fixed condition comes
  // after the others inside one pair of outer parentheses.
  d.podminky = {"(a = 1)", "", "(b = 2)"};
  d.pevnePodminky = {"(c = 3)"};
  d.limit = 25;
  EXPECT_EQ(d.sql(), "select * from CisVZP_Vykony where ((a = 1) and (b = 2) and (c = 3)) order by kod, datz limit 25");
}

TEST(Dotazy, ValuesShowInTheFormatsOfTheDesign) {
  // Thousands are separated by a no-break space, so an expected text written with an ordinary
  // space would not match.
  const QString mezera = QString(QChar(0x00A0));
  struct Pripad {
    QVariant hodnota;
    const char *format;
    QString text;
  };
  // A slash in the date format comes out as a dot, and a date without a format gets the same form.
  // 12.25 to one place gives 12,3, so a half rounds up and not to the even digit. The format "#"
  // shows zero as empty text, and a null value is empty under a number format too.
  const Pripad pripady[] = {
      {QDateTime(QDate(2024, 3, 5), QTime(0, 0)), "dd/mm/yyyy", "05.03.2024"},
      {QDateTime(QDate(2024, 3, 5), QTime(0, 0)), "", "05.03.2024"},
      {1234.5, ",#0.00", "1" + mezera + "234,50"},
      {12.25, ",#0.0", "12,3"},
      {1234567.0, ",#0", "1" + mezera + "234" + mezera + "567"},
      {0.123456, ",#0.0000", "0,1235"},
      {0.0, "#", ""},
      {3.0, "#", "3"},
      {QString("ABC"), "", "ABC"},
      {QVariant(), ",#0.00", ""},
  };
  for (const Pripad &p : pripady)
    EXPECT_EQ(formatujHodnotu(p.hodnota, p.format), p.text) << p.format << " " << p.hodnota.toString().toStdString();
}

TEST(Dotazy, VersionsStructureGatesAndTheRatingDay) {
  // The insurer's version is padded with zeros to five digits, the agency's is printed as it
  // stands.
  EXPECT_EQ(textVerze(hx::ciselniky::TRodina::VZP, 125), "00125");
  EXPECT_EQ(textVerze(hx::ciselniky::TRodina::SUKL, 20240601), "20240601");
  EXPECT_EQ(verzeHodnoceniLeku(), "1.60.2.933");
  EXPECT_FALSE(jeStrukturaAktualni(VerzeNaCislo("1.60.2.932"), "1.60.2.933"));
  EXPECT_FALSE(jeStrukturaAktualni(VerzeNaCislo("1.43.1.845"), "1.60.2.933"));
  EXPECT_TRUE(jeStrukturaAktualni(VerzeNaCislo("1.60.2.933"), "1.60.2.933"));
  EXPECT_TRUE(jeStrukturaAktualni(VerzeNaCislo("1.92.2.1226"), "1.60.2.933"));
  EXPECT_EQ(zpravaStaraStruktura("Číselník diagnóz", "1.60.2.933"),
            "Minimální požadovaná verze databázové struktury pro Číselník diagnóz je 1.60.2.933.\n\n"
            "Před prohlížením číselníku je nezbytné provést aktualizaci databázové struktury!");

  // This hook is shared by the whole program and this test has no fixture to restore it, so the
  // last line clears it. The checks in between are EXPECTs, since a failed ASSERT would leave
  // before that line.
  hx::ui::filtr::kontextFiltru().dnes = [] { return hx::prohlizece::testing::den(15, 6, 2024); };
  hx::ui::filtr::Platnost p;
  p.TypPlatnosti = 2;
  p.PlatnostDnes = true;
  p.PlatnostDne = hx::prohlizece::testing::den(1, 1, 2020);
  EXPECT_EQ(datumHodnoceni(p).toDate(), QDate(2024, 6, 15)) << "today with Dnes";
  p.PlatnostDnes = false;
  EXPECT_EQ(datumHodnoceni(p).toDate(), QDate(2020, 1, 1)) << "the chosen day";
  // PlatnostDnes is still false and the day still 2020 here, so type 3 alone brings today back.
  p.TypPlatnosti = 3;
  EXPECT_EQ(datumHodnoceni(p).toDate(), QDate(2024, 6, 15)) << "all validities, or a damaged value: today";
  hx::ui::filtr::kontextFiltru().dnes = nullptr;
}

TEST(Dotazy, TheCodebookPrintTakesTheValidityAloneAndSaysWhenItSelects) {
  const TOpisCiselniku vse = OpisCiselniku("R_CisDOP", "Q_CisDOP_Rep", "Číselník kódů dopravy", "CisVZP_Doprava", {});
  EXPECT_EQ(vse.nadpis, "Číselník kódů dopravy");
  EXPECT_EQ(vse.sql, "select * from CisVZP_Doprava order by kod, datz");
  // The placeholder stays in the statement and the value travels apart in `hodnoty`, so a print
  // needs both.
  const TOpisCiselniku vyber = OpisCiselniku("R_CisFON", "Q_CisFON_Rep", "Číselník výdajových fondů", "CisVZP_VydFondy",
                                             TPodminka{"(kod = ?)", {QStringLiteral("5")}});
  EXPECT_EQ(vyber.nadpis, "Číselník výdajových fondů (výběr)");
  EXPECT_EQ(vyber.sql, "select * from CisVZP_VydFondy where (kod = ?) order by kod, datz");
  EXPECT_EQ(vyber.hodnoty, QVariantList{QStringLiteral("5")}) << "the selection's values go with the print";
}

class Kurzor : public hx::prohlizece::testing::ProhlizecSuite {};

TEST_F(Kurzor, ReadsInBlocksFindsAKeyFurtherOnAndEndsItsTransactionWithTheLastRow) {
  THX_Spojeni spojeni("kurzor");
  dm.NastavSpojeniForm(spojeni);
  hx::data::spust(spojeni.db(), "create temporary table t_kurzor (id integer, naz text)");
  // The checks below need more than two blocks but fewer than three, so a change of kBlok may call
  // for another row count. The table is temporary and therefore visible on this connection only.
  hx::data::spust(spojeni.db(), "insert into t_kurzor select g, 'r' || g from generate_series(1, 450) g");
  TRadky radky;
  {
    TKurzor k;
    k.otevri(spojeni.db(), "select * from t_kurzor order by id", radky);
    EXPECT_EQ(radky.pocet(), TKurzor::kBlok);
    EXPECT_TRUE(k.maDalsi());
    // Ids start at 1, so id 321 sits at index 320. It lies past the first block; the search
    // appends the second one to `radky` and stops there.
    EXPECT_EQ(k.najdi(radky, "id", 321), 320);
    EXPECT_EQ(radky.pocet(), 2 * TKurzor::kBlok);
    EXPECT_TRUE(k.dalsi(radky));
    EXPECT_EQ(radky.pocet(), 450);
    EXPECT_FALSE(k.maDalsi()) << "a short block ends the cursor";
    EXPECT_FALSE(k.dalsi(radky));
    EXPECT_EQ(k.najdi(radky, "id", 999), -1);
    EXPECT_EQ(radky.zaznam(449).value("naz").toString(), "r450");
  }
  QSqlRecord r;
  // pg_cursors lists the open cursors of the asking session only, so the count must run on the
  // cursor's own connection.
  hx::data::prvniRadek(spojeni.db(), "select count(*) from pg_cursors", {}, r);
  EXPECT_EQ(r.value(0).toInt(), 0);
  // PostgreSQL refuses further statements in a failed transaction until it is rolled back, so the
  // simple select below succeeds only if the failed opening left no such transaction behind.
  EXPECT_THROW(TKurzor().otevri(spojeni.db(), "select * from neni_tabulka", radky), EHX_Databaze);
  hx::data::prvniRadek(spojeni.db(), "select 1", {}, r); // the connection works after the failed load
  EXPECT_EQ(r.value(0).toInt(), 1);
  dm.UkonciSpojeniForm(spojeni);
}

} // namespace
