// Tests of the laboratory page's frames: the result texts, blocks, kinds and copy text over a fixture report, the
// results frame on the desk with its colours and its copy into the daily note, the colour settings, and the consult
// report frame with its print settings.
#include "comm/lab/HX_U_KONZVYS01.h"
#include "comm/lab/HX_U_KONZVYS02.h"
#include "comm/lab/HX_U_LABVYS01.h"
#include "comm/lab/HX_U_LABVYS02.h"
#include "comm/lab/konzultace.h"
#include "comm/lab/model_vysledku.h"
#include "comm/lab/okna_laboratore.h"
#include "comm/lab/tisk_vysledku.h"
#include "comm/lab/vysledky_laboratore.h"

#include "core/data/parametry_formularu.h"
#include "core/data/records_requestforms.h"
#include "desk/records/HX_U_DESK12.h"
#include "desk/records/tests/zaznamy_fixture.h"
#include "desk/sluzby_desky.h"
#include "desk/tests/desk_fixture.h"
#include "print/HX_U_FastRep.h"
#include "print/HX_U_REP01.h"
#include "print/sestava.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkColorComboBox.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/radiogroup.h"
#include "ui/richtext/HX_U_RichView.h"
#include "ui/infra/tests/ui_fixture.h"

#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>

#include <gtest/gtest.h>

