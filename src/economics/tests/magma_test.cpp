// The accounting export: record lines by their layouts, the split of invoices by points, the month's file
// byte for byte, and the conditions dialog's checks.
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "economics/HX_U_MAGMA01.h"
#include "economics/QZ_U_MAGMA.h"
#include "economics/magma.h"
#include "print/sablona.h"
#include "testing/pgtest.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkFilenameEdit.h"
#include "ui/infra/zprava.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUuid>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTimeEdit>

#include <gtest/gtest.h>

#include <algorithm>

using hx::ekonomika::TCastRozuctovani;

namespace {

// Dereferenced without a check, so each literal has to parse, with a dot before its decimals.
Currency kc(const char *t) { return *Currency::parse(QString::fromLatin1(t), QLatin1Char('.')); }

// Vysledek fills a list given by the caller; this turns it into a return value that can be
// compared in one expression.
QStringList radky(TQZ_F_MAGMA &w) {
  QStringList v;
  w.Vysledek(v);
  return v;
}

} // namespace

TEST(MagmaZapis, FieldsAreTrimmedCutAndPaddedToTheirWidths) {
  TQZ_F_MAGMA w;
  w.init();
  // The first text has 32 characters and loses its last two at width 30. Outer blanks are trimmed
  // before padding, so "  ab  " right-aligned to 4 keeps two blanks in front, and a field of
  // blanks comes out as pure padding.
  struct Pripad {
    QString text;
    int sirka;
    TZarovnaniMagma z;
    QString vysledek;
  } pripady[] = {
      {QStringLiteral("Nemocnice s poliklinikou Benešov"), 30, TZarovnaniMagma::L, QStringLiteral("Nemocnice s poliklinikou Beneš")},
      {QStringLiteral("123456"), 6, TZarovnaniMagma::L, QStringLiteral("123456")},
      {QStringLiteral("12345"), 8, TZarovnaniMagma::R, QStringLiteral("   12345")},
      {QStringLiteral("602110"), 8, TZarovnaniMagma::L, QStringLiteral("602110  ")},
      {QStringLiteral("     "), 4, TZarovnaniMagma::L, QStringLiteral("    ")},
      {QStringLiteral("  ab  "), 4, TZarovnaniMagma::R, QStringLiteral("  ab")},
  };
  for (const Pripad &p : pripady) {
    // PridejPole appends to veta, so the line has to be emptied before each case.
    w.veta.clear();
    w.PridejPole(p.text, p.sirka, true, p.z);
    EXPECT_EQ(w.veta, p.vysledek) << p.text.toStdString();
  }
  w.veta.clear();
  // The flag tells whether a separator follows the field. Here "A " is followed by one separator
  // blank and " B" by none, which makes the three blanks between the letters.
  w.PridejPole(QStringLiteral("A"), 2, false, TZarovnaniMagma::L);
  w.PridejPole(QStringLiteral("B"), 2, true, TZarovnaniMagma::R);
  EXPECT_EQ(w.veta, QStringLiteral("A   B"));

  // Amounts use a decimal comma and drop trailing zeros, so 100 has no decimals at all, while four
  // decimals survive as in -0,0125.
  EXPECT_EQ(TQZ_F_MAGMA::PenizeNaText(kc("1234.5")), QStringLiteral("1234,5"));
  EXPECT_EQ(TQZ_F_MAGMA::PenizeNaText(kc("100")), QStringLiteral("100"));
  EXPECT_EQ(TQZ_F_MAGMA::PenizeNaText(kc("-0.0125")), QStringLiteral("-0,0125"));
  EXPECT_EQ(TQZ_F_MAGMA::RealNaText(1000), QStringLiteral("1000"));
  EXPECT_EQ(TQZ_F_MAGMA::RealNaText(2.25), QStringLiteral("2,25"));
  EXPECT_EQ(TQZ_F_MAGMA::DatumNaText(TDateTime::fromDate(2025, 2, 3)), QStringLiteral("030225"));
  // An empty date is not left blank: it is spelled as the zero day 30.12.1899 with a two-digit
  // year.
  EXPECT_EQ(TQZ_F_MAGMA::DatumNaText(TDateTime()), QStringLiteral("301299"));
}

