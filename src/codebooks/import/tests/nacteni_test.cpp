// The loaders on the suite's database: every layout's columns, the validity chain of three versions of
// every kind, the files refused before anything changes, stopping, pausing and a second writer.
#include "nacteni_fixture.h"

#include "codebooks/import/rozlozeni.h"
#include "core/common/HX_U_FCE_Text.h"

#include <QtCore/QThread>

#include <thread>

namespace hx::ciselniky::testing {
namespace {

using Sloupce = std::vector<std::pair<const char *, const char *>>;

// Loads codebook files through NactiCiselnik and compares the rows, the register and the messages
// it leaves. Three tables drive the parameterized tests: one case per layout, one per kind for a
// chain of three versions, and one per kind of refused file. The remaining tests cover code pages,
// quoting, the comparison of unchanged items, stopping, pausing and a competing writer. The tests
// share the suite's database, so each first empties the kind it uses and then loads a first
// version that later steps build on.
struct PripadRozlozeni {
  TRodina rodina;
  const char *typ;
  // Decides which layout the line is read with. HVL 1050 leaves `poc_uhr` empty, for example,
  // while 1051 fills it.
  qint32 verze;
  const char *soubor;
  // The item whose row is read back, written as the table stores it.
  const char *kod;
  Sloupce sloupce; ///< column, its value as text ("NULL": empty)
};

constexpr TRodina VZP = TRodina::VZP;
constexpr TRodina SUKL = TRodina::SUKL;

// Written from the publishers' layouts: which field of the fixture line lands in which column.
const PripadRozlozeni kRozlozeni[] = {
    {VZP, "VYK", 1100, "VYK.txt", "09511",
     {{"naz", "Vyšetření"}, {"tvy", "30"}, {"pmz", "12.5000"}, {"bod", "120"}, {"kat", "Q"}, {"ubo", "1.2500"},
      {"pma", "NULL"}}},
    {VZP, "SVY", 1100, "SVY.txt", "00901", {{"naz", "Extrakce zubu"}, {"rez2", "R2"}, {"kva", "NULL"}}},
    {VZP, "ODB", 1100, "ODB.txt", "001", {{"naz", "Všeobecné praktické lékařství"}, {"ph1", "1.1000"}, {"sodb", "001"}}},
    {VZP, "MKN", 1100, "MKN.txt", "J060", {{"zna", "X"}, {"naz", "Akutní infekce horních cest dýchacích"}}},
    {VZP, "DOP", 699, "DOP_699.txt", "01",
     {{"naz", "Sanitka"}, {"bod", "2.5"}, {"minuh", "1"}, {"druk", "3"}, {"maxkm", "NULL"}}},
    {VZP, "DOP", 700, "DOP_700.txt", "01", {{"minuh", "0"}, {"drun", "2"}, {"maxkm", "150"}}},
    {VZP, "HVL", 589, "HVL_589.txt", "0000011",
     {{"naz", "Paralen"}, {"pro", "P"}, {"uhr1", "10.5000"}, {"ola", "OL"}, {"ddp", "1.5"}, {"cesta", "NULL"}}},
    {VZP, "HVL", 590, "HVL_590.txt", "0000011",
     {{"cesta", "POR"}, {"drz", "ZNB"}, {"uhr1", "20.5000"}, {"ekv1", "3.2500"}, {"end_", "E"}, {"ola", "NULL"}}},
    {VZP, "HVL", 650, "HVL_650.txt", "0000011", {{"zap1", "4.5000"}, {"zpvyd", "R"}, {"lim2", "NULL"}}},
    {VZP, "HVL", 660, "HVL_660.txt", "0000011", {{"lim2", "L2"}, {"puhr2", "B"}}},
    {VZP, "HVL", 860, "HVL_860.txt", "0000011",
     {{"leg_juhr1", "A"}, {"juhr1_platdo", "2020-01-01 00:00:00"}, {"uhr3", "7.5000"}, {"pocdav", "24"},
      {"odtd3", "2.2500"}, {"zpvyd", "F"}}},
    {VZP, "HVL", 1050, "HVL_1050.txt", "0000011", {{"naz_reg", "Paralen 500 mg"}, {"poc_uhr", "NULL"}}},
    {VZP, "HVL", 1051, "HVL_1051.txt", "0000011", {{"naz_reg", "Paralen 500 mg"}, {"poc_uhr", "2.5"}}},
    {VZP, "NLEKY", 859, "NLEKY_859.txt", "0000011", {{"naz", "Infuze"}, {"lim2", "L2"}, {"pro", "NULL"}}},
    {VZP, "NLEKY", 860, "NLEKY_860.txt", "0000011", {{"juhr2_platdo", "2021-03-15 00:00:00"}}},
    {VZP, "NLEKY", 1010, "NLEKY_1010.txt", "0000011", {{"naz_reg", "Infuze 1000 ml"}, {"poc_uhr", "NULL"}}},
    {VZP, "AMBULEKY", 1100, "AMBULEKY.txt", "0000123",
     {{"naz", "Paralen"}, {"sila", "2.5"}, {"lf", "TBL"}, {"pl", "1"}, {"kat_pocet", "0"}}},
    {VZP, "IVL", 589, "IVL_589.txt", "0000011", {{"mno", "100"}, {"maxi", "50.5000"}, {"ng1", "D"}}},
    {VZP, "IVL", 590, "IVL_590.txt", "0000011", {{"cesta", "DRM"}, {"ind", "I"}, {"ng1", "D"}}},
    {VZP, "IVL", 650, "IVL_650.txt", "0000011", {{"zap", "8.5000"}, {"zpvyd", "R"}}},
    {VZP, "PZT", 589, "PZT_589.txt", "0000011", {{"naz", "Obvaz.sterilní"}, {"uhp", "75.5000"}, {"skp", "B"}}},
    {VZP, "PZT", 590, "PZT_590.txt", "0000011", {{"kat", "K1"}, {"rp1", "NULL"}}},
    {VZP, "PZT", 730, "PZT_730.txt", "0000011", {{"kat", "K1"}, {"rp1", "I"}}},
    {VZP, "PZT", 1022, "PZT_1022.txt", "0000011",
     {{"pkod", "0000099"}, {"naz", "Obvaz"}, {"udoks", "12"}, {"dat", "9999-12-31 00:00:00"}, {"rp1", "I"}}},
    {VZP, "STO", 1100, "STO.txt", "0000011", {{"naz", "Korunka"}, {"mam", "5"}, {"rez2", "Z"}}},
    {VZP, "FON", 1100, "FON.txt", "101", {{"naz", "Ambulantní fond"}, {"hod", "1.0500"}, {"typvf", "A"}}},
    {VZP, "DPECE", 1100, "DPECE.txt", "01", {{"vyznam", "Ambulantní péče"}}},
    {SUKL, "HrazeneLP", 20111129, "SLP_A.txt", "0000011",
     {{"dop", "DOPLNEK"}, {"sila", "500MG"}, {"det_ind1", "Podrobná indikace"}, {"orc", "10.5000"},
      {"mfc", "20.2500"}}},
    {SUKL, "HrazeneLP", 20111130, "SLP_B.txt", "0000011",
     {{"dop", "DOPLNEK"}, {"sila", "500MG"}, {"odkaz_cp", "ODKAZ"}, {"uhr1", "12.5000"}, {"pocdav", "20"},
      {"orc", "NULL"}}},
    {SUKL, "HrazeneLP", 20170101, "SLP_C.txt", "0000011",
     {{"naz", "PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP"}, {"sila", "500MG"},
      {"dop", "DOPLNEK"}, {"dddm", "1234"}, {"dddj", "ab"}, {"dph", "21"}, {"naz_reg", "PARALEN 500"}}},
    {SUKL, "HrazeneLP", 20191001, "SLP_D.txt", "0000011", {{"dddm", "1234"}, {"poc_uhr", "1.5000"}}},
    {SUKL, "HrazeneLP", 20200101, "SLP_E.txt", "0000011", {{"dddm", "12345"}, {"dddj", "abcd"}, {"poc_uhr", "1.5000"}}},
    {SUKL, "NehrazeneLP", 20111201, "SLP_A.txt", "0000011", {{"det_ind1", "Podrobná indikace"}}},
    {SUKL, "NehrazeneLP", 20200101, "SLP_E.txt", "0000011", {{"dddm", "12345"}, {"dddj", "abcd"}, {"poc_uhr", "1.5000"}}},
    {SUKL, "IPLP", 20240101, "IPLP.txt", "0000011",
     {{"naz", "Acidum boricum"}, {"uhr1", "12.5000"}, {"tcr", "R"}, {"dat_uhr", "2021-02-01 00:00:00"}}},
};

// GoogleTest finds this by argument-dependent lookup and prints it for a failing case instead of
// the raw bytes of the struct.
void PrintTo(const PripadRozlozeni &p, std::ostream *os) { *os << p.typ << ' ' << p.verze; }

// WithParamInterface and not TestWithParam, because NacteniSuite already brings the test base
// class and a second one would make it ambiguous.
class Rozlozeni : public NacteniSuite, public ::testing::WithParamInterface<PripadRozlozeni> {};

TEST_P(Rozlozeni, FillsTheColumnsOfItsFields) {
  const PripadRozlozeni &p = GetParam();
  const QString typ = QString::fromLatin1(p.typ);
  // An earlier case may have loaded the same kind, as HVL has several versions here; its rows
  // would change the counts and could get the load refused.
  vymaz(p.rodina, typ);
  const TVysledekNacteni v = nacti(zadani(p.rodina, typ, p.verze, den(1, 1, 2024), fixture(QString::fromLatin1(p.soubor))));
  // Every fixture in the table has three items, and a header line such as the one in AMBULEKY is
  // not counted. On an empty table all of them are new.
  EXPECT_EQ(v.polozek, 3);
  EXPECT_EQ(v.pridano, 3);
  const QString tabulka = TabulkaDruhu(p.rodina, typ);
  // The value is read on the open end date, so it comes from the row still in force. An empty
  // column gives the text "NULL" and a missing row a different text, so the two cannot be
  // confused.
  for (const auto &[sloupec, ocekavano] : p.sloupce)
    EXPECT_EQ(hodnota(tabulka, QString::fromLatin1(p.kod), QString::fromLatin1(sloupec)).toStdString(), ocekavano)
        << sloupec;
}

INSTANTIATE_TEST_SUITE_P(Ciselniky, Rozlozeni, ::testing::ValuesIn(kRozlozeni),
                         [](const ::testing::TestParamInfo<PripadRozlozeni> &i) {
                           // The version is part of the name because a kind occurs several times
                           // and test names must be unique.
                           return std::string(i.param.typ) + "_" + std::to_string(i.param.verze);
                         });

struct PripadRetezce {
  TRodina rodina;
  const char *typ;
  qint32 verze;
  const char *soubor;
  // Used to take fixture lines apart and to join them again. The split knows nothing of quotes, so
  // the fixtures used here must not have the separator inside a field.
  char oddelovac;
  int zmenenePole; ///< the field the second version changes in its second item
};

// The field numbers count from zero and must exist in the fixture line, since the test writes to
// that index directly.
const PripadRetezce kRetezce[] = {
    {VZP, "VYK", 1100, "VYK.txt", ',', 4},          {VZP, "SVY", 1100, "SVY.txt", ',', 1},
    {VZP, "DOP", 700, "DOP_700.txt", ',', 22},      {VZP, "ODB", 1100, "ODB.txt", ',', 2},
    {VZP, "MKN", 1100, "MKN.txt", ',', 5},          {VZP, "HVL", 1051, "HVL_1051.txt", ',', 74},
    {VZP, "IVL", 650, "IVL_650.txt", ',', 24},      {VZP, "PZT", 1022, "PZT_1022.txt", ',', 29},
    {VZP, "STO", 1100, "STO.txt", ',', 17},         {VZP, "FON", 1100, "FON.txt", ',', 4},
    {VZP, "DPECE", 1100, "DPECE.txt", ',', 1},      {VZP, "NLEKY", 1010, "NLEKY_1010.txt", ',', 71},
    {VZP, "AMBULEKY", 1100, "AMBULEKY.txt", ';', 25}, {SUKL, "HrazeneLP", 20200101, "SLP_E.txt", '|', 99},
    {SUKL, "NehrazeneLP", 20200101, "SLP_E.txt", '|', 56}, {SUKL, "IPLP", 20240101, "IPLP.txt", '|', 33},
};

void PrintTo(const PripadRetezce &p, std::ostream *os) { *os << p.typ; }

class Retezec : public NacteniSuite, public ::testing::WithParamInterface<PripadRetezce> {};

// Three versions: the second keeps A, changes B, drops C and adds D; the third brings C back.
TEST_P(Retezec, ThreeVersionsKeepOneRowPerCodeAndDay) {
  const PripadRetezce &p = GetParam();
  const QString typ = QString::fromLatin1(p.typ);
  const QString tabulka = TabulkaDruhu(p.rodina, typ);
  vymaz(p.rodina, typ);
  const QList<QByteArray> v1 = radkySouboru(fixture(QString::fromLatin1(p.soubor)));
  // AMBULEKY is the one kind here whose file begins with a header, so its items start one line
  // later.
  const int hlavicka = typ == QLatin1String("AMBULEKY") ? 1 : 0;
  // The indexes below rely on exactly three items; a fixture of another length stops the test
  // here.
  ASSERT_EQ(v1.size(), 3 + hlavicka);
  const auto pole = [&](const QByteArray &r) { return r.split(p.oddelovac); };
  const auto kod = [&](const QByteArray &r) {
    const QString k = QString::fromLatin1(pole(r).at(0));
    // AMBULEKY codes are stored padded to seven places, so 123 in the file is 0000123 in the
    // table.
    return hlavicka ? k.rightJustified(7, QLatin1Char('0')) : k;
  };
  // B is the second item with one field changed. Most cases get 7; field 29 of a VZP kind and
  // field 33 of a SUKL kind get eight digits in the form of a date instead.
  QList<QByteArray> b = pole(v1.at(hlavicka + 1));
  // A value that fits every column the cases change and differs from the first version's.
  b[p.zmenenePole] = p.zmenenePole == 29 && p.rodina == VZP ? "01012025" : p.rodina == SUKL && p.zmenenePole == 33 ? "02022022" : "7";
  // D is C under a new code: the last character becomes 9, so 03 would turn into 09. The fixture
  // must not already use that code.
  QList<QByteArray> d = pole(v1.at(hlavicka + 2));
  d[0] = d[0].left(d[0].size() - 1) + "9";
  // Keeps the header, if there is one, and the unchanged line A.
  QList<QByteArray> v2 = v1.mid(0, hlavicka + 1);
  v2 << b.join(p.oddelovac) << d.join(p.oddelovac);
  // The third file is the second with the original line of C added back.
  QList<QByteArray> v3 = v2;
  v3 << v1.at(hlavicka + 2);
  const QString a = kod(v1.at(hlavicka)), kb = kod(v1.at(hlavicka + 1)), c = kod(v1.at(hlavicka + 2)),
                kd = kod(d.join(p.oddelovac));

  // SUKL versions are written as dates, so adding 300 moves 20200101 to 20200401 and adding 600 to
  // 20200701. The VZP kinds use plain numbers and go up by 10 and 20.
  const bool sukl = p.rodina == SUKL;
  nacti(zadani(p.rodina, typ, p.verze, den(1, 1, 2024), fixture(QString::fromLatin1(p.soubor))));
  TVysledekNacteni r2 =
      nacti(zadani(p.rodina, typ, p.verze + (sukl ? 300 : 10), den(1, 4, 2024), soubor("v2.txt", spoj(v2))));
  // The old row of B and the row of C end on 31 March, A goes on untouched, and the new B and D
  // are added.
  EXPECT_EQ(r2.ukonceno, 2);
  EXPECT_EQ(r2.bezeZmeny, 1);
  EXPECT_EQ(r2.pridano, 2);
  TVysledekNacteni r3 =
      nacti(zadani(p.rodina, typ, p.verze + (sukl ? 600 : 20), den(1, 7, 2024), soubor("v3.txt", spoj(v3))));
  // Nothing ends: A, the changed B and D are the same as before, and only C is added.
  EXPECT_EQ(r3.ukonceno, 0);
  EXPECT_EQ(r3.bezeZmeny, 3);
  EXPECT_EQ(r3.pridano, 1);

  // B has two rows that meet without a gap, while C is missing from April to June. A returning
  // code gets a new row; its old one is not reopened.
  QStringList ocekavane{a + " 01.01.2024..31.12.9999", kb + " 01.01.2024..31.03.2024", kb + " 01.04.2024..31.12.9999",
                        c + " 01.01.2024..31.03.2024", c + " 01.07.2024..31.12.9999", kd + " 01.04.2024..31.12.9999"};
  // The table is read by code and start. Sorting the texts gives the same order because the starts
  // of one code differ only in the month.
  ocekavane.sort();
  EXPECT_EQ(radky(tabulka), ocekavane);
  // The expected register number goes through TextVerze and back: 1100 of a VZP kind has the text
  // 01100 and is 1100 again.
  const auto v = [&](int plus) { return TextVerze(p.rodina, p.verze + plus).toInt(); };
  // Each later load also closes the register row before it, on the day before its own start.
  EXPECT_EQ(registr(p.rodina, typ),
            QStringList({QStringLiteral("%1 01.07.2024..31.12.9999").arg(v(sukl ? 600 : 20)),
                         QStringLiteral("%1 01.04.2024..30.06.2024").arg(v(sukl ? 300 : 10)),
                         QStringLiteral("%1 01.01.2024..31.03.2024").arg(v(0))}));
}

// The kind alone is enough for the name, as each occurs once in kRetezce; a second case of the
// same kind would need the version added.
INSTANTIATE_TEST_SUITE_P(Ciselniky, Retezec, ::testing::ValuesIn(kRetezce),
                         [](const ::testing::TestParamInfo<PripadRetezce> &i) { return std::string(i.param.typ); });

class Nacteni : public NacteniSuite {};

TEST_F(Nacteni, CodePage852AndWindows1250GiveTheSameRows) {
  vymaz(VZP, "VYK");
  nacti(zadani(VZP, "VYK", 1100, den(1, 1, 2024), fixture("VYK_852.txt"), "CP852"));
  EXPECT_EQ(hodnota("CisVZP_Vykony", "09511", "naz"), "Žluťoučký kůň úpěl ďábelské ódy");
  // Without this the second load would be refused, because version 1100 would already be in the
  // register.
  vymaz(VZP, "VYK");
  nacti(zadani(VZP, "VYK", 1100, den(1, 1, 2024), fixture("VYK_1250.txt"), "CP1250"));
  EXPECT_EQ(hodnota("CisVZP_Vykony", "09511", "naz"), "Žluťoučký kůň úpěl ďábelské ódy");
  // The drug agency reads every file but a "CP852" one as Windows-1250, an empty code page too.
  vymaz(SUKL, "IPLP");
  QByteArray iplp = radkySouboru(fixture("IPLP.txt")).at(0);
  // The letter á is byte E1 in Windows-1250 and A0 in code page 852, so reading with the wrong
  // page would give a different name.
  iplp.replace("Acidum boricum", hx::text::zakoduj(u"Kyselina boritá", hx::text::KodovaStranka::Win1250));
  nacti(zadani(SUKL, "IPLP", 20240101, den(1, 1, 2024), soubor("iplp.txt", iplp + "\n"), QString()));
  EXPECT_EQ(hodnota("CisSUKL_IPLP", "0000011", "naz"), "Kyselina boritá");
}

TEST_F(Nacteni, QuotedCommaStaysInItsField) {
  vymaz(VZP, "ODB");
  // Both lines carry the same name with a comma, the first in quotes and the second without. The
  // blanks just inside the quotes are dropped from the stored name.
  nacti(zadani(VZP, "ODB", 1100, den(1, 1, 2024),
               soubor("odb.txt", "001,\" Interna, geriatrie \",1.1,,,,,,,001\n002,Interna, geriatrie,1.1,,,,,,,002\n")));
  EXPECT_EQ(hodnota("CisVZP_Odbornosti", "001", "naz"), "Interna, geriatrie");
  EXPECT_EQ(hodnota("CisVZP_Odbornosti", "001", "ph1"), "1.1000");
  EXPECT_EQ(hodnota("CisVZP_Odbornosti", "001", "sodb"), "001");
  // Without quotes the comma splits the name and every later field moves.
  EXPECT_EQ(hodnota("CisVZP_Odbornosti", "002", "naz"), "Interna");
  // The rest of the name lands in `ph1`, which takes numbers. The text is stored as empty and the
  // file is not refused, unlike the strict `bod` of VYK.
  EXPECT_EQ(hodnota("CisVZP_Odbornosti", "002", "ph1"), "NULL");
  EXPECT_EQ(hodnota("CisVZP_Odbornosti", "002", "ph2"), "1.1000");
  // The last value has moved one field past the one `sodb` reads.
  EXPECT_EQ(hodnota("CisVZP_Odbornosti", "002", "sodb"), "NULL");
}

TEST_F(Nacteni, VersionWithAnEndGivesTheSameEndToUnchangedAndNewItems) {
  vymaz(VZP, "DPECE");
  nacti(zadani(VZP, "DPECE", 1100, den(1, 1, 2024), soubor("a.txt", "01,Ambulantní\n02,Lůžková\n")));
  TZadaniNacteni z = zadani(VZP, "DPECE", 1110, den(1, 4, 2024), soubor("b.txt", "01,Ambulantní\n02,Jednodenní\n"));
  // All other loads of these tests stay open; this version ends on 30 June.
  z.platnostDo = den(30, 6, 2024);
  nacti(z);
  // The unchanged 01 keeps its single row, whose open end is cut to 30.06. The changed 02 is
  // closed on 31.03. and its new row gets the same limited end.
  EXPECT_EQ(radky("CisVZP_DruhyPece"), QStringList({"01 01.01.2024..30.06.2024", "02 01.01.2024..31.03.2024",
                                                   "02 01.04.2024..30.06.2024"}));
  EXPECT_EQ(registr(VZP, "DPECE"), QStringList({"1110 01.04.2024..30.06.2024", "1100 01.01.2024..31.03.2024"}));
}

// What the file leaves empty equals an empty, zero or blank stored column; numbers compare at the scale
// their column keeps; texts with escaped characters compare as they are.
TEST_F(Nacteni, UnchangedItemsCompareInTheirValueKinds) {
  vymaz(SUKL, "HrazeneLP");
  QList<QByteArray> pole = radkySouboru(fixture("SLP_E.txt")).at(0).split('|');
  // One backslash and one tab character, which must come back from the server unaltered for the
  // name to count as unchanged.
  pole[1] = "PARALEN\\500\tMG";
  // A decimal comma and one digit more than the column keeps.
  pole[27] = "12,345";
  pole[58] = "0,5";
  pole[51] = "01011994";
  const QByteArray radek = pole.join('|') + "\n";
  nacti(zadani(SUKL, "HrazeneLP", 20200101, den(1, 1, 2024), soubor("v1.txt", radek)));
  // 12.345 is stored as 12.35. The next load must compare at the column's two places, or the same
  // line would look changed every time.
  EXPECT_EQ(hodnota("CisSUKL_HrazeneLP", "0000011", "uhrproc"), "12.35");
  // Replaces stored values with other forms of empty: an empty text, zeros of different types and
  // 1899-12-30 as the empty date. The file has nothing in these fields, so the next load has to
  // treat them as equal.
  hx::data::spust(db(), "update CisSUKL_HrazeneLP set det_ind1 = '', juhr1 = 0, orc = 0.0000, hl_uk_do = '1899-12-30'");
  // The very same line as a new version: one unchanged item, none ended and none added.
  TVysledekNacteni v = nacti(zadani(SUKL, "HrazeneLP", 20200401, den(1, 4, 2024), soubor("v2.txt", radek)));
  EXPECT_EQ(v.bezeZmeny, 1);
  EXPECT_EQ(v.ukonceno, 0);
  EXPECT_EQ(v.pridano, 0);

  vymaz(VZP, "HVL");
  // The same check on a comma-separated layout, where decimals are written with a point.
  QList<QByteArray> hvl = radkySouboru(fixture("HVL_1051.txt")).at(0).split(',');
  hvl[38] = "24";
  hvl[47] = "0.333";
  hvl[66] = "01012024";
  const QByteArray radekHvl = hvl.join(',') + "\n";
  nacti(zadani(VZP, "HVL", 1100, den(1, 1, 2024), soubor("h1.txt", radekHvl)));
  hx::data::spust(db(), "update CisVZP_HVLP set pro = '', ennv = 0, ddp = 0");
  v = nacti(zadani(VZP, "HVL", 1110, den(1, 4, 2024), soubor("h2.txt", radekHvl)));
  EXPECT_EQ(v.bezeZmeny, 1);
  EXPECT_EQ(v.pridano, 0);
  // A stored value in a column the file leaves empty is a change.
  hx::data::spust(db(), "update CisVZP_HVLP set pro = 'X'");
  // The line is still the same, but the stored X now stands against an empty field, so the old row
  // ends and a new one is added.
  v = nacti(zadani(VZP, "HVL", 1120, den(1, 7, 2024), soubor("h3.txt", radekHvl)));
  EXPECT_EQ(v.ukonceno, 1);
  EXPECT_EQ(v.pridano, 1);
}

struct PripadChyby {
  // Becomes the test's name, so it must be unique and made of letters, digits or underscores only.
  const char *nazev;
  TRodina rodina;
  const char *typ;
  qint32 verze;
  // The exact bytes written to chybny.txt, the name that the messages quote.
  QByteArray obsah;
  // Compared in full, so it pins the line, the field and the wording.
  const char *zprava;
};

const PripadChyby kChyby[] = {
    {"BlankLine", VZP, "DPECE", 1110, "01,A\n\n02,B\n", "Soubor „chybny.txt“, řádek 2: prázdný řádek."},
    {"TrailingBlankLine", VZP, "DPECE", 1110, "01,A\r\n02,B\r\n\r\n", "Soubor „chybny.txt“, řádek 3: prázdný řádek."},
    {"EmptyFile", VZP, "DPECE", 1110, "", "Soubor „chybny.txt“, řádek 1: prázdný řádek."},
    {"HeaderOnly", VZP, "AMBULEKY", 1110, "KOD;NAZ\r\n", "Soubor „chybny.txt“ neobsahuje žádnou položku číselníku."},
    {"TooFewFields", VZP, "FON", 1110, "101,Fond,1.05,X,A\n102,Fond,1.05\n",
     "Soubor „chybny.txt“, řádek 2: řádek má 3 polí, popis souboru jich vyžaduje nejméně 5."},
    {"StrictWholeNumber", VZP, "VYK", 1110, "09511,,,,Vyšetření,,,30,,12.5,,,,Q,,1.25\n",
     "Soubor „chybny.txt“, řádek 1, pole 12 (bod): „“ není celé číslo."},
    {"CodeTwice", VZP, "DPECE", 1110, "01,A\n02,B\n01,C\n", "Soubor „chybny.txt“: kód 01 je uveden dvakrát, na řádcích 1 a 3."},
    {"TextTooLong", VZP, "DPECE", 1110, "01,A\n002,B\n",
     "Soubor „chybny.txt“, řádek 2, pole 0 (kod): text „002“ má 3 znaků, sloupec jich pojme nejvýše 2."},
    {"EightBitRange", VZP, "AMBULEKY", 1110,
     "H\n123;N;;;;;;;;;;;;;;;;;;;;;;128;;0\n",
     "Soubor „chybny.txt“, řádek 2, pole 23 (pl): hodnota 128 je mimo rozsah -128 až 127."},
    {"MissingCode", SUKL, "IPLP", 20240501, "|Acidum|||||||||||||||||||||||||||||||||\n",
     "Soubor „chybny.txt“, řádek 1: chybí kód položky."},
};

void PrintTo(const PripadChyby &p, std::ostream *os) { *os << p.nazev; }

class Chyba : public NacteniSuite, public ::testing::WithParamInterface<PripadChyby> {};

// Each refused file leaves the kind's rows and its register as the previous version left them.
TEST_P(Chyba, RefusesTheFileBeforeAnythingChanges) {
  const PripadChyby &p = GetParam();
  const QString typ = QString::fromLatin1(p.typ);
  vymaz(p.rodina, typ);
  // Maps each kind to the file of its first version. A kind added to kChyby needs an entry here,
  // since value() otherwise gives a null name and no first version can be loaded.
  const QMap<QString, const char *> predchozi{{"DPECE", "DPECE.txt"}, {"AMBULEKY", "AMBULEKY.txt"},
                                               {"FON", "FON.txt"},     {"VYK", "VYK.txt"},
                                               {"IPLP", "IPLP.txt"}};
  // The first version is lower and starts earlier than the refused one, so that the refusal comes
  // from the file's content and not from its version.
  nacti(zadani(p.rodina, typ, p.rodina == VZP ? 1100 : 20240101, den(1, 1, 2024),
               fixture(QString::fromLatin1(predchozi.value(typ)))));
  const QString tabulka = TabulkaDruhu(p.rodina, typ);
  // Taken after the first load. Had the refused load written anything, rows closed on 30.04. or
  // new ones from 1.5. would show up in the comparison.
  const QStringList pred = radky(tabulka);
  const QStringList registrPred = registr(p.rodina, typ);
  EXPECT_EQ(odmitnuti(zadani(p.rodina, typ, p.verze, den(1, 5, 2024), soubor("chybny.txt", p.obsah))).toStdString(),
            p.zprava);
  EXPECT_EQ(radky(tabulka), pred);
  EXPECT_EQ(registr(p.rodina, typ), registrPred);
}

INSTANTIATE_TEST_SUITE_P(Soubory, Chyba, ::testing::ValuesIn(kChyby),
                         [](const ::testing::TestParamInfo<PripadChyby> &i) { return std::string(i.param.nazev); });

// The stop arrives while the items are stored, after the open rows were closed.
TEST_F(Nacteni, StopRollsBackTheClosedRowsAndTheRegister) {
  vymaz(VZP, "DPECE");
  nacti(zadani(VZP, "DPECE", 1100, den(1, 1, 2024), fixture("DPECE.txt")));
  const QStringList pred = radky("CisVZP_DruhyPece");
  TPrubehNacteni prubeh;
  // Called as the load moves from phase to phase; `prubeh` is captured by reference and must
  // outlive the load.
  prubeh.zmenaFaze = [&prubeh] {
    // Stopping only in this phase is the point of the test: the old rows are closed by then, so
    // there is something to roll back.
    if (prubeh.stav().faze == TFazeNacteni::NacteniPolozek)
      prubeh.zastav();
  };
  const TZadaniNacteni z = zadani(VZP, "DPECE", 1110, den(1, 4, 2024), soubor("b.txt", "01,Jiný\n04,Nový\n"));
  // A stop is reported by the return value and not by an exception, unlike a refused file.
  EXPECT_FALSE(NactiCiselnik(db(), z, prubeh));
  EXPECT_EQ(radky("CisVZP_DruhyPece"), pred);
  // The first version is open-ended again and 1110 has left no register row.
  EXPECT_EQ(registr(VZP, "DPECE"), QStringList({"1100 01.01.2024..31.12.9999"}));
}

TEST_F(Nacteni, PauseHoldsTheLoadUntilItGoesOn) {
  vymaz(VZP, "DPECE");
  nacti(zadani(VZP, "DPECE", 1100, den(1, 1, 2024), fixture("DPECE.txt")));
  TPrubehNacteni prubeh;
  // Asks for the pause from inside the load, so it always falls in the same phase and does not
  // depend on timing.
  prubeh.zmenaFaze = [&prubeh] {
    if (prubeh.stav().faze == TFazeNacteni::UkonceniPlatnosti)
      prubeh.pozastav(true);
  };
  bool cekal = false;
  // Has to be a second thread, because NactiCiselnik keeps this one busy while it is paused. It
  // waits until the load reports that it is really waiting and only then lets it go on.
  std::thread uzivatel([&] {
    while (!prubeh.ceka())
      QThread::msleep(5);
    cekal = true;
    prubeh.pozastav(false);
  });
  TVysledekNacteni v;
  EXPECT_TRUE(NactiCiselnik(db(), zadani(VZP, "DPECE", 1110, den(1, 4, 2024), fixture("DPECE.txt")), prubeh, &v));
  // The join also makes it correct to read the plain bool `cekal`, which the other thread writes.
  uzivatel.join();
  EXPECT_TRUE(cekal);
  // The same file as version 1110 changes no item, yet it still gets a register row of its own.
  EXPECT_EQ(v.bezeZmeny, 3);
  EXPECT_EQ(registr(VZP, "DPECE").size(), 2);
}

TEST_F(Nacteni, AnotherWriterOrANewerVersionRefusesTheLoad) {
  vymaz(VZP, "FON");
  nacti(zadani(VZP, "FON", 1100, den(1, 1, 2024), fixture("FON.txt")));
  {
    // A separate connection under its own name plays the other workstation, since a session's own
    // locks do not conflict with each other.
    QSqlDatabase jina = database().open(QStringLiteral("jina_stanice"));
    // A table lock lasts only as long as its transaction, so one must be open.
    hx::data::spust(jina, QStringLiteral("begin"));
    // Row exclusive is the mode that insert, update and delete take, so the load meets the same
    // conflict as with a real edit in progress.
    hx::data::spust(jina, QStringLiteral("lock table CisVZP_VydFondy in row exclusive mode"));
    EXPECT_EQ(odmitnuti(zadani(VZP, "FON", 1110, den(1, 4, 2024), fixture("FON.txt"))),
              "Číselník VZP - Výd. fondy právě upravuje jiná stanice. Načtení opakujte později.");
    // Ends the transaction and with it the lock, so the next refusal cannot come from there.
    hx::data::spust(jina, QStringLiteral("rollback"));
    jina.close();
  }
  // Stands after the block because Qt expects no QSqlDatabase object of the connection to be alive
  // when it is removed.
  QSqlDatabase::removeDatabase(QStringLiteral("jina_stanice"));
  // A version already in the register is refused even though the requested start is later.
  EXPECT_EQ(odmitnuti(zadani(VZP, "FON", 1100, den(1, 4, 2024), fixture("FON.txt"))),
            "Číselník VZP - Výd. fondy již obsahuje verzi 01100, která začíná 1.1.2024.");
  // Neither of the two refused loads touched the register.
  EXPECT_EQ(registr(VZP, "FON"), QStringList({"1100 01.01.2024..31.12.9999"}));
}

} // namespace
} // namespace hx::ciselniky::testing