namespace {

using hx::lab::TVstupNum;

// Formats "0" to "6" give that many decimals, "E" gives seven decimals and a signed four-digit
// exponent, and anything else the shortest number. Halves go up: 5.25 with format "1" gives "5,3",
// where printf would round to the even 5.2. Without a format 0.00001 is still written out, and
// 0.000001 turns into "1E-6". The flag only puts text in front: "V" gives "> 1: ", "m" and "M"
// give "< ", and "R" gives nothing.
TEST(TextyVysledku, NumbersOfEachFormat) {
  struct Pripad {
    const char *priznak;
    const char *format;
    double cislo;
    const char *text;
  } const pripady[] = {
      {"V", "T", 64, "> 1: 64"},       {"m", "2", 1.234, "< 1,23"},  {"R", "0", 5, "5"},
      {"", "3", 123.456789, "123,457"}, {"", "1", 5.25, "5,3"},       {"", "6", 1.23456789, "1,234568"},
      {"", "E", 64, "6,4000000E+0001"}, {"", "E", 0.0015, "1,5000000E-0003"},
      {"", "", 0.5, "0,5"},             {"", "x", 80, "80"},          {"", "", 0.00001, "0,00001"},
      {"", "", 0.000001, "1E-6"},       {"M", "", 12.75, "< 12,75"},  {"", "7", 2.5, "2,5"},
  };
  for (const Pripad &p : pripady)
    EXPECT_EQ(hx::lab::FormatujCisloVysledku(QString::fromLatin1(p.priznak), QString::fromLatin1(p.format), p.cislo),
              QString::fromUtf8(p.text))
        << p.priznak << " " << p.format << " " << p.cislo;
}

// The step is a number in text form. A negative one repeats "<" in hodM, a positive one repeats
// ">" in hodP, and zero puts "*" in hod; text that is no number gives nothing at all. Step 12
// shows that the marks stop at ten and that a step beyond 4 has no colour.
TEST(TextyVysledku, EvaluationMarksAndColours) {
  TRec_Param_HodnoceniLabVys zapnuto = hx::lab::VychoziHodnoceniLabVys();
  // Levels 1 and 2 are both clRed by default, so a distinct colour is needed to show that step 2
  // takes its own setting.
  zapnuto.BarevneHodnoceniLabVys_MimoHod2 = QStringLiteral("$00112233");
  TRec_Param_HodnoceniLabVys vypnuto = zapnuto;
  // Copied after the colour was changed, so the two settings differ in the switch alone. With it
  // off the colour comes back empty and the marks remain.
  vypnuto.BarevneHodnoceniLabVys = false;
  struct Pripad {
    const char *krok;
    bool barvy;
    const char *hodM, *hod, *hodP, *barva;
  } const pripady[] = {
      {"-3", true, "<<<", "", "", "clFuchsia"},     {"12", true, "", "", ">>>>>>>>>>", ""},
      {"0", true, "", "*", "", "clBlack"},          {"2", true, "", "", ">>", "$00112233"},
      {"-1", true, "<", "", "", "clRed"},           {"4", true, "", "", ">>>>", "clFuchsia"},
      {"2", false, "", "", ">>", ""},               {"0", false, "", "*", "", ""},
      {"x", true, "", "", "", ""},                  {"", true, "", "", "", ""},
  };
  for (const Pripad &p : pripady) {
    // Declared inside the loop so that no row can pass on the output of the row before.
    QString hodM, hod, hodP, barva;
    hx::lab::HodnoceniVysledku(QString::fromLatin1(p.krok), p.barvy ? zapnuto : vypnuto, hodM, hod, hodP, barva);
    EXPECT_EQ(hodM, QString::fromLatin1(p.hodM)) << p.krok;
    EXPECT_EQ(hod, QString::fromLatin1(p.hod)) << p.krok;
    EXPECT_EQ(hodP, QString::fromLatin1(p.hodP)) << p.krok;
    EXPECT_EQ(barva, QString::fromLatin1(p.barva)) << p.krok << " " << p.barvy;
  }
}

// formrm picks which limits are written: "2" the lower, "3" the upper, and empty whichever of the
// two is not zero. Zero therefore means "no limit" with an empty formrm, but it is a real limit
// with "2", where 0 and 5 give "> 0".
TEST(TextyVysledku, LimitsScaleAndUncertainty) {
  auto vstup = [](const char *formrm, double s4, double s5) {
    TVstupNum v;
    v.formrm = QString::fromLatin1(formrm);
    // The array counts from zero, so S4 and S5, the lower and upper limit, are at indexes 3 and 4.
    v.skala[3] = s4;
    v.skala[4] = s5;
    return v;
  };
  EXPECT_EQ(hx::lab::MezeVysledku(vstup("2", 0, 5)), "> 0");
  EXPECT_EQ(hx::lab::MezeVysledku(vstup("1", 0, 0)), "");
  EXPECT_EQ(hx::lab::MezeVysledku(vstup("", 3.9, 5.6)), "3,9 - 5,6");
  EXPECT_EQ(hx::lab::MezeVysledku(vstup("", 3.9, 0)), "> 3,9");
  EXPECT_EQ(hx::lab::MezeVysledku(vstup("", 0, 5)), "< 5");
  EXPECT_EQ(hx::lab::MezeVysledku(vstup("3", 1, 5)), "< 5");
  EXPECT_EQ(hx::lab::MezeVysledku(vstup("9", 1, 5)), "");

  TVstupNum v = vstup("", 3, 7);
  EXPECT_EQ(hx::lab::SkalaVysledku(v), "") << "the limits alone make no scale";
  // One value outside the limits is enough to bring out the whole scale of eight, with the unset
  // ones written as 0.
  v.skala[0] = 1;
  v.skala[7] = 9.5;
  EXPECT_EQ(hx::lab::SkalaVysledku(v), "1; 0; 0; 3; 7; 0; 0; 9,5");

  // The low part has both its value 0.5 and its concentration 10, so it is written; the high part
  // has the value 1 and no concentration, so it is dropped.
  v.nejistotaV1Hnejist = 0.2;
  v.nejistotaV2HnejistN = 0.5;
  v.nejistotaV2KAnalN = 10;
  v.nejistotaV2HnejistV = 1;
  EXPECT_EQ(hx::lab::NejistotaVysledku(v), "0,2 +/- 0,5 pro konc. 10") << "a part without its concentration is left out";
}

// The flag marks an X-ray report, whose description starts with "RTG". For other reports an empty
// description falls back to a general name.
TEST(TextyVysledku, ConsultReportDescriptionAndPrintParameters) {
  EXPECT_EQ(hx::lab::PopisKonzZpravy("Hrudník", true), "RTG - Hrudník");
  EXPECT_EQ(hx::lab::PopisKonzZpravy("", true), "RTG");
  EXPECT_EQ(hx::lab::PopisKonzZpravy("Kardiologie", false), "Kardiologie");
  EXPECT_EQ(hx::lab::PopisKonzZpravy("", false), "Konziliární zpráva");

  // No first name and no street are set, so the expected texts also show that missing parts leave
  // no stray blank or comma.
  TRec_Kartoteka p;
  p.titul = "Ing.";
  p.prijmeni = "Nováková";
  p.tObec = "Brno";
  p.tPSC = "60200";
  auto par = hx::lab::ParametryTiskuKonzultace(p, "RTG plic", "Bez nálezu.");
  EXPECT_EQ(par.value("Pacient").toString(), "Ing. Nováková");
  EXPECT_EQ(par.value("Bydliste").toString(), "Brno, 60200");
  EXPECT_EQ(par.value("RodCis").toString(), "-") << "no birth number";
  EXPECT_EQ(par.value("PredmetVysetreni").toString(), "RTG plic");
  // A ten-digit number gets a dash after the sixth digit, where the empty one above is printed as
  // a bare dash.
  p.rodCis = "7552011234";
  EXPECT_EQ(hx::lab::ParametryTiskuKonzultace(p, {}, {}).value("RodCis").toString(), "755201-1234");
  // Format 2 is A5, and a value with no format of its own, such as 7, falls back to A4.
  EXPECT_EQ(hx::lab::NazevSestavyKonzultace(2), "KONZVYS_A5");
  EXPECT_EQ(hx::lab::NazevSestavyKonzultace(7), "KONZVYS_A4");
}

/// A report of 5 March 2024 of one patient: Glukóza in block Biochemie, Kreatinin in Biochemie and Moč, a coded
/// Bílkovina in Moč; a note, a free text and a microbiology item in no block; a second report of the same day, lab
/// and requester, and one of another lab.
struct DataVysledku {
  // Holds the items of all five kinds; the two other reports have one numeric Glukóza each.
  TRec_LabHlav hlav;
  TRec_LabHlav druhy;
  TRec_LabHlav jinaLab;
  // Created anew on every call, so tests pick the blocks by their place in the list and not by id.
  QUuid biochemie, moc;
};

QString g(const QUuid &u) { return u.toString(QUuid::WithoutBraces); }

// Empties the laboratory tables, inserts the reports and returns their headers as the frames would
// receive them. The reports belong to the given patient, for whom no row is made here.
DataVysledku vlozVysledky(const QSqlDatabase &db, qint32 pacId) {
  // Rows that refer to others go before the rows they refer to: values before items, items before
  // headers, block members before blocks.
  for (const char *t : {"LabVyslNum", "LabVyslForm", "LabVyslText", "LabVyslMbioV", "LabVyslMbioA", "LabVyslMbio",
                        "LabVysl", "LabHlav", "CisLabBlokyNclp", "CisLabBloky", "CisLabNCLP", "KonzZpravy", "ElKomIn"})
    hx::data::spust(db, QStringLiteral("delete from %1").arg(QLatin1String(t)));
  DataVysledku d;
  d.biochemie = QUuid::createUuid();
  d.moc = QUuid::createUuid();
  hx::data::spust(db, "insert into CisLabBloky (id, kod, nazev) values (?, 'BIO', 'Biochemie'), (?, 'MOC', 'Moč')",
                  {g(d.biochemie), g(d.moc)});
  // 00002 is in both blocks, so Kreatinin has to turn up twice in a listing by block. 00004 to
  // 00006 are left out and make up "Ostatní metody".
  hx::data::spust(db, "insert into CisLabBlokyNclp (kodNclp, blokId) values ('00001', ?), ('00002', ?), ('00002', ?), "
                      "('00003', ?)",
                  {g(d.biochemie), g(d.biochemie), g(d.moc), g(d.moc)});
  // The codebook calls 00001 "Glukóza v séru" while the item says "Glukóza", so the two name
  // columns can be told apart. Format '1' is why 5.24 is shown as "5,2", and the unit of 00002
  // serves a value stored without one.
  hx::data::spust(db, "insert into CisLabNCLP (klic, nazev, njedn, formrm, formh) values "
                      "('00001', 'Glukóza v séru', 'mmol/l', '', '1'), ('00002', 'Kreatinin', 'umol/l', '', '')");
  const QDateTime odber(QDate(2024, 3, 5), QTime(8, 15));
  // Inserts a header and returns a record with the same values, its id included, so the record can
  // be passed to the loading functions directly.
  auto hlavicka = [&](const QString &icpZprac, const QDateTime &kdy) {
    TRec_LabHlav h;
    h.id = QUuid::createUuid();
    h.pacId = pacId;
    h.datOdberu = TDateTime::fromDateTime(kdy);
    h.icpZprac = icpZprac;
    h.icpZad = "11112222";
    hx::data::spust(db, "insert into LabHlav (id, pacId, datOdberu, icpZprac, icpZad) values (?, ?, ?, ?, ?)",
                    {g(h.id), pacId, kdy, icpZprac, h.icpZad});
    return h;
  };
  d.hlav = hlavicka("22222222", odber);
  // Four hours later is 12:15 of the same day, which keeps this report in the day group of the
  // first one.
  d.druhy = hlavicka("22222222", odber.addSecs(3600 * 4));
  d.jinaLab = hlavicka("33333333", odber);
  // Inserts the item and returns its id. It is called inside the parameter list of the value's
  // insert; arguments are evaluated before the call, so the item exists by the time its value
  // refers to it. Without a note the column gets a null and not an empty string.
  auto polozka = [&](const TRec_LabHlav &h, const char *klic, const QString &nazev, const char *typ,
                     const QString &pozn = {}) {
    const QUuid idz = QUuid::createUuid();
    hx::data::spust(db, "insert into LabVysl (idz, idHlav, klicNCLP, nazLCLP, typVety, datOdberu, typCispol, pozn) "
                        "values (?, ?, ?, ?, ?, ?, 'N', ?)",
                    {g(idz), g(h.id), QString::fromLatin1(klic), nazev, QString::fromLatin1(typ), h.datOdberu.toDateTime(),
                     pozn.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(pozn)});
    return g(idz);
  };
  // The step '2' comes with the report. 5.24 lies within 3.9 to 5.6 and is still shown with ">>",
  // so the marks follow the stored step and not the limits.
  hx::data::spust(db, "insert into LabVyslNum (idz, hodnota, jednotka, skalaS4, skalaS5, skalaSHodnO) values "
                      "(?, 5.24, 'mmol/l', 3.9, 5.6, '2')",
                  {polozka(d.hlav, "00001", "Glukóza", "num")});
  // No unit is stored here, so that "umol/l" can come only from the codebook.
  hx::data::spust(db, "insert into LabVyslNum (idz, hodnota, skalaSHodnO) values (?, 80, '0')",
                  {polozka(d.hlav, "00002", "Kreatinin", "num")});
  // The note has a real CR LF inside, which the copied text drops: "stopy" and "x" come out as
  // "stopyx".
  hx::data::spust(db, "insert into LabVyslForm (idf, idz, hodnotaKod, hodnotaText, pozn) values "
                      "(gen_random_uuid(), ?, 'NEG', 'negativní', E'stopy\\r\\nx')",
                  {polozka(d.hlav, "00003", "Bílkovina", "form")});
  // A note has no value row; its text is in the item itself. The line break goes when it is read,
  // giving "Vzorekhemolytický".
  polozka(d.hlav, "00004", "Poznámka laboratoře", "pozn", "Vzorek\nhemolytický");
  // Here the line break is expected to survive, unlike those in the notes.
  hx::data::spust(db, "insert into LabVyslText (idz, textAutor, textPtext) values (?, 'MUDr. Lab', E'Řádek 1\\r\\nŘádek 2')",
                  {polozka(d.hlav, "00005", "Nález", "sest")});
  const QString mbio = polozka(d.hlav, "00006", "Kultivace moči", "mbio");
  // Made here and not in the SQL, because the agent and both its sensitivities need the same id.
  const QString ida = g(QUuid::createUuid());
  hx::data::spust(db, "insert into LabVyslMbio (idz, specText, ziskmatText, vrMmn, vrMzhl) values (?, 'Moč', "
                      "'střední proud', 'Leukocyty +', 'Signifikantní bakteriurie')",
                  {mbio});
  hx::data::spust(db, "insert into LabVyslMbioA (ida, idz, agensText, pritomnost, jednotka) values (?, ?, "
                      "'Escherichia coli', 'P', 'CFU/ml')",
                  {ida, mbio});
  hx::data::spust(db, "insert into LabVyslMbioV (idv, ida, latkaText, hodCitlivosti) values (gen_random_uuid(), ?, "
                      "'Ampicilin', 'R'), (gen_random_uuid(), ?, 'Nitrofurantoin', 'S')",
                  {ida, ida});
  // No limits and no unit, just the step '-1', which gives one "<". With the codebook's format the
  // 7 becomes "7,0".
  hx::data::spust(db, "insert into LabVyslNum (idz, hodnota, skalaSHodnO) values (?, 7, '-1')",
                  {polozka(d.druhy, "00001", "Glukóza", "num")});
  // The odd 99 makes it plain if the other laboratory's value gets into a day group.
  hx::data::spust(db, "insert into LabVyslNum (idz, hodnota) values (?, 99)",
                  {polozka(d.jinaLab, "00001", "Glukóza", "num")});
  return d;
}

// Keeps the order of the list, so a comparison checks the order of the blocks as well as their
// names.
QStringList nazvy(const QList<hx::lab::TRadekBloku> &bloky) {
  QStringList n;
  for (const auto &b : bloky)
    n << b.kod + QLatin1Char(' ') + b.nazev;
  return n;
}

// The list also has entries for kinds the report lacks, marked by VysledekExistuje, so these have
// to be left out. The order is kept.
QStringList existujici(const QList<hx::lab::TRec_ExistujiciTypyVysledku> &typy) {
  QStringList n;
  for (const auto &t : typy)
    if (t.VysledekExistuje)
      n << t.TypVysledku.typ;
  return n;
}

// The whole report copied block by block, expected by three tests: of the text function, the frame
// and the real daily note. Kreatinin stands under both its blocks. The parts are divided by LF
// while the free text keeps its own CR LF, so the string mixes both line ends.
const QString kPoBlocich = QString::fromUtf8("\nLaboratorní vyšetření (05.03.2024):\nBiochemie:\nGlukóza 5,2 [mmol/l]; "
                                            "Kreatinin 80 [umol/l]\nMoč:\nKreatinin 80 [umol/l]\nBílkovina negativní "
                                            "stopyx\nOstatní metody:\nKultivace moči, Moč, střední proud, Escherichia coli P (Ampicilin R, Nitrofurantoin S), Leukocyty +, Signifikantní bakteriurie\nNález\r\nŘádek 1\r\nŘádek 2\nPoznámka laboratoře "
                                            "Vzorekhemolytický\n");

class VysledkyLab : public hx::testing::DatabaseSuite {
protected:
  // Runs before each test and empties the tables first, so a test may change or delete the rows
  // without spoiling the next one.
  void SetUp() override {
    DatabaseSuite::SetUp();
    d = vlozVysledky(db(), 7);
  }
  DataVysledku d;
};

TEST_F(VysledkyLab, BlocksKindsAndDayGroups) {
  // The line "*" for all methods comes first and "-" for methods in no block comes last, with the
  // real blocks between. The tests below pick the lines by these places, 0 to 3.
  const auto bloky = hx::lab::NactiBlokyVysledku(db(), d.hlav);
  EXPECT_EQ(nazvy(bloky), QStringList({"* Všechny metody", "BIO Biochemie", "MOC Moč", "- Ostatní metody"}));
  EXPECT_EQ(existujici(hx::lab::ZjistiExistujiciTypyVysledku(db(), d.hlav, bloky.at(0))),
            QStringList({"num", "mbio", "form", "sest", "pozn"}));
  EXPECT_EQ(existujici(hx::lab::ZjistiExistujiciTypyVysledku(db(), d.hlav, bloky.at(2))), QStringList({"num", "form"}));
  EXPECT_EQ(existujici(hx::lab::ZjistiExistujiciTypyVysledku(db(), d.hlav, bloky.at(3))),
            QStringList({"mbio", "sest", "pozn"}));
  // The header's id still points to a real report, but without a patient nothing may be found.
  TRec_LabHlav bezPacienta = d.hlav;
  bezPacienta.pacId = 0;
  EXPECT_TRUE(existujici(hx::lab::ZjistiExistujiciTypyVysledku(db(), bezPacienta, bloky.at(0))).isEmpty());

  // Only methods in no block: the list holds "Všechny metody" alone.
  EXPECT_EQ(nazvy(hx::lab::NactiBlokyVysledku(db(), d.jinaLab)).size(), 2) << "Glukóza is in a block";
  // The blocks themselves stay; just their methods are gone. Every item is then in no block, and
  // the list shrinks to its first line.
  hx::data::spust(db(), "delete from CisLabBlokyNclp");
  EXPECT_EQ(nazvy(hx::lab::NactiBlokyVysledku(db(), d.hlav)), QStringList({"* Všechny metody"}));

  // A day group: both reports of the lab of that day, not the other lab's.
  TRec_LabHlav den = d.hlav;
  // An empty id turns the header into a group: reports are then matched by patient, day,
  // laboratory and requester instead of by id.
  den.id = QUuid();
  const auto num = hx::lab::NactiVysledkyNum(db(), den, bloky.at(0), hx::lab::VychoziHodnoceniLabVys());
  // The three marks are joined into one text, as a value fills one of them at most. 7,0 with "<"
  // comes from the second report, and the other laboratory's 99 must be missing.
  QStringList hodnoty;
  for (const auto &r : num)
    hodnoty << r.nazevMetodyLCLP + QLatin1Char(' ') + r.cislo + QLatin1Char(' ') + r.hodM + r.hod + r.hodP;
  EXPECT_EQ(hodnoty, QStringList({"Glukóza 5,2 >>", "Glukóza 7,0 <", "Kreatinin 80 *"}));
}

TEST_F(VysledkyLab, RowsOfEachKind) {
  // The line for all methods, built by hand with an empty block id, so this test does not depend
  // on the loading of the blocks.
  const hx::lab::TRadekBloku vse{0, QUuid(), QStringLiteral("*"), QStringLiteral("Všechny metody")};
  const auto num = hx::lab::NactiVysledkyNum(db(), d.hlav, vse, hx::lab::VychoziHodnoceniLabVys());
  // ASSERT on the sizes here and below, because at() must not be called beyond the end of a list.
  ASSERT_EQ(num.size(), 2);
  EXPECT_EQ(num.at(0).nazevMetodyNCLP, "Glukóza v séru");
  EXPECT_EQ(num.at(0).meze, "3,9 - 5,6");
  // The default colour of level 2, taken from the stored step '2' of this value.
  EXPECT_EQ(num.at(0).barva, "clRed");
  EXPECT_EQ(num.at(1).jedn, "umol/l") << "the codebook's unit when the value has none";
  EXPECT_EQ(num.at(1).barva, "clBlack");
  const auto form = hx::lab::NactiVysledkyForm(db(), d.hlav, vse);
  ASSERT_EQ(form.size(), 1);
  EXPECT_EQ(form.at(0).hodnotaKod, "NEG");
  const auto pozn = hx::lab::NactiVysledkyPozn(db(), d.hlav, vse);
  ASSERT_EQ(pozn.size(), 1);
  EXPECT_EQ(pozn.at(0).poznamka, "Vzorekhemolytický");
  const auto mbio = hx::lab::NactiVysledkyMbio(db(), d.hlav, vse);
  ASSERT_EQ(mbio.size(), 1);
  EXPECT_EQ(mbio.at(0).specifikace(), "Moč");
  EXPECT_EQ(mbio.at(0).hodnoceni(), "Signifikantní bakteriurie");
  ASSERT_EQ(mbio.at(0).agens.size(), 1);
  EXPECT_EQ(mbio.at(0).agens.at(0).agens.agensText, "Escherichia coli");
  EXPECT_EQ(mbio.at(0).agens.at(0).vlastnosti.size(), 2);

  // The print gets one flat list of rows. An agent becomes a row of its own under its item, so one
  // microbiology item gives two rows and the report seven in all. The names are trimmed here, so
  // indentation does not matter to the comparison.
  hx::tisk::TPametovyDataset ds;
  hx::lab::NaplnDataTiskuVysledku(db(), d.hlav, vse, hx::lab::VychoziHodnoceniLabVys(), ds);
  QStringList druhy;
  for (int r = 0; r < ds.pocetRadku(); ++r)
    druhy << ds.hodnotaRadku(r, "druh").toString() + QLatin1Char('/') + ds.hodnotaRadku(r, "metoda").toString().trimmed();
  EXPECT_EQ(druhy, QStringList({"Numerické výsledky/Glukóza", "Numerické výsledky/Kreatinin", "Mikrobiologie/Kultivace moči",
                                "Mikrobiologie/Escherichia coli", "Formalizovaný text/Bílkovina",
                                "Volný text (sestava)/Nález", "Poznámky/Poznámka laboratoře"}));
}

// The steps change one set of options in turn, so each depends on those before it: poBlocich stays
// on from the second copy to the end.
TEST_F(VysledkyLab, CopyTextWholeAndBlockByBlock) {
  const auto bloky = hx::lab::NactiBlokyVysledku(db(), d.hlav);
  hx::lab::TVolbyPrepisu volby;
  volby.blok = bloky.at(0);
  volby.typy = {"num", "mbio", "form", "sest", "pozn"};
  const auto barvy = hx::lab::VychoziHodnoceniLabVys();
  EXPECT_EQ(hx::lab::SestavTextPrepisu(db(), d.hlav, bloky, volby, barvy),
            QString::fromUtf8("\nLaboratorní vyšetření (05.03.2024):\nGlukóza 5,2 [mmol/l]; Kreatinin 80 [umol/l]\n"
                              "Kultivace moči, Moč, střední proud, Escherichia coli P (Ampicilin R, Nitrofurantoin S), Leukocyty +, Signifikantní bakteriurie\nBílkovina negativní stopyx\nNález\r\nŘádek 1\r\nŘádek 2\nPoznámka laboratoře "
                              "Vzorekhemolytický\n"));
  volby.poBlocich = true;
  EXPECT_EQ(hx::lab::SestavTextPrepisu(db(), d.hlav, bloky, volby, barvy), kPoBlocich)
      << "a method of two blocks comes under both";
  volby.blok = bloky.at(2);
  // A single chosen block gets no heading of its own although poBlocich is still set. Kreatinin,
  // also in this block, is missing because the numeric kind is not among typy.
  volby.pouzeZvolenyBlok = true;
  volby.typy = {"form"};
  EXPECT_EQ(hx::lab::SestavTextPrepisu(db(), d.hlav, bloky, volby, barvy),
            QString::fromUtf8("\nLaboratorní vyšetření (05.03.2024):\nBílkovina negativní stopyx\n"));
  // With nothing to copy the text is entirely empty, without even the line with the date.
  volby.typy = {"mbio"};
  EXPECT_EQ(hx::lab::SestavTextPrepisu(db(), d.hlav, bloky, volby, barvy), "")
      << "the block Moč has no microbiology";
  volby.blok = bloky.at(3);
  EXPECT_EQ(hx::lab::SestavTextPrepisu(db(), d.hlav, bloky, volby, barvy),
            QString::fromUtf8("\nLaboratorní vyšetření (05.03.2024):\nKultivace moči, Moč, střední proud, Escherichia coli P (Ampicilin R, Nitrofurantoin S), Leukocyty +, Signifikantní bakteriurie\n"))
      << "microbiology is copied as its tick says";
}

TEST_F(VysledkyLab, SavedDefaultsReplaceTheUsersRowsInOneTransaction) {
  hx::data::spust(db(), "delete from UsersNastaveni where UserName = 'sestra'");
  TRec_Param_HodnoceniLabVys h = hx::lab::VychoziHodnoceniLabVys();
  h.BarevneHodnoceniLabVys = false;
  h.BarevneHodnoceniLabVys_MimoHod1 = "$00123456";
  // Saved twice on purpose: six rows, and not twelve, show that the second save replaced the
  // first.
  for (int i = 0; i < 2; ++i)
    hx::lab::NahradNastaveniUzivatele(db(), "sestra", hx::lab::RadkyHodnoceniLabVys(h));
  QSqlQuery q = hx::data::spust(db(), "select typPar, par from UsersNastaveni where UserName = 'sestra' order by typPar");
  QStringList radky;
  while (q.next())
    radky << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
  EXPECT_EQ(radky, QStringList({"BarHodLabVys=False", "BarHodLabVysMimoHod1=$00123456", "BarHodLabVysMimoHod2=clRed",
                                "BarHodLabVysMimoHod3=clFuchsia", "BarHodLabVysMimoHod4=clFuchsia",
                                "BarHodLabVysNormHod=clBlack"}));

  // A failing insert leaves the rows stored before.
  QList<QPair<QString, QString>> chybne = hx::lab::RadkyHodnoceniLabVys(hx::lab::VychoziHodnoceniLabVys());
  // A value of 300 characters makes the insert fail. The faulty list carries the defaults, with
  // evaluation switched on, so finding 'False' afterwards proves that the earlier row is back and
  // not that a new one was written.
  chybne.last().second = QString(300, QLatin1Char('x'));
  EXPECT_THROW(hx::lab::NahradNastaveniUzivatele(db(), "sestra", chybne), EHX_Databaze);
  q = hx::data::spust(db(), "select count(*) from UsersNastaveni where UserName = 'sestra' and par = 'False'");
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 1);