TEST(MagmaZapis, AGroupEndsWithItsCountsAndStatCrBecomesCz) {
  TQZ_F_MAGMA w;
  w.init();
  TRec_UEDat_ADR adr;
  adr.Stat = QStringLiteral("CR");
  w.Vloz_ADR(adr);
  adr.Stat = QStringLiteral("SK");
  w.Vloz_ADR(adr);
  TRec_UEDat_DOK dok;
  dok.DD = QStringLiteral("FVZ");
  dok.InterC = 77;
  w.Vloz_DOK(dok);
  TRec_UEDat_DAN dan;
  dan.DD = QStringLiteral("FVZ");
  dan.InterC = 77;
  w.Vloz_DAN(dan);
  TRec_UEDat_UCT u;
  u.DD = QStringLiteral("FVZ");
  u.InterC = 77;
  for (int i = 0; i < 3; ++i)
    w.Vloz_UCT(u);
  w.ZapisSumy();
  const QStringList r = radky(w);
  // Two addresses, one document, one tax line, three postings, the SUM line and the closing
  // semicolon make nine lines.
  ASSERT_EQ(r.size(), 9);
  // Stat is the eighth field of an address: after AB, CAdresy, Matchcode and four names of 30.
  const int stat = 4 + 3 + 9 + 16 + 4 * 31;
  // In the offset each number is a field's width plus one for its separator, after the four
  // characters of "ADR=". A changed width of an earlier field moves this position.
  EXPECT_EQ(r[0].mid(stat, 3), QStringLiteral("CZ "));
  EXPECT_EQ(r[1].mid(stat, 3), QStringLiteral("SK "));
  // PP 0 is written as nothing: two blanks between D and the variable symbol.
  EXPECT_EQ(r[2].mid(4 + 5 + 9 + 3 + 9 + 4 * 7 + 3 + 2, 2), QStringLiteral("  "));
  // The counts follow the document's type and number, each right-aligned; the 3 stands for the
  // three postings made in the loop above.
  EXPECT_EQ(r[7], QStringLiteral("SUM=FVZ        77      1      3      1      0"));
  EXPECT_EQ(r[8], QStringLiteral(";"));
  // A second group without documents writes no SUM line.
  w.init();
  // init drops the lines and counts of the first group, so just the closing semicolon is left.
  w.ZapisSumy();
  EXPECT_EQ(radky(w), QStringList{QStringLiteral(";")});
}

// Lines written into a file are the lines the writer makes as texts, coded: the same address again, an address
// changed in one field, one of another separator, fields cut inside a surrogate pair or edged by blanks, and dates
// that return after others.
TEST(MagmaZapis, TheFilesBytesAreItsLinesCoded) {
  // These texts are awkward on purpose. In Nazov2 the 29 letters are followed by a character of
  // two UTF-16 units, so a cut at 30 falls between them. Kontakt starts with a lone second half of
  // such a pair, and Ulica is edged by a no-break space and a tab.
  TRec_UEDat_ADR adr;
  adr.Nazov1 = QStringLiteral("Všeobecná zdravotní pojišťovna ČR");
  adr.Nazov2 = QString(29, QLatin1Char('x')) + QStringLiteral("😀");
  adr.Kontakt = QChar(0xDE00) + QStringLiteral("x");
  adr.Ulica = QStringLiteral("\u00A0 Orlická 4\t");
  adr.Mesto = QStringLiteral("😀Praha😀");
  adr.CAdresy = -12;
  TRec_UEDat_ADR zmenena = adr;
  zmenena.Mesto = QStringLiteral("Brno");
  TRec_UEDat_ADR zaporna = adr;
  // Negative zero compares equal to zero but is stored differently, so a comparison by value
  // cannot tell this address from the first one.
  zaporna.Penale = -0.0;
  TRec_UEDat_ADR penale = adr;
  penale.Penale = 0.0125;
  TRec_UEDat_DOK dok;
  dok.DD = QStringLiteral("FVZ");
  dok.InterC = 2025001;
  dok.DDokl = TDateTime::fromDate(2025, 12, 31);
  dok.Valuta = TDateTime::fromDate(2026, 1, 2);
  dok.DSpl = dok.DDokl;
  // A date far outside the usual range, which both ways of writing have to spell alike.
  dok.Datum = TDateTime(-1e9);
  dok.Kurz = 1000;
  dok.SumaCelkom = kc("-1234.5");
  TRec_UEDat_DOK dok2 = dok;
  dok2.Kurz = 0.125;
  // The second document swaps in a date that the first one used in another field, so the spelled
  // dates change and then return with the third document.
  dok2.DDokl = dok.Valuta;
  TRec_UEDat_UCT u;
  u.DD = dok.DD;
  u.InterC = dok.InterC;
  u.Textuctovania = QStringLiteral("Zdravotní pojišťovna ministerstva vnitra");
  u.SumaUctovan = kc("0.0125");

  // One sequence of calls for both writers, so any difference in the result comes from the way of
  // output. An address comes back after a changed one, and the separator changes between otherwise
  // equal records.
  const auto zapis = [&](TQZ_F_MAGMA &w) {
    w.init();
    for (const TRec_UEDat_ADR *a : {&adr, &adr, &zmenena, &adr, &zaporna, &penale, &adr})
      w.Vloz_ADR(*a);
    w.Vloz_DOK(dok);
    w.Vloz_DOK(dok2);
    w.Vloz_DOK(dok);
    // This separator is not ASCII: it takes one byte in Windows-1250 and two in UTF-8, so a
    // wrongly coded separator would show in the bytes.
    w.oddelovac = QStringLiteral("§");
    w.Vloz_ADR(adr);
    w.Vloz_UCT(u);
    w.oddelovac = QString();
    w.Vloz_ADR(adr);
    w.Vloz_UCT(u);
    w.ZapisSumy();
  };
  TQZ_F_MAGMA texty;
  zapis(texty);
  QStringList r;
  texty.Vysledek(r);
  // Seven addresses, three documents, two pairs of address and posting, the SUM line and the
  // semicolon.
  ASSERT_EQ(r.size(), 16);
  // These four comparisons make sure that the text lines react to a changed town, penalty,
  // document and separator. If both writers wrongly repeated an earlier line, the comparison of
  // bytes alone would still pass.
  EXPECT_NE(r[0], r[2]);
  EXPECT_NE(r[0], r[5]);
  EXPECT_NE(r[7], r[8]);
  EXPECT_NE(r[10], r[12]);
  // The expected bytes are built from the text writer's lines, each coded on its own and closed by
  // CR and LF.
  QByteArray ocekavany;
  for (const QString &radek : r)
    ocekavany += hx::text::zakoduj(radek, hx::text::KodovaStranka::Win1250) + "\r\n";

  TQZ_F_MAGMA soubor;
  // The buffer already holds a header line, so the test also shows that the writer appends and
  // keeps what was there.
  QByteArray bajty("[DATA-Start]\r\n");
  // The target is set before the sequence starts with init, so init has to leave it in place.
  soubor.ZapisujDo(&bajty);
  zapis(soubor);
  // The buffer is declared after the writer and therefore destroyed first; detaching it leaves the
  // writer without a dangling pointer.
  soubor.ZapisujDo(nullptr);
  EXPECT_EQ(bajty, "[DATA-Start]\r\n" + ocekavany);
}

