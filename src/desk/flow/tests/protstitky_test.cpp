// Tests of the prosthetic labels: numbering within a year, the checks with their messages, the stored label, the
// frame's modes and its items edited in memory, and the side window driven from the desk by its controls' names.
#include "desk/flow/HX_U_DESK01B.h"
#include "desk/flow/HX_U_DESK0B.h"
#include "desk/flow/HX_U_FCE_PROTSTITKY.h"
#include "desk/flow/okna_objednavek.h"
#include "desk/flow/tisk_toku.h"
#include "desk/flow/uprava_protstitku.h"

#include "desk/tests/desk_fixture.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/tests/ui_fixture.h"

#include <QtGui/QAction>
#include <QtWidgets/QComboBox>

#include <gtest/gtest.h>

namespace hx::objednavky::testing {
namespace {

using hx::desk::testing::DeskSuite;
using hx::ui::testing::Odpovedi;

// Tests the prosthetic labels from numbering and validation to the desk's side window.
// ProtStitkySuite prepares a patient, a doctor, a surgery, a laboratory and four price-list
// entries, and records printed label ids in place of printing. Some tests call the storing and
// checking functions directly inside a transaction. Others open the frame from the desk, where
// header and items are edited in memory and reach the tables when the label is stored. The last
// two tests need no database: they check which actions a given state allows and how the item list
// is changed and sorted.
TDateTime d(int den, int mesic, int rok) { return TDateTime::fromDate(rok, mesic, den); }

// Holds the patient, the recorded prints and the original print hook shared by the tests, with
// helpers that write labels straight into the table or open the frame.
class ProtStitkySuite : public DeskSuite {
protected:
  void SetUp() override {
    DeskSuite::SetUp();
    // The rest relies on the connection and data module of the base fixture, so a failure there
    // ends the preparation.
    if (HasFatalFailure())
      return;
    // Items come before the headers they refer to through stitekId. Empty tables make the first
    // number of a year 1 and let the tests count rows exactly.
    for (const char *t : {"ProtetickeStitkyProtetika", "ProtetickeStitky", "CisOrdinace", "CisLaboratore"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    // The four codes used here are replaced; the rest of the price list is left alone.
    sql("delete from Cenik where kod in ('1001', '1002', '1003', '1004')");
    sql("update CisLekari set ordinace = 'ORD1' where kod_icl = '12345678'");
    // A doctor whose validity ended in 2020: his number exists, yet he must not be found for an
    // order dated today.
    sql("insert into CisLekari (kod_icl, datz, datu, naz) values ('22223333', '2000-01-01', '2020-12-31', 'MUDr. Bývalý')");
    sql("insert into CisOrdinace (id, kod, nazev) values (gen_random_uuid(), 'ORD1', 'Ordinace 1')");
    sql("insert into CisLaboratore (id, kod, nazev) values (gen_random_uuid(), 'LAB1', 'Zubní laboratoř')");
    // Four entries for four situations: 1001 with a type and no variant, 1002 with a variant and
    // no type, 1003 whose validity ended in 2020, and 1004 of another type.
    sql("insert into Cenik (id, typ, kod, kodVar, naz, nazVar, datz, datu, mjd) values "
        "(gen_random_uuid(), '4', '1001', null, 'Korunka', null, '2000-01-01', '9999-12-31', 'ks'), "
        "(gen_random_uuid(), null, '1002', 'A', 'Můstek', 'kovový', '2000-01-01', '9999-12-31', 'ks'), "
        "(gen_random_uuid(), '4', '1003', null, 'Stará protéza', null, '2000-01-01', '2020-12-31', 'ks'), "
        "(gen_random_uuid(), 'V', '1004', null, 'Výkon', null, '2000-01-01', '9999-12-31', 'ks')");
    // Two days ahead and three days back; the cases for the order date are built on both edges of
    // this range.
    HX_F_DM->Rec_CasoveTolerance = {2, 3};
    HX_F_DM->Rec_Akt_Obdobi = {qint16(QDate::currentDate().year()), qint8(QDate::currentDate().month())};
    RegistrujOknaObjednavek();
    // Kept before the replacement so that TearDown can restore it; the recorder refers to this
    // fixture and may not outlive it.
    puvodniTisk = tiskProtStitku();
    tiskProtStitku() = [this](QWidget *, const QUuid &id) { vytistene << id; };
    pacId = pacientSKartou(QStringLiteral("Zubatá"), QStringLiteral("Eva"), "655315");
  }
  // Puts the hook back and releases the window before the base fixture ends.
  void TearDown() override {
    tiskProtStitku() = puvodniTisk;
    if (HX_F_DESK01B) {
      // An edit left open by a test would make closing ask about the unsaved label, so the flag is
      // cleared first.
      HX_F_DESK01B->HX_FR_DESK0B->ZmenaProtStitku_InProgress = false;
      Uvolni_HX_F_DESK01B();
    }
    DeskSuite::TearDown();
  }

  // Writes a header directly with the number given, without the program's numbering, which lets
  // tests leave gaps or reach the end of the series. A pac of 0 means the fixture's patient, and
  // the order date is 1 March of the year.
  QUuid stitek(int rok, int cislo, qint32 pac = 0) {
    const QUuid id = QUuid::createUuid();
    sql("insert into ProtetickeStitky (id, pacId, icp, ordinace, rok, cisloStitku, datObj) values (?, ?, '12345678', "
        "'ORD1', ?, ?, ?)",
        {id.toString(QUuid::WithoutBraces), pac ? pac : pacId, rok, cislo, d(1, 3, rok).toDateTime()});
    return id;
  }

  // A header that passes the checks, laboratory left out as it is optional. Tests change one field
  // and so know what caused the answer.
  TRec_ProtetickeStitky zahlavi() const {
    TRec_ProtetickeStitky z;
    z.pacId = pacId;
    z.icp = QStringLiteral("12345678");
    z.ordinace = QStringLiteral("ORD1");
    z.datObj = TDateTime::today();
    return z;
  }

  // First column of the first row, or an invalid value when there is no row, which then reads as 0
  // or an empty text.
  static QVariant hodnota(const QString &prikaz, const QVariantList &hodnoty = {}) {
    QSqlQuery q = sql(prikaz, hodnoty);
    return q.next() ? q.value(0) : QVariant();
  }

  // Returns -1 when the query gives no row, so that case cannot pass for a count of zero.
  static int pocet(const QString &prikaz, const QVariantList &hodnoty = {}) {
    QSqlQuery q = sql(prikaz, hodnoty);
    return q.next() ? q.value(0).toInt() : -1;
  }

  // Goes the user's way: patient, desk action, window, frame. The result is null when the window
  // did not open, so callers assert on it.
  THX_F_DESK0B *otevriOkno(THX_F_DESK01 *deska) {
    deska->PacientVyhledan(TRec_Kartoteka{.id = pacId}, true);
    EXPECT_TRUE(deska->Act_DeskProtStitky->isEnabled());
    deska->Act_DeskProtStitky->trigger();
    EXPECT_NE(HX_F_DESK01B, nullptr);
    return HX_F_DESK01B ? HX_F_DESK01B->HX_FR_DESK0B : nullptr;
  }

  // The hook as found at SetUp, returned at TearDown.
  std::function<void(QWidget *, const QUuid &)> puvodniTisk;
  // Ids of the labels passed to printing, in order.
  QList<QUuid> vytistene;
  qint32 pacId = 0;
};

TEST_F(ProtStitkySuite, NumbersAreTheYearsHighestPlusOneWithinTheSeries) {
  qint32 cislo = 0;
  ASSERT_TRUE(DalsiCisloProtStitku(db(), 2024, cislo));
  EXPECT_EQ(cislo, 1) << "the first label of a year";
  // The numbers 3 to 6 are left free on purpose: the next number is 7 + 1 = 8, so gaps are not
  // filled.
  for (const int c : {1, 2, 7})
    stitek(2024, c);
  stitek(2023, 50);
  ASSERT_TRUE(DalsiCisloProtStitku(db(), 2024, cislo));
  EXPECT_EQ(cislo, 8) << "labels of other years do not count";
  // 9999999 is the end of the series. With it taken, the function reports failure through its
  // result, and the caller shows the text checked below.
  stitek(2025, 9999999);
  EXPECT_FALSE(DalsiCisloProtStitku(db(), 2025, cislo));
  EXPECT_EQ(TextVycerpaneRadyProtStitku(),
            "Není možné přidělit číslo protetického štítku.\n\nPravděpodobně došlo k překročení nastavené číselné řady "
            "protetických štítků!");
}

// Labels a practice user wrote with a client of his own, at the top of the series and far above its last number:
// the next label of the year still takes the series' next number.
TEST_F(ProtStitkySuite, ALabelWrittenOutsideTheProgramNeitherTakesNorPushesTheSeries) {
  stitek(2026, 3);
  {
    // Rows written through this connection count as a foreign client's, unlike those of stitek().
    // The block ends the connection before the number is asked for.
    const hx::testing::KlientPraxe jeho(database(), QStringLiteral("stitky"));
    hx::data::spust(jeho.db(), QStringLiteral("insert into ProtetickeStitky (id, rok, cisloStitku) values "
                                              "(gen_random_uuid(), 2026, 9999999), (gen_random_uuid(), 2026, 500000), "
                                              "(gen_random_uuid(), 2026, 4)"));
  }
  qint32 cislo = 0;
  ASSERT_TRUE(DalsiCisloProtStitku(db(), 2026, cislo));
  // The program's own highest number is 3, so 4 comes next, but the client's row holds it and 5 is
  // given. The client's 500000 and 9999999 do not raise the series.
  EXPECT_EQ(cislo, 5);
}

TEST_F(ProtStitkySuite, HeaderAndItemChecksAnswerWithTheirMessageAndField) {
  // One change to a valid header with the expected message and the name of the control it belongs
  // to; two empty texts mean the header passes.
  struct Pripad {
    std::function<void(TRec_ProtetickeStitky &)> zmena;
    const char *text, *pole;
  };
  const TDateTime dnes = TDateTime::today();
  // With tolerances of 2 and 3 days, the order date passes at today + 2 and today - 3 and is
  // refused at today + 3 and today - 4, so both limits are inclusive.
  const Pripad pripady[] = {
      {[](auto &z) { z.icp.clear(); }, "Lékař musí být vyplněný!", "E_ICP"},
      {[](auto &z) { z.icp = QStringLiteral("99999999"); }, "Zadaný lékař neexistuje!", "E_ICP"},
      // The doctor is looked up on the order date, not today.
      {[](auto &z) { z.icp = QStringLiteral("22223333"); }, "Zadaný lékař neexistuje!", "E_ICP"},
      {[](auto &z) { z.ordinace.clear(); }, "Ordinace musí být vyplněná!", "E_Ordinace"},
      {[](auto &z) { z.ordinace = QStringLiteral("XXX"); }, "Zadaná ordinace neexistuje!", "E_Ordinace"},
      {[](auto &z) { z.laborator = QStringLiteral("LAB9"); }, "Zadaná laboratoř neexistuje!", "E_Laborator"},
      {[](auto &z) { z.laborator = QStringLiteral("LAB1"); }, "", ""},
      {[](auto &z) { z.datObj = {}; }, "Datum objednání musí být vyplněný!", "E_DatObj"},
      {[dnes](auto &z) { z.datObj = TDateTime::fromDate(dnes.toDate().addDays(2)); }, "", ""},
      {[dnes](auto &z) { z.datObj = TDateTime::fromDate(dnes.toDate().addDays(3)); }, "Příliš vysoké datum objednávky!",
       "E_DatObj"},
      {[dnes](auto &z) { z.datObj = TDateTime::fromDate(dnes.toDate().addDays(-3)); }, "", ""},
      {[dnes](auto &z) { z.datObj = TDateTime::fromDate(dnes.toDate().addDays(-4)); }, "Příliš nízké datum objednávky!",
       "E_DatObj"},
  };
  for (const Pripad &p : pripady) {
    // A fresh header for each case, so that changes do not add up.
    TRec_ProtetickeStitky z = zahlavi();
    p.zmena(z);
    const hx::desk::ChybaUdaju ch = KontrolaZahlaviProtStitku(z, HX_F_DM->Rec_CasoveTolerance);
    EXPECT_EQ(ch.text, QString::fromUtf8(p.text));
    EXPECT_EQ(ch.pole, QString::fromUtf8(p.pole));
  }
  TRec_ProtetickeStitky z = zahlavi();
  // The items are checked against the price list on the order date. In June 2022 entry 1001 is
  // valid, while 1003 has already ended.
  z.datObj = d(1, 6, 2022);
  const auto polozka = [](const char *typ, const char *kod, const char *var) {
    TRec_ProtetickeStitkyProtetika p;
    p.typ = QString::fromLatin1(typ);
    p.kod = QString::fromLatin1(kod);
    p.varianta = QString::fromLatin1(var);
    return p;
  };
  EXPECT_EQ(KontrolaPolozkyProtStitku(z, polozka("4", "", "")).text, "Kód položky musí být vyplněný!");
  EXPECT_TRUE(KontrolaPolozkyProtStitku(z, polozka("4", "1001", "")).ok());
  // An empty type matches the entry stored without one. The variant is part of the key: the same
  // code without A is not found.
  EXPECT_TRUE(KontrolaPolozkyProtStitku(z, polozka("", "1002", "A")).ok());
  EXPECT_EQ(KontrolaPolozkyProtStitku(z, polozka("", "1002", "")).text, "Zadaná ceníková položka neexistuje!");
  EXPECT_EQ(KontrolaPolozkyProtStitku(z, polozka("4", "1003", "")).text, "Zadaná ceníková položka neexistuje!")
      << "the price-list entry ended before the order date";
}

TEST_F(ProtStitkySuite, ALabelObjectKeepsItsItemsInOrderTiedToTheHeader) {
  TProtStitek s;
  EXPECT_EQ(s.ProtetikaPocet, 0);
  TRec_ProtetickeStitky z;
  z.id = QUuid::createUuid();
  // The header has to be set before items are added, because AddProtetika gives them its id as
  // stitekId.
  s.SetZahlavi(z);
  for (int i = 0; i < 11; ++i) {
    TRec_ProtetickeStitkyProtetika p;
    // Alternates the codes 100 and 101, so eleven items contain repeats that a merge by code would
    // reduce to two.
    p.kod = QString::number(100 + i % 2);
    s.AddProtetika(p);
  }
  EXPECT_EQ(s.ProtetikaPocet, 11);
  // The index points at the item added last, 10 for eleven items.
  EXPECT_EQ(s.ProtetikaInd, 10);
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(s.Protetika.at(i).kod, QString::number(100 + i % 2)) << "equal items are not merged";
    EXPECT_EQ(s.Protetika.at(i).stitekId, z.id);
  }
  // Clear resets the header together with the items, so the object no longer carries the old
  // label's id.
  s.Clear();
  EXPECT_EQ(s.ProtetikaPocet, 0);
  EXPECT_TRUE(s.Zahlavi.id.isNull());
}

// The number in the record is a proposal. The one finally stored is settled in UlozProtStitek,
// which also derives the year from the order date.
TEST_F(ProtStitkySuite, StoringTakesAFreeNumberOfTheOrderYearAndKeepsTheItemType) {
  const int letos = QDate::currentDate().year();
  stitek(letos, 1);
  stitek(letos, 2);
  TProtStitek s;
  TRec_ProtetickeStitky z = zahlavi();
  z.cisloStitku = 2; // proposed by a workstation that had not seen the other's label yet
  s.SetZahlavi(z);
  TRec_ProtetickeStitkyProtetika p;
  p.typ = QStringLiteral("4");
  p.kod = QStringLiteral("1001");
  p.mnoz = 2;
  s.AddProtetika(p);
  {
    // Storing runs inside the caller's transaction and does not commit; leaving out the commit
    // would not make the label permanent.
    hx::data::Transakce t(db());
    // The last argument tells a new label from a stored one.
    ASSERT_TRUE(UlozProtStitek(db(), s, true));
    t.commit();
  }
  EXPECT_EQ(s.Zahlavi.rok, letos);
  // The proposed 2 is already taken, as is 1, so the label gets 3, and the record in memory is
  // updated with it.
  EXPECT_EQ(s.Zahlavi.cisloStitku, 3);
  EXPECT_EQ(pocet("select count(*) from ProtetickeStitkyProtetika where typ = '4' and kod = '1001' and mnoz = 2"), 1);

  // Moved to another year, the stored label gives up a number that year has taken.
  stitek(letos + 1, 3);
  // Moving the order date moves the label to next year's series, where 3 is taken; the highest
  // there plus one gives 4.
  s.Zahlavi.datObj = d(5, 1, letos + 1);
  {
    hx::data::Transakce t(db());
    ASSERT_TRUE(UlozProtStitek(db(), s, false));
    t.commit();
  }
  EXPECT_EQ(s.Zahlavi.rok, letos + 1);
  EXPECT_EQ(s.Zahlavi.cisloStitku, 4);
  EXPECT_EQ(pocet("select count(*) from ProtetickeStitkyProtetika"), 1) << "the items are replaced, not added";
}

TEST_F(ProtStitkySuite, TheUniqueIndexRefusesASecondLabelOfTheSameNumberAndYear) {
  stitek(2024, 5);
  // Bypasses the program's numbering to show that the database itself refuses a repeated number
  // and year, with an exception the caller can catch.
  EXPECT_THROW(hx::data::spust(db(), QStringLiteral("insert into ProtetickeStitky (id, rok, cisloStitku) values "
                                                    "(gen_random_uuid(), 2024, 5)")),
               EHX_Databaze);
}

TEST_F(ProtStitkySuite, ALabelWithItemsIsEnteredStoredAndPrintedFromTheDesk) {
  Odpovedi odpovedi;
  THX_F_DESK0B *f = otevriOkno(desk());
  ASSERT_NE(f, nullptr);
  // With no label in the list there is nothing to cancel, but a new one can be started.
  EXPECT_FALSE(f->Act_ProtStitky_ZruseniStitku->isEnabled());
  ASSERT_TRUE(f->Act_ProtStitky_NovyStitek->isEnabled());
  f->Act_ProtStitky_NovyStitek->trigger();
  EXPECT_EQ(f->AktRezim, RezimUpravaZahlavi);
  EXPECT_EQ(f->E_CisloStitku->text(), "1");
  EXPECT_EQ(f->E_ICP->text(), "12345678");
  EXPECT_EQ(f->E_Ordinace->text(), "ORD1") << "the doctor's surgery";
  f->E_Laborator->setText(QStringLiteral("LAB9"));
  f->Act_ProtStitky_UlozeniZahlavi->trigger();
  // Counting the messages proves that nothing was shown before this refusal.
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy.back().text, "Zadaná laboratoř neexistuje!");
  EXPECT_EQ(f->AktRezim, RezimUpravaZahlavi) << "the edit keeps what was typed";
  EXPECT_EQ(f->E_Laborator->text(), "LAB9");
  f->E_Laborator->setText(QStringLiteral("LAB1"));
  f->E_Barva->setText(QStringLiteral("A2"));
  f->Act_ProtStitky_UlozeniZahlavi->trigger();
  ASSERT_EQ(f->AktRezim, RezimUpravaPolozky) << "a new label goes on to its first item";