  TRec_KONZVYS02 tisk{2, true, false, QStringLiteral("Laser")};
  // Saved twice as well; four rows, one for each member of the record, must remain.
  hx::lab::UlozVychoziTiskKonzultace(db(), "sestra", tisk);
  hx::lab::UlozVychoziTiskKonzultace(db(), "sestra", tisk);
  q = hx::data::spust(db(), "select count(*) from UsersNastaveni where UserName = 'sestra' and typPar like 'KonzVys%'");
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 4);
}

/// While it lives, the printers are "Kancelář" (the default) and "Laser", and what the report engine prints is
/// kept as "printer/copies/texts of the pages".
struct ZachytTisku {
  // The members tiskarny and vystup take their copies before this body runs, so they hold the
  // original hooks when these are replaced. Moving the copying into the body after the assignments
  // would make the destructor restore the replacements.
  ZachytTisku() {
    hx::ui::zdrojTiskaren().nazvy = [] { return QStringList{QStringLiteral("Kancelář"), QStringLiteral("Laser")}; };
    hx::ui::zdrojTiskaren().vychozi = [] { return QStringLiteral("Kancelář"); };
    // Captures this, so the object has to live in one place until the last print. A print on
    // "Laser" in one copy is kept as "Laser/1/" followed by the texts, each closed by "|".
    vystupSestavy().tiskni = [this](const hx::tisk::TPripravenaSestava &r, const QString &tiskarna, int kopie, bool) {
      QString texty;
      for (const auto &strana : r.strany)
        for (const auto &p : strana.polozky)
          texty += p.radky.join(QLatin1Char(' ')) + QLatin1Char('|');
      vytisteno << tiskarna + QLatin1Char('/') + QString::number(kopie) + QLatin1Char('/') + texty;
    };
  }
  ~ZachytTisku() {
    hx::ui::zdrojTiskaren() = tiskarny;
    vystupSestavy() = vystup;
  }
  const hx::ui::ZdrojTiskaren tiskarny = hx::ui::zdrojTiskaren();
  const TVystupSestavy vystup = vystupSestavy();
  QStringList vytisteno;
};

