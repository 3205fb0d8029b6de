// What the load dialogs propose and check: versions, file names and filters, column counts, the structure
// rules and the order of the checks.
#include "nacteni_fixture.h"

#include "codebooks/import/zadani.h"
#include "core/session/HX_U_DB01.h"

namespace hx::ciselniky::testing {
namespace {

constexpr TRodina VZP = TRodina::VZP;
constexpr TRodina SUKL = TRodina::SUKL;

// A quarter day itself does not count yet, only the day after it: 1 April 1994 still gives 90 and
// 2 April gives 100. On 2 January 2011 the count reaches 68 quarters, 90 + 680 = 770, which is
// moved to 790.
TEST(Navrh, InsurerVersionCountsQuarterDaysAndSkips770And780) {
  const std::pair<QDate, qint32> pripady[] = {
      {QDate(1994, 3, 1), 90},  {QDate(1994, 4, 1), 90},   {QDate(1994, 4, 2), 100},
      {QDate(2011, 1, 1), 760}, {QDate(2011, 1, 2), 790}, {QDate(2025, 1, 7), 1350},
  };
  for (const auto &[den, verze] : pripady)
    EXPECT_EQ(NavrhVerzeVZP(den), verze) << den.toString().toStdString();
  EXPECT_EQ(TextVerzeDialogu(VZP, 90), "00090");
  // The agency proposal drops the day: any date in January 2025 gives the first of that month.
  EXPECT_EQ(NavrhVerzeSUKL(QDate(2025, 1, 15)), 20250101);
}

TEST(Navrh, FileNamesAndFilters) {
  EXPECT_EQ(NazevSouboruSUKL("HrazeneLP", "20250101"), "SCAU250101");
  EXPECT_EQ(NazevSouboruSUKL("NehrazeneLP", "20250101"), "SCAU250101_BEZ_UHRAD");
  EXPECT_EQ(NazevSouboruSUKL("IPLP", "20250101"), "IPLP250101");
  // The folder is passed with its closing slash, since the proposal joins folder and name without
  // adding one.
  EXPECT_EQ(NavrhSouboru(VZP, "VYK", "01350", "/home/sestra/"), "/home/sestra/VYKONY.01350");
  EXPECT_EQ(NavrhSouboru(SUKL, "NehrazeneLP", "20250101", "/media/usb/"), "/media/usb/SCAU250101_BEZ_UHRAD.txt");
  EXPECT_EQ(FiltrSouboru(VZP, "VYK", "01350"),
            "Číselníky VZP verze 01350 (*.01350)|*.01350|Všechny soubory (*.*)|*.*");
  EXPECT_EQ(FiltrSouboru(SUKL, "HrazeneLP", "20250101"),
            "Číselníky SÚKL - Hrazené léčivé přípravky verze 250101(SCAU250101.txt)|SCAU250101.txt|"
            "Číselníky SÚKL - Hrazené léčivé přípravky (SCAU??????.txt)|SCAU??????.txt|Všechny soubory (*.*)|*.*");
  // "2025" is not a full eight-character version, so the entry for one exact file is left out and
  // the general pattern comes first.
  EXPECT_EQ(FiltrSouboru(SUKL, "IPLP", "2025"),
            "Číselníky SÚKL - Individuálně připravované léčivé přípravky (IPLP??????.txt)|IPLP??????.txt|"
            "Všechny soubory (*.*)|*.*");
  // The blank before the new version is trimmed, otherwise it would end up in the extension.
  EXPECT_EQ(SouborPoZmeneVerze(VZP, "VYK", "/data/VYKONY.01350", " 01360"), "/data/VYKONY.01360");
  EXPECT_EQ(SouborPoZmeneVerze(SUKL, "HrazeneLP", "/data/SCAU250101.txt", "20250201"), "/data/SCAU250201.txt");
  // Seven characters are a version still being typed, so the path stays as it was.
  EXPECT_EQ(SouborPoZmeneVerze(SUKL, "HrazeneLP", "/data/SCAU250101.txt", "2025020"), "/data/SCAU250101.txt");
}

TEST(Navrh, ColumnCountsOfTheFirstLine) {
  EXPECT_EQ(ZjistiPocetSloupcu("a,\"b,c\",d"), 3);
  // A comma at the end counts an empty last column, so "a,b," has three.
  EXPECT_EQ(ZjistiPocetSloupcu("a,b,"), 3);
  EXPECT_EQ(ZjistiPocetSloupcu("a,\"b,"), 3) << "a closing comma inside quotes";
  EXPECT_EQ(ZjistiPocetSloupcuStrednik("a;\"b;c\";d"), 4) << "quotes mean nothing in the positive list";
  // The line ends in a comma, and that one adds a column here too: one semicolon makes two, the
  // comma makes three.
  EXPECT_EQ(ZjistiPocetSloupcuStrednik("a;b,"), 3);
  EXPECT_EQ(ZjistiPocetSloupcuSUKL("a|b|"), 3);
  // The pairs below stand on both sides of a change in the expected count, such as DOP 699 with 30
  // columns and DOP 700 with 28.
  EXPECT_EQ(OcekavanyPocetSloupcu(VZP, "DOP", 699), 30);
  EXPECT_EQ(OcekavanyPocetSloupcu(VZP, "DOP", 700), 28);
  EXPECT_EQ(OcekavanyPocetSloupcu(VZP, "HVL", 1050), 80);
  EXPECT_EQ(OcekavanyPocetSloupcu(VZP, "HVL", 663), 44);
  EXPECT_EQ(OcekavanyPocetSloupcu(VZP, "HVL", 664), 46);
  EXPECT_EQ(OcekavanyPocetSloupcu(SUKL, "NehrazeneLP", 20111201), 57);
  EXPECT_EQ(OcekavanyPocetSloupcu(SUKL, "NehrazeneLP", 20111202), 122);
}

// Builds the full expected message from its two changing parts. The subject is read as UTF-8
// because it holds accented letters; the structure number is plain ASCII.
QString zprava(const char *predmet, const char *struktura) {
  return QStringLiteral("Minimální požadovaná verze databázové struktury pro %1 je %2.\n\nPřed načtením číselníku je "
                        "nezbytné provést aktualizaci databázové struktury!")
      .arg(QString::fromUtf8(predmet), QString::fromLatin1(struktura));
}

TEST(Navrh, FirstFailingStructureRule) {
  struct Pripad {
    TRodina rodina;
    const char *typ;
    qint32 verze;
    const char *struktura;
    QString ocekavano;
  };
  const Pripad pripady[] = {
      {VZP, "HVL", 1050, "1.70.1.1020", zprava("číselníky HVL v. 1010", "1.70.1.1021")},
      {VZP, "HVL", 1050, "1.70.1.1021", {}},
      {VZP, "HVL", 1051, "1.80.1.1089", zprava("číselníky HVL v. 1051", "1.80.1.1090")},
      {VZP, "MKN", 690, "1.27.1.479", zprava("číselník MKN v. 690", "1.27.1.480")},
      {VZP, "HVL", 690, "1.27.1.479", zprava("číselník HVL v. 660", "1.28.1.510")},
      {VZP, "IVL", 700, "1.28.1.509", zprava("číselník IVL v. 700", "1.28.1.510")},
      {VZP, "MKN", 644, "1.19.1.294", zprava("číselníky HVL, MKN v. 644", "1.19.1.295")},
      {VZP, "IVL", 650, "1.19.1.250", zprava("číselník HVL, IVL v. 650", "1.19.1.251")},
      {VZP, "NLEKY", 10, "1.38.1.790", zprava("číselník NLEKY", "1.38.1.791")},
      {VZP, "PZT", 1022, "1.80.1.1089", zprava("číselníky PZT v. 1022", "1.80.1.1090")},
      {VZP, "VYK", 1170, "1.0.0.0", {}},
      {SUKL, "IPLP", 20240101, "1.39.1.803", zprava("číselníky SÚKL", "1.39.1.804")},
      {SUKL, "IPLP", 20240101, "1.39.1.804", {}},
      {SUKL, "NehrazeneLP", 20200101, "1.81.7.1111",
       zprava("Číselník nehrazených léčivých přípravků a potravin pro zvláštní lékařské účely v. 20200101", "1.81.7.1112")},
  };
  for (const Pripad &p : pripady)
    EXPECT_EQ(KontrolaStruktury(p.rodina, p.typ, p.verze, VerzeNaCislo(p.struktura)), p.ocekavano)
        << p.typ << ' ' << p.verze << ' ' << p.struktura;
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class KontrolaZadani : public NacteniSuite {};

// The checks run in their order: each case fails exactly one of them.
TEST_F(KontrolaZadani, ChecksInTheirOrder) {
  vymaz(VZP, "DOP");
  // This row is the newest version that the cases are measured against. Both its number and its
  // start must be exceeded, so version 690 and the start 1 January 2024 are each refused although
  // they are merely equal.
  hx::data::spust(db(), "insert into CisVZP (typ, verze, datz, datu) values ('DOP', 690, '2024-01-01', '9999-12-31')");
  const qint64 nejnovejsi = VerzeNaCislo("9.0.0.0");
  struct Pripad {
    const char *verze;
    TDateTime od;
    TDateTime doDne;
    QString soubor;
    qint64 struktura;
    const char *text;
    const char *pole;
  };
  const TDateTime duben = den(1, 4, 2024);
  const TDateTime konec = TDateTime::openEnd();
  const QString soubor699 = fixture("DOP_699.txt");
  const QString soubor700 = fixture("DOP_700.txt");
  // A version of blanks is trimmed to nothing and counts as missing. The file for 699 has 30
  // columns and fails under version 700, which expects 28, yet passes under 699, so the last two
  // rows show that both files are accepted with their own version.
  const Pripad pripady[] = {
      {"  ", duben, konec, soubor700, nejnovejsi, "Číslo verze musí být uvedené!", "E_Verze"},
      {"00700", TDateTime(), konec, soubor700, nejnovejsi, "Chybně uvedený datum začátku platnosti!", "E_PlatnostOd"},
      {"00700", duben, TDateTime(), soubor700, nejnovejsi, "Chybně uvedený datum konce platnosti!", "E_PlatnostDo"},
      {"00690", duben, konec, soubor700, nejnovejsi, "Chybně uvedené číslo verze!", "E_Verze"},
      {"00700", den(1, 1, 2024), konec, soubor700, nejnovejsi, "Chybně uvedený datum začátku platnosti!", "E_PlatnostOd"},
      {"00700", duben, konec, fixture("chybi.txt"), nejnovejsi, "Zadaný soubor neexistuje!", "E_Soubor"},
      {"00700", duben, konec, soubor700, VerzeNaCislo("1.28.1.509"),
       "Minimální požadovaná verze databázové struktury pro číselník DOP v. 700 je 1.28.1.510.\n\nPřed načtením "
       "číselníku je nezbytné provést aktualizaci databázové struktury!",
       "E_Verze"},
      {"00700", duben, konec, soubor699, nejnovejsi, "Zadaný vstupní soubor neodpovídá popisu!", "E_Soubor"},
      {"00699", duben, konec, soubor699, nejnovejsi, "", ""},
      {"00700", duben, konec, soubor700, nejnovejsi, "", ""},
  };
  // Text and field name are compared together, because several checks share a message or a field
  // and one of the two alone would not tell which check answered.
  for (const Pripad &p : pripady) {
    const hx::session::ChybaZadani c =
        KontrolaZadaniNacteni(db(), {VZP, "DOP", QString::fromLatin1(p.verze), p.od, p.doDne, p.soubor}, p.struktura);
    EXPECT_EQ(c.text.toStdString(), p.text) << p.verze;
    EXPECT_EQ(c.pole.toStdString(), p.pole) << p.verze;
  }
  // A kind with no loaded version takes any version and start; a drug-agency version between the ranges
  // of its layouts names no file format.
  vymaz(SUKL, "HrazeneLP");
  // With no registered version there is nothing to compare the start with, so even 1990 is
  // accepted.
  EXPECT_TRUE(KontrolaZadaniNacteni(db(), {SUKL, "HrazeneLP", "20200101", den(1, 1, 1990), konec, fixture("SLP_E.txt")},
                                    nejnovejsi)
                  .ok());
  // 20161299 is a readable number, but no layout covers it, so it gets the same message as text
  // that is no number.
  EXPECT_EQ(KontrolaZadaniNacteni(db(), {SUKL, "HrazeneLP", "20161299", duben, konec, fixture("SLP_B.txt")}, nejnovejsi)
                .text,
            "Chybně uvedené číslo verze!");
  // AMBULEKY is the insurer kind whose columns are counted by semicolons; counted by commas, its
  // first line would be measured by another syntax than the one it uses.
  EXPECT_TRUE(KontrolaZadaniNacteni(db(), {VZP, "AMBULEKY", "01100", duben, konec, fixture("AMBULEKY.txt")}, nejnovejsi)
                  .ok());
  EXPECT_EQ(KontrolaZadaniNacteni(db(), {SUKL, "IPLP", "20240101", duben, konec, fixture("IPLP.txt")}, nejnovejsi).text,
            "Zadaný vstupní soubor neodpovídá popisu!")
      << "the trailing \"|\" counts a 35th column";
}

} // namespace
} // namespace hx::ciselniky::testing
