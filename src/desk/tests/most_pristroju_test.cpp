// Tests of the hand-over to the ECG and imaging programs: command lines, the patient and worklist files, the
// automation sequence and the bridge library, against a recording program and a recording library.
#include "desk/most_pristroju.h"

#include "ui/infra/tests/ui_fixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace hx::desk {
namespace {

using hx::ui::testing::Odpovedi;

// The complete patient. The number and the date agree: a Czech birth number adds 50 to the month
// for women, so 855515 stands for 15 May 1985. Expected texts in several tests are built from
// these values, so a change here has to be carried into them.
TRec_Kartoteka cerna() {
  TRec_Kartoteka p;
  p.id = 42;
  p.rodCis = QStringLiteral("8555150010");
  p.prijmeni = QStringLiteral("Černá");
  p.jmeno = QStringLiteral("Jana");
  p.datNar = TDateTime::fromDate(1985, 5, 15);
  p.pohlavi = QStringLiteral("Z");
  p.kodPoj = QStringLiteral("111");
  return p;
}

// Leaves the birth number, first name, birth date, sex and insurer empty. The id 42 is what some
// of the programs get in place of the birth number.
TRec_Kartoteka novakBezCisla() {
  TRec_Kartoteka p;
  p.id = 42;
  p.prijmeni = QStringLiteral("Novák");
  return p;
}

// Param1RVG is the data folder that turns up in the Carestream parameters; the worklist test
// replaces it by its own folder. Passing {} as the program gives an empty path, for products that
// start none.
TRec_Implementace rvg(TTypImplementaceRVG typ, const QString &program = QStringLiteral("/opt/rvg/prog")) {
  TRec_Implementace i;
  i.ImplementaceRVG = true;
  i.TypImplementaceRVG = typ;
  i.ProgramRVG = program;
  i.Param1RVG = QStringLiteral("/data/cs");
  return i;
}

TEST(MostPristroju, CommandLinePiecesOfEachProgramForAFullPatientAndOneWithoutBirthNumber) {
  struct Pripad {
    TTypImplementaceRVG typ;
    QString plny;
    QString bezCisla;
  };
  // The second text of each row shows what stands in for a missing birth number. Kodak takes the
  // surname, Sopro and Acteon the surname with the id, EzDent the bare id, while xVision and
  // VixWin get an empty value. Carestream pads the id 42 to seven digits in the folder
  // (ID_0000042) and to six in the patient code (P000042).
  const QList<Pripad> pripady = {
      {ImplementaceRVG_DrSuni, u" /p\"Černá, Jana::8555150010\""_qs, u" /p\"Novák::\""_qs},
      {ImplementaceRVG_KodakTrophy, u" -P/opt/rvg/8555150010 -NJana Černá"_qs, u" -P/opt/rvg/Novák -NNovák"_qs},
      {ImplementaceRVG_xVisionViewer, u" /PatientID=\"8555150010\""_qs, u" /PatientID=\"\""_qs},
      {ImplementaceRVG_VixWin, u" -I 8555150010 -N \"Jana^Černá\""_qs, u" -I  -N \"Novák\""_qs},
      {ImplementaceRVG_CarestreamDentalImagingSoftware, u" -P/data/cs/8555150010 -NČerná -FJana -B05151985 -D8555150010 -GB"_qs,
       u" -P/data/cs/ID_0000042 -NNovák -DP000042"_qs},
      {ImplementaceRVG_SoproImaging, u" -P8555150010 -NČerná Jana 8555150010"_qs, u" -PNovák 42 -NNovák 42"_qs},
      {ImplementaceRVG_ActeonImagingSuite, u" -P8555150010 -NČerná Jana 8555150010"_qs, u" -PNovák 42 -NNovák 42"_qs},
      {ImplementaceRVG_EzDent, u" -r 8555150010 -f Jana -n Černá -d 15-05-1985"_qs, u" -r 42 -f  -n Novák -d "_qs},
  };
  // The type is printed as a number with each failure, because all rows share these two
  // expectations and the texts alone may not tell which product failed.
  for (const Pripad &c : pripady) {
    EXPECT_EQ(ParametryRVG(c.typ, rvg(c.typ), cerna()), c.plny) << int(c.typ);
    EXPECT_EQ(ParametryRVG(c.typ, rvg(c.typ), novakBezCisla()), c.bezCisla) << int(c.typ);
  }
  EXPECT_EQ(ParametryEKG_BTL08(cerna()), u" /R 8555150010 /J Černá_Jana"_qs);
  EXPECT_EQ(ParametryEKG_BTL08(novakBezCisla()), u" /J Novák"_qs);
  // With neither number nor name both switches are left out, and no stray blank remains.
  EXPECT_EQ(ParametryEKG_BTL08(TRec_Kartoteka{}), QString());

  // A birth number of blanks is empty only where the trimmed form is tested.
  TRec_Kartoteka mezery = novakBezCisla();
  mezery.rodCis = QStringLiteral("   ");
  // The three blanks are kept here: one separator, three blanks and the next separator make five
  // spaces between /R and /J. Carestream keeps them as well and so does not fall back to
  // ID_0000042, while xVision trims them to an empty value.
  EXPECT_EQ(ParametryEKG_BTL08(mezery), u" /R     /J Novák"_qs);
  EXPECT_EQ(ParametryRVG(ImplementaceRVG_xVisionViewer, rvg(ImplementaceRVG_xVisionViewer), mezery),
            u" /PatientID=\"\""_qs);
  EXPECT_EQ(ParametryRVG(ImplementaceRVG_CarestreamDentalImagingSoftware,
                         rvg(ImplementaceRVG_CarestreamDentalImagingSoftware), mezery),
            u" -P/data/cs/    -NNovák -D   "_qs);
  // Sex "M" and an unknown sex.
  TRec_Kartoteka muz = cerna();
  // The sex switch is the last piece of the Carestream parameters, so comparing the end of the
  // text is enough.
  muz.pohlavi = QStringLiteral("M");
  EXPECT_TRUE(ParametryRVG(ImplementaceRVG_CarestreamDentalImagingSoftware,
                           rvg(ImplementaceRVG_CarestreamDentalImagingSoftware), muz)
                  .endsWith(u" -GM"_qs));
  // For a sex other than the known ones the -G switch is dropped altogether, which leaves the
  // patient code at the end.
  muz.pohlavi = QStringLiteral("X");
  EXPECT_TRUE(ParametryRVG(ImplementaceRVG_CarestreamDentalImagingSoftware,
                           rvg(ImplementaceRVG_CarestreamDentalImagingSoftware), muz)
                  .endsWith(u" -D8555150010"_qs));
  // The program is put in quotes and the parameters follow unchanged. No separator is added
  // between them, which is why the expected parameter texts begin with a space.
  EXPECT_EQ((SpusteniProgramu{u"/opt/rvg/prog"_qs, u" /PatientID=\"1\""_qs}.PrikazovyRadek()),
            u"\"/opt/rvg/prog\" /PatientID=\"1\""_qs);
}

TEST(MostPristroju, CommandLineSplitsAsTheProgramsPlatformSplitsIt) {
  // The rows follow the Windows rules for quotes and backslashes. Two backslashes before a quote
  // give one backslash, and the quote still opens a group: a\\"b c" becomes a\b c. One backslash
  // before a quote makes the quote literal, so the next space splits. A backslash before another
  // character stays as it is. A doubled quote inside a group gives one quote, and a lone pair of
  // quotes gives one empty argument.
  const QList<std::pair<QString, QStringList>> pripady = {
      {u" /p\"Černá, Jana::8555150010\""_qs, {u"/pČerná, Jana::8555150010"_qs}},
      {u" -I  -N \"Jana^Černá\""_qs, {u"-I"_qs, u"-N"_qs, u"Jana^Černá"_qs}},
      {u" /PatientID=\"\""_qs, {u"/PatientID="_qs}},
      {u" \"\""_qs, {QString()}},
      {u" a\\\\\"b c\""_qs, {u"a\\b c"_qs}},
      {u" a\\\"b c\\d"_qs, {u"a\"b"_qs, u"c\\d"_qs}},
      {u" \"a\"\"b\""_qs, {u"a\"b"_qs}},
  };
  for (const auto &[radek, ocekavane] : pripady)
    EXPECT_EQ(RozdelPrikazovyRadek(radek), ocekavane) << radek.toStdString();
}

/// Waits until the recording program has written its record and returns its lines.
QStringList zaznam(const QString &soubor) {
  // The started program is not waited for in any other way, so the appearance of its file is the
  // signal; the limit is 60 seconds. EXPECT is used because ASSERT cannot stand in a function that
  // returns a value.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(soubor); }, 60000));
  QFile f(soubor);
  // An unreadable file gives an empty list, which then fails the caller's comparison.
  if (!f.open(QIODevice::ReadOnly))
    return {};
  return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(MostPristroju, StartedProgramGetsItsArgumentsAndItsOwnFolder) {
  QTemporaryDir dir;
  const QString soubor = dir.filePath(u"argumenty"_qs);
  // The environment variable names the file to write, while the macro of the same name below holds
  // the path of the recording program. The variable must be set before the start, since a child
  // process takes over the environment as it is then.
  qputenv("HX_ZAZNAM_ARGUMENTU", soubor.toLocal8Bit());
  const QString program = QString::fromUtf8(HX_ZAZNAM_ARGUMENTU);
  // The first line of the record is the working folder of the started program, expected to be the
  // folder the program lies in. The arguments follow, one to a line.
  const QString slozka = QFileInfo(program).absolutePath();

  TRec_Implementace ekg;
  ekg.ImplementaceEKG = true;
  // The configured path is wrapped in quotes on purpose: it must still start the program.
  ekg.ProgramEKG = u"\""_qs + program + u"\""_qs;
  Odpovedi odpovedi;
  SpustVysetreniEKG(nullptr, ekg, cerna());
  EXPECT_EQ(zaznam(soubor), (QStringList{slozka, u"/R"_qs, u"8555150010"_qs, u"/J"_qs, u"Černá_Jana"_qs}));

  // Without this the wait would find the record of the first start at once, and the comparison
  // would run against old arguments.
  QFile::remove(soubor);
  SpustVysetreniRVG(nullptr, rvg(ImplementaceRVG_VixWin, program), cerna(), {});
  EXPECT_EQ(zaznam(soubor), (QStringList{slozka, u"-I"_qs, u"8555150010"_qs, u"-N"_qs, u"Jana^Černá"_qs}));
  EXPECT_TRUE(odpovedi.zpravy.empty());
}

TEST(MostPristroju, MissingProgramIsReportedAndNothingStarts) {
  Odpovedi odpovedi;
  // The path is configured with quotes but reported without them, as the expected text below
  // shows.
  EXPECT_FALSE(KontrolaProgramuRVG(nullptr, rvg(ImplementaceRVG_VixWin, u"\"/nikde/vixwin\""_qs)));
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy[0].titulek, u"Chyba volání implementovaného programu/knihovny"_qs);
  EXPECT_EQ(odpovedi.zpravy[0].text, u"Implementovaný program/knihovna neexistuje!\n\n/nikde/vixwin"_qs);
  EXPECT_EQ(odpovedi.zpravy[0].ikona, QMessageBox::Critical);
  // The automation and worklist products need no program.
  EXPECT_TRUE(KontrolaProgramuRVG(nullptr, rvg(ImplementaceRVG_Digora, {})));
  EXPECT_TRUE(KontrolaProgramuRVG(nullptr, rvg(ImplementaceRVG_WorklistManager, {})));
  // The count is still 1, so neither of the two checks above added a message.
  EXPECT_EQ(odpovedi.zpravy.size(), 1u);

  // A program that cannot be started.
  TRec_Implementace ekg;
  // The path is given without a preceding check, so the failure shows up only at the start and has
  // its own, more general message. It is the second one because the same recorder has been
  // collecting since the beginning of the test.
  ekg.ProgramEKG = u"/nikde/btl08"_qs;
  SpustVysetreniEKG(nullptr, ekg, cerna());
  ASSERT_EQ(odpovedi.zpravy.size(), 2u);
  EXPECT_EQ(odpovedi.zpravy[1].titulek, u"Vyšetření EKG"_qs);
  EXPECT_EQ(odpovedi.zpravy[1].text, u"Během procesu volání externí aplikace došlo k chybě!"_qs);
}

// An empty configuration gives the plain captions. Once a program is configured, its product name
// is added: in brackets in the hint, after a dash in the title.
TEST(MostPristroju, ActionCaptionsFollowTheConfiguration) {
  TRec_Implementace i;
  EXPECT_EQ(NastavPopisEKG(i).titulek, u"EKG"_qs);
  EXPECT_EQ(NastavPopisRVG(i).napoveda, u"Vyšetření RVG"_qs);
  i.ImplementaceEKG = true;
  EXPECT_EQ(NastavPopisEKG(i).napoveda, u"Vyšetření EKG (BTL-08 Win)"_qs);
  i = rvg(ImplementaceRVG_CarestreamDentalImagingSoftware);
  EXPECT_EQ(NastavPopisRVG(i).titulek, u"RVG - Carestream Dental Imaging Software"_qs);
  EXPECT_EQ(NastavPopisRVG(rvg(ImplementaceRVG_EzDent)).napoveda, u"Vyšetření RVG (EzDent-i)"_qs);
}

// Formats, station name and time are all fixed, so the bytes expected below do not depend on the
// regional settings or the clock of the machine.
FormatySidexis formaty() {
  return {u"dd.MM.yyyy"_qs, u"HH:mm:ss"_qs, u"ORDINACE1"_qs, QDateTime(QDate(2026, 12, 16), QTime(8, 30, 5))};
}

TEST(MostPristroju, SidexisFileIsByteExact) {
  // A record is a two-byte length, a letter for its kind, fields that each end with a zero byte,
  // and a line end. The length counts everything: 2 + 40 + 2 = 44 = 0x2C. The sizes are given
  // explicitly because the zero bytes would otherwise end the text early. Accented letters take
  // one byte each, as in code page 852. The literals are split so that an escape does not swallow
  // the next characters, as \0 followed by 15 would become \015.
  const QByteArray n = QByteArray("\x2C\x00", 2) + QByteArray("N\0\xAC" "ern\xA0\0Jana\0" "15.05.1985\0" "8555150010\0W\0\0\0\0", 40) +
                       "\r\n";
  // The second record repeats the name, date and number and adds the station and the time: 2 + 71
  // + 2 = 75 = 0x4B.
  const QByteArray a = QByteArray("\x4B\x00", 2) +
                       QByteArray("A\0\xAC" "ern\xA0\0Jana\0" "15.05.1985\0" "8555150010\0ORDINACE1\0" "16.12.2026\0"
                                  "08:30:05\0\0\0" "001\0",
                                  71) +
                       "\r\n";
  EXPECT_EQ(SouborSidexis(cerna(), formaty()), n + a);

  // Without birth number, date and sex: the internal number, empty fields.
  const QByteArray bez = SouborSidexis(novakBezCisla(), formaty());
  // The 21 bytes are 2 for the length, 2 for the letter, 6 for the surname, 2 for the empty first
  // name and date, 3 for the id 42, 4 for the remaining empty fields and 2 for the line end. Empty
  // fields keep their zero byte, so the position of the later fields does not shift.
  EXPECT_TRUE(bez.startsWith(QByteArray("\x15\x00N\0Nov\xA0k\0\0\0" "42\0\0\0\0\0\r\n", 21))) << bez.toHex().toStdString();

  // The length counts the whole record, low byte first.
  TRec_Kartoteka dlouhy = cerna();
  // The five letters of the surname are replaced by 261, so the record grows from 44 to 300 bytes.
  // That is 0x012C, stored as 2C 01, and the line end moves to bytes 298 and 299. A length kept in
  // a single byte would fail here.
  dlouhy.prijmeni = QString(261, QLatin1Char('X'));
  const QByteArray d = SouborSidexis(dlouhy, formaty());
  EXPECT_EQ(d.left(2), QByteArray("\x2C\x01", 2));
  EXPECT_EQ(d.mid(298, 2), QByteArray("\r\n"));
}

TEST(MostPristroju, WorklistDocumentIsByteExact) {
  TRec_CisUzi u;
  u.prijmeni = u"Dvořák"_qs;
  u.jmeno = u"Petr"_qs;
  u.titul = u"MUDr."_qs;
  // The time is passed in, so the study date and time are fixed: 14:05:09 must come out as 140509,
  // with its leading zeros.
  const QDateTime ted(QDate(2026, 12, 16), QTime(14, 5, 9));
  // Accents are dropped from the names, so Dvořák becomes Dvorak, and the parts of a name are
  // joined by ^. The sex Z is written as F. The description is empty, yet its element is present
  // with separate opening and closing tags.
  const QByteArray ocekavany =
      "<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"yes\"?>\r\n"
      "<DATASETS>\r\n  <DATASET>\r\n"
      "    <ATTRIBUTE TAG=\"0010,0010\" TEXT=\"PatientName\">Cerna^Jana</ATTRIBUTE>\r\n"
      "    <ATTRIBUTE TAG=\"0010,0020\" TEXT=\"PatientID\">8555150010</ATTRIBUTE>\r\n"
      "    <ATTRIBUTE TAG=\"0010,0030\" TEXT=\"PatientBirthDate\">19850515</ATTRIBUTE>\r\n"
      "    <ATTRIBUTE TAG=\"0010,0040\" TEXT=\"PatientSex\">F</ATTRIBUTE>\r\n"
      "    <ATTRIBUTE TAG=\"0010,0050\" TEXT=\"Isurance code\">111</ATTRIBUTE>\r\n"
      "    <ATTRIBUTE TAG=\"0008,0020\" TEXT=\"Study Date\">20261216</ATTRIBUTE>\r\n"
      "    <ATTRIBUTE TAG=\"0008,0030\" TEXT=\"Study Time\">140509</ATTRIBUTE>\r\n"
      "    <ATTRIBUTE TAG=\"0008,0090\" TEXT=\"Refering Physician Name\">Dvorak^Petr^MUDr.</ATTRIBUTE>\r\n"
      "    <ATTRIBUTE TAG=\"0040,0007\" TEXT=\"SPS Description\"></ATTRIBUTE>\r\n"
      "  </DATASET>\r\n</DATASETS>\r\n";
  EXPECT_EQ(DokumentWorklistu(cerna(), u, ted), ocekavany);

  TRec_Kartoteka p = novakBezCisla();
  p.pohlavi = u"X"_qs;
  p.prijmeni = u"O'Brien & <Syn>"_qs;
  const QByteArray bez = DokumentWorklistu(p, u, ted);
  // A missing birth number or birth date removes the whole element, and the id 42 is not put in
  // its place. An unknown sex, by contrast, keeps its element and leaves it empty.
  EXPECT_FALSE(bez.contains("PatientID"));
  EXPECT_FALSE(bez.contains("PatientBirthDate"));
  EXPECT_TRUE(bez.contains("TEXT=\"PatientSex\"></ATTRIBUTE>"));
  // An apostrophe may be written plainly or as a character reference, since both mean the same in
  // XML. The ^ after the surname stays even though there is no first name.
  EXPECT_TRUE(bez.contains(">O&#x27;Brien &amp; &lt;Syn&gt;^</ATTRIBUTE>") || bez.contains(">O'Brien &amp; &lt;Syn&gt;^</ATTRIBUTE>"));
}

TEST(MostPristroju, WorklistIsWrittenIntoTheFolderAndReported) {
  QTemporaryDir dir;
  TRec_Implementace i = rvg(ImplementaceRVG_WorklistManager, {});
  // The folder is given in quotes to show that they are removed before the file name is added.
  i.Param1RVG = u"\""_qs + dir.path() + u"\""_qs;
  Odpovedi odpovedi;
  SpustVysetreniRVG(nullptr, i, cerna(), {});
  QFile f(dir.filePath(u"Worklist.xml"_qs));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The full text is covered by the byte-exact test; here it is enough that the patient reached
  // the file.
  EXPECT_TRUE(f.readAll().contains("8555150010"));
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy[0].ikona, QMessageBox::Information);
  EXPECT_EQ(odpovedi.zpravy[0].text, u"Pacient byl zaznamenán do worklistu pro zpracování na přístroji."_qs);