/// The daily-notes page as the desk forwards to it: a note being written that collects what is inserted.
class StranaDekursu : public hx::desk::testing::ZkusebniStrana, public hx::desk::IStranaDekursu {
public:
  using ZkusebniStrana::ZkusebniStrana;
  bool JeRozepsanyDekurs() override { return rozepsan; }
  bool PrepisOckovaniDoDekursu(const TRec_Ockovani &) override { return false; }
  bool PrepisProhlidkyDoDekursu(const TRec_Prohlidky &) override { return false; }
  void VlozTextDoDekursu(const QString &, bool) override {}
  // Both lists grow together, so an entry of naKonec belongs to the text at the same place in
  // vlozeno.
  void VlozPlainTextDoDekursu(const QString &Text, bool VlozitNaKonec) override {
    vlozeno << Text;
    naKonec << VlozitNaKonec;
  }
  bool NactiTextDekursu(TDateTime, QString &, bool &) override { return false; }
  bool NactiDiaDekursu(TDateTime, QString &) override { return false; }

  // The page made last by the factory in SetUp. It is not owned here, so use it only while the
  // desk that holds the page is alive.
  static StranaDekursu *&posledni() {
    static StranaDekursu *s = nullptr;
    return s;
  }
  // Tests switch this to imitate a note being opened or closed; the frame learns of it at its next
  // activation.
  bool rozepsan = true;
  QStringList vlozeno;
  QList<bool> naKonec;
};