TEST(MagmaRozuctovani, SharesByPointsRoundHalfToEvenAndLeaveTheRestToTheLast) {
  // Each part gets one point and the given value of points in crowns. The amounts are shared by
  // that value, not by the count of points.
  auto casti = [](std::initializer_list<const char *> kcBody) {
    QList<TCastRozuctovani> v;
    for (const char *k : kcBody) {
      TCastRozuctovani c;
      c.body = 1;
      c.kcBody = kc(k);
      v << c;
    }
    return v;
  };
  QList<TCastRozuctovani> dve = casti({"300", "100"});
  // 1000 * 300 / 400 = 750, and the last part takes the remaining 250.
  hx::ekonomika::RozdelCastku(dve, kc("1000"), true);
  EXPECT_EQ(dve[0].celkemKc, kc("750"));
  EXPECT_EQ(dve[1].celkemKc, kc("250"));
  QList<TCastRozuctovani> tri = casti({"10", "10", "10"});
  hx::ekonomika::RozdelCastku(tri, kc("100"), true);
  // A third of 100 rounds to 33.33 twice. The last part is what remains, 33.34, so the parts add
  // up to the amount exactly.
  EXPECT_EQ(tri[0].prepocteneKcBody, kc("33.33"));
  EXPECT_EQ(tri[1].prepocteneKcBody, kc("33.33"));
  EXPECT_EQ(tri[2].prepocteneKcBody, kc("33.34"));
  // 0.125 of a crown is a half heller: to the even 0.12.
  QList<TCastRozuctovani> pul = casti({"1", "7"});
  hx::ekonomika::RozdelCastku(pul, kc("1"), true);
  EXPECT_EQ(pul[0].prepocteneKcBody, kc("0.12"));
  EXPECT_EQ(pul[1].prepocteneKcBody, kc("0.88"));

  // The whole amount: a part without points takes its own material and fees, material added on top.
  QList<TCastRozuctovani> bez = casti({"0", "200", "200"});
  bez[0].body = 0;
  bez[0].pma = kc("20");
  bez[1].zum = kc("10");
  // Part 0 takes its own 20 first, leaving 480 for two equal values of points, 240 each. Part 1
  // adds its material of 10 and reaches 250. The last part gets 500 - 20 - 250 = 230, so it bears
  // the cost of that material.
  hx::ekonomika::RozdelCastku(bez, kc("500"), false);
  EXPECT_EQ(bez[0].celkemKc, kc("20"));
  EXPECT_EQ(bez[1].celkemKc, kc("250"));
  EXPECT_EQ(bez[1].prepocteneKcBody, kc("240"));
  EXPECT_EQ(bez[2].celkemKc, kc("230"));
  // No points at all: nothing to share, the last part keeps the amount.
  QList<TCastRozuctovani> nic = casti({"0", "0"});
  // The sum of the points is zero, so a share cannot be computed by division; the first part has
  // to stay at zero.
  hx::ekonomika::RozdelCastku(nic, kc("90"), true);
  EXPECT_EQ(nic[0].prepocteneKcBody, Currency());
  EXPECT_EQ(nic[1].prepocteneKcBody, kc("90"));
}