  f->E_RKod->setText(QStringLiteral("1001"));
  // Setting the text from code does not emit textEdited, so the signal is sent by hand; the
  // price-list lookup that fills unit, description and type hangs on it.
  Q_EMIT f->E_RKod->textEdited(f->E_RKod->text());
  EXPECT_EQ(f->E_RMjd->text(), "ks");
  EXPECT_EQ(f->E_RPopis->text(), "Korunka");
  EXPECT_EQ(f->CB_RTyp->currentData().toString(), "4");
  f->E_RZuby->setText(QStringLiteral("11 12"));
  f->Act_ProtStitky_UlozeniRadku->trigger();
  EXPECT_EQ(f->MD_Protetika.size(), 1);
  // Accepting an item of a new label starts another one at once, with the code already proposed,
  // so a user types a series of similar items quickly.
  EXPECT_EQ(f->AktRezim, RezimUpravaPolozky) << "the next item starts";
  EXPECT_EQ(f->E_RKod->text(), "1001") << "with the code of the accepted one";
  f->E_RKod->setText(QStringLiteral("1002"));
  f->E_RVarianta->setText(QStringLiteral("A"));
  Q_EMIT f->E_RVarianta->textEdited(QStringLiteral("a"));
  // The description joins the entry's name and the name of its variant with a comma.
  EXPECT_EQ(f->E_RPopis->text(), "Můstek, kovový");
  f->E_RMnoz->setText(QStringLiteral("1,5"));
  f->Act_ProtStitky_UlozeniRadku->trigger();
  ASSERT_EQ(f->MD_Protetika.size(), 2);
  // A third item was started by the last acceptance; it has to be left before the header's and
  // label's actions are available again.
  f->Act_ProtStitky_ZpetRadek->trigger();
  HX_F_DESK01B->Okno()->resize(1000, 620);
  hx::ui::testing::snimekOkna(HX_F_DESK01B);