class FrameVysledku : public hx::desk::testing::DeskSuite {
protected:
  void SetUp() override {
    DeskSuite::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone, so without this check
    // the code below would run on a half-built fixture.
    if (HasFatalFailure())
      return;
    // Registered before a test creates the desk, so that the desk builds this recording page under
    // the name of the real daily-notes page.
    hx::desk::tovarnyStran().insert(QStringLiteral("THX_F_DESK12"), [](QWidget *p) {
      auto *s = new StranaDekursu(p);
      StranaDekursu::posledni() = s;
      return s;
    });
    pacId = pacientSKartou(QStringLiteral("Dvořáková"), QStringLiteral("Eva"), "605512");
    d = vlozVysledky(db(), pacId);
    // These settings belong to the session and some tests change them, so each test starts from
    // the defaults.
    HX_F_DM->Rec_Param_HodnoceniLabVys = hx::lab::VychoziHodnoceniLabVys();
    hx::lab::RegistrujOknaLaboratore();
  }
  void TearDown() override {
    // A test may have set an answer that captures its local variables by reference; it must not be
    // called once that test has ended.
    hx::ui::odpovedZpravy() = nullptr;
    DeskSuite::TearDown();
  }

  /// The frame as the laboratory page hosts it: created on the desk, switched to the patient card, activated.
  template <class Frame> std::unique_ptr<Frame> ramec(THX_F_DESK01 *desk) {
    // The caller owns the frame and has to load a report into it. FrameDestroy is a separate step,
    // and it is the one that stores the user's options.
    auto f = std::make_unique<Frame>();
    f->FrameCreate(desk);
    f->SetFunkcnostKarta();
    f->PacientOtevren = true;
    f->resize(1100, 560);
    return f;
  }

  qint32 pacId = 0;
  DataVysledku d;
};

// Tabs of missing kinds stay in the bar and are merely disabled, so the count of tabs would say
// nothing.
QStringList povoleneZalozky(const QTabBar *t) {
  QStringList z;
  for (int i = 0; i < t->count(); ++i)
    if (t->isTabEnabled(i))
      z << t->tabText(i);
  return z;
}

