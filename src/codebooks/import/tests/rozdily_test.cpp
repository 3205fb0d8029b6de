// The difference files end to end on two databases, the value texts, the refusals that leave everything
// as it was, and dropping and wiping versions.
#include "codebooks/import/ruseni.h"
#include "codebooks/import/rozdily.h"
#include "rozdily_fixture.h"

#include "testing/plny_disk.h"

#include <QtCore/QRegularExpression>

namespace hx::ciselniky::testing {
namespace {

// Exports codebook versions to a difference file, imports them again and checks that rows and
// registers come out the same. nactiTriVerze loads three versions that between them change, drop,
// restore and add items; exportuj writes them to XML, and importuj returns an empty text on
// success or the message of the refusal. The texts from obsah and registrDb are snapshots: a round
// trip compares them between two databases, and a refusal or a dropped version compares them
// before and after in one. The remaining tests cover the value texts, saving and reading the XML
// document, and the removal of versions with ZrusVerziCiselniku and VymazCiselnikDB.
constexpr TRodina VZP = TRodina::VZP;
constexpr TRodina SUKL = TRodina::SUKL;

// The numbers in the changes are zero-based field positions in the file row. The name has to come
// first, because nactiTriVerze takes its position from the first pair to rename item 14 and later
// clear it. The other values are written as the source file has them: 24.5 with a point and the
// date as eight digits.
const TDruhRozdilu kHvl{VZP, "HVL", "HVL_1051.txt", ',', {1100, 1110, 1120},
                        {{1, "Zmena"}, {12, "24.5"}, {47, "0.333"}, {66, "01012024"}}};
// Here the fields are separated by bars, so the decimal commas in 12,345 and 0,5 do not split a
// field.
const TDruhRozdilu kSlp{SUKL, "HrazeneLP", "SLP_E.txt", '|', {20240101, 20240401, 20240701},
                        {{1, "ZMENA"}, {27, "12,345"}, {58, "0,5"}, {51, "01011994"}}};

// A second practice database, empty of codebooks.
class Rozdily : public RozdilySuite {
protected:
  void SetUp() override {
    RozdilySuite::SetUp();
    // A fatal assertion in the base SetUp returns only from that function. Without this check the
    // second database would be created on top of a failed start.
    if (HasFatalFailure())
      return;
    druha = std::make_unique<hx::testing::TestDatabase>();
    db2 = druha->open(QStringLiteral("druha_praxe"));
    ASSERT_TRUE(db2.isOpen());
  }
  void TearDown() override {
    // The handle has to be let go before the connection is removed, since Qt warns about a
    // connection still in use, and the connection has to be gone before its database is destroyed.
    db2 = {};
    QSqlDatabase::removeDatabase(QStringLiteral("druha_praxe"));
    druha.reset();
  }

