// Tests of the periodic checks: the default-values document, the type-2 weight, the growth-data file and the
// program's start, and the side window driven from the desk (each form type entered, saved with defaults, printed).
#include "desk/flow/HX_U_DESK01F.h"
#include "desk/flow/HX_U_DESK0F.h"
#include "desk/flow/HX_U_FCE_PROHLIDKY.h"
#include "desk/flow/okna_objednavek.h"
#include "desk/flow/ramy_prohlidek.h"
#include "desk/flow/rust.h"
#include "desk/flow/tisk_toku.h"

#include "core/common/HX_U_FCE_Text.h"
#include "desk/records/HX_U_DESK12.h"
#include "desk/records/strany_zaznamu.h"
#include "desk/tests/desk_fixture.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/tests/ui_fixture.h"
#include "ui/richtext/HX_U_RichView.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTextEdit>

#include <gtest/gtest.h>

namespace hx::objednavky::testing {
namespace {

using hx::desk::testing::DeskSuite;
using hx::ui::testing::Odpovedi;

// Tests the periodic checks from plain functions up to the desk's window. The first tests need no
// database: they turn a check record into its document and back, convert the type-2 weight, and
// compare the growth document byte for byte. ProhlidkySuite then prepares code lists, a doctor and
// a six-year-old patient, and swaps the print hook for a recorder. Its window tests open the
// patient on the desk, trigger the desk's action and work with the frame inside the opened window,
// checking messages, modes and stored rows. The hook must be put back and the window released
// before the base fixture is torn down.
TDateTime d(int den, int mesic, int rok) { return TDateTime::fromDate(rok, mesic, den); }

// The form type decides which fields are written and read. The record is filled with more than
// type 1 holds, so zaznam and kuze show that surplus values are dropped.
TEST(ProhlidkyXML, TheDocumentOfEachFormTypeKeepsItsFieldsWithRealsInEitherNotation) {
  TRec_Prohlidky r;
  r.typFormulareProhlidky = TypFormulareProhlidky_001;
  r.vyska = 52;
  r.vaha = 3.45;
  r.obvodHlavy = 35.5;
  r.obvodHrudniku = 33;
  r.zaznam = QStringLiteral("{\\rtf1 text}");
  r.kuze = QStringLiteral("čistá");
  const QString x = VytvorProhlidkuXML(r);
  EXPECT_TRUE(x.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"yes\"?><Prohlidka>")));
  EXPECT_TRUE(x.contains(QStringLiteral("<vaha>3.45</vaha>"))) << "a decimal point whatever the region";
  // The type is an argument of the reader and is copied to the result; the document is matched
  // against the fields of that type.
  const TRec_Prohlidky z = NactiProhlidkuXML(TypFormulareProhlidky_001, x);
  EXPECT_EQ(z.vyska, 52);
  EXPECT_EQ(z.vaha, 3.45);
  EXPECT_EQ(z.obvodHlavy, 35.5);
  EXPECT_EQ(z.obvodHrudniku, 33);
  EXPECT_TRUE(z.zaznam.isEmpty()) << "the record text is no part of type 1";
  EXPECT_TRUE(z.kuze.isEmpty());
  EXPECT_EQ(z.typFormulareProhlidky, TypFormulareProhlidky_001);
  // The comma variant is made in a copy, because x itself is read again below with an unknown
  // type.
  QString carka = x;
  carka.replace(QStringLiteral("3.45"), QStringLiteral("3,45"));
  EXPECT_EQ(NactiProhlidkuXML(TypFormulareProhlidky_001, carka).vaha, 3.45) << "a document of a comma region";