TEST_F(FrameVysledku, ShowsTheReportByBlockAndKindInItsColoursAndCopiesIntoTheDailyNote) {
  THX_F_DESK01 *desk = this->desk();
  ASSERT_TRUE(desk);
  ASSERT_TRUE(StranaDekursu::posledni());
  auto f = ramec<THX_F_LABVYS01>(desk);
  int zmenRezimu = 0;
  // Counts first and then throws, so the test sees both that the host was called and that its
  // exception does not break the frame.
  f->SetProcedure_ParentObject_NastavAktRezim([&] {
    ++zmenRezimu;
    throw std::runtime_error("the host's trouble");
  });
  // Needed before the checks of isVisible, which is false for a child as long as its window is
  // hidden.
  f->show();
  f->AktivaceLABVYS();
  f->NactiAktVysledky(d.hlav);
  EXPECT_GE(zmenRezimu, 2) << "the host is told, its exception swallowed";

  auto *bloky = f->findChild<TVkDBGrid *>("G_Bloky");
  ASSERT_EQ(bloky->model()->rowCount(), 4);
  EXPECT_EQ(bloky->model()->index(3, 1).data().toString(), "Ostatní metody");
  auto *typy = f->findChild<QTabBar *>("TB_TypyVysledku");
  EXPECT_EQ(povoleneZalozky(typy), QStringList({"Numerické výsledky", "Mikrobiologie", "Formalizovaný text",
                                                "Volný text (sestava)", "Poznámky"}));
  EXPECT_EQ(f->Akt_TypVysledku, "num");
  EXPECT_TRUE(f->findChild<QWidget *>("P_Num")->isVisible());
  auto *num = f->findChild<TVkDBGrid *>("G_Num");
  ASSERT_EQ(num->model()->rowCount(), 2);
  // Found by field name so the test does not depend on the column order. ASSERT follows, since a
  // missing column would give an invalid index and empty data.
  const int hodP = NajdiSloupecGridu(num, "hodP");
  ASSERT_GE(hodP, 0);
  EXPECT_EQ(num->model()->index(0, hodP).data().toString(), ">>");
  EXPECT_EQ(num->model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red)) << "level 2";
  EXPECT_EQ(num->model()->index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black)) << "normal";
  EXPECT_EQ(hx::desk::testing::sloupceGridu(num),
            QStringList({"Kód", "Metoda (LCLP)", "[Metoda (NCLP)]", "Čas", "Výsledek", "Jednotka", "-", "*", "+",
                         "Ref. meze", "Interpretace", "Nejistota", "[S1]", "[S2]", "[S3]", "[S4]", "[S5]", "[S6]", "[S7]",
                         "[S8]", "Škála"}));
  hx::ui::testing::snimekOkna(f.get());

  // Colour evaluation switched off from the list's menu: the rows are drawn in the grid's own colour.
  hx::ui::testing::kdyz([] { return QApplication::activeModalWidget() != nullptr; },
                        [] {
                          auto *o = QApplication::activeModalWidget()->findChild<THX_F_LABVYS02 *>();
                          o->CB_BarevneHodnoceni->setChecked(false);
                          o->findChild<QPushButton *>("B_Ulozit")->click();
                        },
                        [] {});
  f->Act_NastaveniHodnoceni_Num->trigger();
  EXPECT_FALSE(HX_F_DM->Rec_Param_HodnoceniLabVys.BarevneHodnoceniLabVys);
  // Rows are checked again because the list is expected to be filled anew with the changed
  // settings.
  ASSERT_EQ(num->model()->rowCount(), 2);
  EXPECT_FALSE(num->model()->index(0, 0).data(Qt::ForegroundRole).isValid());
  EXPECT_EQ(num->model()->index(0, hodP).data().toString(), ">>") << "the marks stay";

  // Microbiology: the item with its agent and the agent's sensitivities.
  typy->setCurrentIndex(1);
  EXPECT_EQ(f->Akt_TypVysledku, "mbio");
  EXPECT_TRUE(f->findChild<QWidget *>("Pan_Mbio")->isVisible());
  // Shown without a click on the item, so the first item and its first agent are selected by the
  // frame itself.
  EXPECT_EQ(f->findChild<QLabel *>("E_MbioMaterial")->text(), "střední proud");
  EXPECT_EQ(f->findChild<TVkDBGrid *>("G_MbioAgens")->model()->index(0, 0).data().toString(), "Escherichia coli");
  EXPECT_EQ(f->findChild<TVkDBGrid *>("G_MbioVlastnosti")->model()->rowCount(), 2);
  hx::ui::testing::snimekOkna(f.get());

  // The block Moč: only its kinds; the shown kind goes to the first one present.
  typy->setCurrentIndex(3);
  // The tab was just moved to the free text, which the block Moč does not have. The frame must
  // therefore leave that tab for "num", the first kind present.
  bloky->setCurrentIndex(bloky->model()->index(2, 0));
  EXPECT_EQ(povoleneZalozky(typy), QStringList({"Numerické výsledky", "Formalizovaný text"}));
  EXPECT_EQ(f->Akt_TypVysledku, "num");
  // Kreatinin alone, as Glukóza belongs to Biochemie.
  EXPECT_EQ(num->model()->rowCount(), 1);

  // Copy block by block from "Všechny metody" into the note being written.
  bloky->setCurrentIndex(bloky->model()->index(0, 0));
  // Set after the return to the line for all methods, so the copy covers the three blocks and
  // equals kPoBlocich.
  f->findChild<QCheckBox *>("CB_Prepis_PoBlocich")->setChecked(true);
  ASSERT_TRUE(f->Act_PrepisDoDekursu->isEnabled());
  f->findChild<QPushButton *>("B_PrepisDoDekursu")->click();
  EXPECT_EQ(StranaDekursu::posledni()->vlozeno, QStringList({kPoBlocich}));
  EXPECT_EQ(StranaDekursu::posledni()->naKonec, QList<bool>({false})) << "at the cursor";

  // Without a note being written only the clipboard is offered.
  StranaDekursu::posledni()->rozepsan = false;
  // The page does not announce the end of the note; activating the frame again is what makes it
  // ask JeRozepsanyDekurs and update its actions.
  f->AktivaceLABVYS();
  EXPECT_FALSE(f->Act_PrepisDoDekursu->isEnabled());
  ASSERT_TRUE(f->Act_PrepisDoSchranky->isEnabled());
  f->Act_PrepisDoSchranky->trigger();
  // The clipboard gets the same text as the note did, so both ways out share one result.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), kPoBlocich);

  // No kind box enabled and checked: no copy at all.
  for (const char *c : {"CB_Prepis_Num", "CB_Prepis_MBio", "CB_Prepis_Form", "CB_Prepis_Sest", "CB_Prepis_Pozn"})
    f->findChild<QCheckBox *>(c)->click();
  // The boxes were all checked, so one click cleared each. click() acts as the user would, so
  // whatever the frame does on a click takes part in the test.
  EXPECT_FALSE(f->Act_PrepisDoSchranky->isEnabled());

  // Released: every tab off, no panel shown.
  f->UvolniAktVysledky();
  EXPECT_TRUE(povoleneZalozky(typy).isEmpty());
  EXPECT_FALSE(num->isVisible());
  f->FrameDestroy();
}

// The first frame stores changed options when it is destroyed, and a second one has to start with
// them. Between the two, values that cannot be read are put into the storage to test the
// fallbacks.
TEST_F(FrameVysledku, CopyOptionsAndPanelSizesAreKeptForTheUser) {
  THX_F_DESK01 *desk = this->desk();
  ASSERT_TRUE(desk);
  {
    auto f = ramec<THX_F_LABVYS01>(desk);
    EXPECT_EQ(f->RG_Prepis_Bloky->itemIndex(), 0) << "the defaults: all methods, not by blocks, every kind";
    EXPECT_FALSE(f->CB_Prepis_PoBlocich->isChecked());
    EXPECT_TRUE(f->CB_Prepis_Pozn->isChecked());
    // Each option is moved away from its default, as a value equal to the default would not show
    // whether it had been stored.
    f->RG_Prepis_Bloky->setItemIndex(1);
    f->CB_Prepis_PoBlocich->setChecked(true);
    f->CB_Prepis_Num->setChecked(false);
    // Stores the options; without this call the second frame would find nothing to read.
    f->FrameDestroy();
  }
  // The options are kept under the form's name without the leading "T" of the class, and a cleared
  // box is stored as "0".
  TRec_Params p{QStringLiteral("HX_F_LABVYS01"), QStringLiteral("CB_Prepis_Num"), {}};
  ASSERT_TRUE(NactiParametr(p));
  EXPECT_EQ(p.paramValue, "0");
  // Written after the first frame has stored its own values and before the second is created; any
  // other order would lose them or come too late.
  UlozParametr({QStringLiteral("HX_F_LABVYS01"), QStringLiteral("P_Det_Left"), QStringLiteral("široký")});
  UlozParametr({QStringLiteral("HX_F_LABVYS01"), QStringLiteral("CB_Prepis_Form"), QStringLiteral("ano")});
  auto f = ramec<THX_F_LABVYS01>(desk);
  f->show();
  EXPECT_EQ(f->RG_Prepis_Bloky->itemIndex(), 1);
  EXPECT_TRUE(f->CB_Prepis_PoBlocich->isChecked());
  EXPECT_FALSE(f->CB_Prepis_Num->isChecked());
  EXPECT_TRUE(f->CB_Prepis_Form->isChecked()) << "a value that is no Boolean gives the default";
  // The width is read after show(), when the layout has been applied.
  EXPECT_EQ(f->P_Det_Left->width(), 150) << "a size that is no number gives the minimum";
}

TEST_F(FrameVysledku, ResultsPrintListsEveryKindOfTheBlock) {
  hx::tisk::TPametovyDataset ds;
  const hx::lab::TRadekBloku vse{0, QUuid(), QStringLiteral("*"), QStringLiteral("Všechny metody")};
  hx::lab::NaplnDataTiskuVysledku(db(), d.hlav, vse, hx::lab::VychoziHodnoceniLabVys(), ds);
  TRec_Kartoteka p;
  p.prijmeni = QStringLiteral("Dvořáková");
  p.rodCis = QStringLiteral("6055121234");
  // Has to exist before the report is printed, as it replaces the printers and the output by its
  // own.
  ZachytTisku tisk;
  THX_F_REP01 sestava;
  ASSERT_TRUE(sestava.VyberSestavu(QLatin1String(hx::lab::kSestavaVysledku)));
  hx::tisk::TZdrojDat zdroj;
  // Just the addresses of the data and of the source are passed on, so ds and zdroj have to
  // outlive VytvorSestavu.
  zdroj.pridej(QStringLiteral("DS_Vysledky"), &ds);
  sestava.ZdrojDat = &zdroj;
  const auto parametry = hx::lab::ParametryTiskuVysledku(p, d.hlav, vse);
  for (auto i = parametry.begin(); i != parametry.end(); ++i)
    sestava.Parametry.insert(i.key(), i.value());
  // Prints straight to "Laser" in one copy, so the replaced output receives the finished pages
  // without a dialog.
  sestava.VytvorSestavu(AkceSestavaTisk, false, QStringLiteral("Laser"), 1, true);
  ASSERT_EQ(tisk.vytisteno.size(), 1);
  // The texts are looked for one by one and not compared as a whole, so the layout of the report
  // may change without breaking the test.
  for (const char *c : {"Dvořáková", "05.03.2024 08:15", "Numerické výsledky", "Glukóza", "5,2", "3,9 - 5,6", ">>",
                        "Mikrobiologie", "Escherichia coli", "Poznámky", "Vzorekhemolytický"})
    EXPECT_TRUE(tisk.vytisteno.at(0).contains(QString::fromUtf8(c))) << c << " in " << tisk.vytisteno.at(0).toStdString();
}