  // The folder does not exist, so writing fails. Only the beginning of the message is compared, as
  // further text may follow the line break.
  i.Param1RVG = dir.filePath(u"neni/tu"_qs);
  SpustVysetreniRVG(nullptr, i, cerna(), {});
  ASSERT_EQ(odpovedi.zpravy.size(), 2u);
  EXPECT_EQ(odpovedi.zpravy[1].titulek, u"Worklist Manager"_qs);
  EXPECT_TRUE(odpovedi.zpravy[1].text.startsWith(u"Při pokusu o zaznamenání pacienta do worklistu došlo k chybě!\n"_qs));
}

// Takes the place of the automation object and writes assignments and method calls into one list,
// so their mutual order can be checked.
class ZaznamAutomatizace : public IAutomatizaceRVG {
public:
  explicit ZaznamAutomatizace(QStringList &z) : m_z(z) {}
  void NastavVlastnost(const QString &nazev, const QVariant &hodnota) override {
    m_z << nazev + u" := "_qs + hodnota.toString();
  }
  void ZavolejMetodu(const QString &nazev, QVariantList &argumenty) override {
    QStringList a;
    // The type name is recorded with the value because an automation server may tell a short from
    // an int. With the value alone, short:2 and int:2 would look the same.
    for (const QVariant &v : argumenty)
      a << QString::fromUtf8(v.typeName()) + u":"_qs + v.toString();
    m_z << nazev + u"("_qs + a.join(u", "_qs) + u")"_qs;
  }

private:
  // The list belongs to the test, as the object itself is handed over in a unique_ptr and may be
  // gone when the calls are compared. It must outlive the object.
  QStringList &m_z;
};