  // Printing an unstored label stores it first and prints the stored number.
  ASSERT_TRUE(f->Act_ProtStitky_TiskStitku->isEnabled());
  f->Act_ProtStitky_TiskStitku->trigger();
  ASSERT_EQ(vytistene.size(), 1);
  EXPECT_FALSE(f->ZmenaProtStitku_InProgress);
  // The label is looked up by the printed id, which ties the print to the stored row and its
  // number 1.
  EXPECT_EQ(pocet("select count(*) from ProtetickeStitky where id = ? and cisloStitku = 1 and laborator = 'LAB1' and "
                  "barva = 'A2'",
                  {vytistene.first().toString(QUuid::WithoutBraces)}),
            1);
  // The typed 1,5 is stored as 1.5. The teeth of the first item are not carried over to the
  // second, and the empty field is stored as NULL.
  EXPECT_EQ(pocet("select count(*) from ProtetickeStitkyProtetika where mnoz = 1.5 and varianta = 'A' and zuby is null"), 1);
  EXPECT_EQ(f->G_ProtStitky->model()->rowCount(), 1);
  EXPECT_EQ(f->Akt_Rec_ProtetickeStitky.id, vytistene.first());
}

TEST_F(ProtStitkySuite, ClosingThePatientDuringAChangeAsksAndNoKeepsIt) {
  // The older label has the higher number, 3 against 1, so the current label expected below shows
  // that the year outranks it.
  stitek(2024, 3);
  stitek(2025, 1);
  Odpovedi odpovedi;
  THX_F_DESK01 *deska = desk();
  THX_F_DESK0B *f = otevriOkno(deska);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Akt_Rec_ProtetickeStitky.rok, 2025) << "the last label is current";
  f->Act_ProtStitky_OpravaZahlavi->trigger();
  ASSERT_TRUE(f->ZmenaProtStitku_InProgress);
  f->E_Barva->setText(QStringLiteral("B1"));
  odpovedi.odpovedi = {QMessageBox::No};
  EXPECT_FALSE(deska->UzavreniKarty());
  EXPECT_EQ(odpovedi.zpravy.back().text, "Opravdu si přejete uzavřít rozepsaný protetický štítek bez uložení?");
  EXPECT_TRUE(deska->PacientOtevren);
  EXPECT_EQ(f->E_Barva->text(), "B1") << "No keeps the typed work";
  // The answer is set anew before each question: No for the window, then Yes for the patient.
  odpovedi.odpovedi = {QMessageBox::No};
  EXPECT_FALSE(HX_F_DESK01B->Zavri()) << "closing the window asks the same";
  odpovedi.odpovedi = {QMessageBox::Yes};
  // Yes lets the patient close and ends the change, so the frame is no longer marked as being
  // edited.
  EXPECT_TRUE(deska->UzavreniKarty());
  EXPECT_FALSE(f->ZmenaProtStitku_InProgress);
}

TEST_F(ProtStitkySuite, TheWindowsFrameKeepsThePatientTheDeskHandsIt) {
  const qint32 druhy = pacientSKartou(QStringLiteral("Zubatý"), QStringLiteral("Jan"), "790101");
  // One label for the first patient and two for the second: the row count tells whose labels the
  // frame shows.
  stitek(2024, 1);
  stitek(2024, 2, druhy);
  stitek(2024, 3, druhy);
  Odpovedi odpovedi;
  THX_F_DESK01 *deska = desk();
  THX_F_DESK0B *f = otevriOkno(deska);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->G_ProtStitky->model()->rowCount(), 1);
  deska->PacientVyhledan(TRec_Kartoteka{.id = druhy}, true);
  EXPECT_EQ(f->G_ProtStitky->model()->rowCount(), 2) << "another patient opened on the desk";
  // The workplace change closes the patient for the frame and hands him back with his card there.
  ASSERT_TRUE(deska->Priprava_ZmenaPracoviste());
  EXPECT_EQ(f->G_ProtStitky->model()->rowCount(), 0);
  deska->ZmenaPracoviste();
  // Asks the frame to load the card again, after which the two labels of the same patient must be
  // back.
  f->AktualizaceKarty();
  EXPECT_EQ(f->G_ProtStitky->model()->rowCount(), 2) << "the same patient after the change";
  EXPECT_TRUE(deska->UzavreniKarty());
  EXPECT_EQ(f->G_ProtStitky->model()->rowCount(), 0) << "the close";
}