// Three rounds through the dialog: a save, a close after a change, and a save the database
// refuses. The settings of the session may change in the first alone.
TEST_F(FrameVysledku, ColourSettingsSaveAfterTheRowsAreStoredAndKeepTheirTexts) {
  hx::data::spust(db(), "delete from UsersNastaveni where typPar like 'BarHodLabVys%'");
  HX_F_DM->Rec_Param_HodnoceniLabVys.BarevneHodnoceniLabVys_MimoHod1 = "$000000FF"; // red, written as a number
  {
    hx::ui::testing::kdyz([] { return QApplication::activeModalWidget() != nullptr; },
                          [] {
                            auto *o = QApplication::activeModalWidget()->findChild<THX_F_LABVYS02 *>();
                            EXPECT_TRUE(o->CB_MimoHod1->isEnabled());
                            EXPECT_EQ(o->CB_NormHod->itemText(0), "Nedef.") << "no colour heads the list";
                            EXPECT_EQ(o->CB_NormHod->itemData(0).toInt(), hx::ui::clNone);
                            // With evaluation off the colour boxes are disabled, yet the colour
                            // set next must still be saved.
                            o->CB_BarevneHodnoceni->setChecked(false);
                            EXPECT_FALSE(o->CB_MimoHod1->isEnabled());
                            // Colour numbers have blue in the highest byte and red in the lowest.
                            // 0x00FF00 is the pure green that is stored by its name, clLime.
                            o->CB_MimoHod4->setColorValue(0x00FF00);
                            QApplication::processEvents();
                            hx::ui::testing::snimekOkna(o);
                            o->findChild<QPushButton *>("B_Ulozit")->click();
                          },
                          [] {});
    THX_F_LABVYS02 dialog;
    EXPECT_TRUE(dialog.NastaveniHodnoceni());
  }
  // A reference to the session's record and not a copy, so it shows what the dialog has put there.
  const TRec_Param_HodnoceniLabVys &h = HX_F_DM->Rec_Param_HodnoceniLabVys;
  EXPECT_FALSE(h.BarevneHodnoceniLabVys);
  EXPECT_EQ(h.BarevneHodnoceniLabVys_MimoHod1, "$000000FF") << "an unchanged colour keeps its stored text";
  EXPECT_EQ(h.BarevneHodnoceniLabVys_MimoHod4, "clLime");
  // Looked up for the signed-in user, since the settings are stored per user.
  QSqlQuery q = hx::data::spust(db(), "select par from UsersNastaveni where UserName = ? and typPar = 'BarHodLabVys'",
                                {HX_F_DM->Rec_Akt_Uzivatel.UserName});
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), "False");

  // "Zavřít" after a change keeps everything.
  {
    hx::ui::testing::kdyz([] { return QApplication::activeModalWidget() != nullptr; },
                          [] {
                            auto *o = QApplication::activeModalWidget()->findChild<THX_F_LABVYS02 *>();
                            o->CB_BarevneHodnoceni->setChecked(true);
                            o->findChild<QPushButton *>("B_Zavrit")->click();
                          },
                          [] {});
    THX_F_LABVYS02 dialog;
    EXPECT_FALSE(dialog.NastaveniHodnoceni());
  }
  EXPECT_FALSE(HX_F_DM->Rec_Param_HodnoceniLabVys.BarevneHodnoceniLabVys);

  // A failing save says so and changes nothing in the session.
  hx::data::spust(db(), "alter table UsersNastaveni add constraint hx_test_barva check (par <> 'clAqua')");
  QList<hx::ui::Zprava> zpravy;
  // Answers the message in place of the user and keeps it. Without an answer the box would wait
  // for a click.
  hx::ui::odpovedZpravy() = [&](const hx::ui::Zprava &z) {
    zpravy << z;
    return QMessageBox::Ok;
  };
  {
    hx::ui::testing::kdyz([] { return QApplication::activeModalWidget() != nullptr; },
                          [] {
                            auto *o = QApplication::activeModalWidget()->findChild<THX_F_LABVYS02 *>();
                            // Blue and green together, 0xFFFF00, is the clAqua that the constraint
                            // forbids.
                            o->CB_NormHod->setColorValue(0xFFFF00);
                            o->findChild<QPushButton *>("B_Ulozit")->click();
                            // The failed save leaves the dialog open, so it still has to be
                            // closed, and the call then returns false.
                            o->findChild<QPushButton *>("B_Zavrit")->click();
                          },
                          [] {});
    THX_F_LABVYS02 dialog;
    EXPECT_FALSE(dialog.NastaveniHodnoceni());
  }
  // Dropped before the next ASSERT, which could end the test and leave the constraint in the table
  // for the tests after it.
  hx::data::spust(db(), "alter table UsersNastaveni drop constraint hx_test_barva");
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy.at(0).titulek, "Uložení nastavení hodnocení výsledků");
  EXPECT_EQ(HX_F_DM->Rec_Param_HodnoceniLabVys.BarevneHodnoceniLabVys_NormHod, "clBlack");
}