TEST(MostPristroju, AutomationSequenceInItsOrder) {
  QStringList z;
  QString progId;
  // The factory is shared by the whole process, and this lambda holds references to local
  // variables. It must be replaced before the test ends.
  tovarnaAutomatizaceRVG() = [&](const QString &id) {
    progId = id;
    return std::make_unique<ZaznamAutomatizace>(z);
  };
  Odpovedi odpovedi;
  SpustVysetreniRVG(nullptr, rvg(ImplementaceRVG_Digora, {}), cerna(), {});
  EXPECT_EQ(progId, u"Digora.Patient"_qs);
  // The focus is switched off before the patient is opened and on again afterwards, and the birth
  // date and sex follow last. The sex Z is passed as 2.
  EXPECT_EQ(z, (QStringList{u"bFocusToDFW := false"_qs, u"strPatientName := Černá Jana"_qs,
                            u"strPatientCode := 8555150010"_qs, u"bUseEmptyCodeInSearch := false"_qs,
                            u"OpenPatient(bool:true, bool:true)"_qs, u"bFocusToDFW := true"_qs,
                            u"SetPatientInfo(QString:19850515, short:2)"_qs}));
  // Clears the references to the locals and also sets up the second case, where no object can be
  // created. That gives one critical message; the first run gave none, as the count of 1 shows.
  tovarnaAutomatizaceRVG() = nullptr;
  SpustVysetreniRVG(nullptr, rvg(ImplementaceRVG_Digora, {}), cerna(), {});
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy[0].ikona, QMessageBox::Critical);
}