TEST_F(ProtStitkySuite, ALabelAnotherWorkstationHoldsGivesTheLockedRowMessage) {
  const QUuid id = stitek(2025, 1);
  THX_Spojeni druha(QStringLiteral("druha_stanice"));
  HX_F_DM->NastavSpojeniForm(druha);
  // The lock belongs to this transaction on the second connection and has to be held while the
  // desk tries to edit.
  hx::data::Transakce t(druha.db());
  QSqlRecord r;
  ASSERT_TRUE(hx::data::zamkniRadek(druha.db(), QStringLiteral("ProtetickeStitky"), QStringLiteral("id"),
                                    id.toString(QUuid::WithoutBraces), r));
  Odpovedi odpovedi;
  THX_F_DESK0B *f = otevriOkno(desk());
  ASSERT_NE(f, nullptr);
  // Drops earlier entries, so the count of one belongs to the attempt below.
  zamceno.clear();
  f->Act_ProtStitky_OpravaZahlavi->trigger();
  EXPECT_EQ(zamceno.size(), 1);
  EXPECT_FALSE(f->ZmenaProtStitku_InProgress);
  // A refused lock leaves the frame viewing, with no change begun that would have to be abandoned.
  EXPECT_EQ(f->AktRezim, RezimProhlizeniProtStitku);
}