TEST_F(FrameVysledku, ConsultReportShowsCopiesAndPrints) {
  const QString id = g(QUuid::createUuid());
  // The text goes in as UTF-8 bytes, the form in which the import stores reports.
  hx::data::spust(db(), "insert into KonzZpravy (id, pacId, datZpravy, nazevZpravy, textZpravy, autorZpravy) values "
                        "(?, ?, '2024-03-05 09:40', 'RTG hrudníku', ?, 'MUDr. Rentgen')",
                  {id, pacId, QString::fromUtf8("Srdce nezvětšeno.\r\nPlíce bez ložisek.\r\n").toUtf8()});
  THX_F_DESK01 *desk = this->desk();
  ASSERT_TRUE(desk);
  auto f = ramec<THX_F_KONZVYS01>(desk);
  TRec_Kartoteka pacient;
  pacient.prijmeni = QStringLiteral("Dvořáková");
  pacient.rodCis = QStringLiteral("6055121234");
  // The patient comes from the host and not from the report; the print at the end takes the name
  // and birth number from here.
  f->SetAkt_Rec_Kartoteka(pacient);
  f->show();
  f->AktivaceKONZVYS();
  EXPECT_FALSE(f->Act_PrepisDoSchranky->isEnabled()) << "no report yet";
  TRec_KonzZpravy z;
  // The id is all the frame gets, so every text checked below must have been read from the
  // database.
  z.id = QUuid(id);
  f->NactiAktVysledky(z);
  EXPECT_EQ(f->E_NazevZpravy->text(), "RTG hrudníku");
  EXPECT_EQ(f->E_DatZpravy->text(), "05.03.2024");
  EXPECT_EQ(f->E_CasZpravy->text(), "09:40");
  EXPECT_EQ(f->E_AutorZpravy->text(), "MUDr. Rentgen");
  EXPECT_TRUE(f->E_TextZpravy->toPlainText().startsWith("Srdce nezvětšeno."));
  hx::ui::testing::snimekOkna(f.get());
  EXPECT_TRUE(f->Act_PrepisDoDekursu->isEnabled());
  EXPECT_FALSE(f->Act_PrepisVyberuDoDekursu->isEnabled()) << "nothing selected";

  QTextCursor c = f->E_TextZpravy->textCursor();
  // Moving the position with the anchor kept selects characters 0 to 5, the word "Srdce".
  c.setPosition(0);
  c.setPosition(5, QTextCursor::KeepAnchor);
  f->E_TextZpravy->setTextCursor(c);
  ASSERT_TRUE(f->Act_PrepisVyberuDoDekursu->isEnabled());
  f->Act_PrepisVyberuDoDekursu->trigger();
  f->Act_PrepisDoDekursu->trigger();
  EXPECT_EQ(StranaDekursu::posledni()->vlozeno,
            QStringList({"Srdce", QString::fromUtf8("Srdce nezvětšeno.\nPlíce bez ložisek.\n")}));
  // The selection is added at the end of the note, while the whole report goes in at the cursor.
  EXPECT_EQ(StranaDekursu::posledni()->naKonec, QList<bool>({true, false}));

  // A report that is gone leaves the view as it was.
  TRec_KonzZpravy pryc;
  // A new id with no row behind it. The earlier report must stay in view rather than give way to
  // empty fields.
  pryc.id = QUuid::createUuid();
  f->NactiAktVysledky(pryc);
  EXPECT_EQ(f->E_NazevZpravy->text(), "RTG hrudníku");

  // The print: settings dialog with preview off and a printer chosen, the A4 report.
  f->NactiAktVysledky(z);
  // What the user is supposed to have saved before: A5, preview on, and a printer that does not
  // exist. The dialog must open with these values and select no printer.
  HX_F_DM->Rec_Param_TiskDokum.KonzVysTiskFormatA4A5 = "A5";
  HX_F_DM->Rec_Param_TiskDokum.KonzVysTiskZobrazeniNahledu = true;
  HX_F_DM->Rec_Param_TiskDokum.KonzVysTiskZvolenaTiskarna = QStringLiteral("Zrušená tiskárna");
  // Proves that the steps in the dialog ran; without it the test could pass although none of their
  // checks had been made.
  bool videl = false;
  hx::ui::testing::kdyz([] { return QApplication::activeModalWidget() != nullptr; },
                        [&] {
                          auto *o = QApplication::activeModalWidget()->findChild<THX_F_KONZVYS02 *>();
                          // A failed ASSERT leaves just this lambda and not the test, in which
                          // case videl stays false and the check after the print reports it.
                          ASSERT_TRUE(o);
                          videl = true;
                          EXPECT_TRUE(o->RB_FormatA5->isChecked());
                          EXPECT_FALSE(o->CB_TiskNaVychoziTiskarnu->isEnabled()) << "preview on";
                          EXPECT_FALSE(o->CB_ZvolenaTiskarna->isEnabled());
                          EXPECT_EQ(o->CB_ZvolenaTiskarna->currentIndex(), -1) << "a printer no longer installed";
                          // The printer can be chosen once both the preview and the default
                          // printer are off; either of them alone keeps the box disabled.
                          o->CB_Nahled->setChecked(false);
                          o->CB_TiskNaVychoziTiskarnu->setChecked(false);
                          EXPECT_TRUE(o->CB_ZvolenaTiskarna->isEnabled());
                          hx::ui::testing::snimekOkna(o);
                          o->findChild<QPushButton *>("B_Zavrit")->click();
                        },
                        [] {});
  f->TiskZpravy();
  EXPECT_TRUE(videl);

  // Printed on the chosen printer without preview: the A4 report with the patient and the report's text.
  ZachytTisku tisk;
  hx::ui::testing::kdyz([] { return QApplication::activeModalWidget() != nullptr; },
                        [] {
                          auto *o = QApplication::activeModalWidget()->findChild<THX_F_KONZVYS02 *>();
                          o->RB_FormatA4->setChecked(true);
                          // Preview and default printer are switched off first, as they block the
                          // choice of the printer made after them.
                          o->CB_Nahled->setChecked(false);
                          o->CB_TiskNaVychoziTiskarnu->setChecked(false);
                          o->CB_ZvolenaTiskarna->setCurrentText(QStringLiteral("Laser"));
                          o->findChild<QPushButton *>("B_OK")->click();
                        },
                        [] {});
  f->TiskZpravy();
  ASSERT_EQ(tisk.vytisteno.size(), 1);
  // One copy on the chosen printer and not on "Kancelář", which is the default one here.
  EXPECT_TRUE(tisk.vytisteno.at(0).startsWith("Laser/1/")) << tisk.vytisteno.at(0).toStdString();
  // The birth number 6055121234 is expected in its printed form, with the dash.
  for (const char *c : {"Dvořáková", "605512-1234", "RTG hrudníku", "Srdce nezvětšeno."})
    EXPECT_TRUE(tisk.vytisteno.at(0).contains(QString::fromUtf8(c))) << c << " in " << tisk.vytisteno.at(0).toStdString();

  f->UvolniAktVysledky();
  EXPECT_FALSE(f->Act_PrepisDoSchranky->isEnabled());
  f->FrameDestroy();
}

/// The same copy into the daily note the doctor is writing on the desk's real daily-notes page.
class FrameVysledkuDekurs : public hx::desk::records::testing::ZaznamySuite {};

TEST_F(FrameVysledkuDekurs, CopyGoesIntoTheNoteBeingWritten) {
  const qint32 pacId = pacientSKartou(QStringLiteral("Horáková"), QStringLiteral("Marie"), "665101");
  // The reports belong to the patient whose card is opened on the desk below.
  const DataVysledku d = vlozVysledky(db(), pacId);
  HX_F_DM->Rec_Param_HodnoceniLabVys = hx::lab::VychoziHodnoceniLabVys();
  THX_F_DESK01 *desk = deskSPacientem(pacId, "Dekurs");
  ASSERT_TRUE(desk);
  // The cast makes sure that the desk built the real page and not the recording one of the tests
  // above.
  auto *dekurs = dynamic_cast<THX_F_DESK12 *>(desk->Strana(QStringLiteral("Dekurs")));
  ASSERT_TRUE(dekurs);

  THX_F_LABVYS01 f;
  f.FrameCreate(desk);
  f.SetFunkcnostKarta();
  f.PacientOtevren = true;
  f.resize(1100, 560);
  f.show();
  f.AktivaceLABVYS();
  f.NactiAktVysledky(d.hlav);
  EXPECT_FALSE(f.Act_PrepisDoDekursu->isEnabled()) << "no note being written";

  dekurs->findChild<QAction *>(QStringLiteral("Act_Dekursy_Novy"))->trigger();
  ASSERT_TRUE(dekurs->JeRozepsanyDekurs());
  // A new note is not empty, so its text is taken before the copy to tell the two apart later.
  const QString kostra = dekurs->HX_FR_RichView->GetContentPlainText();
  // As with the recording page, the frame notices the new note when it is activated again.
  f.AktivaceLABVYS();
  ASSERT_TRUE(f.Act_PrepisDoDekursu->isEnabled());
  f.findChild<QCheckBox *>(QStringLiteral("CB_Prepis_PoBlocich"))->setChecked(true);
  f.Act_PrepisDoDekursu->trigger();
  // The editor gives its lines with CR LF; the copy went in at the cursor, before the note's skeleton.
  const auto radky = [](QString t) { return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); };
  // Line ends are made equal on both sides, since kPoBlocich itself mixes CR LF and LF.
  EXPECT_EQ(radky(dekurs->HX_FR_RichView->GetContentPlainText()), radky(kPoBlocich) + radky(kostra));
  f.FrameDestroy();
}

} // namespace