  // Type 2 through its Windows-1250 bytes; a field of type 3 only is left out.
  r.typFormulareProhlidky = TypFormulareProhlidky_002;
  r.prospech = QStringLiteral("výborný");
  const QByteArray b = VytvorProhlidkuXMLBajty(r);
  // Comparing bytes proves the real encoding and not just the declared one: č is the single byte
  // E8 in Windows-1250, but two bytes in UTF-8.
  EXPECT_TRUE(b.contains(hx::text::zakoduj(u"<kuze>čistá</kuze>", hx::text::KodovaStranka::Win1250)));
  const TRec_Prohlidky z2 = NactiProhlidkuXML(TypFormulareProhlidky_002, b);
  EXPECT_EQ(z2.kuze, "čistá");
  EXPECT_EQ(z2.zaznam, r.zaznam);
  EXPECT_TRUE(z2.prospech.isEmpty());
  // r still holds 33 here, so the zero shows that type 2 does not write the chest measurement at
  // all.
  EXPECT_EQ(z2.obvodHrudniku, 0) << "no element of type 2";
  // A type-2 document read as type 3 fills the elements whose names both types know.
  EXPECT_EQ(NactiProhlidkuXML(TypFormulareProhlidky_003, b).kuze, "čistá") << "the fields both types share";
  // The counts pin the field lists of default values: adding a field to a form type or removing
  // one has to be reflected here.
  EXPECT_EQ(PoleVychozichHodnot(TypFormulareProhlidky_002).size(), 49);
  EXPECT_EQ(PoleVychozichHodnot(TypFormulareProhlidky_003).size(), 45);

  // A random identifier stands for an unknown form type: writing gives an empty document, and
  // reading leaves vyska at 0 although x contains 52.
  r.typFormulareProhlidky = QUuid::createUuid();
  EXPECT_TRUE(VytvorProhlidkuXML(r).isEmpty());
  EXPECT_EQ(NactiProhlidkuXML(r.typFormulareProhlidky, x).vyska, 0);
  // The value 5 stands before the point where the document breaks off, yet it is not kept: a
  // document that cannot be read to its end leaves no partly filled record.
  EXPECT_EQ(NactiProhlidkuXML(TypFormulareProhlidky_001, QStringLiteral("<Prohlidka><vyska>5")).vyska, 0)
      << "a broken document fills nothing";
  // The root element has to be Prohlidka; well-formed content under another root is ignored.
  EXPECT_EQ(NactiProhlidkuXML(TypFormulareProhlidky_001, QStringLiteral("<Jina><vyska>5</vyska></Jina>")).vyska, 0);
}

// Showing and reading use different limits. Display changes to grams below 10 kg, so 9.999 becomes
// 9999, while reading takes 99 as kilograms and 100 as grams, giving 0.1.
TEST(ProhlidkyXML, TheType2WeightIsShownInGramsUnderTenKilograms) {
  struct Pripad {
    // Weights are held in kilograms; from 10 kg up the text uses a decimal comma, and zero gives
    // an empty field instead of a 0.
    double kg;
    const char *text;
  } zobrazeni[] = {{3.45, "3450"}, {9.999, "9999"}, {12.5, "12,5"}, {0, ""}};
  for (const Pripad &p : zobrazeni)
    EXPECT_EQ(THX_F_DESK0F_002::VahaTextem(p.kg), QString::fromUtf8(p.text)) << p.kg;
  struct Cteni {
    const char *text;
    double kg;
  } cteni[] = {{"3450", 3.45}, {"99", 99}, {"100", 0.1}, {"12,5", 12.5}, {"", 0}};
  // An empty text reads as 0, the counterpart of the empty display. The comparison allows for
  // rounding, as grams have to be converted to kilograms.
  for (const Cteni &c : cteni)
    EXPECT_DOUBLE_EQ(THX_F_DESK0F_002::VahaZTextu(QString::fromUtf8(c.text)), c.kg) << c.text;
}