TEST_F(ProtStitkySuite, ALabelOfNinetyNineItemsRefusesTheHundredth) {
  Odpovedi odpovedi;
  THX_F_DESK0B *f = otevriOkno(desk());
  ASSERT_NE(f, nullptr);
  f->Act_ProtStitky_NovyStitek->trigger();
  // Saving the header of a new label opens its first item, which is why ZpetRadek is needed
  // further down.
  f->Act_ProtStitky_UlozeniZahlavi->trigger();
  for (int i = 0; i < MaxPolozekProtStitku; ++i) {
    TRec_ProtetickeStitkyProtetika p;
    p.kod = QStringLiteral("1001");
    // Rows are put straight into the frame's list to reach the limit without entering 99 items
    // through the controls.
    f->MD_Protetika << TRadekProtetiky{p, true, 0};
  }
  // Ends the item left open, so that the following action asks for a new one and meets the full
  // list.
  f->Act_ProtStitky_ZpetRadek->trigger();
  f->Act_ProtStitky_NovyRadek->trigger();
  EXPECT_EQ(odpovedi.zpravy.back().text,
            "Při založení nové položky protetiky byl překročen maximální počet položek protetiky (99) na protetickém "
            "štítku.\n\nNová položka protetiky nelze založit.");
  EXPECT_EQ(f->AktRezim, RezimProhlizeniProtStitku);
}

} // namespace
} // namespace hx::objednavky::testing