  std::unique_ptr<hx::testing::TestDatabase> druha;
  QSqlDatabase db2;
};

class RoundTrip : public Rozdily, public ::testing::WithParamInterface<TDruhRozdilu> {};

// The first version in full and the next two as differences bring the second practice to the same rows,
// validity included, and the same register.
TEST_P(RoundTrip, SecondDatabaseEndsIdentical) {
  const TDruhRozdilu &d = GetParam();
  const QString typ = QString::fromLatin1(d.typ);
  const QString tabulka = TabulkaDruhu(d.rodina, typ);
  nactiTriVerze(d);
  const QString cesta = m_slozka.filePath(QStringLiteral("rozdily.xml"));
  // A full first version needs nothing in the target; the two that follow can then be applied to
  // it as differences.
  ASSERT_TRUE(exportuj(db(), d.rodina, typ, d.verze[0], true, cesta));

  TVysledekImportu v;
  ASSERT_EQ(importuj(db2, d.rodina, typ, cesta, &v), "");
  EXPECT_EQ(v.verze, QList<qint32>({d.verze[0], d.verze[1], d.verze[2]}));
  EXPECT_EQ(v.minDatPlatnosti, QDate(2024, 1, 1));
  EXPECT_TRUE(v.opozdenaAktualizace);
  // The snapshot leaves out the id column, so rows are compared by their content, and the keys of
  // the two databases may differ.
  const QStringList puvodni = obsah(db(), tabulka);
  // Item 11 changes in April, 12 ends in March and returns in July, 13 never changes, and 14
  // arrives in April and loses its name in July.
  EXPECT_EQ(puvodni.size(), 7) << "11 twice, 12 twice, 13 once, 14 twice";
  EXPECT_EQ(obsah(db2, tabulka), puvodni);
  EXPECT_EQ(registrDb(db2, d.rodina, typ), registrDb(db(), d.rodina, typ));

  // The later versions alone as differences onto a practice that has the first.
  vymaz(d.rodina, typ);
  // The source is loaded afresh with the same three versions, so the snapshot taken above still
  // serves as the expected result.
  nactiTriVerze(d);
  const QString prvni = m_slozka.filePath(QStringLiteral("prvni.xml"));
  const QString dalsi = m_slozka.filePath(QStringLiteral("dalsi.xml"));
  // The export type 1 takes only the named version, here the first one in full. The next call,
  // with the default type, takes 1110 or its counterpart and whatever follows it, without a full
  // version.
  ASSERT_TRUE(exportuj(db(), d.rodina, typ, d.verze[0], true, prvni, 1));
  ASSERT_TRUE(exportuj(db(), d.rodina, typ, d.verze[1], false, dalsi));
  hx::data::spust(db2, QStringLiteral("delete from %1").arg(tabulka));
  // The register has to be emptied together with the table, because the import skips versions the
  // register still holds.
  hx::data::spust(db2, QStringLiteral("delete from %1").arg(NazevRegistru(d.rodina)));
  ASSERT_EQ(importuj(db2, d.rodina, typ, prvni), "");
  ASSERT_EQ(importuj(db2, d.rodina, typ, dalsi), "");
  EXPECT_EQ(obsah(db2, tabulka), puvodni);
}

// The kind's name becomes the suffix of the test name, so it may contain only letters, digits and
// underscores and must differ between the parameters.
INSTANTIATE_TEST_SUITE_P(Druhy, RoundTrip, ::testing::Values(kHvl, kSlp),
                         [](const auto &i) { return std::string(i.param.typ); });

// The file as the other practice reads it: the declaration, the versions, the validity and the value
// texts are fixed, whatever the workstation's regional settings.
TEST_F(Rozdily, FileCarriesTheFixedTextForms) {
  nactiTriVerze(kHvl);
  const QString cesta = m_slozka.filePath(QStringLiteral("hvl.xml"));
  ASSERT_TRUE(exportuj(db(), VZP, "HVL", 1110, false, cesta));
  const QByteArray xml = cti(cesta);
  EXPECT_TRUE(xml.startsWith(R"(<?xml version="1.0" encoding="Windows-1250" standalone="yes"?>)")) << xml.left(80).data();
  // The version is padded to five digits, while the validity date has no leading zeros. The
  // previous version tells the import which version the differences build on.
  EXPECT_TRUE(xml.contains("\n <Table Type=\"HVL\" Version=\"01110\" Validity=\"1.4.2024\" PreviousVersion=\"01100\">"))
      << xml.data();
  // Item 12 is missing from the second version only, so it is the one deletion, and its element
  // carries nothing but the code.
  EXPECT_TRUE(xml.contains(R"(<DeletedItems Count="1">)"));
  EXPECT_TRUE(xml.contains(R"(<Item kod="0000012"/>)"));
  EXPECT_TRUE(xml.contains("<naz>Zmena</naz>"));
  // The source row had 24.5; the file always writes the comma.
  EXPECT_TRUE(xml.contains("<uhr1>24,5</uhr1>")) << "money with a decimal comma, no trailing zeros";
  EXPECT_TRUE(xml.contains("<odtdbal1>0,333</odtdbal1>")) << xml.data();
  EXPECT_TRUE(xml.contains("<dat>01.01.2024</dat>")) << xml.data();
  // Changed items carry only the changed columns; the third version clears a name.
  EXPECT_FALSE(xml.contains(R"(<Item kod="0000011"><dop>)"));
  EXPECT_TRUE(xml.contains("<Table Type=\"HVL\" Version=\"01120\""));
  // The third version clears the name of item 14. The empty element keeps this apart from an
  // unchanged column, which would not be written at all.
  EXPECT_TRUE(xml.contains("<naz/>")) << "a column that became empty";

  nactiTriVerze(kSlp);
  const QString sukl = m_slozka.filePath(QStringLiteral("sukl.xml"));
  // A full version has no previous version in its tag and lists its three items under Items, not
  // as new, changed or deleted ones.
  ASSERT_TRUE(exportuj(db(), SUKL, "HrazeneLP", 20240101, true, sukl, 1));
  const QByteArray s = cti(sukl);
  EXPECT_TRUE(s.contains(R"(<Table Type="HrazeneLP" Version="20240101" Validity="1.1.2024">)")) << s.data();
  EXPECT_TRUE(s.contains(R"(<Items Count="3">)"));
}

// Reading takes a comma or a point, dates with or without leading zeros, and an empty element as NULL.
TEST(HodnotyRozdilu, ReadBothFormsAndWriteOne) {
  // The results are optional: no value means the text was refused, while a value that is null
  // means an empty column. Mixing the two up would either reject a cleared column or store a
  // broken one as empty.
  TSloupecTabulky cislo{QStringLiteral("c"), TSloupecTabulky::Float};
  EXPECT_EQ(HodnotaZRozdilu(cislo, "12,5")->toDouble(), 12.5);
  EXPECT_EQ(HodnotaZRozdilu(cislo, "12.5")->toDouble(), 12.5);
  // A space between thousands is refused, not skipped, so only a plain number with one decimal
  // mark gets through.
  EXPECT_FALSE(HodnotaZRozdilu(cislo, "1 200,5").has_value());
  EXPECT_FALSE(HodnotaZRozdilu(cislo, "12x5").has_value());
  EXPECT_TRUE(HodnotaZRozdilu(cislo, "")->isNull());
  TSloupecTabulky castka{QStringLiteral("m"), TSloupecTabulky::Numeric};
  EXPECT_EQ(HodnotaZRozdilu(castka, "0,3333")->toString(), "0.3333") << "the digits are kept, not a double";
  TSloupecTabulky datum{QStringLiteral("d"), TSloupecTabulky::Datum};
  EXPECT_EQ(HodnotaZRozdilu(datum, "1.4.2024")->toDate(), QDate(2024, 4, 1));
  EXPECT_EQ(HodnotaZRozdilu(datum, "01.04.2024")->toDate(), QDate(2024, 4, 1));
  EXPECT_FALSE(HodnotaZRozdilu(datum, "2024-04-01").has_value());
  // The last two numbers are the limits of the column. The text 40000 is a good integer but lies
  // above 32767, so it is refused here and not left for the server to reject.
  TSloupecTabulky cele{QStringLiteral("i"), TSloupecTabulky::Cele, 0, 0, 0, -32768, 32767};
  EXPECT_FALSE(HodnotaZRozdilu(cele, "40000").has_value());
  // Leading zeros are only padding: 00650 reads as 650 in decimal.
  EXPECT_EQ(CtiCeleRozdilu("00650"), 650);
  EXPECT_FALSE(CtiCeleRozdilu("6S0").has_value());

  EXPECT_EQ(*TextHodnotyRozdilu(VZP, TSloupecTabulky::Float, "1e-07"), "1e-07");
  // Writing drops the trailing zeros and turns the point into a comma. When nothing but zeros
  // follows the point, as in 0.0000, the point goes as well and a bare 0 remains.
  EXPECT_EQ(*TextHodnotyRozdilu(SUKL, TSloupecTabulky::Numeric, "-0.5000"), "-0,5");
  EXPECT_EQ(*TextHodnotyRozdilu(SUKL, TSloupecTabulky::Numeric, "0.0000"), "0");
  // The time part is dropped, and the date form depends on the family: the same day is written
  // 01.04.2024 for VZP and 1.4.2024 for SUKL.
  EXPECT_EQ(*TextHodnotyRozdilu(VZP, TSloupecTabulky::Datum, "2024-04-01 00:00:00"), "01.04.2024");
  EXPECT_EQ(*TextHodnotyRozdilu(SUKL, TSloupecTabulky::Datum, "2024-04-01 00:00:00"), "1.4.2024");
  EXPECT_EQ(TextVerzeRozdilu(VZP, 650), "00650");
}

// Rewriting a kept file replaces only the exported kind's Tables.
TEST_F(Rozdily, KeptFileLosesOnlyTheKindsTables) {
  nactiTriVerze(kHvl);
  const QString cesta = soubor(QStringLiteral("spolecny.xml"),
                               "<?xml version=\"1.0\" encoding=\"Windows-1250\"?>\n<CisVZP><Info a=\"b\"/>"
                               "<Table Type=\"HVL\" Version=\"00640\" Validity=\"1.1.2020\"/>"
                               "<Table Type=\"VYK\" Version=\"01000\" Validity=\"1.1.2020\"><Items Count=\"0\"/></Table>"
                               "</CisVZP>");
  // The last argument keeps the existing file instead of starting a new one. With export type 1
  // only version 1120 is written, so exactly one HVL Table may remain, and the old 00640 has to be
  // gone.
  ASSERT_TRUE(exportuj(db(), VZP, "HVL", 1120, false, cesta, 1, false));
  const QByteArray xml = cti(cesta);
  EXPECT_TRUE(xml.contains(R"(<Info a="b"/>)"));
  EXPECT_TRUE(xml.contains(R"(<Table Type="VYK" Version="01000")"));
  EXPECT_FALSE(xml.contains("00640"));
  EXPECT_EQ(xml.count("<Table Type=\"HVL\""), 1);

  // A file of the other family is not touched.
  const QByteArray cizi = "<?xml version=\"1.0\"?><CisSUKL/>";
  const QString jiny = soubor(QStringLiteral("sukl.xml"), cizi);
  TXmlDokument d;
  QString chyba;
  // The root element is that of the other family, so preparing the export must fail before a byte
  // of the file changes.
  EXPECT_FALSE(PripravDokumentExportu(d, VZP, "HVL", jiny, false, chyba));
  EXPECT_EQ(cti(jiny), cizi);
}

// A disk that refuses the text leaves the file as it was and fails the save.
TEST_F(Rozdily, AFullDiskKeepsTheFileAndFailsTheSave) {
  const QByteArray stary = "<?xml version=\"1.0\"?><CisVZP/>";
  const QString cesta = soubor(QStringLiteral("plny.xml"), stary);
  TXmlDokument d;
  d.novy();
  // The new document has a Table that the old file lacks, so even a partial overwrite would show
  // when the bytes are compared.
  d.vytvorKoren(QStringLiteral("CisVZP")).pridej(QStringLiteral("Table")).nastavAtribut(QStringLiteral("Type"), QStringLiteral("HVL"));
  QString chyba;
  bool ulozeno = true;
  {
    // The disk refuses writes only while this object lives. The inner block ends that before the
    // file is read back and the results are checked.
    const hx::testing::PlnyDisk disk(16);
    ulozeno = d.uloz(cesta, chyba);
  }
  EXPECT_FALSE(ulozeno);
  EXPECT_FALSE(chyba.isEmpty());
  EXPECT_EQ(cti(cesta), stary);
}

// An entity of the file never reads another file nor reaches the network.
TEST_F(Rozdily, ExternalEntitiesStayUnread) {
  const QString tajny = soubor(QStringLiteral("tajny.txt"), "TAJNE");
  const QString cesta = soubor(QStringLiteral("entita.xml"),
                               "<?xml version=\"1.0\"?><!DOCTYPE CisVZP [<!ENTITY t SYSTEM \"file://" +
                                   tajny.toUtf8() + "\">]><CisVZP><Table Type=\"HVL\"><naz>&t;</naz></Table></CisVZP>");
  TXmlDokument d;
  QString chyba;
  // The document must still load: the reference is left unresolved and is not treated as an error.
  // The named file exists and holds a known word, so finding that word in the element would prove
  // it had been read.
  ASSERT_TRUE(d.nacti(cesta, chyba)) << chyba.toStdString();
  const TXmlUzel naz = d.koren().potomek(QStringLiteral("Table")).potomek(QStringLiteral("naz"));
  ASSERT_TRUE(naz.platny());
  EXPECT_FALSE(naz.text().contains(QStringLiteral("TAJNE")));
}

struct PripadVadnehoSouboru {
  const char *nazev;
  const char *xml;       ///< %1 stands for the next version's Table content
  const char *ocekavano; ///< a part of the message
};

class VadnySoubor : public Rozdily, public ::testing::WithParamInterface<PripadVadnehoSouboru> {};

// A broken file names its fault and leaves the codebook and its register exactly as they were, also when
// the import had already dropped a version the file replaces.
TEST_P(VadnySoubor, ChangesNothing) {
  // The starting point is the same for each case: versions 1100, 1110 and 1120, valid from
  // January, April and July 2024. The previous versions, codes and dates in the cases below are
  // chosen against it.
  nactiTriVerze(kHvl);
  const QStringList pred = obsah(db(), "CisVZP_HVLP");
  const QStringList predRegistr = registrDb(db(), VZP, "HVL");
  const QString cesta = soubor(QStringLiteral("vadny.xml"), QByteArray(GetParam().xml));
  const QString zprava = importuj(db(), VZP, "HVL", cesta);
  // Only a part of the message is compared, so the wording around it may change without breaking
  // the cases.
  EXPECT_TRUE(zprava.contains(QString::fromUtf8(GetParam().ocekavano))) << zprava.toStdString();
  EXPECT_EQ(obsah(db(), "CisVZP_HVLP"), pred);
  EXPECT_EQ(registrDb(db(), VZP, "HVL"), predRegistr);
}

// Joins the declaration to the text at compile time by placing two literals side by side, so the
// argument has to be a string literal or a row of them, not a variable.
#define HX_XML(obsah) "<?xml version=\"1.0\" encoding=\"Windows-1250\"?>" obsah

// The cases go from text that is not XML, through wrong attributes and values, to files that do
// not fit the register. Version 1140 fails because it builds on 1130 while the register ends at
// 1120. Version 1115 alone is refused as older than 1120, yet in FailureAfterTheDrop the file goes
// on to 1130, so 1115 gets through and the fault is found later, in the date 31.2.2024. Item 13 is
// open after the third version, so it cannot come as new, and item 77 never existed, so it cannot
// be deleted.
INSTANTIATE_TEST_SUITE_P(
    Pripady, VadnySoubor,
    ::testing::Values(
        PripadVadnehoSouboru{"NotXml", "<CisVZP><Table", "není v požadovaném formátu"},
        PripadVadnehoSouboru{"WrongRoot", HX_XML("<CisSUKL><Table Type=\"HVL\" Version=\"01130\"/></CisSUKL>"),
                             "neobsahuje rozdíly číselníků VZP"},
        PripadVadnehoSouboru{"NoTableOfTheKind",
                             HX_XML("<CisVZP><Table Type=\"VYK\" Version=\"01130\" Validity=\"1.10.2024\"/></CisVZP>"),
                             "neobsahuje žádnou verzi číselníku HVL"},
        PripadVadnehoSouboru{"BadVersionText",
                             HX_XML("<CisVZP><Table Type=\"HVL\" Version=\"11x0\" Validity=\"1.10.2024\" "
                                    "PreviousVersion=\"01120\"/></CisVZP>"),
                             "chybně uvedenou verzi"},
        PripadVadnehoSouboru{"BadNumberText",
                             HX_XML("<CisVZP><Table Type=\"HVL\" Version=\"01130\" Validity=\"1.10.2024\" "
                                    "PreviousVersion=\"01120\"><ChangedItems Count=\"1\"><Item kod=\"0000013\">"
                                    "<uhr1>12x5</uhr1></Item></ChangedItems></Table></CisVZP>"),
                             "položka 0000013: hodnota „12x5“ sloupce uhr1 není platná"},
        PripadVadnehoSouboru{"UnknownColumn",
                             HX_XML("<CisVZP><Table Type=\"HVL\" Version=\"01130\" Validity=\"1.10.2024\" "
                                    "PreviousVersion=\"01120\"><NewItems Count=\"1\"><Item kod=\"0000099\">"
                                    "<novy_sloupec>1</novy_sloupec></Item></NewItems></Table></CisVZP>"),
                             "tabulka CisVZP_HVLP nemá sloupec novy_sloupec"},
        PripadVadnehoSouboru{"VersionOutOfOrder",
                             HX_XML("<CisVZP><Table Type=\"HVL\" Version=\"01115\" Validity=\"1.5.2024\" "
                                    "PreviousVersion=\"01110\"/></CisVZP>"),
                             "Současný číselník obsahuje novější verzi"},
        PripadVadnehoSouboru{"MissingPreviousVersion",
                             HX_XML("<CisVZP><Table Type=\"HVL\" Version=\"01140\" Validity=\"1.10.2024\" "
                                    "PreviousVersion=\"01130\"/></CisVZP>"),
                             "minimální předchozí verzi číselníku (1130)"},
        PripadVadnehoSouboru{"ChangedItemNotOpen",
                             HX_XML("<CisVZP><Table Type=\"HVL\" Version=\"01130\" Validity=\"1.10.2024\" "
                                    "PreviousVersion=\"01120\"><DeletedItems Count=\"1\"><Item kod=\"0000077\"/>"
                                    "</DeletedItems></Table></CisVZP>"),
                             "položka 0000077: v číselníku není platná položka"},
        PripadVadnehoSouboru{"NewItemAlreadyOpen",
                             HX_XML("<CisVZP><Table Type=\"HVL\" Version=\"01130\" Validity=\"1.10.2024\" "
                                    "PreviousVersion=\"01120\"><NewItems Count=\"1\"><Item kod=\"0000013\"/>"
                                    "</NewItems></Table></CisVZP>"),
                             "položka 0000013: položka tohoto kódu je v číselníku již platná"},
        // 1115 replaces 1120, which is dropped first; 1130 then fails, and 1120 must come back.
        PripadVadnehoSouboru{"FailureAfterTheDrop",
                             HX_XML("<CisVZP><Table Type=\"HVL\" Version=\"01115\" Validity=\"1.6.2024\" "
                                    "PreviousVersion=\"01110\"/><Table Type=\"HVL\" Version=\"01130\" "
                                    "Validity=\"1.10.2024\" PreviousVersion=\"01115\"><ChangedItems Count=\"1\">"
                                    "<Item kod=\"0000013\"><dat>31.2.2024</dat></Item></ChangedItems></Table></CisVZP>"),
                             "hodnota „31.2.2024“ sloupce dat není platná"},
        PripadVadnehoSouboru{"FullFirstIntoAFilledCodebook",
                             HX_XML("<CisVZP><Table Type=\"HVL\" Version=\"01130\" Validity=\"1.10.2024\"/></CisVZP>"),
                             "je nutné provést výmaz obsahu číselníku"},
        PripadVadnehoSouboru{"NothingNew",
                             HX_XML("<CisVZP><Table Type=\"HVL\" Version=\"01120\" Validity=\"1.7.2024\" "
                                    "PreviousVersion=\"01110\"/></CisVZP>"),
                             "Vstupní soubor neobsahuje žádné nové informace!"}),
    [](const auto &i) { return std::string(i.param.nazev); });

// The structure rules stop a file the database cannot hold, with the import's subject of the first rule.
TEST_F(Rozdily, StructureRulesComeBeforeTheRegisterSkip) {
  nactiTriVerze(kHvl);
  const QString cesta = soubor(QStringLiteral("s.xml"), HX_XML("<CisVZP><Table Type=\"HVL\" Version=\"01130\" "
                                                              "Validity=\"1.10.2024\" PreviousVersion=\"01120\"/></CisVZP>"));
  // One step below the required structure is refused and the required one itself is accepted, so
  // the limit is inclusive. The same file serves both calls, which also shows that the refusal
  // registered nothing.
  EXPECT_EQ(importuj(db(), VZP, "HVL", cesta, nullptr, VerzeNaCislo("1.80.1.1089")),
            "Minimální požadovaná verze databázové struktury pro číselníky HVL v. 1051 je 1.80.1.1090.\n\nPřed "
            "načtením číselníku je nezbytné provést aktualizaci databázové struktury!");
  EXPECT_EQ(importuj(db(), VZP, "HVL", cesta, nullptr, VerzeNaCislo("1.80.1.1090")), "");
  // The Table has no items, yet the version still counts: the register grows from three to four.
  EXPECT_EQ(registrDb(db(), VZP, "HVL").size(), 4);
}

// Versions the register holds are skipped; a drug-agency full first version wipes the kind first.
TEST_F(Rozdily, HeldVersionsAreSkippedAndAFullDrugFileStartsAfresh) {
  nactiTriVerze(kSlp);
  const QString cesta = m_slozka.filePath(QStringLiteral("slp.xml"));
  ASSERT_TRUE(exportuj(db(), SUKL, "HrazeneLP", 20240101, true, cesta));
  const QStringList puvodni = obsah(db(), "CisSUKL_HrazeneLP");
  // Dropping the newest version leaves a gap at the end that the kept file can fill. The import
  // then has to add 20240701 alone and arrive at the original rows.
  ASSERT_EQ(ZrusVerziCiselniku(db(), SUKL, "HrazeneLP", 20240701), TRozsahRuseni::Konec);
  TVysledekImportu v;
  ASSERT_EQ(importuj(db(), SUKL, "HrazeneLP", cesta, &v), "");
  EXPECT_EQ(v.verze, QList<qint32>{20240701}) << "the held versions are passed over, the first full one too";
  EXPECT_EQ(obsah(db(), "CisSUKL_HrazeneLP"), puvodni);

  // The register without its first version: the full Table applies again, after a wipe.
  hx::data::spust(db(), "delete from CisSUKL where typ = 'HrazeneLP'");
  hx::data::spust(db(), "insert into CisSUKL (id, typ, verze, datz, datu) values (gen_random_uuid(), 'HrazeneLP', "
                        "20230101, '2023-01-01', '9999-12-31')");
  ASSERT_EQ(importuj(db(), SUKL, "HrazeneLP", cesta, &v), "");
  EXPECT_EQ(obsah(db(), "CisSUKL_HrazeneLP"), puvodni);
  // Three versions and not four: the wipe also removed the made-up 20230101. Equal rows above show
  // that the leftovers of the earlier load were not doubled.
  EXPECT_EQ(registrDb(db(), SUKL, "HrazeneLP").size(), 3);
}

// Needs only one database, so it builds on the shared suite directly and skips the second
// practice.
class Ruseni : public RozdilySuite {};

// Dropping the newest version gives back the codebook as it was before that version was loaded.
TEST_F(Ruseni, NewestOldestAndWhole) {
  vymaz(VZP, "HVL");
  nacti(zadani(VZP, "HVL", 1100, den(1, 1, 2024), fixture("HVL_1051.txt")));
  // The snapshot is taken after the first version alone. nactiTriVerze then clears the kind and
  // loads that same version again before the other two.
  const QStringList poPrvni = obsah(db(), "CisVZP_HVLP");
  const QStringList registrPoPrvni = registrDb(db(), VZP, "HVL");
  nactiTriVerze(kHvl);
  // Version 1110 lies between 1100 and 1120, and only the oldest or the newest can be dropped. The
  // refusal is a return value, not an exception, and leaves three versions registered.
  EXPECT_EQ(ZrusVerziCiselniku(db(), VZP, "HVL", 1110), TRozsahRuseni::Zadny) << "neither end";
  EXPECT_EQ(registrDb(db(), VZP, "HVL").size(), 3);
  EXPECT_EQ(ZrusVerziCiselniku(db(), VZP, "HVL", 1120), TRozsahRuseni::Konec);
  // With 1120 gone, 1110 has become the newest, so the same call that was refused above now
  // succeeds.
  EXPECT_EQ(ZrusVerziCiselniku(db(), VZP, "HVL", 1110), TRozsahRuseni::Konec);
  // The rows that later versions had closed must be open again, item 11 with its first values, and
  // item 14 must be gone.
  EXPECT_EQ(obsah(db(), "CisVZP_HVLP"), poPrvni);
  EXPECT_EQ(registrDb(db(), VZP, "HVL"), registrPoPrvni);

  // The oldest of two: what only it held goes, the rest starts with the next version.
  nacti(zadani(VZP, "HVL", 1110, den(1, 4, 2024), soubor("v.txt", spoj(radkySouboru(fixture("HVL_1051.txt")).mid(1)))));
  EXPECT_EQ(ZrusVerziCiselniku(db(), VZP, "HVL", 1100), TRozsahRuseni::Zacatek);
  // Item 11 disappears with its version. Items 12 and 13 had started in January and now start on
  // 01.04.2024, the first day of the version that remains.
  EXPECT_EQ(radky("CisVZP_HVLP"), QStringList({"0000012 01.04.2024..31.12.9999", "0000013 01.04.2024..31.12.9999"}));
  EXPECT_EQ(registr(VZP, "HVL"), QStringList{"1110 01.04.2024..31.12.9999"});
  // The last remaining version is oldest and newest at once. Dropping it is reported as the whole
  // codebook and empties both the table and the register.
  EXPECT_EQ(ZrusVerziCiselniku(db(), VZP, "HVL", 1110), TRozsahRuseni::Cely);
  EXPECT_TRUE(radky("CisVZP_HVLP").isEmpty());
  EXPECT_TRUE(registr(VZP, "HVL").isEmpty());
}

TEST_F(Ruseni, WipeEmptiesTableAndRegisterOfTheKindOnly) {
  nactiTriVerze(kSlp);
  // A second kind of the same family shares the register, so its entry shows whether the wipe
  // keeps to its own kind.
  nacti(zadani(SUKL, "NehrazeneLP", 20240101, den(1, 1, 2024), fixture("SLP_E.txt")));
  VymazCiselnikDB(db(), SUKL, "HrazeneLP");
  EXPECT_TRUE(radky("CisSUKL_HrazeneLP").isEmpty());
  EXPECT_TRUE(registr(SUKL, "HrazeneLP").isEmpty());
  EXPECT_EQ(registr(SUKL, "NehrazeneLP").size(), 1);
}

// A table another workstation holds stops the drop before anything changes.
TEST_F(Ruseni, HeldTableIsReported) {
  nactiTriVerze(kHvl);
  hx::testing::TestDatabase &d = database();
  QSqlDatabase jina = d.open(QStringLiteral("jina_stanice"));
  // The lock lasts until the transaction ends, so it has to be taken inside one that stays open
  // during the attempt to drop.
  ASSERT_TRUE(jina.transaction());
  // This is the mode PostgreSQL takes for ordinary inserts, updates and deletes, so the other
  // connection looks like a workstation in the middle of editing.
  hx::data::spust(jina, "lock table CisVZP_HVLP in row exclusive mode");
  try {
    ZrusVerziCiselniku(db(), VZP, "HVL", 1120);
    // Reached only if the drop did not throw. An exception of another type is not caught here and
    // fails the test as well.
    ADD_FAILURE() << "the drop went on";
  } catch (const EHX_NacteniCiselniku &e) {
    EXPECT_EQ(e.zprava(), "Číselník VZP - HVL právě upravuje jiná stanice. Operaci opakujte později.");
  }
  // Ends the lock first, then lets go of the handle and removes the connection, in the order Qt
  // needs.
  jina.rollback();
  jina = {};
  QSqlDatabase::removeDatabase(QStringLiteral("jina_stanice"));
  EXPECT_EQ(registrDb(db(), VZP, "HVL").size(), 3);
}

} // namespace
} // namespace hx::ciselniky::testing
