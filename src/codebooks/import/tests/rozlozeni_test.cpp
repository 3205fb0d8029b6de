// The line syntax, the field conversions of both families and the choice of the layout by version.
#include "codebooks/import/rozlozeni.h"

#include "core/common/tests/tisk.h"

#include <gtest/gtest.h>

namespace hx::ciselniky {
namespace {

// The versions sit on both sides of the points where a layout changes. HVL 589 still takes the
// plain layout and 590 the next one, and a version between two changes keeps the older layout, so
// IVL 649 gives PrevedRadekIVL_590. An empty name in a row means that no layout may be found. This
// holds for VYKFROM, a kind without one, and for agency numbers such as 20161299 that fall between
// two ranges.
TEST(Rozlozeni, LayoutByVersion) {
  const std::tuple<TRodina, const char *, qint32, const char *> pripady[] = {
      {TRodina::VZP, "HVL", 589, "PrevedRadekHVL"},
      {TRodina::VZP, "HVL", 590, "PrevedRadekHVL_590"},
      {TRodina::VZP, "HVL", 659, "PrevedRadekHVL_650"},
      {TRodina::VZP, "HVL", 1050, "PrevedRadekHVL_1010"},
      {TRodina::VZP, "HVL", 1051, "PrevedRadekHVL_1051"},
      {TRodina::VZP, "NLEKY", 1009, "PrevedRadekNLEKY_860"},
      {TRodina::VZP, "DOP", 699, "PrevedRadekDOP"},
      {TRodina::VZP, "DOP", 700, "PrevedRadekDOP_700"},
      {TRodina::VZP, "IVL", 649, "PrevedRadekIVL_590"},
      {TRodina::VZP, "PZT", 729, "PrevedRadekPZT_590"},
      {TRodina::VZP, "PZT", 1021, "PrevedRadekPZT_730"},
      {TRodina::VZP, "PZT", 1022, "PrevedRadekPZT_1022"},
      {TRodina::VZP, "VYKFROM", 1000, ""},
      {TRodina::SUKL, "HrazeneLP", 20111129, "PrevedRadekHrazeneLP"},
      {TRodina::SUKL, "HrazeneLP", 20111130, "PrevedRadekHrazeneLP_20111130"},
      {TRodina::SUKL, "NehrazeneLP", 20111201, "PrevedRadekNehrazeneLP"},
      {TRodina::SUKL, "NehrazeneLP", 20111202, "PrevedRadekNehrazeneLP_20111202"},
      {TRodina::SUKL, "HrazeneLP", 20161231, "PrevedRadekHrazeneLP_20111130"},
      {TRodina::SUKL, "HrazeneLP", 20161299, ""},
      {TRodina::SUKL, "HrazeneLP", 20190930, "PrevedRadekHrazeneLP_20170101"},
      {TRodina::SUKL, "NehrazeneLP", 20191231, "PrevedRadekNehrazeneLP_20191001"},
      {TRodina::SUKL, "NehrazeneLP", 20191299, ""},
      {TRodina::SUKL, "HrazeneLP", 20200101, "PrevedRadekHrazeneLP_20200101"},
      {TRodina::SUKL, "IPLP", 1, "PrevedRadekIPLP"},
  };
  for (const auto &[rodina, typ, verze, nazev] : pripady) {
    const TRozlozeni *r = Rozlozeni(rodina, typ, verze);
    // A null layout is turned into an empty string, which compares equal to "", so found and
    // missing layouts go through the same check.
    EXPECT_EQ(r ? r->nazev : QString(), nazev) << typ << ' ' << verze;
  }
  // These calls use the pointer without a null test and rely on the layouts existing. The minimum
  // can lie below the column count the dialogs expect: 75 here, while OcekavanyPocetSloupcu gives
  // 80 for HVL 1051.
  EXPECT_EQ(Rozlozeni(TRodina::VZP, "HVL", 1051)->minimumPoli(), 75);
  EXPECT_EQ(Rozlozeni(TRodina::SUKL, "HrazeneLP", 20111129)->minimumPoli(), 56);
  EXPECT_EQ(Rozlozeni(TRodina::SUKL, "IPLP", 1)->minimumPoli(), 34);
}

TEST(Rozlozeni, SplittingTheThreeSyntaxes) {
  // Quotes shield the comma in "b, c", blanks around an unquoted field go, and the comma at the
  // end opens one more, empty field, which makes five.
  EXPECT_EQ(RozdelRadekCSV(R"(a,"b, c",  d  ,"",)"), QStringList({"a", "b, c", "d", "", ""}));
  // Only a quote at the field's very end goes: one before a blank stays.
  EXPECT_EQ(RozdelRadekCSV(R"("b, c" )"), QStringList({R"(b, c")"}));
  // Blanks just inside the outer quotes are trimmed as well, while doubled quotes within the field
  // stay doubled.
  EXPECT_EQ(RozdelRadekCSV(R"(" x ""y"" z ")"), QStringList({R"(x ""y"" z)"}));
  // Control characters at the ends of a field are dropped, and byte 0x9A becomes š, as in
  // Windows-1250.
  EXPECT_EQ(RozdelRadekCSV("\x01kod\x1f,\x9a"), QStringList({"kod", "š"}));
  // With semicolons neither quotes nor blanks have a meaning: "b;c" is cut in two and each half
  // keeps its quote.
  EXPECT_EQ(RozdelRadekStrednik(R"( a ;"b;c";)"), QStringList({" a ", "\"b", "c\"", ""}));
  EXPECT_EQ(RozdelRadekSUKL("a||b|"), QStringList({"a", "", "b", ""}));
}

struct PripadPole {
  TRodina rodina;
  TKonverze konverze;
  const char *text;
  THodnota::Druh druh;
  const char *ocekavano; ///< the value as text
};

// Brings each kind of value to one text form, so that a single table can hold the expected results
// of all conversions.
QString jakoText(const THodnota &h) {
  switch (h.druh) {
  case THodnota::Castka:
    return h.castka.toString(4, QLatin1Char('.'));
  case THodnota::Cislo:
    // Seventeen significant digits show a double exactly enough to tell it from its neighbours,
    // which is why 0.333 is expected as 0.33300000000000002.
    return QString::number(h.cislo, 'g', 17);
  case THodnota::Cele:
    return QString::number(h.cele);
  case THodnota::Logicka:
    return h.logicka ? QStringLiteral("true") : QStringLiteral("false");
  case THodnota::Datum:
    // A null date becomes "-", so a rejected date can be told from a valid one in the table.
    return h.datum.isNull() ? QStringLiteral("-") : h.datum.toDate().toString(Qt::ISODate);
  default:
    return h.textUnicode();
  }
}

TEST(Rozlozeni, FieldConversions) {
  constexpr TRodina V = TRodina::VZP;
  constexpr TRodina S = TRodina::SUKL;
  // Amounts keep four decimals, and 12.34565 gives 12.3456, not 12.3457. The decimal sign depends
  // on the family: the agency reads "12,50" but turns "12.50" into zero. Dates are read as day,
  // month, year, so 01012020 is 2020-01-01. Kod7 pads with zeros on the left, cuts after seven
  // characters and turns an inner blank into 0. The literal in the last row is split because \x07b
  // would be read as one escape.
  const PripadPole pripady[] = {
      {V, TKonverze::Castka, "12.5", THodnota::Castka, "12.5000"},
      {V, TKonverze::Castka, "-0.00005", THodnota::Castka, "0.0000"},
      {V, TKonverze::Castka, "12.34565", THodnota::Castka, "12.3456"},
      {V, TKonverze::Castka, "", THodnota::Castka, "0.0000"},
      {V, TKonverze::Castka, "abc", THodnota::Castka, "0.0000"},
      {S, TKonverze::Castka, "12,50", THodnota::Castka, "12.5000"},
      {S, TKonverze::Castka, "12.50", THodnota::Castka, "0.0000"},
      {S, TKonverze::CastkaNaCislo, "1,5", THodnota::Cislo, "1.5"},
      {S, TKonverze::CisloNaCastku, "0,33333", THodnota::Castka, "0.3333"},
      {V, TKonverze::Cislo, "0.333", THodnota::Cislo, "0.33300000000000002"},
      {V, TKonverze::Cislo, "1e3", THodnota::Cislo, "1000"},
      {V, TKonverze::Cele, " 42 ", THodnota::Cele, "42"},
      {V, TKonverze::Cele, "4x", THodnota::Cele, "0"},
      {V, TKonverze::Logicka, "tRUE", THodnota::Logicka, "true"},
      {V, TKonverze::Logicka, "-1", THodnota::Logicka, "true"},
      {V, TKonverze::Logicka, "ano", THodnota::Logicka, "false"},
      {V, TKonverze::Datum, "01012020", THodnota::Datum, "2020-01-01"},
      {V, TKonverze::Datum, "31129999", THodnota::Datum, "9999-12-31"},
      {V, TKonverze::Datum, "32012020", THodnota::Datum, "-"},
      {S, TKonverze::Datum, "2020-01-01", THodnota::Datum, "-"},
      {S, TKonverze::Datum, "20200101", THodnota::Datum, "-"},
      {V, TKonverze::Kod7, "123", THodnota::Text, "0000123"},
      {V, TKonverze::Kod7, "12345678", THodnota::Text, "1234567"},
      {V, TKonverze::Kod7, "1 2", THodnota::Text, "0000102"},
      {V, TKonverze::Tecka, "a\x07" "b", THodnota::Text, "a.b"},
  };
  for (const PripadPole &p : pripady) {
    TPoleRozlozeni pole;
    pole.konverze = p.konverze;
    THodnota h;
    // Success is expected in every row, even for "abc" or "32012020": these conversions answer
    // unreadable text with zero, false or a null date instead of failing the line.
    EXPECT_TRUE(PrevedPole(p.rodina, pole, QByteArrayView(p.text), h)) << p.text;
    EXPECT_EQ(h.druh, p.druh) << p.text;
    EXPECT_EQ(jakoText(h), p.ocekavano) << p.text;
  }
  // The strict whole number is the counterpart to Cele: where Cele turns "4x" into 0, this one
  // returns false for empty text, a decimal part, a stray letter or a lone sign.
  TPoleRozlozeni striktni;
  striktni.konverze = TKonverze::CeleStriktni;
  THodnota h;
  for (const char *spatne : {"", "12.0", "x1", "+"})
    EXPECT_FALSE(PrevedPole(TRodina::VZP, striktni, QByteArrayView(spatne), h)) << spatne;
  EXPECT_TRUE(PrevedPole(TRodina::VZP, striktni, "-7", h));
  EXPECT_EQ(h.cele, -7);
  TPoleRozlozeni orez;
  // With a limit of 4 the text is shortened to its first four characters, and the longer input is
  // not an error.
  orez.orez = 4;
  EXPECT_TRUE(PrevedPole(TRodina::SUKL, orez, "12345", h));
  EXPECT_EQ(h.textUnicode(), "1234");
}

} // namespace
} // namespace hx::ciselniky