// The whole output is compared, so indentation, CRLF line ends, element order and encoding are all
// part of the contract with the program that reads the file.
TEST(Rust, TheGrowthFileIsTheProgramsDocumentByteForByte) {
  TRec_Kartoteka p;
  p.titul = QStringLiteral("Bc.");
  p.prijmeni = QStringLiteral("Malá");
  p.jmeno = QStringLiteral("Žofie");
  // Z gives female in the document and M, set at the end of the test, gives male.
  p.pohlavi = QStringLiteral("Z");
  p.datNar = d(5, 3, 2019);
  p.tUlice = QStringLiteral("Dlouhá 5");
  p.tObec = QStringLiteral("Brno");
  p.tPSC = QStringLiteral("60200");
  // A street of blanks counts as no address here: the comment element carries the values of the t
  // fields.
  p.pUlice = QStringLiteral("  ");
  // Three checks with less and less filled in: three measurements, height alone, and a date alone.
  // A zero measurement has no val element, and a record without measurements becomes a
  // self-closing element.
  TRec_Prohlidky a, b;
  a.datum = d(1, 4, 2019);
  a.vyska = 52;
  a.vaha = 3.45;
  a.obvodHlavy = 35.5;
  b.datum = d(2, 9, 2020);
  b.vyska = 80;
  TRec_Prohlidky c;
  c.datum = d(3, 9, 2021);
  // Weight and head measurement use a decimal comma here, unlike the check's own document, which
  // writes 3.45 with a point.
  const QString ocekavano = QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"no\"?>\r\n"
      "<!DOCTYPE p_record SYSTEM \"proband.dtd\">\r\n"
      "<p_record>\r\n"
      " <p_name>Bc. Žofie Malá</p_name>\r\n"
      " <p_comment>Dlouhá 5, Brno, 60200</p_comment>\r\n"
      " <proband>\r\n"
      "  <info sex=\"female\" dob=\"05.03.2019\"/>\r\n"
      "  <data>\r\n"
      "   <record date=\"01.04.2019\">\r\n"
      "    <val var=\"height\">52</val>\r\n"
      "    <val var=\"weight\">3,45</val>\r\n"
      "    <val var=\"foh\">35,5</val>\r\n"
      "   </record>\r\n"
      "   <record date=\"02.09.2020\">\r\n"
      "    <val var=\"height\">80</val>\r\n"
      "   </record>\r\n"
      "   <record date=\"03.09.2021\"/>\r\n"
      "  </data>\r\n"
      " </proband>\r\n"
      "</p_record>\r\n");
  EXPECT_EQ(SestavRustovyDokument(p, {a, b, c}), hx::text::zakoduj(ocekavano, hx::text::KodovaStranka::Win1250));
  EXPECT_TRUE(SestavRustovyDokument(p, {}).contains("  <data/>\r\n")) << "no check, an empty data element";
  p.pohlavi = QStringLiteral("M");
  EXPECT_TRUE(SestavRustovyDokument(p, {}).contains("sex=\"male\""));
}

