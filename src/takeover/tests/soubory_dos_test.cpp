// The DOS edition's export files: lines, code pages, names per year, every line layout, the cleaning.
#include "takeover/soubory_dos.h"

#include "takeover/fuzz/prevzeti_fuzz.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace hx::prevzeti {
namespace {

/// A fixed-column line: each text placed at its 1-based column, spaces between.
QByteArray radek(std::initializer_list<std::pair<int, QByteArray>> pole) {
  // The line ends with its last text and gets no padding after it, so the readers below are also
  // tested on lines shorter than their full layout.
  QByteArray r;
  for (const auto &[sloupec, text] : pole) {
    if (r.size() < sloupec - 1)
      r.append(QByteArray(sloupec - 1 - r.size(), ' '));
    // Column n is index n - 1. At the end of the array there is nothing to overwrite and the text
    // is simply appended; a text placed over an earlier one replaces it.
    r.replace(sloupec - 1, text.size(), text);
  }
  return r;
}

// A fixed "today" keeps the century rule for two-digit years from changing its results with the
// calendar.
const QDate dnes(2026, 12, 17);
const MistoRadku misto{QStringLiteral("pidv0113.txt"), 7};

TEST(SouboryDos, RadkyKonciCrLfNeboLfACtrlZKonciSoubor) {
  // The Ctrl-Z after the last line end adds no empty fourth line.
  EXPECT_EQ(RozdelRadky("a\r\nb\nc\r\n\x1a"), (QList<QByteArray>{"a", "b", "c"}));
  // Text in front of the Ctrl-Z still counts as a line; everything behind it is dropped, line ends
  // included.
  EXPECT_EQ(RozdelRadky("a\r\nb\x1a\r\nzbytek"), (QList<QByteArray>{"a", "b"}));
  // Empty lines inside the file are kept, so an index in the list still corresponds to a line
  // number in the file.
  EXPECT_EQ(RozdelRadky("a\r\n\r\nb"), (QList<QByteArray>{"a", "", "b"}));
  EXPECT_TRUE(RozdelRadky("\x1a").isEmpty());
}

TEST(SouboryDos, KodovaStrankaPodlePrvnihoRozhodujicihoRadku) {
  // Pure ASCII reads the same in all three code pages, so such a line decides nothing.
  const QByteArray prazdny = "Novak Jan";
  struct {
    QList<QByteArray> radky;
    KodovaStrankaDos cekana;
  } pripady[] = {
      {{prazdny, "\xe8\x9f"}, KodovaStrankaDos::Win1250},       // the first rule wins on one line
      {{prazdny, "\xfd", "\xe8"}, KodovaStrankaDos::Latin2},    // the first line that decides
      {{"\x87", "\xe8"}, KodovaStrankaDos::Kamenicky},
      {{"\xd8"}, KodovaStrankaDos::Latin2},                     // ě of 852 after the č/ř tests
      {{"\xa9\xd8"}, KodovaStrankaDos::Kamenicky},
      {{prazdny}, KodovaStrankaDos::Latin2},                    // nothing decides
  };
  for (const auto &p : pripady)
    EXPECT_EQ(ZjistiKodovouStranku(p.radky), p.cekana) << p.radky.last().toHex().constData();

  QList<QByteArray> dlouhy(599, prazdny);
  dlouhy << "\xe8";
  EXPECT_EQ(ZjistiKodovouStranku(dlouhy), KodovaStrankaDos::Latin2) << "only 500 lines are examined";
  dlouhy[499] = "\x87";
  EXPECT_EQ(ZjistiKodovouStranku(dlouhy), KodovaStrankaDos::Kamenicky);
}

// The letter e is written as \x65 because a hex escape takes every hex digit that follows: "\x9ee"
// would be read as one oversized escape.
TEST(SouboryDos, PrevodRadkuDoWin1250) {
  // "Čížek Řehoř" in the three code pages.
  const QByteArray win = "\xc8\xed\x9e\x65k \xd8\x65ho\xf8";
  // Each byte is replaced by one byte, so columns stay where they were and fields can be cut after
  // the conversion.
  EXPECT_EQ(PrevedRadek("\xac\xa1\xa7\x65k \xfc\x65ho\xfd", KodovaStrankaDos::Latin2), win);
  EXPECT_EQ(PrevedRadek("\x80\xa1\x91\x65k \x9e\x65ho\xa9", KodovaStrankaDos::Kamenicky), win);
  EXPECT_EQ(PrevedRadek(win, KodovaStrankaDos::Win1250), win);
  // Pole takes a 1-based column and a width, and decodes the bytes as Windows-1250.
  EXPECT_EQ(Pole(win, 1, 5), QStringLiteral("Čížek"));
}

// Two digits up to those of the current year belong to 20xx, larger ones to 19xx. With 2026 as
// today, 26 gives 2026 and 27 gives 1927.
TEST(SouboryDos, DvouciferneRokyDoLetosnihoJsouDvacateStoleti) {
  EXPECT_EQ(RokZDvouCislic(13, dnes), 2013);
  EXPECT_EQ(RokZDvouCislic(14, dnes), 2014);
  EXPECT_EQ(RokZDvouCislic(26, dnes), 2026);
  EXPECT_EQ(RokZDvouCislic(27, dnes), 1927);
  EXPECT_EQ(RokZDvouCislic(92, dnes), 1992);
  EXPECT_EQ(RokZDvouCislic(0, dnes), 2000);
  EXPECT_EQ(DatumDDMMRR(QStringLiteral("05.03.14"), dnes).toDate(), QDate(2014, 3, 5));
  EXPECT_EQ(DatumDDMMRR(QStringLiteral("31.12.92"), dnes).toDate(), QDate(1992, 12, 31));
  // A day that does not exist yields a null date instead of rolling over into March.
  EXPECT_TRUE(DatumDDMMRR(QStringLiteral("31.02.92"), dnes).isNull());
}

// Years are taken from file names alone; the files are created empty. A year found twice, as 13 in
// medpac13 and pidv1313, is listed once. The order follows the full year, so 00 (2000) comes
// before 99 (1999), which sorting the two digits as text would reverse. A name without a year and
// one with another extension add nothing.
TEST(SouboryDos, PriponyVsechRokuVeSlozceOdNejnovejsiho) {
  QTemporaryDir adresar;
  ASSERT_TRUE(adresar.isValid());
  // An existing but empty folder is not taken for a DOS export; the same call turns true once the
  // files are there.
  EXPECT_FALSE(JeAdresarDos(adresar.path()));
  for (const char *nazev : {"medpac92.txt", "medpac13.txt", "mednal14.txt", "pjddok20.txt", "pidv0199.txt",
                            "pcdv1200.txt", "medrep.txt", "pidv1399.txt", "medpac.bak", "pidv1313.txt"}) {
    QFile f(adresar.filePath(QString::fromLatin1(nazev)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_TRUE(JeAdresarDos(adresar.path()));
  // "pidv1399" has no month 13: it is no document file of 1999, "pidv1313" is one of 2013.
  EXPECT_EQ(PriponyRoku(adresar.path(), dnes),
            (QStringList{QStringLiteral("20"), QStringLiteral("14"), QStringLiteral("13"), QStringLiteral("00"),
                         QStringLiteral("99"), QStringLiteral("92")}));
}

TEST(SouboryDos, SouborKteryNelzeOtevritNeseJmeno) {
  try {
    // Failure to open is an exception, so a caller cannot mistake a missing file for an empty one.
    NactiSoubor(QStringLiteral("/nonexistent/medpac13.txt"));
    FAIL();
  } catch (const ChybaSouboruDos &e) {
    EXPECT_TRUE(e.zprava().contains(QStringLiteral("medpac13.txt"))) << e.zprava().toStdString();
  }
}

// Leading spaces and zeros are allowed and a blank field counts as 0. A sign, a letter or a space
// between digits is refused.
TEST(SouboryDos, CeleCisloMusiBytCislo) {
  EXPECT_EQ(CeleCislo(QStringLiteral("  0042"), misto, QStringLiteral("body")), 42);
  EXPECT_EQ(CeleCislo(QStringLiteral("      "), misto, QStringLiteral("body")), 0);
  for (const char *spatne : {"12a", "1 2", "-5", "x"}) {
    try {
      CeleCislo(QString::fromLatin1(spatne), misto, QStringLiteral("body"));
      ADD_FAILURE() << spatne;
    } catch (const ChybaSouboruDos &e) {
      // The full text is compared because it has to lead a user to the file, the line, the field
      // and the offending value.
      EXPECT_EQ(e.zprava(), QStringLiteral("Soubor pidv0113.txt, řádek 7: pole „body“ neobsahuje celé číslo („%1“).")
                                .arg(QString::fromLatin1(spatne)));
    }
  }
}

// A comma separates like a space, leading blanks are skipped and a fourth piece is dropped. The
// last row checks the limits: the surname is cut to 30 characters and the given name to 24.
TEST(SouboryDos, RozdeleniJmena) {
  struct {
    const char *pole, *prijmeni, *jmeno, *titul;
  } pripady[] = {
      {"Novak,Jan MUDr. navic", "Novak", "Jan", "MUDr."},
      {"   Dvorak  Petr", "Dvorak", "Petr", ""},
      {"Svoboda", "Svoboda", "", ""},
      {"          ", "", "", ""},
      {"Abcdefghijklmnopqrstuvwxyzabcdefgh Jmenojmenojmenojmenojmeno1", "Abcdefghijklmnopqrstuvwxyzabcd",
       "Jmenojmenojmenojmenojmen", ""},
  };
  for (const auto &p : pripady) {
    const Jmeno j = RozdelJmeno(QString::fromLatin1(p.pole));
    EXPECT_EQ(j.prijmeni, QString::fromLatin1(p.prijmeni)) << p.pole;
    EXPECT_EQ(j.jmeno, QString::fromLatin1(p.jmeno)) << p.pole;
    EXPECT_EQ(j.titul, QString::fromLatin1(p.titul)) << p.pole;
  }
}

TEST(SouboryDos, CisteniASpojovaniTextu) {
  // The underscores at 1, 3 and 5 are placeholders overwritten below. NUL and U+02D9, which is
  // byte 0xFF in Windows-1250, vanish; 0x11 becomes a line break; trailing spaces go.
  QString spina = QStringLiteral("a_b_c_d   ");
  spina[1] = QChar(0);
  spina[3] = QChar(0x02d9);
  spina[5] = QChar(0x11);
  EXPECT_EQ(UpravText(spina), QStringLiteral("abc\nd"));
  // Each piece loses its trailing blanks and is joined by one space, except after a line break:
  // "druhy" ends in 0x11, so "treti" follows the break directly.
  QString t;
  PripojText(t, QStringLiteral("prvni  "));
  PripojText(t, QStringLiteral("druhy\x11"));
  PripojText(t, QStringLiteral("treti"));
  EXPECT_EQ(t, QStringLiteral("prvni druhy\ntreti"));
}

// Diagnoses are cut every 5 columns and the second argument limits their number, so the fifth
// code, B02, is not read.
TEST(SouboryDos, RadyDiagnozANahrad) {
  EXPECT_EQ(RozdelDiagnozy(QStringLiteral("J06  "), 1), QStringList{QStringLiteral("J06")});
  EXPECT_TRUE(RozdelDiagnozy(QStringLiteral("     I10  E11  "), 4).isEmpty()) << "a blank first piece ends the run";
  EXPECT_EQ(RozdelDiagnozy(QStringLiteral("I10  E119 Z000 A01  B02"), 4),
            (QStringList{QStringLiteral("I10"), QStringLiteral("E119"), QStringLiteral("Z000"), QStringLiteral("A01")}));
  // The pairs are 00, 12, blank and 34. The blank one stops the reading, so 34 never appears.
  EXPECT_EQ(RozdelNahrady(QStringLiteral("0012  34"), 7), QStringList{QStringLiteral("12")})
      << "00 is skipped, a blank piece ends";
  // Sixteen digits make eight pairs, of which the limit lets through seven.
  EXPECT_EQ(RozdelNahrady(QStringLiteral("0102030405060708"), 7).size(), 7);
}

TEST(SouboryDos, RadekPacienta) {
  const QByteArray r = radek({{1, "000001"}, {7, "8001011234"}, {47, "222"}, {50, "A"}, {51, "Novak,Jan MUDr. X"},
                              {81, "19800101"}, {89, "8001011234"}, {99, "Dlouha ulice s dlouhym nazvem 1"},
                              {129, "11000"}, {134, "Praha"}, {164, "602111222"}, {174, "dcera"}, {204, "alergie"},
                              {234, "222333444"}, {244, "I10"}});
  const RadekPacienta p = CtiPacienta(r);
  EXPECT_EQ(p.rodCis, QStringLiteral("8001011234"));
  // Insurer code 222 in the line is translated to 205, for the patient and for the card alike.
  EXPECT_EQ(p.kodPoj, QStringLiteral("205"));
  EXPECT_EQ(p.kodPojKarty, QStringLiteral("205"));
  EXPECT_TRUE(p.archiv);
  EXPECT_EQ(p.jmeno.prijmeni, QStringLiteral("Novak"));
  EXPECT_EQ(p.jmeno.titul, QStringLiteral("MUDr."));
  ASSERT_TRUE(p.datNar);
  EXPECT_EQ(p.datNar->toDate(), QDate(1980, 1, 1));
  // The street is cut to its first 25 characters although more text stands in the line.
  EXPECT_EQ(p.ulice, QStringLiteral("Dlouha ulice s dlouhym na"));
  EXPECT_EQ(p.psc, QStringLiteral("11000"));
  EXPECT_EQ(p.obec, QStringLiteral("Praha"));
  // This line has a contact person and a second number, and both numbers go to zTelefon, leaving
  // telefon empty. The patient below has neither, and the number lands in telefon.
  EXPECT_TRUE(p.telefon.isEmpty());
  // The first number keeps the padding of its 10-column field, hence the space before the slash.
  EXPECT_EQ(p.zTelefon, QStringLiteral("602111222 /222333444"));
  // The contact also keeps its padding, up to 30 characters.
  EXPECT_EQ(p.kontakt, QStringLiteral("dcera").leftJustified(30));
  EXPECT_EQ(p.dia, QStringLiteral("I10"));

  // Without an insurance number the card keeps no insurer; a blank name; a date before 1890.
  const RadekPacienta q = CtiPacienta(radek({{7, "          "}, {47, "111"}, {81, "18891231"}, {164, "602"}}));
  EXPECT_TRUE(q.rodCis.isEmpty());
  // The raw field is kept beside the trimmed number, blanks included.
  EXPECT_EQ(q.rodCisPole, QStringLiteral("          "));
  EXPECT_TRUE(q.kodPojKarty.isEmpty());
  EXPECT_EQ(q.kodPoj, QStringLiteral("111"));
  EXPECT_TRUE(q.bezJmena());
  EXPECT_FALSE(q.datNar);
  EXPECT_FALSE(q.archiv);
  EXPECT_EQ(q.telefon, QStringLiteral("602"));
  // Eight digits that form no calendar date, here month 13, leave the birth date unset without an
  // error.
  EXPECT_FALSE(CtiPacienta(radek({{81, "19801332"}})).datNar);
}

TEST(SouboryDos, RadekRegistrace) {
  const RadekRegistrace r = CtiRegistraci(
      radek({{7, "8001011234"}, {17, "111"}, {20, "20050101"}, {28, "99999999"}, {36, "+"}, {37, "0000123"},
             {44, "12345678"}}),
      misto);
  EXPECT_EQ(r.cisPojist, QStringLiteral("8001011234"));
  ASSERT_TRUE(r.datz && r.datu);
  // 99999999 is the mark for a registration without an end and becomes an open end, not an invalid
  // date.
  EXPECT_TRUE(r.datu->isOpenEnd());
  EXPECT_EQ(r.stavReg, QStringLiteral("2"));
  EXPECT_EQ(r.cisDok, 123);
  EXPECT_EQ(r.kodICL, QStringLiteral("12345678"));
  // With '+' above giving "2", three signs are translated to a state; the digit 1 comes through as
  // it stands.
  for (const auto &[znak, stav] : {std::pair{"-", "3"}, std::pair{">", "0"}, std::pair{"1", "1"}})
    EXPECT_EQ(CtiRegistraci(radek({{36, znak}}), misto).stavReg, QString::fromLatin1(stav));
  // A start in 1880 is too old and "2005" is not a full date, so both stay unset and the line is
  // still accepted.
  const RadekRegistrace s = CtiRegistraci(radek({{20, "18800101"}, {28, "2005"}, {37, "12 45  "}}), misto);
  EXPECT_FALSE(s.datz);
  EXPECT_FALSE(s.datu);
  EXPECT_EQ(s.cisDok, 0) << "a document number with a space counts as none";
  // A letter in the document number is an error, unlike the space above, which only makes the
  // number 0.
  EXPECT_THROW(CtiRegistraci(radek({{37, "12x4567"}}), misto), ChybaSouboruDos);
}

// The document and batch numbers lose their leading zeros as integers, while the period stays
// text, month before year.
TEST(SouboryDos, SeznamDokladu) {
  const RadekSeznamuDokladu s =
      CtiSeznamDokladu(radek({{7, "0000042"}, {14, "      1"}, {49, "0113"}, {99, "20130205"}, {107, "000077"}}), misto);
  EXPECT_EQ(s.dokl, 42);
  EXPECT_EQ(s.obdobi, QStringLiteral("0113"));
  EXPECT_EQ(s.davka, 77);
  EXPECT_THROW(CtiSeznamDokladu(radek({{7, "00A0042"}}), misto), ChybaSouboruDos);
}

TEST(SouboryDos, SeznamDavekRosteAHledaPodleObdobi) {
  // Builds a line with just what the lookup uses: document number, period as MMYY and batch
  // number, zero-padded to their column widths.
  auto davka = [](int dokl, const char *obdobi, int cislo) {
    return radek({{7, QByteArray::number(dokl).rightJustified(7, '0')}, {49, obdobi},
                  {107, QByteArray::number(cislo).rightJustified(6, '0')}});
  };
  QList<QByteArray> radky;
  for (int i = 1; i <= 1200000; ++i) // longer than the old fixed table
    radky << davka(i, "0113", 0);
  // Document 42 now has a second line for 0113, with batch 9, behind the one from the loop with
  // batch 0.
  radky << davka(42, "0213", 7) << davka(42, "0113", 9) << davka(43, "0213", 8);
  SeznamDavek seznam;
  seznam.Nacti(QStringLiteral("pjddok13.txt"), radky);
  // The arguments are month, year, document number and an alternative number, where 0 means there
  // is none.
  EXPECT_EQ(seznam.Davka(2, 2013, 42, 0), 7);
  // The result 0 is the stored batch of the first line. It looks the same as "nothing found" two
  // checks below, so a caller cannot tell them apart.
  EXPECT_EQ(seznam.Davka(1, 2013, 42, 0), 0) << "the first line of a period and number counts";
  // The line of 42 (batch 7) stands before that of 43 (batch 8), so file order decides, not the
  // order of the arguments.
  EXPECT_EQ(seznam.Davka(2, 2013, 43, 42), 7) << "the line found first, whichever of the two numbers it has";
  EXPECT_EQ(seznam.Davka(2, 2013, 5, 42), 7) << "the number under which the drug was given also matches";
  EXPECT_EQ(seznam.Davka(3, 2013, 42, 0), 0) << "another period";
  seznam.Nacti(QStringLiteral("pjddok12.txt"), {});
  EXPECT_TRUE(seznam.JePrazdny()) << "the next year's list replaces the previous one";
  // The second line has "12x" where the document number belongs, and one bad line makes the whole
  // load fail.
  EXPECT_THROW(seznam.Nacti(QStringLiteral("pjddok12.txt"), {davka(1, "0112", 1), "      12x"}), ChybaSouboruDos);
}

TEST(SouboryDos, DokladyPidvPsdvPvdv) {
  // Column 8 holds the line type. The same bytes are read below as two kinds of document to show
  // which fields depend on the kind.
  const QByteArray hlava = radek({{1, "0000042"}, {8, "1"}, {19, "12345678"}, {27, "111"}, {30, "000001"}, {36, "001"},
                                  {39, "8001011234"}, {49, "J06"}, {54, "I10  E11"}, {75, "0012"}, {91, "87654321"},
                                  {99, "002"}, {102, "000000"}, {109, "20130110"}});
  const RadekDokladu h = CtiRadekDokladu(DruhDokladuDos::Pvdv, hlava, nullptr, misto);
  ASSERT_EQ(h.typ, '1');
  EXPECT_EQ(h.hlavicka.dokl, 42);
  EXPECT_EQ(h.hlavicka.cispojist, QStringLiteral("8001011234"));
  EXPECT_EQ(h.hlavicka.diagnozyH, QStringList{QStringLiteral("J06")});
  EXPECT_EQ(h.hlavicka.diagnozyO, (QStringList{QStringLiteral("I10"), QStringLiteral("E11")}));
  EXPECT_EQ(h.hlavicka.nahradyH, QStringList{QStringLiteral("12")});
  EXPECT_EQ(h.hlavicka.icpZad, QStringLiteral("87654321"));
  EXPECT_TRUE(h.hlavicka.stredZad.isEmpty()) << "000000 means none";
  EXPECT_EQ(h.hlavicka.datZad.toDate(), QDate(2013, 1, 10));
  // The requesting workplace in column 91 is read for Pvdv but ignored for Pidv.
  EXPECT_TRUE(CtiRadekDokladu(DruhDokladuDos::Pidv, hlava, nullptr, misto).hlavicka.icpZad.isEmpty());

  // No header is passed, because lines of this kind carry their own date in column 27.
  const RadekDokladu v = CtiRadekDokladu(
      DruhDokladuDos::Pidv,
      radek({{1, "0000042"}, {8, "2"}, {27, "20130115"}, {35, "01021"}, {40, "2"}, {41, "000"}, {44, "J06"},
             {49, "    120"}, {56, "   12.50"}}),
      nullptr, misto);
  ASSERT_EQ(v.typ, '2');
  EXPECT_EQ(v.vykon.kod, QStringLiteral("01021"));
  EXPECT_EQ(v.vykon.pocet, 2);
  // A specialty of 000 means none and comes back empty.
  EXPECT_TRUE(v.vykon.odb.isEmpty());
  EXPECT_EQ(v.vykon.diagnozyV, QStringList{QStringLiteral("J06")});
  EXPECT_EQ(v.vykon.body, 120);
  // The amount uses a decimal point and is compared as Currency, so 12.50 and 12.5 are equal
  // without floating-point rounding.
  EXPECT_EQ(v.vykon.pma, *Currency::parse(QStringLiteral("12.5"), QLatin1Char('.')));

  // Two fields at columns 35 and 36 push the procedure code to column 37, where Pidv has it at 35.
  // Parsing with the wrong kind would shift all that follows.
  const RadekDokladu z = CtiRadekDokladu(
      DruhDokladuDos::Psdv,
      radek({{1, "0000043"}, {8, "2"}, {27, "20130115"}, {35, "2"}, {36, "6"}, {37, "00900"}, {42, "1"},
             {43, "014"}, {51, "     30"}}),
      nullptr, misto);
  EXPECT_EQ(z.vykon.kva, QStringLiteral("2"));
  EXPECT_EQ(z.vykon.zub, QStringLiteral("6"));
  EXPECT_EQ(z.vykon.kod, QStringLiteral("00900"));
  EXPECT_EQ(z.vykon.odb, QStringLiteral("014"));
  EXPECT_EQ(z.vykon.body, 30);

  const RadekDokladu l = CtiRadekDokladu(
      DruhDokladuDos::Pidv,
      radek({{1, "0000042"}, {8, "3"}, {9, "0000050"}, {27, "20130116"}, {35, "L"}, {36, "0012345"}, {43, "P"},
             {44, "      1.5"}, {55, "   99.90"}}),
      nullptr, misto);
  ASSERT_EQ(l.typ, '3');
  // A drug line has two numbers: the one in column 1 goes to ldoklpo and the one in column 9
  // becomes its own document number.
  EXPECT_EQ(l.lek.ldoklpo, 42);
  EXPECT_EQ(l.lek.dokl, 50);
  EXPECT_EQ(l.lek.typKod, QStringLiteral("L"));
  EXPECT_EQ(l.lek.kod, QStringLiteral("0012345"));
  EXPECT_DOUBLE_EQ(l.lek.mno, 1.5);

  // An unknown line type is no error; type 0 tells the caller to skip it. A damaged number in a
  // known type, as below, throws.
  EXPECT_EQ(CtiRadekDokladu(DruhDokladuDos::Pidv, radek({{1, "0000042"}, {8, "9"}}), nullptr, misto).typ, 0);
  EXPECT_THROW(CtiRadekDokladu(DruhDokladuDos::Pidv, radek({{1, "00x0042"}, {8, "2"}}), nullptr, misto),
               ChybaSouboruDos);
}

TEST(SouboryDos, DokladyPndvPadvPcdv) {
  const RadekDokladu n = CtiRadekDokladu(
      DruhDokladuDos::Pndv,
      radek({{1, "0000060"}, {8, "2"}, {27, "20130201"}, {35, "7001011111"}, {45, "02100"}, {50, "Z000"},
             {55, "0034"}, {71, "     50"}}),
      nullptr, misto);
  EXPECT_EQ(n.vykon.cisPojist, QStringLiteral("7001011111"));
  EXPECT_EQ(n.vykon.nahradyV, QStringList{QStringLiteral("34")});
  // The line holds no count here, and the procedure is counted once.
  EXPECT_EQ(n.vykon.pocet, 1);
  EXPECT_EQ(CtiRadekDokladu(DruhDokladuDos::Pndv, radek({{1, "0000060"}, {8, "3"}}), nullptr, misto).typ, 0)
      << "drug lines of pndv are skipped";

  const RadekDokladu ah = CtiRadekDokladu(
      DruhDokladuDos::Padv,
      radek({{1, "0000070"}, {8, "1"}, {36, "1A23456"}, {43, "8001011234"}, {83, "20130301"}, {91, " 7"},
             {93, "Brno"}, {113, "Praha"}, {133, "x"}, {134, "000123"}}),
      nullptr, misto);
  EXPECT_EQ(ah.hlavicka.spz, QStringLiteral("1A23456"));
  EXPECT_TRUE(ah.hlavicka.doprovod);
  EXPECT_EQ(ah.hlavicka.stredZad, QStringLiteral("000123"));
  // The date at column 83 and the hour at column 91 are joined, so " 7" gives 7:00; the leading
  // space is accepted.
  EXPECT_EQ(ah.hlavicka.casDopravy.toDateTime(), QDateTime(QDate(2013, 3, 1), QTime(7, 0)));
  // This line has no date, so the header must be parsed first and passed in; its transport time
  // becomes the procedure date.
  const RadekDokladu av = CtiRadekDokladu(
      DruhDokladuDos::Padv, radek({{1, "0000070"}, {8, "2"}, {19, "06001"}, {24, "  12"}, {28, "    10.6"}}),
      &ah.hlavicka, misto);
  EXPECT_EQ(av.vykon.datVyk, ah.hlavicka.casDopravy);
  // Points are whole numbers and 10.6 is rounded to 11, not cut to 10.
  EXPECT_EQ(av.vykon.body, 11);
  EXPECT_EQ(av.vykon.pocet, 12);

  const RadekDokladu ch =
      CtiRadekDokladu(DruhDokladuDos::Pcdv, radek({{1, "0000080"}, {8, "1"}, {36, "001"}, {39, "12"}}), nullptr, misto);
  EXPECT_EQ(ch.hlavicka.kodDop, QStringLiteral("12"));
  const RadekDokladu cv = CtiRadekDokladu(
      DruhDokladuDos::Pcdv,
      radek({{1, "0000080"}, {8, "2"}, {19, "20130302"}, {27, "8001011234"}, {37, "S72"}, {42, "05"},
             {44, "    100.00"}, {54, "  35"}, {58, " 805"}, {62, "0930"}, {66, "Nemocnice"}}),
      &ch.hlavicka, misto);
  // The procedure line contains no code; 12 is the transport code of its header.
  EXPECT_EQ(cv.vykon.kod, QStringLiteral("12"));
  EXPECT_EQ(cv.vykon.pocet, 35);
  // Times are HHMM with an optional leading space: " 805" is 8:05, on the date of this line and
  // not of the header.
  EXPECT_EQ(cv.vykon.odjezd.toDateTime(), QDateTime(QDate(2013, 3, 2), QTime(8, 5)));
  EXPECT_EQ(cv.vykon.prijezd.toDateTime(), QDateTime(QDate(2013, 3, 2), QTime(9, 30)));
  EXPECT_EQ(cv.vykon.nahradyV, QStringList{QStringLiteral("05")});
  // The answer depends on kind and line type together: '2' is refused for Padv and accepted for
  // Pcdv.
  EXPECT_TRUE(PrevadiSe(DruhDokladuDos::Padv, '1'));
  EXPECT_FALSE(PrevadiSe(DruhDokladuDos::Padv, '2'));
  EXPECT_TRUE(PrevadiSe(DruhDokladuDos::Pcdv, '2'));
}

/// A "padv" file in the Kamenický code page: a header with Czech places, a procedure line, a drug line that
/// is skipped, a Ctrl-Z and what follows it.
QByteArray souborPadv() {
  // The byte 0xA9 in the first place name makes the detection choose Kamenický; with nothing
  // decisive the Latin2 default would apply. Document 0000071 stands behind the Ctrl-Z and must
  // not turn up.
  return radek({{1, "0000070"}, {8, "1"}, {19, "12345678"}, {83, "20130301"}, {91, "07"}, {93, "Be\xa9ov"},
                {113, "Kol\xa1n"}}) +
         "\r\n" + radek({{1, "0000070"}, {8, "2"}, {19, "06001"}, {24, "   1"}, {28, "      10"}}) + "\r\n" +
         radek({{1, "0000070"}, {8, "3"}}) + "\r\n\x1a" + radek({{1, "0000071"}, {8, "2"}}) + "\r\n";
}

TEST(SouboryDos, CelySouborDokladuSPrevodemHlavicek) {
  QTemporaryDir adresar;
  QFile f(adresar.filePath(QStringLiteral("padv0313.txt")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(souborPadv());
  // Closing writes out the buffered bytes before the file is read back by its path.
  f.close();
  QList<QByteArray> radky = NactiSoubor(f.fileName());
  ASSERT_EQ(radky.size(), 3) << "nothing after the Ctrl-Z";
  const QList<RadekDokladu> d = CtiDoklady(DruhDokladuDos::Padv, QStringLiteral("padv0313.txt"), radky);
  // Three lines give two records, since the drug line is skipped.
  ASSERT_EQ(d.size(), 2);
  EXPECT_EQ(d[0].hlavicka.odkud.trimmed(), QStringLiteral("Beřov"));
  EXPECT_EQ(d[0].hlavicka.kam.trimmed(), QStringLiteral("Kolín"));
  // CtiDoklady remembers the last header and hands it to the lines after it, which is where this
  // date comes from.
  EXPECT_EQ(d[1].vykon.datVyk.toDateTime(), QDateTime(QDate(2013, 3, 1), QTime(7, 0)));

  radky.insert(1, radek({{1, "0000070"}, {8, "2"}, {24, " 1x "}}));
  try {
    CtiDoklady(DruhDokladuDos::Padv, QStringLiteral("padv0313.txt"), radky);
    FAIL();
  } catch (const ChybaSouboruDos &e) {
    EXPECT_EQ(e.zprava(), QStringLiteral("Soubor padv0313.txt, řádek 2: pole „počet“ neobsahuje celé číslo („1x“)."));
  }
  // The fuzz harness keeps its promises on the same bytes.
  const QByteArray bajty = souborPadv();
  EXPECT_EQ(hxFuzzSouboryDos(reinterpret_cast<const uint8_t *>(bajty.constData()), size_t(bajty.size())), 0);
}

// Columns 1 to 9 are the key and 10 to 11 the order within it: 00 is the head and higher numbers
// are pieces of text, joined by the rules of PripojText.
TEST(SouboryDos, NalezySeSeskupujiPodleKlice) {
  const QList<QByteArray> radky = {
      radek({{1, "000000001"}, {10, "00"}, {12, "05.03.14"}, {21, "11111111"}, {29, "8001011234"}, {39, "111"},
             {42, "Kontrola"}}),
      radek({{1, "000000001"}, {10, "01"}, {12, "prvni radek   "}}),
      radek({{1, "000000001"}, {10, "02"}, {12, "druhy\x11"}}),
      radek({{1, "000000001"}, {10, "03"}, {12, "treti"}}),
      radek({{1, "000000002"}, {10, "01"}, {12, "bez hlavy"}}),
  };
  const QList<ZaznamNalezu> z = CtiNalezy(radky, dnes);
  ASSERT_EQ(z.size(), 2);
  EXPECT_EQ(z[0].datum.toDate(), QDate(2014, 3, 5));
  EXPECT_EQ(z[0].rodCis, QStringLiteral("8001011234"));
  EXPECT_EQ(z[0].vysetreni.trimmed(), QStringLiteral("Kontrola"));
  EXPECT_EQ(z[0].text, QStringLiteral("prvni radek druhy\ntreti"));
  // Text without a 00 line still forms a record; maHlavu lets the caller notice that its patient
  // and date are missing.
  EXPECT_FALSE(z[1].maHlavu);
  EXPECT_TRUE(z[1].rodCis.isEmpty());
}

TEST(SouboryDos, VzorTextu) {
  // The text is read in 70-column pieces starting at columns 61, 131 and 201.
  const RadekVzoru v = CtiVzor(radek({{1, "F1        "}, {11, "Nazev vzoru"}, {61, "prvni kus"}, {201, "treti"}}));
  EXPECT_EQ(v.klavesa, QStringLiteral("F1"));
  EXPECT_EQ(v.nazev, QStringLiteral("Nazev vzoru"));
  EXPECT_EQ(v.text, QStringLiteral("prvni kus  treti")) << "the empty second piece adds a space";

  // A removed 0xFF in the name shifts the text behind it one column to the left.
  const RadekVzoru w = CtiVzor(radek({{1, "F2"}, {11, "Na\xffzev"}, {61, "prvni kus"}, {131, "druhy"}}));
  EXPECT_EQ(w.nazev, QStringLiteral("Nazev"));
  // After the shift the first piece starts with "rvni kus" and ends with the "d" of "druhy": 8 +
  // 61 + 1 = 70 characters. The joining space then splits that word, and the "p" of "prvni" is in
  // neither value.
  EXPECT_EQ(w.text, QStringLiteral("rvni kus") + QString(61, QLatin1Char(' ')) + QStringLiteral("d ruhy"));
}

} // namespace
} // namespace hx::prevzeti