TEST(MagmaNastaveni, DefaultNameAndUnreadableOrPartialSettings) {
  // The name is built from the client number, the year and the month padded to two digits, so
  // names sort by month.
  EXPECT_EQ(hx::ekonomika::VychoziSouborMagma(QStringLiteral("12"), 2025, 3), QStringLiteral("uct_12_202503.txt"));
  QTemporaryDir d;
  hx::ekonomika::TNastaveniMagma n;
  QString chyba;
  // A missing file is reported by the return value and a text that contains its full path.
  EXPECT_FALSE(hx::ekonomika::NactiNastaveniMagma(d.filePath("HX_MAGMA.xml"), n, chyba));
  EXPECT_TRUE(chyba.contains(d.filePath("HX_MAGMA.xml"))) << chyba.toStdString();
  QFile f(d.filePath("vadny.xml"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The nastaveni element is not closed, so this is not well-formed XML and the reading has to
  // fail.
  f.write("<magma><nastaveni verze=\"1\"></magma>");
  f.close();
  EXPECT_FALSE(hx::ekonomika::NactiNastaveniMagma(f.fileName(), n, chyba));
  EXPECT_TRUE(chyba.contains(QStringLiteral("vadny.xml")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // Well-formed but nearly empty settings are accepted; what is absent stays empty instead of
  // being an error.
  f.write("<magma><nastaveni mandant=\"4\"/></magma>");
  f.close();
  ASSERT_TRUE(hx::ekonomika::NactiNastaveniMagma(f.fileName(), n, chyba)) << chyba.toStdString();
  EXPECT_EQ(n.mandant, QStringLiteral("4"));
  EXPECT_TRUE(n.ucetMD.isEmpty());
  EXPECT_TRUE(n.strediska.isEmpty());
  // Without a conversion entry a centre is exported under its own code. An unknown centre gives a
  // null pointer, which a caller has to test before use.
  EXPECT_EQ(n.exportniKod(QStringLiteral("S1")), QStringLiteral("S1"));
  EXPECT_EQ(n.stredisko(QStringLiteral("S1")), nullptr);
}

namespace {

// S1 is posted by insurers, E2 by auxiliary symbols, and S2 is exported as E2. An entry with an
// empty code is the fallback: symbol P2 has no entry of its own and ends on account 602199.
const char *const kNastaveni =
    "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"
    "<magma>\n"
    " <nastaveni verze=\"7.1\" mandant=\"12\" klient=\"Ordinace\"><ucetMD>311000</ucetMD></nastaveni>\n"
    " <strediska>\n"
    "  <stredisko kod=\"S1\"><pojistovny><pojistovna kod=\"111\" ucet=\"602110\" ucetZum=\"604110\"/>"
    "<pojistovna kod=\"\" ucet=\"602190\"/></pojistovny></stredisko>\n"
    "  <stredisko kod=\"E2\"><psymboly><psymbol kod=\"P1\" ucet=\"602100\" nakJedn=\"NJ1\"/>"
    "<psymbol kod=\"\" ucet=\"602199\"/></psymboly></stredisko>\n"
    " </strediska>\n"
    " <prevodStredisek><stredisko kod=\"S2\" novyKod=\"E2\"/></prevodStredisek>\n"
    "</magma>\n";

// Each test starts from the same month of data and the same settings, read from a real file in a
// temporary folder, so the reader is exercised along with the export.
class MagmaExport : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    // Lines and documents are emptied before the batches and invoices they hang on, and the code
    // lists come last.
    for (const char *t : {"PojLeciva", "PojVykony", "PojDoklady", "PojDavky", "Faktury", "CisPojistovny", "CisLekari"})
      hx::data::spust(db(), QStringLiteral("delete from %1").arg(QLatin1String(t)));
    QFile f(slozka.filePath("HX_MAGMA.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes have to match the encoding named in the XML declaration, so the text is recoded
    // before it is written.
    f.write(hx::text::zakoduj(QString::fromUtf8(kNastaveni), hx::text::KodovaStranka::Win1250));
    f.close();
    QString chyba;
    ASSERT_TRUE(hx::ekonomika::NactiNastaveniMagma(f.fileName(), nastaveni, chyba)) << chyba.toStdString();
    mesic();
  }

  QString uuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

  // December 2025: an invoice over one batch of three documents in two cost centres (the second exported under
  // another code and split by its auxiliary symbols), issued in January with its tax date in December; and an
  // invoice without batches whose doctor's centre has no settings entry.
  void mesic() {
    // The second insurer has nulls in most address columns, so the export also meets an address
    // that is nearly empty.
    hx::data::spust(db(), "insert into CisPojistovny (kodpoj, nazev, adr1, adr2, ulice, psc, mesto, ico, dic, adresnyBox, "
                          "cisloAdresy, ZumVPlneVysi) values ('111', ?, ?, ?, ?, '13000', 'Praha 3', '41197518', "
                          "'CZ41197518', 'AB', 123, 0), ('201', ?, 'VOZP', null, null, null, null, null, null, null, null, 0)",
                    {QString::fromUtf8("Všeobecná zdravotní pojišťovna ČR"), QString::fromUtf8("VZP ČR"),
                     QString::fromUtf8("Regionální pobočka"), QString::fromUtf8("Orlická 4"),
                     QString::fromUtf8("Vojenská zdravotní pojišťovna")});
    // The validity spans both invoices' tax dates. The centre S3 is missing from the settings on
    // purpose.
    hx::data::spust(db(), "insert into CisLekari (kod_icz, kod_var, datz, datu) values ('12345678', 'S3', '2020-01-01', '2099-12-31')");
    // The batch agrees with its documents: 500 + 60 + 40 = 600 points at one crown each, and 30 of
    // material. That makes the 630 of the invoice it refers to by year and number.
    hx::data::spust(db(), "insert into PojDavky (rok, davka, body, katb, pma, zum, pau, sazbod, fakRok, fakCisFak) "
                          "values (2025, 1, 600, 0, 0, 30, 0, 1, 2025, 2025001)");
    const struct {
      int dokl;
      const char *stred, *psymbol;
      double body;
    } doklady[] = {{1, "S1", "", 500}, {2, "S2", "P1", 60}, {3, "S2", "P2", 40}};
    for (const auto &d : doklady) {
      hx::data::spust(db(), "insert into PojDoklady (id, rok, dokl, stred, psymbol, davka, typdok) values (?, 2025, ?, ?, ?, 1, '01')",
                      {uuid(), d.dokl, QString::fromLatin1(d.stred), QString::fromLatin1(d.psymbol)});
      hx::data::spust(db(), "insert into PojVykony (id, rok, dokl, kod, body, pma, datVyk) values (?, 2025, ?, '01021', ?, 0, "
                            "'2025-12-01')",
                      {uuid(), d.dokl, d.body});
    }
    // The one item line belongs to document 1, so its 30 crowns count for centre S1.
    hx::data::spust(db(), "insert into PojLeciva (id, rok, dokl, typKod, kod, mno, cena, datLec) values (?, 2025, 1, '1', "
                          "'0012345', 1, 30, '2025-12-01')",
                    {uuid()});
    // The third invoice is from November and has to stay out of the December export. The first was
    // issued in January 2026 but belongs to December by its month and tax date.
    hx::data::spust(db(), "insert into Faktury (id, typFak, rok, mesic, cisFak, platceKodPoj, poskytIcz, datVys, datDan, datSpl, "
                          "celkem, celkemKUhrade, vydFond) values (?, 1, 2025, 12, 2025001, '111', '12345678', '2026-01-05', "
                          "'2025-12-20', '2026-01-15', 630, 630, '100'), (?, 2, 2025, 12, 2025002, '201', '12345678', "
                          "'2025-12-10', '2025-12-10', null, 1250.5, 1250.5, '200'), (?, 1, 2025, 11, 2025003, '111', '', "
                          "'2025-11-10', '2025-11-10', null, 10, 10, '100')",
                    {uuid(), uuid(), uuid()});
  }

  // Date, time and run number are fixed, because they go into the file and the comparison with the
  // stored fixture is byte for byte.
  THX_F_MAGMA02_Nastaveni podminky() {
    THX_F_MAGMA02_Nastaveni p;
    p.rok = 2025;
    p.mesic = 12;
    p.datExport = TDateTime::fromDate(2026, 1, 17);
    p.casExport = QTime(9, 5, 7);
    p.cisloExport = 3;
    p.soubor = slozka.filePath("uct_12_202512.txt");
    return p;
  }

  QTemporaryDir slozka;
  hx::ekonomika::TNastaveniMagma nastaveni;
};

// A file that cannot be opened gives an empty array and no error, so a caller should make sure the
// result is not empty before relying on it.
QByteArray fixture(const char *nazev) {
  QFile f(QStringLiteral(HX_ECONOMICS_FIXTURES "/") + QLatin1String(nazev));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(MagmaExport, TheMonthsFileEqualsTheOneComposedFromTheLayouts) {
  hx::tisk::TPametovyDataset faktury;
  QList<qint64> cisla;
  // The export returns the file's bytes and fills the dataset with one row per invoice. The
  // callback runs once for each invoice and gets the total count and the invoice number.
  const hx::ekonomika::TExportMagma v = hx::ekonomika::VytvorExportMagma(
      db(), podminky(), nastaveni, faktury, [&](int, int pocet, qint64 cisFak) {
        EXPECT_EQ(pocet, 2);
        cisla << cisFak;
      });
  // Proves both the selection and the order: two invoices, by ascending number, without the one
  // from November.
  EXPECT_EQ(cisla, (QList<qint64>{2025001, 2025002}));
  const QByteArray ocekavany = fixture("magma_mesic.txt");
  // Without this stop an unreadable fixture would show up below as a confusing difference in
  // content.
  ASSERT_FALSE(ocekavany.isEmpty());
  EXPECT_EQ(v.soubor, ocekavany) << v.soubor.toStdString();
  // The overview keeps the issue date as stored, not the one booked.
  ASSERT_EQ(faktury.pocetRadku(), 2);
  EXPECT_EQ(faktury.hodnotaRadku(0, QStringLiteral("typFakTxt")).toString(), QString::fromUtf8("za dávky"));
  EXPECT_EQ(faktury.hodnotaRadku(0, QStringLiteral("datVys")).toDate(), QDate(2026, 1, 5));
  EXPECT_EQ(faktury.hodnotaRadku(1, QStringLiteral("typFakTxt")).toString(), QString::fromUtf8("za období"));

  // The overview the run prints: its rows, total and file name.
  QFile sablona(QStringLiteral(":/ekonomika/MAGMA02_RozuctovaniFaktur.hxs"));
  ASSERT_TRUE(sablona.open(QIODevice::ReadOnly));
  const hx::tisk::TSablona t = hx::tisk::nactiSablonu(sablona.readAll());
  hx::tisk::TZdrojDat zdroj;
  // The template finds its rows under this dataset name. The source gets a pointer, so the dataset
  // has to live until the report is prepared.
  zdroj.pridej(QStringLiteral("DS_RozuctovaniFaktur"), &faktury);
  const hx::tisk::TPripravenaSestava r =
      hx::tisk::TSestavovac(t, &zdroj, {{QStringLiteral("PrevodniSoubor"), QStringLiteral("Soubor - uct_12_202512.txt")}})
          .priprav();
  // The prepared pages are flattened to one text per item. No-break spaces become plain ones, so
  // that amounts with grouped thousands can be compared with ordinary literals.
  QStringList texty;
  for (const hx::tisk::TPripravenaStrana &s : r.strany)
    for (const hx::tisk::TPolozka &p : s.polozky)
      if (p.druh == hx::tisk::TPolozka::Text)
        texty << p.radky.join(u' ').replace(QChar(0xA0), u' ');
  // The texts are whole items, not fragments. The total is 630 + 1250.50 = 1 880,50.
  for (const char *t : {"Soubor - uct_12_202512.txt", "2025001", "05.01.2026", "1 250,50", "Počet faktur: 2", "1 880,50"})
    EXPECT_TRUE(texty.contains(QString::fromUtf8(t))) << t << " in " << texty.join(u'|').toStdString();
}

// A round amount reaches the file as itself: the driver's double of 100 000 spells "1e+05", which is no amount.
TEST_F(MagmaExport, ARoundHundredThousandIsExportedAsItself) {
  hx::data::spust(db(), "update Faktury set celkem = 100000, celkemKUhrade = 100000 where cisFak = 2025002");
  hx::tisk::TPametovyDataset faktury;
  const hx::ekonomika::TExportMagma v =
      hx::ekonomika::VytvorExportMagma(db(), podminky(), nastaveni, faktury, [](int, int, qint64) {});
  ASSERT_EQ(faktury.pocetRadku(), 2);
  EXPECT_EQ(faktury.hodnotaRadku(1, QStringLiteral("celkemKUhrade")).toDouble(), 100000.0);
  const QList<QByteArray> radky = v.soubor.split('\n');
  // The prefix includes the padding of the type and of the number, so it matches the line of this
  // one document and nothing else in the file.
  const auto dok = std::find_if(radky.begin(), radky.end(), [](const QByteArray &r) { return r.startsWith("DOK=FVZ   2025002"); });
  ASSERT_NE(dok, radky.end());
  // The amount is written in hellers without a decimal point: 100 000.00 becomes 10000000. The
  // blanks around it keep it from matching a part of a longer number. The old amount of 1250.50
  // would read 125050.
  EXPECT_TRUE(dok->contains(" 10000000 ")) << dok->toStdString();
  EXPECT_FALSE(dok->contains(" 125050 "));
}

TEST_F(MagmaExport, SplitsFollowTheInsurersMaterialRuleAndTheDoctorWithoutBatches) {
  hx::ekonomika::TFakturaMagma f;
  f.rok = 2025;
  f.cisFak = 2025001;
  f.platceKodPoj = QStringLiteral("111");
  // The invoice short of its batches: the whole amount is shared, material and fees of each centre on top.
  f.celkem = kc("330");
  QList<hx::ekonomika::TPolozkaMagma> p = hx::ekonomika::RozuctujFakturu(db(), f, false, nastaveni);
  ASSERT_EQ(p.size(), 3);
  // S1 has 500 of the 600 points: 330 * 500 / 600 = 275. Its own material of 30 is part of that,
  // which leaves 245 for the points. The other centre gets the remaining 55.
  EXPECT_EQ(p[0].celkemKc, kc("275"));
  EXPECT_EQ(p[0].prepocteneKcBody, kc("245"));
  // The centre's 55.00 over its symbols of 60 and 40 points.
  EXPECT_EQ(p[1].kod, QStringLiteral("P1"));
  EXPECT_EQ(p[1].celkemKc, kc("33"));
  EXPECT_EQ(p[2].celkemKc, kc("22"));
  // P2 is not among the symbols of E2, so the entry with the empty code supplies the account.
  EXPECT_EQ(p[2].ucet, QStringLiteral("602199"));
  // An insurer paying material in full: the points share what is left after it.
  p = hx::ekonomika::RozuctujFakturu(db(), f, true, nastaveni);
  ASSERT_EQ(p.size(), 3);
  // The material comes off first: 330 - 30 = 300, of which S1 gets 250 for its points and then its
  // 30 back, 280 in all. The other centre has 50, and 60 of its 100 points make 30.
  EXPECT_EQ(p[0].prepocteneKcBody, kc("250"));
  EXPECT_EQ(p[0].celkemKc, kc("280"));
  EXPECT_EQ(p[1].celkemKc, kc("30"));

  // Without batches the doctor's centre takes it all; one without settings gives no posting.
  hx::ekonomika::TFakturaMagma bez;
  bez.rok = 2025;
  bez.cisFak = 2025002;
  bez.poskytIcz = QStringLiteral("12345678");
  bez.datDan = TDateTime::fromDate(2025, 12, 10);
  bez.celkemKUhrade = kc("1250.5");
  // The centre S3 is found, but no settings entry fits it, so the result is an empty list and not
  // a posting without an account.
  EXPECT_TRUE(hx::ekonomika::RozuctujFakturu(db(), bez, false, nastaveni).isEmpty());
  // An entry with an empty code serves any centre that has none of its own, and the empty insurer
  // code inside it does the same for insurers. The posting still carries S3, the real centre.
  nastaveni.strediska.append({QString(), true, {{QString(), QStringLiteral("609000"), QString()}}, false, {}});
  p = hx::ekonomika::RozuctujFakturu(db(), bez, false, nastaveni);
  ASSERT_EQ(p.size(), 1);
  EXPECT_EQ(p[0].stred, QStringLiteral("S3"));
  EXPECT_EQ(p[0].ucet, QStringLiteral("609000"));
  EXPECT_EQ(p[0].celkemKc, kc("1250.5"));
}

// A batch's parts: procedure and item lines of one centre and symbol summed together, items alone still a part, and
// documents without a centre one part of their own; an empty symbol and a missing one stay apart.
TEST_F(MagmaExport, EachCentreAndSymbolIsOnePartOfBothKindsOfLines) {
  // These documents join the three of the common data in the same batch. A missing value is a null
  // QVariant, which reaches the table as NULL and so differs from the empty symbol of document 1.
  const struct {
    int dokl;
    QVariant stred, psymbol;
    double body, pma, cena; ///< a procedure line when it has points, an item line when it has a price
  } doklady[] = {{4, QStringLiteral("S2"), QStringLiteral("P3"), 0, 0, 4},
                 {5, QVariant(), QVariant(), 50, 1.5, 2},
                 {6, QVariant(), QVariant(), 0, 0, 3},
                 {7, QStringLiteral("S1"), QVariant(), 0, 0, 7.25}};
  for (const auto &d : doklady) {
    hx::data::spust(db(), "insert into PojDoklady (id, rok, dokl, stred, psymbol, davka, typdok) values (?, 2025, ?, ?, ?, 1, '01')",
                    {uuid(), d.dokl, d.stred, d.psymbol});
    if (d.body > 0)
      hx::data::spust(db(), "insert into PojVykony (id, rok, dokl, kod, body, pma, datVyk) values (?, 2025, ?, '01021', ?, ?, "
                            "'2025-12-01')",
                      {uuid(), d.dokl, d.body, d.pma});
    if (d.cena > 0)
      hx::data::spust(db(), "insert into PojLeciva (id, rok, dokl, typKod, kod, mno, cena, datLec) values (?, 2025, ?, '1', "
                            "'0012345', 1, ?, '2025-12-01')",
                      {uuid(), d.dokl, d.cena});
  }
  const hx::ekonomika::TDavkyFaktur davky = hx::ekonomika::TDavkyFaktur::faktury(db(), 2025, 2025001);
  const hx::ekonomika::TDavkyFaktur::Davky &d = davky.davky(2025, 2025001);
  // Prints each part as code:points/points in crowns/pma/zum, so one comparison covers the order
  // of the parts as well as their sums.
  const auto casti = [](const QList<TCastRozuctovani> &c) {
    QStringList t;
    for (const TCastRozuctovani &x : c)
      t << QStringLiteral("%1:%2/%3/%4/%5")
               .arg(x.kod)
               .arg(x.body)
               .arg(x.kcBody.toString(2, u'.'), x.pma.toString(2, u'.'), x.zum.toString(2, u'.'));
    return t.join(u' ').toStdString();
  };
  // The material of S1 is 30 + 7.25 = 37.25. Documents 5 and 6 have no centre and share the last
  // part: 50 points, 1.50 of pma and 2 + 3 = 5 of items.
  EXPECT_EQ(casti(d.strediska), "S1:500/500.00/0.00/37.25 S2:100/100.00/0.00/4.00 :50/50.00/1.50/5.00");
  // Both parts print an empty code: the first has the empty symbol of document 1, the second the
  // missing symbol of document 7.
  EXPECT_EQ(casti(d.symboly.value(QStringLiteral("S1"))), ":500/500.00/0.00/30.00 :0/0.00/0.00/7.25");
  EXPECT_EQ(casti(d.symboly.value(QStringLiteral("S2"))), "P1:60/60.00/0.00/0.00 P2:40/40.00/0.00/0.00 P3:0/0.00/0.00/4.00");
  // There are symbols for S1 and S2 alone; the part without a centre gets no entry in this map.
  EXPECT_EQ(d.symboly.size(), 2);
}

TEST_F(MagmaExport, TheDialogChecksItsFileAndWritesTheExport) {
  QList<hx::ui::Zprava> zpravy;
  QMessageBox::StandardButton odpoved = QMessageBox::No;
  // The hook answers messages in place of the user and records them. A question offering Yes gets
  // the current value of odpoved, held by reference so that the test can change it later; other
  // messages get Ok.
  hx::ui::odpovedZpravy() = [&](const hx::ui::Zprava &z) {
    zpravy << z;
    return z.tlacitka & QMessageBox::Yes ? odpoved : QMessageBox::Ok;
  };
  // No settings file: the dialog names it and does not open.
  {
    // The window is created without an owner in the test and has to delete itself, which the
    // guarded pointer shows by becoming null. The macro keeps processing events while it waits,
    // since the deletion may come later than the call.
    auto *okno = new THX_F_MAGMA01;
    okno->SouborNastaveni = slozka.filePath("chybi.xml");
    QPointer<THX_F_MAGMA01> hlidac(okno);
    okno->PodminkyExportu();
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy[0].text.contains(QStringLiteral("chybi.xml")));
    QTRY_VERIFY(hlidac.isNull());
  }
  zpravy.clear();
  auto *okno = new THX_F_MAGMA01;
  QPointer<THX_F_MAGMA01> hlidac(okno);
  okno->SouborNastaveni = slozka.filePath("HX_MAGMA.xml");
  okno->Spojeni = db();
  // The overview is not to be printed in the test.
  okno->TiskRozuctovani = false;
  // Year and month have to be set before the conditions open, because the proposed file name is
  // made from them and from the client number 12 of the settings.
  okno->E_Rok->setValue(2025);
  okno->E_Mesic->setValue(12);
  okno->PodminkyExportu();
  EXPECT_EQ(okno->E_Soubor->text(), QStringLiteral("uct_12_202512.txt"));
  okno->E_Soubor->setText(QString());
  okno->Button1->click();
  // One message means that the check stopped at the first problem and did not go on to write
  // anything.
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy[0].text, QStringLiteral("Exportní soubor musí být zadaný!"));
  EXPECT_EQ(zpravy[0].titulek, QStringLiteral("Chyba zadaných údajů"));

  // A folder that does not exist cannot take the file.
  zpravy.clear();
  okno->E_Soubor->setText(slozka.filePath("neni/uct.txt"));
  okno->Button1->click();
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy[0].text, QStringLiteral("Chybně zadaný výstupní soubor!"));

  // An existing file kept on No, overwritten on Yes.
  const QString cil = slozka.filePath("uct.txt");
  QFile stary(cil);
  ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
  stary.write("stary");
  stary.close();
  zpravy.clear();
  okno->E_Soubor->setText(cil);
  // The same date, time and run number as in podminky(), so that the result can be compared with
  // the same fixture.
  okno->E_DatExport->setDatum(TDateTime::fromDate(2026, 1, 17));
  okno->E_CasExport->setTime(QTime(9, 5, 7));
  okno->E_CisloExport->setValue(3);
  okno->Button1->click();
  // After No there is just the question and no report of success, and the old content has to be
  // intact.
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy[0].text, QStringLiteral("Pozor, zadaný soubor existuje. Přejete si jej přepsat?"));
  ASSERT_TRUE(stary.open(QIODevice::ReadOnly));
  EXPECT_EQ(stary.readAll(), QByteArray("stary"));
  stary.close();

  zpravy.clear();
  odpoved = QMessageBox::Yes;
  okno->Button1->click();
  // Now the question is followed by the confirmation, which quotes the full path of the written
  // file.
  ASSERT_EQ(zpravy.size(), 2);
  EXPECT_EQ(zpravy[1].text, QStringLiteral("Exportní soubor '") + cil + QStringLiteral("' byl úspěšně zapsán."));
  ASSERT_TRUE(stary.open(QIODevice::ReadOnly));
  // The time edit shows hours and minutes; the header writes the time it holds.
  QByteArray ocekavany = fixture("magma_mesic.txt");
  // The expected time is taken from the edit itself, so the comparison holds whether or not the
  // edit kept the seconds.
  ocekavany.replace("Cas=09:05:07", "Cas=" + okno->E_CasExport->time().toString(QStringLiteral("hh:mm:ss")).toLatin1());
  EXPECT_EQ(stary.readAll(), ocekavany);
  // The hook refers to local variables of this test, so it has to be removed before they go out of
  // scope.
  hx::ui::odpovedZpravy() = nullptr;
  okno->Zavri();
  QTRY_VERIFY(hlidac.isNull());
}