namespace hx::objednavky::testing {
namespace {

TEST_F(ProtStitkySuite, StoringAStoredLabelRewritesItsItemsKeepingTheEditedOnesId) {
  const QUuid id = stitek(QDate::currentDate().year(), 4);
  // stitek() dates the label 1 March; with today's date it stays in its year and inside the
  // allowed range when it is stored.
  sql("update ProtetickeStitky set datObj = ? where id = ?", {QDate::currentDate(), id.toString(QUuid::WithoutBraces)});
  const QUuid prvni = QUuid::createUuid(), druha = QUuid::createUuid();
  // The codes put prvni in the first row and druha in the second, which the selections by index
  // below rely on.
  sql("insert into ProtetickeStitkyProtetika (id, stitekId, typ, kod, mnoz) values (?, ?, '4', '1001', 1), "
      "(?, ?, '', '1002', 2)",
      {prvni.toString(QUuid::WithoutBraces), id.toString(QUuid::WithoutBraces), druha.toString(QUuid::WithoutBraces),
       id.toString(QUuid::WithoutBraces)});
  // Price-list entry 1002 exists with variant A alone, so the item needs it to match.
  sql("update ProtetickeStitkyProtetika set varianta = 'A' where kod = '1002'");
  Odpovedi odpovedi;
  THX_F_DESK0B *f = otevriOkno(desk());
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->MD_Protetika.size(), 2);
  f->G_Protetika->setCurrentIndex(f->G_Protetika->model()->index(0, 0));
  f->Act_ProtStitky_OpravaRadku->trigger();
  ASSERT_EQ(f->AktRezim, RezimUpravaPolozky);
  // Changing an item is a change of the whole label, so the label is taken into editing even
  // though its header is not touched.
  EXPECT_TRUE(f->ZmenaProtStitku_InProgress) << "the change locks the stored label";
  f->E_RZuby->setText(QStringLiteral("21"));
  f->Act_ProtStitky_UlozeniRadku->trigger();
  // Accepting a changed item returns to viewing; a next item is not started as it is with a new
  // one.
  ASSERT_EQ(f->AktRezim, RezimProhlizeniProtStitku);
  f->G_Protetika->setCurrentIndex(f->G_Protetika->model()->index(1, 0));
  odpovedi.odpovedi = {QMessageBox::Yes};
  f->Act_ProtStitky_ZruseniRadku->trigger();
  // The item is gone from the frame's list first; the table follows when the label is stored.
  ASSERT_EQ(f->MD_Protetika.size(), 1);
  ASSERT_TRUE(f->UlozeniProtStitku());
  EXPECT_EQ(hodnota("select count(*) from ProtetickeStitkyProtetika where stitekId = ?", {id.toString(QUuid::WithoutBraces)})
                .toInt(),
            1);
  // Found by its former id, the row proves that rewriting the items keeps the identity of the
  // edited one.
  EXPECT_EQ(hodnota("select zuby from ProtetickeStitkyProtetika where id = ?", {prvni.toString(QUuid::WithoutBraces)})
                .toString(),
            "21");
  // The year has not changed, so the label keeps its own number 4 and takes no new one.
  EXPECT_EQ(hodnota("select cisloStitku from ProtetickeStitky where id = ?", {id.toString(QUuid::WithoutBraces)}).toInt(), 4);
}

} // namespace
} // namespace hx::objednavky::testing