// Each test gets its own folder, call record and bridge object. The environment variables tell the
// recording library where to write and what to answer.
class MostKnihovny : public ::testing::Test {
protected:
  void SetUp() override {
    soubor = dir.filePath(u"volani"_qs);
    qputenv("HX_FALESNY_MOST", soubor.toLocal8Bit());
    // The environment belongs to the process and outlives a test, so codes left by an earlier test
    // are removed. Without them the library answers 0.
    qunsetenv("HX_FALESNY_MOST_START");
    qunsetenv("HX_FALESNY_MOST_VYBER");
    qunsetenv("HX_FALESNY_MOST_ZAPIS");
  }
  void TearDown() override {
    // A test may leave either library loaded, so both are ended here, while the folder for the
    // record still exists. Ending one that has already been ended makes no further call.
    most.UkonciDimaxis();
    most.UkonciRomexis();
  }
  // Reads the record anew at each call. A missing file gives an empty list, which means that no
  // call was made.
  QStringList volani() {
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
      return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  QTemporaryDir dir;
  QString soubor;
  TMostPlanmeca most;
  // The macro is the path of the recording library; the environment variable of the same name set
  // above is the file it writes. The path is quoted, as a configured one may be.
  const QString knihovna = u"\""_qs + QString::fromUtf8(HX_FALESNY_MOST) + u"\""_qs;
};

TEST_F(MostKnihovny, DimaxisLoadsOnceUpdatesAKnownPatientInsertsANewOneAndExitsOnce) {
  Odpovedi odpovedi;
  most.SpustRVG_Dimaxis(nullptr, knihovna, cerna());
  // The first hand-over ran with code 0, which means a known patient and leads to an update. Code
  // 3 leads to an insert instead of an error. The library reads the variable at each call, so the
  // change works without loading it again.
  qputenv("HX_FALESNY_MOST_VYBER", "3");
  TRec_Kartoteka bezData = cerna();
  bezData.datNar = {};
  most.SpustRVG_Dimaxis(nullptr, knihovna, bezData);
  EXPECT_TRUE(most.DimaxisLibraryLoaded);
  most.UkonciDimaxis();
  EXPECT_FALSE(most.DimaxisLibraryLoaded);
  most.UkonciDimaxis();
  // DxStart comes once for each hand-over although the library stayed loaded, while DxExit comes
  // once for two requests to end. The missing birth date is passed as an empty text, and the fifth
  // argument is null.
  EXPECT_EQ(volani(), (QStringList{u"DxStart"_qs, u"DxSelectPatient '8555150010'"_qs,
                                   u"DxUpdatePatientW '8555150010' 'Černá' 'Jana' '19850515' null"_qs,
                                   u"DxSetWindowPlacement 1"_qs, u"DxStart"_qs, u"DxSelectPatient '8555150010'"_qs,
                                   u"DxInsertPatientW '8555150010' 'Černá' 'Jana' '' null"_qs,
                                   u"DxSetWindowPlacement 1"_qs, u"DxExit"_qs}));
  EXPECT_TRUE(odpovedi.zpravy.empty());
}

TEST_F(MostKnihovny, RomexisDeselectsFirstPassesAnEmptyFifthArgumentAndSkipsThePlacement) {
  most.SpustRVG_Romexis(nullptr, knihovna, cerna());
  EXPECT_EQ(volani(), (QStringList{u"DxStart"_qs, u"DxDeselectPatient"_qs, u"DxSelectPatient '8555150010'"_qs,
                                   u"DxUpdatePatientW '8555150010' 'Černá' 'Jana' '19850515' ''"_qs}));
}

TEST_F(MostKnihovny, ResultCodesEndTheHandOverWithTheirTexts) {
  struct Pripad {
    const char *start;
    const char *vyber;
    const char *zapis;
    bool romexis;
    QString text;
  };
  // The three codes steer a case to the step that is to fail. A code 1 from the start stops there;
  // select 0 with write 5 fails in the update; select 3 with write 4 fails in the insert. Code 15
  // has no text of its own, so the message ends after the blank line.
  const QList<Pripad> pripady = {
      {"1", "0", "0", false,
       u"Při pokusu o start aplikace DIMAXIS došlo k chybě!\n\nPMB_DX_NOT_RUNNING - Dimaxis has not been  successfully started!"_qs},
      {"0", "10", "0", true, u"Při pokusu o výběr pacienta došlo k chybě!\n\nPMB_INVALID_IMAGE_INDEX"_qs},
      {"0", "15", "0", false, u"Při pokusu o výběr pacienta došlo k chybě!\n\n"_qs},
      {"0", "0", "5", true, u"Při pokusu o aktualizaci pacienta došlo k chybě!\n\nPMB_UPDATE_FAILED - Failed to update the patient!"_qs},
      {"0", "3", "4", false,
       u"Při pokusu o vložení pacienta došlo k chybě!\n\nPMB_INSERT_FAILED - Failed to insert the patient. Dubl.prim. key?!"_qs},
  };
  for (const Pripad &c : pripady) {
    qputenv("HX_FALESNY_MOST_START", c.start);
    qputenv("HX_FALESNY_MOST_VYBER", c.vyber);
    qputenv("HX_FALESNY_MOST_ZAPIS", c.zapis);
    // The record is appended to, so the calls of the previous case must go before the check that
    // the window was not placed.
    QFile::remove(soubor);
    // A new recorder in each turn keeps the answer at index 0 and the count at 1.
    Odpovedi odpovedi;
    if (c.romexis)
      most.SpustRVG_Romexis(nullptr, knihovna, cerna());
    else
      most.SpustRVG_Dimaxis(nullptr, knihovna, cerna());
    ASSERT_EQ(odpovedi.zpravy.size(), 1u) << c.text.toStdString();
    EXPECT_EQ(odpovedi.zpravy[0].titulek, u"Vyšetření RVG"_qs);
    EXPECT_EQ(odpovedi.zpravy[0].text, c.text);
    EXPECT_FALSE(volani().contains(u"DxSetWindowPlacement 1"_qs));
  }
  // The two products have separate tables of texts: code 20 is known to Romexis, while Dimaxis
  // returns an empty text for it, as it does for 0.
  EXPECT_EQ(TextChybyRomexis(20), u"PMB_INVALID_BIRTH_DATE - If BirthDate is present, format must be YYYYMMDD"_qs);
  EXPECT_EQ(TextChybyDimaxis(20), QString());
  EXPECT_EQ(TextChybyDimaxis(0), QString());
}

TEST_F(MostKnihovny, FileThatIsNoLibraryGivesTheLoadMessageAndNoCall) {
  const QString nic = dir.filePath(u"pmbridge.dll"_qs);
  QFile f(nic);
  // The file has to exist, so that the failure comes from loading it and not from a missing path.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("MZ not a library");
  // Closing writes the buffered bytes to the disk before the library loader opens the file.
  f.close();
  Odpovedi odpovedi;
  most.SpustRVG_Dimaxis(nullptr, nic, cerna());
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy[0].text, u"Při pokusu o načtení komunikační knihovny došlo k chybě!"_qs);
  EXPECT_FALSE(most.DimaxisLibraryLoaded);
  EXPECT_TRUE(volani().isEmpty());
}

} // namespace
} // namespace hx::desk