// Gives the tests a patient whose checks are due today, a doctor with complete proposals and a
// list of printed checks in place of real printing.
class ProhlidkySuite : public DeskSuite {
protected:
  void SetUp() override {
    DeskSuite::SetUp();
    // Stops when the base preparation failed, since the statements below need its database and
    // data module.
    if (HasFatalFailure())
      return;
    for (const char *t : {"Prohlidky", "CisProhlidky", "CisOrdinace", "UsersVychoziNastaveniFormularu"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    // The workplace may already be there from the base data; the conflict clause keeps it as it
    // is.
    sql("insert into CisPracoviste (kod, naz) values ('PRAK', 'Praktik') on conflict (kod) do nothing");
    sql("insert into CisOrdinace (id, kod, nazev) values (gen_random_uuid(), 'ORD1', 'Ordinace 1')");
    // The old rows of the code are removed first, so the wide validity inserted next is the one
    // that counts whatever the base data held.
    sql("delete from CisVZP_Odbornosti where kod = '001'");
    sql("insert into CisVZP_Odbornosti (kod, datz, datu, naz) values ('001', '2000-01-01', '9999-12-31', 'Praktik')");
    sql("delete from CisStrediska where kod = '123456'");
    sql("insert into CisStrediska (kod, datz, datu, naz) values ('123456', '2000-01-01', '9999-12-31', 'Středisko')");
    // Ties the doctor to the surgery, specialization and centre created above; a new check takes
    // its proposals from here, such as 001 in E_Odb.
    sql("update CisLekari set ordinace = 'ORD1', kod_odb = '001', kod_var = '123456' where kod_icl = '12345678'");
    // Days allowed ahead and back from today. The second number is what the test with last month's
    // check has to raise.
    HX_F_DM->Rec_CasoveTolerance = {2, 3};
    HX_F_DM->Rec_Param_DokPoj.Ordinace = QStringLiteral("ORD1");
    // A new user for each test, so default values saved under another user cannot be offered.
    HX_F_DM->Rec_Akt_Uzivatel.UserIDGuid = QUuid::createUuid();
    RegistrujOknaObjednavek();
    // The original hook has to be kept before it is replaced, as TearDown puts it back.
    puvodniTisk = tiskProhlidky();
    // The recorder captures this fixture, so it must not stay installed after the fixture ends.
    tiskProhlidky() = [this](QWidget *, const TRec_Prohlidky &p) { vytistene << p; };
    pacId = pacientSKartou(QStringLiteral("Malý"), QStringLiteral("Petr"), "190305");
    // Six is divisible by both periods used in the tests, two and three years, so a check of
    // either period falls on today's birthday.
    sql("update Kartoteka set datNar = ? where id = ?", {QDate::currentDate().addYears(-6), pacId});
    sql("update KartotekaEvidence set pece = '1' where pacId = ?", {pacId});
  }
  void TearDown() override {
    tiskProhlidky() = puvodniTisk;
    if (HX_F_DESK01F) {
      // A test may end in the middle of an edit. Clearing the flag first lets the window be
      // released without the question asked about unsaved work.
      HX_F_DESK01F->HX_FR_DESK0F->ZmenaProhlidky_InProgress = false;
      Uvolni_HX_F_DESK01F();
    }
    DeskSuite::TearDown();
  }

  // Stores an active, valid definition and returns its id. Without a template the column gets a
  // typed null, which differs from an empty template.
  QUuid definice(const QUuid &typ, const char *nazev, const char *druh, int roky, const char *sablona = nullptr) {
    const QUuid id = QUuid::createUuid();
    sql("insert into CisProhlidky (id, typFormulareProhlidky, nazev, typ, roky, aktivni, neplatna, sablona) values "
        "(?, ?, ?, ?, ?, 1, 0, ?)",
        {id.toString(QUuid::WithoutBraces), typ.toString(QUuid::WithoutBraces), QString::fromUtf8(nazev),
         QString::fromLatin1(druh), roky, sablona ? QVariant(QByteArray(sablona)) : QVariant(QMetaType::fromType<QByteArray>())});
    return id;
  }

  // Opens the patient on the desk, then the side window through the desk's action, and returns its
  // frame. It uses EXPECT because a fatal assertion cannot stand in a function returning a value;
  // callers therefore test the result for null.
  THX_F_DESK0F *otevriOkno(THX_F_DESK01 *deska) {
    deska->PacientVyhledan(TRec_Kartoteka{.id = pacId}, true);
    EXPECT_TRUE(deska->Act_DeskProhlidky->isEnabled());
    deska->Act_DeskProhlidky->trigger();
    EXPECT_NE(HX_F_DESK01F, nullptr);
    return HX_F_DESK01F ? HX_F_DESK01F->HX_FR_DESK0F : nullptr;
  }

  // Returns the first column of the first row, or an invalid value when there is no row. An
  // invalid value also answers isNull() with true and toInt() with 0.
  static QVariant hodnota(const QString &prikaz, const QVariantList &h = {}) {
    QSqlQuery q = sql(prikaz, h);
    return q.next() ? q.value(0) : QVariant();
  }

  // Holds the hook found at SetUp until TearDown returns it.
  std::function<void(QWidget *, const TRec_Prohlidky &)> puvodniTisk;
  // Checks handed to the print hook, in order of printing.
  QList<TRec_Prohlidky> vytistene;
  qint32 pacId = 0;
};

TEST_F(ProhlidkySuite, ACheckOfEachFormTypeIsEnteredSavedWithDefaultsAndPrinted) {
  Odpovedi odpovedi;
  // The index ties typy, defs and the passes of the loop together; index 1 is type 2, whose weight
  // is entered in grams.
  const QUuid typy[] = {TypFormulareProhlidky_001, TypFormulareProhlidky_002, TypFormulareProhlidky_003};
  QList<QUuid> defs;
  for (int i = 0; i < 3; ++i)
    defs << definice(typy[i], i == 0 ? "Obecná" : i == 1 ? "Předškolní" : "Školní", "P", 2, "{\\rtf1 Šablona}");
  THX_F_DESK01 *deska = desk();
  THX_F_DESK0F *f = otevriOkno(deska);
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->MD_Prohlidky.size(), 3) << "each period is due today, six years from the birth date; older dates are missed beyond 30 days";
  for (int i = 0; i < 3; ++i) {
    // The id alone is filled in; the name, form type and template seen below come from the stored
    // definition.
    TRec_CisProhlidky def;
    def.id = defs[i];
    f->NovaProhlidka(def);
    ASSERT_EQ(f->AktRezim, RezimUpravaProhlidky) << i;
    TRamTypuProhlidky *ram = f->AktRam();
    ASSERT_NE(ram, nullptr);
    EXPECT_EQ(ram->objectName(), NazevRamuProhlidky(typy[i]));
    EXPECT_TRUE(ram->HX_FR_RichView->RichViewEdit->toPlainText().contains(QStringLiteral("Šablona")))
        << "a first check keeps the definition's template";
    EXPECT_EQ(f->E_Odb->text(), "001");
    ram->Pole(QStringLiteral("vyska"))->setText(QStringLiteral("120"));
    // The same field is read by type: 3450 in type 2 is stored as 3.45, while 22,5 in the other
    // two is stored as 22.5 kilograms.
    ram->Pole(QStringLiteral("vaha"))->setText(i == 1 ? QStringLiteral("3450") : QStringLiteral("22,5"));
    // Pole gives null for a field the form type lacks, so this one is filled just where it exists.
    if (QLineEdit *k = ram->Pole(QStringLiteral("kuze")))
      k->setText(QStringLiteral("bez nálezu"));
    f->Act_Prohlidky_UlozVychoziHodnoty->trigger();
    if (i == 1) {
      HX_F_DESK01F->Okno()->resize(1000, 620);
      hx::ui::testing::snimekOkna(HX_F_DESK01F);
    }
    // An empty centre makes the save fail, which shows that printing during an edit goes through
    // the same checks as saving.
    f->E_Stred->clear();
    f->Act_Prohlidky_TiskProhlidky->trigger();
    EXPECT_EQ(odpovedi.zpravy.back().text, "Středisko musí být vyplněné!") << "an edit whose checks fail prints nothing";
    // The i checks of the earlier passes are the whole list, so the refused print added nothing.
    EXPECT_EQ(vytistene.size(), i);
    EXPECT_EQ(ram->Pole(QStringLiteral("vyska"))->text(), "120") << "the edit keeps what was typed";
    f->E_Stred->setText(QStringLiteral("123456"));
    f->Act_Prohlidky_TiskProhlidky->trigger();
    ASSERT_EQ(vytistene.size(), i + 1) << "printing during an edit saves first";
    EXPECT_EQ(f->AktRezim, RezimProhlizeniProhlidek);
    const TRec_Prohlidky &p = vytistene.last();
    EXPECT_FALSE(p.id.isNull());
    EXPECT_EQ(p.typFormulareProhlidky, typy[i]);
    EXPECT_DOUBLE_EQ(hodnota("select vaha from Prohlidky where id = ?", {p.id.toString(QUuid::WithoutBraces)}).toDouble(),
                     i == 1 ? 3.45 : 22.5);
    EXPECT_TRUE(hodnota("select obvodHrudniku from Prohlidky where id = ?", {p.id.toString(QUuid::WithoutBraces)}).isNull())
        << "a zero measurement is stored as NULL";
  }
  // One row of defaults for each form type, as the save action ran once in each of the three
  // passes.
  EXPECT_EQ(hodnota("select count(*) from UsersVychoziNastaveniFormularu").toInt(), 3);

  // A new check of a series offers the previous check's findings; loading the defaults puts the stored ones back.
  TRec_CisProhlidky def;
  def.id = defs[1];
  f->NovaProhlidka(def);
  TRamTypuProhlidky *ram = f->AktRam();
  EXPECT_EQ(ram->Pole(QStringLiteral("vaha"))->text(), "3450") << "the previous check's weight, in grams";
  // Overwrites the finding first, so that the text found after loading can only come from the
  // stored defaults.
  ram->Pole(QStringLiteral("kuze"))->setText(QStringLiteral("ekzém"));
  f->Act_Prohlidky_NactiVychoziHodnoty->trigger();
  EXPECT_EQ(ram->Pole(QStringLiteral("kuze"))->text(), "bez nálezu");
  odpovedi.odpovedi = {QMessageBox::No};
  EXPECT_FALSE(deska->UzavreniKarty()) << "closing the patient during the edit asks";
  EXPECT_EQ(odpovedi.zpravy.back().text, "Opravdu si přejete uzavřít rozepsanou periodickou prohlídku bez uložení?");
  EXPECT_TRUE(f->ZmenaProhlidky_InProgress);
  // The answer has to be ready before the edit is abandoned, because the trigger asks at once.
  odpovedi.odpovedi = {QMessageBox::Yes};
  f->Act_Prohlidky_ZpetProhlidka->trigger();
  EXPECT_FALSE(f->ZmenaProhlidky_InProgress);
}

TEST_F(ProhlidkySuite, AnOlderCheckIsInvalidatedAndAnotherWorkstationsRowIsLocked) {
  const QUuid def = definice(TypFormulareProhlidky_001, "Obecná", "T", 3);
  const QUuid id = QUuid::createUuid();
  sql("insert into Prohlidky (id, typFormulareProhlidky, pacId, pracoviste, cisProhId, nazev, typ, roky, datum) values "
      "(?, ?, ?, 'PRAK', ?, 'Obecná', 'T', 3, ?)",
      {id.toString(QUuid::WithoutBraces), TypFormulareProhlidky_001.toString(QUuid::WithoutBraces), pacId,
       def.toString(QUuid::WithoutBraces), QDate::currentDate().addDays(-10)});
  Odpovedi odpovedi;
  THX_F_DESK0F *f = otevriOkno(desk());
  ASSERT_NE(f, nullptr);
  // On opening, the stored check becomes the current one, and the actions below work on it.
  ASSERT_EQ(f->Akt_Rec_Prohlidky.id, id);
  f->Act_Prohlidky_OpravaProhlidky->trigger();
  EXPECT_EQ(odpovedi.zpravy.back().text, "Periodická prohlídka z jiných dnů nelze opravovat!");
  // With Yes the older check is not deleted: its row stays and neplatna becomes 1.
  odpovedi.odpovedi = {QMessageBox::Yes};
  f->Act_Prohlidky_ZruseniProhlidky->trigger();
  EXPECT_EQ(odpovedi.zpravy.back().text,
            "Periodická prohlídka z předcházejícího období nelze zrušit!\n\nPřejete si vybranou periodickou prohlídku "
            "označit za neplatnou?");
  EXPECT_EQ(hodnota("select neplatna from Prohlidky where id = ?", {id.toString(QUuid::WithoutBraces)}).toInt(), 1);

  // Today's date takes away the refusal tested above, so the edit gets as far as locking the row.
  sql("update Prohlidky set datum = ? where id = ?", {QDate::currentDate(), id.toString(QUuid::WithoutBraces)});
  THX_Spojeni druha(QStringLiteral("druha_stanice"));
  HX_F_DM->NastavSpojeniForm(druha);
  // The row lock lasts as long as this transaction, so t has to live until the edit has been tried
  // from the desk's own connection.
  hx::data::Transakce t(druha.db());
  QSqlRecord r;
  ASSERT_TRUE(hx::data::zamkniRadek(druha.db(), QStringLiteral("Prohlidky"), QStringLiteral("id"),
                                    id.toString(QUuid::WithoutBraces), r));
  // The frame still holds the old date; it must read the row again before the edit.
  f->Act_Prohlidky_Aktualizace->trigger();
  // Emptied so that the single entry expected next belongs to this attempt.
  zamceno.clear();
  f->Act_Prohlidky_OpravaProhlidky->trigger();
  EXPECT_EQ(zamceno.size(), 1);
  EXPECT_FALSE(f->ZmenaProhlidky_InProgress);
}

// The doctor of a check must be valid today: one whose validity ended yesterday signs no check, not even one of
// last month, when he still worked.
TEST_F(ProhlidkySuite, ADoctorWhoseValidityEndedYesterdaySignsNoCheckEvenOfLastMonth) {
  const QUuid def = definice(TypFormulareProhlidky_001, "Obecná", "P", 2);
  // The validity covers the date of the check a month ago but not today, so the result depends on
  // which of the two days the lookup uses.
  sql("update CisLekari set datz = ?, datu = ? where kod_icl = '12345678'",
      {QDate::currentDate().addMonths(-3), QDate::currentDate().addDays(-1)});
  // Sixty days back let the month-old date pass, leaving the doctor as the reason for the refusal.
  HX_F_DM->Rec_CasoveTolerance = {2, 60};
  Odpovedi odpovedi;
  THX_F_DESK0F *f = otevriOkno(desk());
  ASSERT_NE(f, nullptr);
  TRec_CisProhlidky d;
  d.id = def;
  f->NovaProhlidka(d);
  ASSERT_EQ(f->AktRezim, RezimUpravaProhlidky);
  f->E_Icp->setText(QStringLiteral("12345678"));
  f->E_Odb->setText(QStringLiteral("001"));
  f->E_Stred->setText(QStringLiteral("123456"));
  f->E_Datum->setDatum(TDateTime::fromDate(QDate::currentDate().addMonths(-1)));
  f->Act_Prohlidky_UlozeniProhlidky->trigger();
  ASSERT_FALSE(odpovedi.zpravy.empty());
  EXPECT_EQ(odpovedi.zpravy.back().text, "Zadaný lékař neexistuje!");
  EXPECT_EQ(f->AktRezim, RezimUpravaProhlidky) << "the edit stays open";
  EXPECT_EQ(hodnota("select count(*) from Prohlidky").toInt(), 0);

  // Valid today again, the same check is saved.
  sql("update CisLekari set datu = '9999-12-31' where kod_icl = '12345678'");
  // The edit is still open with its values, so saving again is enough once the doctor is valid.
  f->Act_Prohlidky_UlozeniProhlidky->trigger();
  EXPECT_EQ(f->AktRezim, RezimProhlizeniProhlidek);
  EXPECT_EQ(hodnota("select count(*) from Prohlidky where icp = '12345678'").toInt(), 1);
}

TEST_F(ProhlidkySuite, TheGrowthExportStartsTheProgramWithTheFile) {
  sql("update Kartoteka set pohlavi = 'Z' where id = ?", {pacId});
  // One check in the exported workplace and one elsewhere, with different heights to tell them
  // apart in the file.
  sql("insert into Prohlidky (id, pacId, pracoviste, datum, vyska) values (gen_random_uuid(), ?, 'PRAK', '2024-01-02', 80), "
      "(gen_random_uuid(), ?, 'JINE', '2024-01-03', 90)",
      {pacId, pacId});
  QTemporaryDir adresar;
  const QString zaznam = adresar.filePath(QStringLiteral("argumenty.txt"));
  // The started helper program inherits the environment and learns from this variable where to
  // write down its working folder and argument.
  qputenv("HX_ZAZNAM_ARGUMENTU", zaznam.toLocal8Bit());
  Odpovedi odpovedi;
  TRec_Kartoteka p;
  ASSERT_TRUE(NactiRec_Kartoteka_Id(pacId, p));
  EXPECT_FALSE(RustovaDiagnostika(nullptr, db(), p, QStringLiteral("PRAK"), adresar.filePath(QStringLiteral("neni.exe"))));
  EXPECT_EQ(odpovedi.zpravy.back().text, "Implementovaný program/knihovna neexistuje!\n\n" + adresar.filePath("neni.exe"));
  const QString program = QStringLiteral(HX_ZAZNAM_ARGUMENTU);
  // The path is passed in quotes, as a configured command may be, and still has to be found as a
  // file.
  ASSERT_TRUE(RustovaDiagnostika(nullptr, db(), p, QStringLiteral("PRAK"), QLatin1Char('"') + program + QLatin1Char('"')));
  // The program runs on its own, so its record has to be waited for before it is read.
  ASSERT_TRUE(hx::desk::testing::pockej([&] { return QFile::exists(zaznam); }));
  QFile f(zaznam);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QStringList radky = QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(radky.size(), 2);
  EXPECT_EQ(radky[0], QFileInfo(program).absolutePath()) << "the program's folder is the working folder";
  EXPECT_EQ(radky[1], SouborRustu());
  // The mask picks the rights of group and others on the folder holding the file; none of them may
  // be set.
  EXPECT_EQ(QFileInfo(QFileInfo(SouborRustu()).absolutePath()).permissions() &
                (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                 QFileDevice::WriteOther | QFileDevice::ExeOther),
            QFileDevice::Permissions{})
      << "the folder is the user's alone";
  QFile x(SouborRustu());
  ASSERT_TRUE(x.open(QIODevice::ReadOnly));
  const QByteArray obsah = x.readAll();
  EXPECT_TRUE(obsah.contains("<val var=\"height\">80</val>"));
  EXPECT_FALSE(obsah.contains(">90<")) << "only the workplace's checks";
  EXPECT_TRUE(obsah.contains("sex=\"female\""));
  // Later tests and the programs they start must not inherit the variable.
  qunsetenv("HX_ZAZNAM_ARGUMENTU");
}

TEST_F(ProhlidkySuite, TheTranscriptWritesTheHeadingAndTheChecksNameIntoTheDailyNote) {
  // The desk has to know the record pages before it is created, or Strana would have no daily note
  // to give.
  hx::desk::records::RegistrujStranyZaznamu();
  const QUuid def = definice(TypFormulareProhlidky_001, "Obecná", "T", 3);
  sql("insert into Prohlidky (id, typFormulareProhlidky, pacId, pracoviste, cisProhId, nazev, typ, roky, datum) values "
      "(gen_random_uuid(), ?, ?, 'PRAK', ?, 'Obecná', 'T', 3, ?)",
      {TypFormulareProhlidky_001.toString(QUuid::WithoutBraces), pacId, def.toString(QUuid::WithoutBraces),
       QDate::currentDate()});
  Odpovedi odpovedi;
  THX_F_DESK01 *deska = desk();
  THX_F_DESK0F *f = otevriOkno(deska);
  ASSERT_NE(f, nullptr);
  ASSERT_FALSE(f->Akt_Rec_Prohlidky.id.isNull());
  // Triggered once with no note open and again after NovyDekurs: the same action writes its text
  // just in the second case.
  f->Act_Prohlidky_PrepisDoDekursu->trigger();
  auto *dekurs = dynamic_cast<THX_F_DESK12 *>(deska->Strana(QStringLiteral("Dekurs")));
  ASSERT_NE(dekurs, nullptr);
  EXPECT_FALSE(dekurs->HX_FR_RichView->RichViewEdit->toPlainText().contains(QStringLiteral("prohlídka:")))
      << "no daily note being written, nothing happens";
  dekurs->NovyDekurs();
  f->Act_Prohlidky_PrepisDoDekursu->trigger();
  const QString text = dekurs->HX_FR_RichView->RichViewEdit->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("Periodická (preventivní) prohlídka:"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Obecná"))) << text.toStdString();
  // The note now has unsaved text, so the Yes is prepared before leaving it.
  odpovedi.odpovedi = {QMessageBox::Yes};
  dekurs->ZpetDekurs();
}

} // namespace
} // namespace hx::objednavky::testing