namespace hx::objednavky::testing {
namespace {

// One table covers the rules for enabling actions; the function gets a plain state, so no window
// is needed.
TEST(UpravaProtStitku, TheFramesModesDecideItsActions) {
  using A = TAkceProtStitku;
  // Joins the names of the enabled actions in the fixed order of vsechny. The expected texts must
  // keep that order, not the order of a user's work.
  const auto zapnute = [](const A &a) {
    QStringList z;
    const std::pair<bool, const char *> vsechny[] = {
        {a.novyStitek, "novy"},          {a.opravaZahlavi, "opravaZahlavi"}, {a.zruseniStitku, "zruseni"},
        {a.ulozeniStitku, "ulozeni"},    {a.zpetStitek, "zpet"},             {a.tiskStitku, "tisk"},
        {a.ulozeniZahlavi, "ulozeniZahlavi"}, {a.zpetZahlavi, "zpetZahlavi"}, {a.opravaRadku, "opravaRadku"},
        {a.novyRadek, "novyRadek"},      {a.zruseniRadku, "zruseniRadku"},   {a.ulozeniRadku, "ulozeniRadku"},
        {a.zpetRadek, "zpetRadek"}};
    for (const auto &[on, jmeno] : vsechny)
      if (on)
        z << QString::fromLatin1(jmeno);
    return z.join(QLatin1Char(' '));
  };
  // With the first flag off nothing is enabled, whatever the others say. While a header is edited,
  // just its own save and return are left. During item entry the label can be stored only for a
  // new label whose last flag is set; the last three rows change one of these conditions at a
  // time.
  const struct {
    TStavProtStitku stav;
    const char *akce;
  } pripady[] = {
      {{false, RezimProhlizeniProtStitku, OperaceOprava, true, false, false, true}, ""},
      {{true, RezimProhlizeniProtStitku, OperaceOprava, false, false, false, false}, "novy"},
      {{true, RezimProhlizeniProtStitku, OperaceOprava, true, false, false, false},
       "novy opravaZahlavi zruseni tisk novyRadek"},
      {{true, RezimProhlizeniProtStitku, OperaceOprava, true, false, false, true},
       "novy opravaZahlavi zruseni tisk opravaRadku novyRadek zruseniRadku"},
      // A new label stands in the frame before the list holds it.
      {{true, RezimProhlizeniProtStitku, OperaceNovy, false, true, true, true},
       "opravaZahlavi ulozeni zpet tisk opravaRadku novyRadek zruseniRadku"},
      {{true, RezimUpravaZahlavi, OperaceNovy, true, true, true, true}, "ulozeniZahlavi zpetZahlavi"},
      {{true, RezimUpravaPolozky, OperaceNovy, true, true, false, true}, "ulozeni tisk ulozeniRadku zpetRadek"},
      {{true, RezimUpravaPolozky, OperaceNovy, true, true, false, false}, "tisk ulozeniRadku zpetRadek"},
      {{true, RezimUpravaPolozky, OperaceOprava, true, true, false, true}, "tisk ulozeniRadku zpetRadek"},
  };
  for (const auto &p : pripady)
    EXPECT_EQ(zapnute(DostupneAkceProtStitku(p.stav)), QString::fromLatin1(p.akce))
        << "rezim " << p.stav.rezim << ", seznam " << p.stav.seznam << ", zmena " << p.stav.zmena;
}

// Follows three items through adding, sorting, changing and proposing a next one, all in a plain
// list.
TEST(UpravaProtStitku, ItemsKeepTheirIdentityAndStandInCodeOrder) {
  const auto polozka = [](const char *kod, const char *popis) {
    TRec_ProtetickeStitkyProtetika p;
    p.kod = QString::fromLatin1(kod);
    p.popis = QString::fromLatin1(popis);
    p.mnoz = 2;
    return p;
  };
  QList<TRadekProtetiky> polozky;
  // Index -1 with false adds an item and returns the id it was given.
  const QUuid prvni = UlozPolozkuProtStitku(polozky, -1, false, polozka("2000", "a"));
  // False adds even though index 0 points at an existing row: the list grows to three and the id
  // is a new one.
  const QUuid druha = UlozPolozkuProtStitku(polozky, 0, false, polozka("1000", "b"));
  UlozPolozkuProtStitku(polozky, -1, false, polozka("2000", "c"));
  ASSERT_EQ(polozky.size(), 3);
  EXPECT_FALSE(prvni.isNull());
  EXPECT_NE(prvni, druha);
  EXPECT_TRUE(polozky.at(1).novy);
  // Sorts by code and numbers the rows from 1. Entered as a, b, c with codes 2000, 1000, 2000,
  // they become b, a, c: equal codes keep their order of entry.
  SeradPolozkyProtStitku(polozky);
  QStringList poradi;
  for (const TRadekProtetiky &r : std::as_const(polozky))
    poradi << QStringLiteral("%1%2%3").arg(r.porCis).arg(r.rec.kod, r.rec.popis);
  // Each word is row number, code and description, so 11000b means row 1, code 1000, item b.
  EXPECT_EQ(poradi.join(QLatin1Char(' ')), QStringLiteral("11000b 22000a 32000c"));

  // A change keeps the item's id and label; the new values take the rest.
  polozky[1].rec.stitekId = QUuid::createUuid();
  const QUuid stitek = polozky.at(1).rec.stitekId;
  // After sorting, index 1 holds the item added first. With true it is replaced in place, and the
  // id returned is the old one, not that of the values passed in.
  EXPECT_EQ(UlozPolozkuProtStitku(polozky, 1, true, polozka("3000", "d")), prvni);
  ASSERT_EQ(polozky.size(), 3);
  EXPECT_EQ(polozky.at(1).rec.id, prvni);
  EXPECT_EQ(polozky.at(1).rec.stitekId, stitek);
  EXPECT_EQ(polozky.at(1).rec.kod, QStringLiteral("3000"));

  // After an accepted item the next one proposes its code and variant, with the quantity to be typed.
  polozky[1].rec.varianta = QStringLiteral("A");
  // The index names the accepted item. True takes over its code and variant and leaves the
  // quantity at 0 so that it has to be entered.
  const TRec_ProtetickeStitkyProtetika dalsi = NovaPolozkaProtStitku(polozky, 1, true);
  EXPECT_EQ(dalsi.kod, QStringLiteral("3000"));
  EXPECT_EQ(dalsi.varianta, QStringLiteral("A"));
  EXPECT_EQ(dalsi.mnoz, 0);
  // Without a proposal the item starts empty with a quantity of 1.
  EXPECT_EQ(NovaPolozkaProtStitku(polozky, 1, false).mnoz, 1);
  EXPECT_TRUE(NovaPolozkaProtStitku(polozky, 1, false).kod.isEmpty());
  // An empty list has no item to take over, so even with true the result is the plain new item
  // with quantity 1.
  EXPECT_EQ(NovaPolozkaProtStitku({}, -1, true).mnoz, 1);

  EXPECT_EQ(MnozstviTextem(1.5), QStringLiteral("1,500"));
  // Reading trims blanks and accepts a decimal point, although the display writes a comma and
  // three decimals.
  EXPECT_DOUBLE_EQ(MnozstviZTextu(QStringLiteral(" 2.25 ")), 2.25);
  // Six cells, code first and description last; the three between code and quantity are empty
  // because the helper leaves those values unset.
  EXPECT_EQ(BunkyPolozkyProtStitku(polozka("1000", "x")).join(QLatin1Char('|')), QStringLiteral("1000||||2,000|x"));
}

} // namespace
} // namespace hx::objednavky::testing
