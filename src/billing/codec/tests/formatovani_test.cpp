// The field formatters, the write and read rules of every field kind, and the code page of the lines.
#include "billing/codec/kdav.h"
#include "billing/codec/kdav_01.h"
#include "billing/codec/kdav_03.h"
#include "billing/codec/kdav_05_06.h"
#include "billing/codec/kdav_34_36.h"
#include "billing/codec/kdav_80.h"
#include "billing/codec/kdav_davka.h"

#include <gtest/gtest.h>

namespace {

// The padding helpers count the width in characters of the code page and either fill or cut,
// without raising an error. They are looser than the record conversions, which refuse a code or
// number that is too wide.
TEST(KdavFormatovani, AlignmentHelpers) {
  EXPECT_EQ(DoplnZprava(QStringLiteral("AB"), 5), QByteArray("AB   "));
  EXPECT_EQ(DoplnZleva(QStringLiteral("AB"), 5), QByteArray("   AB"));
  EXPECT_EQ(DoplnZprava(QStringLiteral("ABCDEFG"), 5), QByteArray("ABCDE"));
  // Padding on the left does not change which end is cut: the first five characters stay, so
  // ABCDEFG gives ABCDE and not CDEFG.
  EXPECT_EQ(DoplnZleva(QStringLiteral("ABCDEFG"), 5), QByteArray("ABCDE"));
  EXPECT_EQ(DoplnZprava(QString(), 5), QByteArray("     "));
  EXPECT_EQ(DoplnZleva(QString(), 5), QByteArray("     "));
  // The number variant never cuts. Six digits asked into four places come back whole, because a
  // shortened number would still look like a valid one.
  EXPECT_EQ(DoplnCisloZleva(QStringLiteral("123456"), 4), QByteArray("123456"));
  EXPECT_EQ(DoplnCisloZleva(QStringLiteral("12"), 4), QByteArray("  12"));
  // Here the front is dropped and the last five characters stay. A text shorter than the width is
  // returned as it is, without padding.
  EXPECT_EQ(OrizniZleva(QStringLiteral("0012345"), 5), QByteArray("12345"));
  EXPECT_EQ(OrizniZleva(QStringLiteral("123"), 5), QByteArray("123"));
}

TEST(KdavFormatovani, DatesAndTimes) {
  EXPECT_EQ(FormatujDatumKDAV(TDateTime::fromDate(2024, 3, 5)), QByteArray("05032024"));
  // An unset value is day 0, which is 30 December 1899, and this formatter writes it as an
  // ordinary day. Telling an unset date apart is left to the record conversion, where prevedPole
  // refuses it or leaves the field blank.
  EXPECT_EQ(FormatujDatumKDAV(TDateTime()), QByteArray("30121899"));
  // Seconds are dropped and not rounded: 07:05:59 stays 0705.
  EXPECT_EQ(FormatujCasKDAV(TDateTime::fromTime(QTime(7, 5, 59))), QByteArray("0705"));
  EXPECT_EQ(FormatujCasKDAV(TDateTime()), QByteArray("0000"));
  // Only the time of day counts; the date in the same value has no effect.
  EXPECT_EQ(FormatujCasKDAV(TDateTime::fromDateTime(QDate(2024, 1, 1), QTime(23, 59))), QByteArray("2359"));
}

TEST(KdavFormatovani, CzechLettersAreWindows1250) {
  // Thirteen characters make thirteen bytes, so nothing is padded or cut. In the expected literal
  // a hex escape swallows any hex digits that follow it, which works here because each one is
  // followed by a letter such as l or o, a blank or another escape.
  EXPECT_EQ(DoplnZprava(QStringLiteral("Žluťoučký kůň"), 13), QByteArray("\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2"));
  // A character the code page lacks becomes '?', a surrogate pair one '?'.
  EXPECT_EQ(DoplnZprava(QStringLiteral("€ł→😀"), 4), QByteArray("\x80\xB3??"));
  // Every byte but NUL of a free-text field reads and writes back unchanged, the five the code page
  // leaves undefined included.
  TRec_KDAV_Vykon_36_DR6 cesta;
  cesta.typ = QStringLiteral("T");
  cesta.vdat = TDateTime::fromDate(2024, 3, 1);
  cesta.vtyp = QStringLiteral(" ");
  // Twenty bytes a round fill the field vcil exactly. The rounds start at 1, 21 and so on up to
  // 241; the last holds the bytes 241 to 255 and five blanks.
  for (int od = 0x01; od < 0x100; od += 20) {
    QByteArray bajty;
    for (int b = od; b < od + 20; ++b)
      bajty.append(char(b < 0x100 ? b : ' '));
    // A fresh text record from the same source each round leaves vcil as the only field that
    // differs.
    TRec_KDAVTXT_Vykon_36_DR6 t = PrevedKDAVNaKDAVTXT_Vykon_36_DR6(cesta);
    t.vcil = TKdavText<20>::z(bajty);
    // The bytes go from text to the internal record and back. On failure the output shows the
    // first byte of the round, which narrows the search to twenty values.
    EXPECT_EQ(PrevedKDAVNaKDAVTXT_Vykon_36_DR6(PrevedKDAVTXTNaKDAV_Vykon_36_DR6(t)).vcil.view(), bajty) << od;
  }
  // A NUL no column can store.
  TRec_KDAVTXT_Vykon_36_DR6 t = PrevedKDAVNaKDAVTXT_Vykon_36_DR6(cesta);
  // The length 5 must be given: without it QByteArray would stop at the NUL and the field would
  // hold a plain "Brno".
  t.vcil = TKdavText<20>::z(QByteArray("Brno\0", 5));
  try {
    PrevedKDAVTXTNaKDAV_Vykon_36_DR6(t);
    // ADD_FAILURE records the failure and lets the test go on, where FAIL would return from it at
    // once.
    ADD_FAILURE() << "a NUL in free text was read";
  } catch (const EKDAV_Chyba &e) {
    EXPECT_EQ(e.pole(), "vcil");
    // The message describes the refused value without carrying the NUL itself, which could cut the
    // text short wherever it is handled as a C string.
    EXPECT_FALSE(e.zprava().contains(QChar(0))) << e.zprava().toStdString();
  }
  const auto v = PrevedKDAVTXTNaKDAV_Vykon_05(
      RozlozVetuKDAVTXT_Vykon_05(QByteArray("V" "01032024") + DoplnZprava(QStringLiteral("Žluťoučký"), 10) + "09513" "J069 " " "));
  // Nine letters in a field of ten: the padding blank comes back too, because this field is read
  // untrimmed.
  EXPECT_EQ(v.vrod, QStringLiteral("Žluťoučký "));
}

// The write rules through one record that has a field of each kind.
TEST(KdavFormatovani, WritesNumbersRightAlignedWithPatterns) {
  TRec_KDAV_Davka d;
  d.typ = QStringLiteral("D");
  d.drok = 2025;
  d.dmes = 3;
  d.dcid = 0;
  // The second argument counts ten-thousandths and follows the sign of the first: -12 and 5000
  // make -12.50, not -11.50.
  d.dfin = Currency::fromUnits(-12, 5000);
  TRec_KDAVTXT_Davka t = PrevedKDAVNaKDAVTXT_Davka(d);
  EXPECT_EQ(t.drok.view(), "2025");
  EXPECT_EQ(t.dmes.view(), "03");
  EXPECT_EQ(t.dcid.view(), "     0");
  EXPECT_EQ(t.dfin.view(), QByteArray(12, ' ') + "-12.50");
  EXPECT_EQ(t.dbody.view(), "          0");

  d.dfin = Currency();
  // A zero amount is written out as 0.00; the field is not left blank.
  EXPECT_EQ(PrevedKDAVNaKDAVTXT_Davka(d).dfin.view(), QByteArray(14, ' ') + "0.00");
  d.dfin = Currency::fromUnits(1234567, 8000);
  EXPECT_EQ(PrevedKDAVNaKDAVTXT_Davka(d).dfin.view(), QByteArray(8, ' ') + "1234567.80");
  // The third and fourth decimals round half away from zero.
  d.dfin = Currency::fromRaw(qint64(1234567) * 10000 + 8050);
  EXPECT_EQ(PrevedKDAVNaKDAVTXT_Davka(d).dfin.view(), QByteArray(8, ' ') + "1234567.81");
  // This is -0.0040, which rounds to zero. The minus sign must go with it, or the line would carry
  // -0.00.
  d.dfin = Currency::fromRaw(-40);
  EXPECT_EQ(PrevedKDAVNaKDAVTXT_Davka(d).dfin.view(), QByteArray(14, ' ') + "0.00");
  // "00" zero-fills after the sign, so a negative month no longer fits its two characters.
  d.dmes = -3;
  EXPECT_THROW(PrevedKDAVNaKDAVTXT_Davka(d), EKDAV_Chyba);
  // The month is made valid again first, since a refusal there would end the next conversion
  // before the negative number could be checked.
  d.dmes = 3;
  d.dcid = -5;
  EXPECT_EQ(PrevedKDAVNaKDAVTXT_Davka(d).dcid.view(), "    -5");

  TRec_KDAV_Lecivo_03 l;
  l.ldat = TDateTime::fromDate(2024, 1, 2);
  l.lmno = 1.5;
  l.lfin = Currency::fromUnits(123, 4000);
  const auto lt = PrevedKDAVNaKDAVTXT_Lecivo_03_DR6_072006(l);
  EXPECT_EQ(lt.lmno.view(), "      1.500");
  EXPECT_EQ(lt.lfin.view(), "    123.40");
  // Three decimals cannot show -0.0001, and as with amounts the rounded zero has no sign.
  l.lmno = -0.0001;
  EXPECT_EQ(PrevedKDAVNaKDAVTXT_Lecivo_03_DR6_072006(l).lmno.view(), "      0.000");
}

// A value wider than its field would reach the insurer cut; the record is refused with the field named.
struct Presah {
  // Used only to label the case in the test output; nothing is compared with it.
  const char *pripad;
  // A function without parameters lets cases over different record types share one table. It has
  // to build its record and run the conversion that is expected to throw.
  std::function<void()> preved;
  const char *zaznam;
  const char *pole;
  // Counted from 1 as the messages do, while the offsets inside the codec start at 0.
  int pozice;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Presah.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Presah &p, std::ostream *os) { *os << p.pripad; }

class KdavPresah : public ::testing::TestWithParam<Presah> {};

// Runs once for each entry of the table below. Checking record, field and position together shows
// that the intended field refused, not an earlier one.
TEST_P(KdavPresah, RefusesTheRecordNamingTheField) {
  try {
    GetParam().preved();
    FAIL() << "no refusal";
  } catch (const EKDAV_Chyba &e) {
    EXPECT_EQ(e.zaznam(), QLatin1String(GetParam().zaznam));
    EXPECT_EQ(e.pole(), QLatin1String(GetParam().pole));
    EXPECT_EQ(e.pozice(), GetParam().pozice);
  }
}

// A record that converts without error. Each case spoils one field of it, so the refusal can only
// come from that field; a new required field in the layout would need a value here as well.
TRec_KDAV_Vykon_01 vykon() {
  TRec_KDAV_Vykon_01 v;
  v.typ = QStringLiteral("V");
  v.vdat = TDateTime::fromDate(2024, 3, 1);
  v.vkod = QStringLiteral("09513");
  v.vpoc = 1;
  return v;
}

// The expected positions are sums of field widths. In Vykon_01 the letter takes 1 and the date 8,
// so vkod starts at 10; its 5 characters put vpoc at 15, and widths 1, 3 and 5 then put vbod at
// 24. Changing a width in a layout moves the positions behind it.
INSTANTIATE_TEST_SUITE_P(
    Cases, KdavPresah,
    ::testing::Values(
        Presah{"count of 12 in one character",
               [] {
                 auto v = vykon();
                 v.vpoc = 12;
                 PrevedKDAVNaKDAVTXT_Vykon_01(v);
               },
               "Vykon_01", "vpoc", 15},
        Presah{"points of six digits in five",
               [] {
                 auto v = vykon();
                 v.vbod = 123456;
                 PrevedKDAVNaKDAVTXT_Vykon_01(v);
               },
               "Vykon_01", "vbod", 24},
        Presah{"negative count", [] {
                 auto v = vykon();
                 // The sign takes a place of its own, so -1 needs two characters and the field has
                 // one.
                 v.vpoc = -1;
                 PrevedKDAVNaKDAVTXT_Vykon_01(v);
               },
               "Vykon_01", "vpoc", 15},
        Presah{"procedure code of six characters",
               [] {
                 auto v = vykon();
                 v.vkod = QStringLiteral("095130");
                 PrevedKDAVNaKDAVTXT_Vykon_01(v);
               },
               "Vykon_01", "vkod", 10},
        Presah{"procedure date not set",
               [] {
                 auto v = vykon();
                 // Day 0 stands for a date not filled in, and this field does not accept that.
                 v.vdat = TDateTime();
                 PrevedKDAVNaKDAVTXT_Vykon_01(v);
               },
               "Vykon_01", "vdat", 2},
        Presah{"document number of eight digits",
               [] {
                 TRec_KDAV_Doklad_01 d;
                 d.hcid = 12345678;
                 PrevedKDAVNaKDAVTXT_Doklad_01(d);
               },
               "Doklad_01", "hcid", 2},
        Presah{"drug code of nine characters in the seven-character layout",
               [] {
                 TRec_KDAV_Lecivo_03 l;
                 // The date stands before the code in the line, so it is filled in to keep an
                 // earlier refusal from hiding the one under test.
                 l.ldat = TDateTime::fromDate(2024, 3, 1);
                 l.lkod = QStringLiteral("123456789");
                 PrevedKDAVNaKDAVTXT_Lecivo_03_DR6_072006(l);
               },
               "Lecivo_03_DR6_072006", "lkod", 12},
        Presah{"drug code whose cut part is not zeros",
               [] {
                 TRec_KDAV_Lecivo_03 l;
                 l.ldat = TDateTime::fromDate(2024, 3, 1);
                 // Only zeros may be cut from a code to make it fit, and 1234567 has none to give.
                 l.lkod = QStringLiteral("1234567");
                 PrevedKDAVNaKDAVTXT_Lecivo_03_DR6(l);
               },
               "Lecivo_03_DR6", "lkod", 12},
        Presah{"two-digit address type",
               [] {
                 TRec_KDAV_Doklad_34_DR62_072009 d;
                 d.tdut = TDateTime::fromDate(2024, 3, 1);
                 d.otypadr = QStringLiteral("12");
                 PrevedKDAVNaKDAVTXT_Doklad_34_DR62_072009(d);
               },
               "Doklad_34_DR62_072009", "otypadr", 114},
        Presah{"address type that is not a number",
               [] {
                 TRec_KDAV_Doklad_34_DR62_072009 d;
                 d.tdut = TDateTime::fromDate(2024, 3, 1);
                 // One character would fit, so this case rests on the content and not on the
                 // width.
                 d.ttypadr = QStringLiteral("A");
                 PrevedKDAVNaKDAVTXT_Doklad_34_DR62_072009(d);
               },
               "Doklad_34_DR62_072009", "ttypadr", 188},
        Presah{"person's running number of five digits",
               [] {
                 TRec_KDAV_Vykon_80 v;
                 v.idat = TDateTime::fromDate(2024, 3, 1);
                 v.ipor = 10000;
                 PrevedKDAVNaKDAVTXT_Vykon_80(v);
               },
               "Vykon_80", "ipor", 2},
        Presah{"bank account number of eleven digits",
               [] {
                 TRec_KDAV_Faktura_Zahlavi z;
                 z.fbnucet = QStringLiteral("12345678901");
                 PrevedKDAVNaKDAVTXT_Faktura_Zahlavi(z);
               },
               "Faktura_Zahlavi", "fbnucet", 55},
        Presah{"quantity that is not a number",
               [] {
                 TRec_KDAV_Lecivo_03 l;
                 l.ldat = TDateTime::fromDate(2024, 3, 1);
                 // The field starts at 19 because the code before it starts at 12 and is seven
                 // characters wide.
                 l.lmno = std::nan("");
                 PrevedKDAVNaKDAVTXT_Lecivo_03_DR6_072006(l);
               },
               "Lecivo_03_DR6_072006", "lmno", 19}));

TEST(KdavFormatovani, TrailingBlanksAndFreeTextMayBeShortened) {
  auto v = vykon();
  // The eight characters exceed the width of five, but only by blanks, which may be dropped
  // without changing the code. The six-digit code in the table above has a real digit too many.
  v.vkod = QStringLiteral("09513   ");
  EXPECT_EQ(PrevedKDAVNaKDAVTXT_Vykon_01(v).vkod.view(), "09513");

  TRec_KDAV_Vykon_80 o;
  o.idat = TDateTime::fromDate(2024, 3, 1);
  // Twenty-five characters, one more than the field holds, so just the final z is lost. The
  // accented letters also check that the cut counts characters and not UTF-8 bytes.
  o.ijme = QStringLiteral("Bartoloměj-Maxmiliánekxyz");
  o.ipri = QString(35, QLatin1Char('N'));
  const auto t = PrevedKDAVNaKDAVTXT_Vykon_80(o);
  EXPECT_EQ(t.ijme.view(), DoplnZprava(o.ijme, 24));
  EXPECT_EQ(t.ipri.view(), QByteArray(30, 'N'));
}

TEST(KdavFormatovani, MessageNamesContextRecordAndField) {
  auto v = vykon();
  v.vpoc = 12;
  try {
    PrevedKDAVNaKDAVTXT_Vykon_01(v);
    FAIL();
  } catch (EKDAV_Chyba &e) {
    // The context is added to the exception already caught, which is why the handler takes it by a
    // non-const reference.
    e.pridejKontext(QStringLiteral("Doklad č. 1234567, řádek 3"));
    EXPECT_EQ(e.zprava(), QStringLiteral("Doklad č. 1234567, řádek 3: věta Vykon_01, pole vpoc (pozice 15, šířka 1): "
                                         "hodnota „12“ se nevejde do pole o šířce 1"));
    // what() gives bytes, and they must be the same message in UTF-8, including the context added
    // after the exception was made.
    EXPECT_EQ(QString::fromUtf8(e.what()), e.zprava());
  }
}

// The read rules through the fields of the batch header and of a drug line.
TRec_KDAVTXT_Davka hlavicka(const char *dfin, const char *dpoc = "  7") {
  // The fixed start is 22 characters and the next number 6, so dpoc begins at 29. It must be
  // exactly three characters long, or the fields behind it shift; the amount is right-justified to
  // 18 here and may be shorter.
  return RozlozVetuKDAVTXT_Davka(QByteArray("DP98123456781200202503") + "    42" + dpoc + "       1234" +
                                 QByteArray(dfin).rightJustified(18, ' ') + "P ");
}

TEST(KdavCteni, WholeNumbersAllowLeadingBlanksAndASignOnly) {
  const auto d = PrevedKDAVTXTNaKDAV_Davka(hlavicka("1.00"));
  EXPECT_EQ(d.dcid, 42);
  EXPECT_EQ(d.dpoc, 7);
  EXPECT_EQ(PrevedKDAVTXTNaKDAV_Davka(hlavicka("1.00", " -7")).dpoc, -7);
  // ctiCele skips blanks only in front. In "7  " the blank after the digit ends the reading with a
  // refusal, in " +-" the second sign does, and a field of blanks alone has no digit at all.
  for (const char *spatne : {"   ", "7  ", "7a ", " +-", "0x1", "1 2"}) {
    try {
      PrevedKDAVTXTNaKDAV_Davka(hlavicka("1.00", spatne));
      ADD_FAILURE() << spatne;
    } catch (const EKDAV_Chyba &e) {
      EXPECT_EQ(e.pole(), QStringLiteral("dpoc")) << spatne;
      EXPECT_EQ(e.pozice(), 29);
    }
  }
}

TEST(KdavCteni, AmountsTakeAPointOrACommaAndRefuseLetters) {
  // Up to four decimals are taken, as many as Currency holds, and a missing one counts as zero:
  // 1234.5 equals 1234.50.
  for (const char *text : {"1234.50", "1234,50", "  1234.50", "1234.5", "+1234.5000"})
    EXPECT_EQ(PrevedKDAVTXTNaKDAV_Davka(hlavicka(text)).dfin, Currency::fromUnits(1234, 5000)) << text;
  // The whole part is zero and cannot carry the sign, so the minus must be kept separately for the
  // result to be -100 ten-thousandths.
  EXPECT_EQ(PrevedKDAVTXTNaKDAV_Davka(hlavicka("-0.01")).dfin, Currency::fromRaw(-100));
  // A blank amount leaves the value at its default, unlike a blank whole number, which is refused.
  EXPECT_EQ(PrevedKDAVTXTNaKDAV_Davka(hlavicka("")).dfin, Currency());
  // The value 1.23456 has one decimal more than Currency can hold and is refused, not rounded.
  for (const char *text : {"abc", "12.3.4", "1e5", "12 3", "1.23456", ".", "-"}) {
    try {
      PrevedKDAVTXTNaKDAV_Davka(hlavicka(text));
      ADD_FAILURE() << text;
    } catch (const EKDAV_Chyba &e) {
      EXPECT_EQ(e.pole(), QStringLiteral("dfin")) << text;
    }
  }
}

TEST(KdavCteni, DatesMustBeRealDaysOrBlank) {
  // The text must be eight characters long, because the fields after it are found by position
  // alone.
  auto radek = [](const char *datum) {
    return PrevedKDAVTXTNaKDAV_Vykon_01(
        RozlozVetuKDAVTXT_Vykon_01(QByteArray("V") + datum + "09513" "1" "01 " "J069 " "   12" " "));
  };
  EXPECT_EQ(radek("29022024").vdat, TDateTime::fromDate(2024, 2, 29));
  // Blanks mean no date, and the internal value keeps its default.
  EXPECT_EQ(radek("        ").vdat, TDateTime());
  // Eight zeros are not taken as blank. 31022024 fails because February 2024 has 29 days, and
  // 29022023 because 2023 is no leap year.
  for (const char *datum : {"31022024", "32012024", "00000000", "1502202a", "15 22024", "29022023"}) {
    try {
      radek(datum);
      ADD_FAILURE() << datum;
    } catch (const EKDAV_Chyba &e) {
      EXPECT_EQ(e.pole(), QStringLiteral("vdat")) << datum;
      EXPECT_EQ(e.pozice(), 2);
    }
  }
}

TEST(KdavCteni, QuantitiesAndTimes) {
  const auto l = PrevedKDAVTXTNaKDAV_Lecivo_03_DR6_072006(
      RozlozVetuKDAVTXT_Lecivo_03_DR6_072006("L" "01032024" "1" " " "0012345" "      1,250" "    123.40" " "));
  // The comma is read as a decimal point, while the drug code is text and keeps its leading zeros.
  EXPECT_DOUBLE_EQ(l.lmno, 1.25);
  EXPECT_EQ(l.lkod, QStringLiteral("0012345"));
  EXPECT_THROW(PrevedKDAVTXTNaKDAV_Lecivo_03_DR6_072006(
                   RozlozVetuKDAVTXT_Lecivo_03_DR6_072006("L" "01032024" "1" " " "0012345" "      x,250" "    123.40" " ")),
               EKDAV_Chyba);

  // The text record is filled field by field here, so the reading rules are tested without
  // splitting a line first.
  TRec_KDAVTXT_Vykon_36_DR6 t;
  t.vdat.nastav("01032024");
  t.vkm.nastav("  12");
  t.vodj.nastav("0730");
  t.vpri.nastav("    ");
  const auto v = PrevedKDAVTXTNaKDAV_Vykon_36_DR6(t);
  EXPECT_EQ(v.vodj, TDateTime::fromTime(QTime(7, 30)));
  EXPECT_EQ(v.vpri, TDateTime());
  // Both the hour 24 and the minute 60 are out of range. The departure field still holds its valid
  // time, so the refusal must name vpri.
  t.vpri.nastav("2460");
  try {
    PrevedKDAVTXTNaKDAV_Vykon_36_DR6(t);
    FAIL();
  } catch (const EKDAV_Chyba &e) {
    EXPECT_EQ(e.pole(), QStringLiteral("vpri"));
  }
}

TEST(KdavCteni, TextFieldsKeepTheirBlanksUnlessTrimmed) {
  const auto v =
      PrevedKDAVTXTNaKDAV_Vykon_01(RozlozVetuKDAVTXT_Vykon_01("V" "01032024" "095  " "1" "1  " " J06 " "   12" " "));
  // This code is read as it stands, with its blanks, whereas the two fields below are trimmed,
  // vdia at both ends.
  EXPECT_EQ(v.vkod, QStringLiteral("095  "));
  EXPECT_EQ(v.vodb, QStringLiteral("1"));
  EXPECT_EQ(v.vdia, QStringLiteral("J06"));
  EXPECT_EQ(v.vtyp, QStringLiteral(" "));
  const auto z = PrevedKDAVTXTNaKDAV_Vykon_01s(
      RozlozVetuKDAVTXT_Vykon_01s("V" "01032024" "09513" "1" "001" "K02  " "   12" "1" " " "  " " "));
  EXPECT_EQ(z.vkva, QStringLiteral("1"));
  // A trimmed field of blanks gives an empty text.
  EXPECT_EQ(z.vzub, QString());
  EXPECT_EQ(z.vre1, QString());
}

TEST(KdavCteni, AShortLineMayLackOnlyBlankTextAtItsEnd) {
  // The final blank of a line lost in transfer costs nothing.
  const QByteArray bezKonce = "V" "01032024" "09513" "1" "001" "J06  " "   12";
  // The line has 28 characters and vtyp would be the 29th. Text fields may be missing at the end,
  // so it is stored with length 0 and read as empty.
  const auto v = PrevedKDAVTXTNaKDAV_Vykon_01(RozlozVetuKDAVTXT_Vykon_01(bezKonce));
  EXPECT_EQ(v.vbod, 12);
  EXPECT_EQ(v.vtyp, QString());
  // A line that ends inside a number is refused at that number, not read as a smaller one.
  try {
    // The field vbod spans 24 to 28, and with 27 characters it would hold "   1" and be read as 1
    // instead of 12.
    RozlozVetuKDAVTXT_Vykon_01(bezKonce.chopped(1));
    FAIL();
  } catch (const EKDAV_Chyba &e) {
    EXPECT_EQ(e.pole(), QStringLiteral("vbod"));
    EXPECT_EQ(e.pozice(), 24);
  }
  try {
    // Seven characters leave six of the date's eight. The refusal comes from splitting the line,
    // before any value is converted.
    RozlozVetuKDAVTXT_Vykon_01("V010320");
    FAIL();
  } catch (const EKDAV_Chyba &e) {
    EXPECT_EQ(e.pole(), QStringLiteral("vdat"));
  }
  // Characters past the nominal length are not read.
  EXPECT_EQ(PrevedKDAVTXTNaKDAV_Vykon_01(RozlozVetuKDAVTXT_Vykon_01(bezKonce + " XYZ")).vtyp, QStringLiteral(" "));
}

} // namespace
