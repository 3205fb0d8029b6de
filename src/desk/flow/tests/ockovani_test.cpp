// Tests of the vaccinations: the header checks with their messages, and the side window driven from the desk by
// its controls' names (a vaccination recorded from a missed row, corrected, invalidated and transcribed).
#include "desk/flow/HX_U_DESK01E.h"
#include "desk/flow/HX_U_DESK0E.h"
#include "desk/flow/ockovani.h"
#include "desk/flow/okna_objednavek.h"

#include "desk/records/HX_U_DESK12.h"
#include "desk/records/strany_zaznamu.h"
#include "desk/tests/desk_fixture.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/tests/ui_fixture.h"
#include "ui/richtext/HX_U_RichView.h"

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTextEdit>

#include <gtest/gtest.h>

namespace hx::objednavky::testing {
namespace {

using hx::desk::testing::DeskSuite;
using hx::ui::testing::Odpovedi;

// The date is read from the clock at each call, so every date derived from it moves with the day
// of the run.
QDate dnes() { return QDate::currentDate(); }

// Each test starts from vaccination tables emptied and filled again, with one patient whose single
// planned term is already missed. The tests rely on that state for exact counts, such as one row
// in MD_Ockovani on opening, so a row added here changes what they expect.
class OckovaniSuite : public DeskSuite {
protected:
  void SetUp() override {
    DeskSuite::SetUp();
    if (HasFatalFailure())
      return;
    // The terms are deleted before the definitions they name by defId. Ockovani has to be empty as
    // well, because one test counts its rows without any condition and another reads its only row
    // that way.
    for (const char *t : {"Ockovani", "CisOckoTerm", "CisOckoDef", "CisOrdinace"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    // An existing row with this code is kept as it is, so this insert can run before every test.
    sql("insert into CisPracoviste (kod, naz) values ('PRAK', 'Praktik') on conflict (kod) do nothing");
    sql("insert into CisOrdinace (id, kod, nazev) values (gen_random_uuid(), 'ORD1', 'Ordinace 1')");
    // The old row is deleted first so that the code exists exactly once, with a validity that
    // covers the current day.
    sql("delete from CisVZP_Odbornosti where kod = '001'");
    sql("insert into CisVZP_Odbornosti (kod, datz, datu, naz) values ('001', '2000-01-01', '9999-12-31', 'Praktik')");
    sql("delete from CisStrediska where kod in ('123456', '654321')");
    // Centre 654321 is in the codebook but its validity ended in 2001. The header check has to
    // answer for it as for a centre that does not exist.
    sql("insert into CisStrediska (kod, datz, datu, naz) values ('123456', '2000-01-01', '9999-12-31', 'Středisko'), "
        "('654321', '2000-01-01', '2001-12-31', 'Zrušené')");
    // This is an update, so the doctor must already be there after the base class's set-up; with
    // no such row it would change nothing and raise no error. The surgery, specialty and centre
    // written here are the values the window is later expected to fill in by itself.
    sql("update CisLekari set ordinace = 'ORD1', kod_odb = '001', kod_var = '123456' where kod_icl = '12345678'");
    sql("delete from CisLekari where kod_icl in ('44445555', '33334444')");
    // The two doctors miss today by one day on either side: one becomes valid tomorrow, the
    // other's validity ended yesterday. Together they test both ends of the validity interval.
    sql("insert into CisLekari (kod_icl, datz, datu, naz) values ('44445555', ?, '9999-12-31', 'MUDr. Nový'), "
        "('33334444', ?, ?, 'MUDr. Odešlý')",
        {dnes().addDays(1), dnes().addMonths(-2), dnes().addDays(-1)});
    // The tolerance is two days ahead and three days back: the header test refuses a date three
    // days ahead, accepts one three days back and refuses one four days back.
    HX_F_DM->Rec_CasoveTolerance = {2, 3};
    HX_F_DM->Rec_Param_DokPoj.Ordinace = QStringLiteral("ORD1");
    // The windows and record pages are registered before any test opens the desk, because the
    // tests reach them through it, for example the daily note by the name "Dekurs".
    RegistrujOknaObjednavek();
    hx::desk::records::RegistrujStranyZaznamu();
    pacId = pacientSKartou(QStringLiteral("Malá"), QStringLiteral("Anna"), "655315");
    // The term of three months falls ten days ago: a missed row within the default thirty days.
    narozeni = dnes().addDays(-10).addMonths(-3);
    sql("update Kartoteka set datNar = ? where id = ?", {narozeni, pacId});
    sql("update KartotekaEvidence set pece = '1', zalKar = ? where pacId = ?", {narozeni, pacId});
    // The ids are kept in members so that a test can compare the term stored with a saved
    // vaccination against the one planned here.
    def = QUuid::createUuid();
    term = QUuid::createUuid();
    // Type 'T' is a term due once at a given age. It leaves the plan when a valid record names it
    // and comes back when that record is marked invalid, which the long test below follows.
    sql("insert into CisOckoDef (id, nazev, typ, aktivni, dobrovolne, neplatne) values (?, 'Hexavakcína', 'T', 1, 0, 0)",
        {def.toString(QUuid::WithoutBraces)});
    sql("insert into CisOckoTerm (id, defId, nazev, mesice) values (?, ?, '1. dávka', 3)",
        {term.toString(QUuid::WithoutBraces), def.toString(QUuid::WithoutBraces)});
  }
  void TearDown() override {
    // The side window is a global that would outlive the test. The flag is cleared before the
    // release, because a test that stopped in the middle of an edit leaves it set, and closing
    // during an edit asks a question nobody would answer here.
    if (HX_F_DESK01E) {
      HX_F_DESK01E->HX_FR_DESK0E->ZmenaOckovani_InProgress = false;
      Uvolni_HX_F_DESK01E();
    }
    DeskSuite::TearDown();
  }

  // Opens the side window the way a user does: the patient is chosen first, then the desk's action
  // is triggered. The checks inside are non-fatal because a fatal gtest assertion cannot be used
  // in a function that returns a value, so the result may be null and callers must assert on it.
  THX_F_DESK0E *otevriOkno(THX_F_DESK01 *deska) {
    deska->PacientVyhledan(TRec_Kartoteka{.id = pacId}, true);
    EXPECT_TRUE(deska->Act_DeskOckovani->isEnabled());
    deska->Act_DeskOckovani->trigger();
    EXPECT_NE(HX_F_DESK01E, nullptr);
    return HX_F_DESK01E ? HX_F_DESK01E->HX_FR_DESK0E : nullptr;
  }

  // Returns the first column of the first row, or an invalid QVariant when there is no row. An
  // invalid value turns into 0 or an empty string, so a missing row looks the same as a zero or an
  // empty column.
  static QVariant hodnota(const QString &prikaz, const QVariantList &h = {}) {
    QSqlQuery q = sql(prikaz, h);
    return q.next() ? q.value(0) : QVariant();
  }

  qint32 pacId = 0;
  QDate narozeni;
  QUuid def, term;
};

// Nearly every case spoils one field of an otherwise valid header, so the message and the
// control's name show which check answered. The last case is a valid header at the edge of the
// tolerance and expects both texts empty.
TEST_F(OckovaniSuite, HeaderChecksAnswerInOrderWithTheCodebooksOfToday) {
  struct Pripad {
    THlavickaZaznamu h;
    // The expected message and the name of the control that is to receive the cursor; both are
    // empty for a header that passes.
    const char *text, *pole;
  };
  const TDateTime d = TDateTime::today();
  const auto h = [d](QString prac, QString ord, QString icp, QString odb, QString stred, TDateTime datum) {
    return THlavickaZaznamu{prac, ord, icp, odb, stred, datum};
  };
  // The doctor whose validity ended yesterday is tested with a date a month back, which is also
  // outside the three days of tolerance. The doctor's message is expected, so this case also fixes
  // that the doctor is checked before the date.
  const Pripad pripady[] = {
      {h({}, "ORD1", "12345678", "001", "123456", d), "Pracoviště musí být vyplněné!", "E_Pracoviste"},
      {h("XX", "ORD1", "12345678", "001", "123456", d), "Zadané pracoviště neexistuje", "E_Pracoviste"},
      {h("PRAK", {}, "12345678", "001", "123456", d), "Ordinace musí být vyplněná!", "E_Ordinace"},
      {h("PRAK", "X", "12345678", "001", "123456", d), "Zadaná ordinace neexistuje", "E_Ordinace"},
      {h("PRAK", "ORD1", {}, "001", "123456", d), "Lékař musí být vyplněný!", "E_Icp"},
      {h("PRAK", "ORD1", "99999999", "001", "123456", d), "Zadaný lékař neexistuje!", "E_Icp"},
      {h("PRAK", "ORD1", "44445555", "001", "123456", d), "Zadaný lékař neexistuje!", "E_Icp"},
      // The doctor is valid today or not at all: one valid from tomorrow does not sign a record of tomorrow, one
      // whose validity ended yesterday not a record of last month, when he still worked.
      {h("PRAK", "ORD1", "44445555", "001", "123456", TDateTime::fromDate(dnes().addDays(1))), "Zadaný lékař neexistuje!",
       "E_Icp"},
      {h("PRAK", "ORD1", "33334444", "001", "123456", TDateTime::fromDate(dnes().addMonths(-1))), "Zadaný lékař neexistuje!",
       "E_Icp"},
      {h("PRAK", "ORD1", "12345678", {}, "123456", d), "Odbornost musí být vyplněná!", "E_Odb"},
      {h("PRAK", "ORD1", "12345678", "999", "123456", d), "Zadaná odbornost neexistuje!", "E_Odb"},
      {h("PRAK", "ORD1", "12345678", "001", {}, d), "Středisko musí být vyplněné!", "E_Stred"},
      {h("PRAK", "ORD1", "12345678", "001", "654321", d), "Zadané středisko neexistuje!", "E_Stred"},
      {h("PRAK", "ORD1", "12345678", "001", "123456", {}), "Datum očkování musí být vyplněné!", "E_Datum"},
      {h("PRAK", "ORD1", "12345678", "001", "123456", TDateTime::fromDate(dnes().addDays(3))),
       "Příliš vysoké datum očkování!", "E_Datum"},
      {h("PRAK", "ORD1", "12345678", "001", "123456", TDateTime::fromDate(dnes().addDays(-4))),
       "Příliš nízké datum očkování!", "E_Datum"},
      {h("PRAK", "ORD1", "12345678", "001", "123456", TDateTime::fromDate(dnes().addDays(-3))), "", ""},
  };
  // The checks are non-fatal, so one wrong case does not hide the ones after it. The doctor's code
  // is printed on failure to help find the case.
  for (const Pripad &p : pripady) {
    const hx::desk::ChybaUdaju ch = KontrolaHlavickyZaznamu(p.h, HX_F_DM->Rec_CasoveTolerance, QStringLiteral("očkování"));
    EXPECT_EQ(ch.text, QString::fromUtf8(p.text)) << p.h.icp.toStdString();
    EXPECT_EQ(ch.pole, QString::fromUtf8(p.pole));
  }
}

// One vaccination is followed through its whole life, and each stage works on the row left by the
// one before. That is why the mode, the row count and the id are asserted fatally between stages.
TEST_F(OckovaniSuite, AMissedRowIsRecordedCorrectedInvalidatedAndTranscribed) {
  // Collects the messages shown in zpravy and supplies the answers set in odpovedi. It has to
  // exist before the first action that may show a message.
  Odpovedi odpovedi;
  THX_F_DESK01 *deska = desk();
  THX_F_DESK0E *f = otevriOkno(deska);
  ASSERT_NE(f, nullptr);
  // The only row is the term planned in SetUp. It carries the name of the term, not that of its
  // definition.
  ASSERT_EQ(f->MD_Ockovani.size(), 1);
  EXPECT_TRUE(f->MD_Ockovani.first().zmeskaneOckovani);
  EXPECT_EQ(f->MD_Ockovani.first().nazev, "1. dávka");
  EXPECT_FALSE(f->Act_Ockovani_OpravaOckovani->isEnabled()) << "a planned row cannot be corrected";

  // Choosing a planned row starts a new vaccination for that term instead of opening a stored one.
  // The definition, term and interval come from the plan, the date is today, and the specialty and
  // centre come from the doctor's row.
  f->VyberRadku();
  ASSERT_EQ(f->AktRezim, RezimUpravaOckovani);
  EXPECT_EQ(f->CB_Nazev->currentText(), "Hexavakcína");
  EXPECT_EQ(f->CB_Termin->currentText(), "1. dávka");
  EXPECT_EQ(f->E_Mesice->text(), "3");
  EXPECT_EQ(f->E_Datum->Datum(), TDateTime::today());
  EXPECT_EQ(f->E_Odb->text(), "001") << "the doctor's specialty";
  EXPECT_EQ(f->E_Stred->text(), "123456");
  // The centre is emptied to make the save fail, and a dose is typed first to see whether a
  // refused save loses the user's input.
  f->E_Stred->clear();
  f->E_Davka->setText(QStringLiteral("0,5 ml"));
  EXPECT_FALSE(f->UlozeniOckovani());
  EXPECT_EQ(odpovedi.zpravy.back().text, "Středisko musí být vyplněné!");
  EXPECT_EQ(f->AktRezim, RezimUpravaOckovani);
  EXPECT_EQ(f->E_Davka->text(), "0,5 ml") << "the edit keeps what was typed";
  f->E_Stred->setText(QStringLiteral("123456"));
  HX_F_DESK01E->Okno()->resize(1000, 620);
  hx::ui::testing::snimekOkna(HX_F_DESK01E);
  // The second save goes through the action, as a user would do it; the refused one above called
  // the method directly to see its return value.
  f->Act_Ockovani_UlozeniOckovani->trigger();
  ASSERT_EQ(f->AktRezim, RezimProhlizeniOckovani);
  ASSERT_EQ(f->MD_Ockovani.size(), 1) << "the given term is no longer planned";
  // The count is one before and after the save, so it cannot tell the planned row from the stored
  // one. The id does, and it also finds the row in the database from here on.
  const QUuid id = f->MD_Ockovani.first().id;
  ASSERT_FALSE(id.isNull());
  EXPECT_EQ(f->Akt_Rec_Ockovani.id, id) << "the cursor stands on the saved vaccination";
  // Joining the columns with || checks the three of them at once: a null in any column makes the
  // whole result null, which then reads as an empty string and fails the comparison.
  EXPECT_EQ(hodnota("select davka || '/' || cisTermId || '/' || username from Ockovani where id = ?",
                    {id.toString(QUuid::WithoutBraces)})
                .toString(),
            QStringLiteral("0,5 ml/") + term.toString(QUuid::WithoutBraces) + QLatin1Char('/') + uzivatel());

  // Correction is possible now because the row is a stored record dated today; the same action was
  // disabled on the planned row.
  ASSERT_TRUE(f->Act_Ockovani_OpravaOckovani->isEnabled());
  f->Act_Ockovani_OpravaOckovani->trigger();
  ASSERT_EQ(f->AktRezim, RezimUpravaOckovani);
  f->E_Sarze->setText(QStringLiteral("AB12"));
  ASSERT_TRUE(f->UlozeniOckovani());
  EXPECT_EQ(hodnota("select sarze from Ockovani where id = ?", {id.toString(QUuid::WithoutBraces)}).toString(), "AB12");

  // Transcribed into the daily note being written.
  auto *dekurs = dynamic_cast<THX_F_DESK12 *>(deska->Strana(QStringLiteral("Dekurs")));
  ASSERT_NE(dekurs, nullptr);
  // The note has to be open before the transcription is tried. It was opened on another page, so
  // the frame is told to evaluate its actions again before the enabled state is read.
  dekurs->NovyDekurs();
  f->UmozniZakazFunkce();
  ASSERT_TRUE(f->Act_Ockovani_PrepisDoDekursu->isEnabled());
  f->Act_Ockovani_PrepisDoDekursu->trigger();
  const QString text = dekurs->HX_FR_RichView->RichViewEdit->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("Očkování:"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Hexavakcína, 1. dávka, dávka: 0,5 ml, šarže: AB12"))) << text.toStdString();

  // An older vaccination is offered as invalid instead of deleted; it then stays listed and is not transcribed.
  sql("update Ockovani set datum = ? where id = ?", {dnes().addDays(-10), id.toString(QUuid::WithoutBraces)});
  f->Act_Ockovani_Aktualizace->trigger();
  ASSERT_TRUE(f->Act_Ockovani_OpravaOckovani->isEnabled()) << f->MD_Ockovani.size() << " " << f->AktRezim;
  f->Act_Ockovani_OpravaOckovani->trigger();
  EXPECT_EQ(odpovedi.zpravy.back().text, "Očkování z jiných dnů nelze opravovat!");
  // The answer is set before the action, because the question is asked and answered while the
  // trigger runs.
  odpovedi.odpovedi = {QMessageBox::Yes};
  f->Act_Ockovani_ZruseniOckovani->trigger();
  EXPECT_EQ(odpovedi.zpravy.back().text,
            "Očkování z předcházejícího období nelze zrušit!\n\nPřejete si vybrané očkování označit za neplatné?");
  EXPECT_EQ(hodnota("select neplatne from Ockovani where id = ?", {id.toString(QUuid::WithoutBraces)}).toInt(), 1);
  ASSERT_EQ(f->MD_Ockovani.size(), 2) << "the invalid record stays listed and its term is planned again";
  EXPECT_FALSE(f->Act_Ockovani_PrepisDoDekursu->isEnabled());
  // The note opened for the transcription is still being written. It is given up here, with a Yes
  // ready for a question, so that no edit is left open for the tear-down.
  odpovedi.odpovedi = {QMessageBox::Yes};
  dekurs->ZpetDekurs();
}

// Two situations share one window: leaving an unsaved new vaccination, and correcting a row that
// another connection holds locked. The first must end with the edit closed, or the flag checked at
// the end would prove nothing about the second.
TEST_F(OckovaniSuite, ClosingThePatientDuringANewVaccinationAsksAndNoKeepsItAnotherWorkstationsRowIsLocked) {
  Odpovedi odpovedi;
  THX_F_DESK01 *deska = desk();
  THX_F_DESK0E *f = otevriOkno(deska);
  ASSERT_NE(f, nullptr);
  f->Act_Ockovani_NoveOckovani->trigger();
  ASSERT_TRUE(f->ZmenaOckovani_InProgress);
  f->E_Sarze->setText(QStringLiteral("X1"));
  // With No, closing the card reports false and the edit stays open with the batch typed above.
  odpovedi.odpovedi = {QMessageBox::No};
  EXPECT_FALSE(deska->UzavreniKarty());
  EXPECT_EQ(odpovedi.zpravy.back().text, "Opravdu si přejete uzavřít rozepsané očkování bez uložení?");
  EXPECT_EQ(f->E_Sarze->text(), "X1");
  odpovedi.odpovedi = {QMessageBox::Yes};
  f->Act_Ockovani_ZpetOckovani->trigger();
  EXPECT_FALSE(f->ZmenaOckovani_InProgress);

  const QUuid id = QUuid::createUuid();
  // The definition id is a fresh one that no row of CisOckoDef has, so the box cannot offer it and
  // the name has to come from the record itself.
  sql("insert into Ockovani (id, pacId, pracoviste, nazev, datum, cisDefId) values (?, ?, 'JINE', 'Cizí', ?, ?)",
      {id.toString(QUuid::WithoutBraces), pacId, dnes(), QUuid::createUuid().toString(QUuid::WithoutBraces)});
  // A row lock does not conflict within one session, so the other workstation needs a connection
  // of its own.
  THX_Spojeni druha(QStringLiteral("druha_stanice"));
  HX_F_DM->NastavSpojeniForm(druha);
  // The lock lasts as long as this transaction, which lives to the end of the test. Being declared
  // after the connection, it is also destroyed before it.
  hx::data::Transakce t(druha.db());
  QSqlRecord r;
  ASSERT_TRUE(hx::data::zamkniRadek(druha.db(), QStringLiteral("Ockovani"), QStringLiteral("id"),
                                    id.toString(QUuid::WithoutBraces), r));
  // The refresh brings in the row inserted behind the window's back. The cursor is then moved to
  // it by a record in which only the id is filled.
  f->Act_Ockovani_Aktualizace->trigger();
  TRec_Ockovani cil;
  cil.id = id;
  f->ZobrazOckovani(cil);
  ASSERT_EQ(f->Akt_Rec_Ockovani.id, id);
  EXPECT_TRUE(f->CB_Nazev->isEditable()) << "a definition the box does not offer shows its stored name";
  EXPECT_EQ(f->CB_Nazev->currentText(), "Cizí");
  // Emptied so that the one notice counted below can only come from this attempt. The refused
  // correction must also leave the window out of edit mode.
  zamceno.clear();
  f->Act_Ockovani_OpravaOckovani->trigger();
  EXPECT_EQ(zamceno.size(), 1);
  EXPECT_FALSE(f->ZmenaOckovani_InProgress);
}

TEST_F(OckovaniSuite, AVaccinationNamingNoVaccineIsRefusedAndTheSurgeryComesFromTheDoctor) {
  // A new practice whose list of vaccinations is still empty, and a user with no surgery of his own set.
  sql("delete from CisOckoTerm");
  sql("delete from CisOckoDef");
  // SetUp gave the user the surgery ORD1. It is cleared here so that the ORD1 expected below can
  // come only from the doctor's row in CisLekari.
  HX_F_DM->Rec_Param_DokPoj.Ordinace.clear();
  HX_F_DM->Rec_Param_DokPoj.ICP = QStringLiteral("12345678");
  Odpovedi odpovedi;
  // A Yes is ready for any question, to show that the missing vaccine is a refusal and not a
  // question the user could confirm.
  odpovedi.odpovedi = {QMessageBox::Yes};
  THX_F_DESK0E *f = otevriOkno(desk());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->CB_Nazev->count(), 0);
  // Keyboard focus needs an active window; without one QApplication::focusWidget() may return
  // null, and this test both checks it and types into it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(f->window()));
  f->Act_Ockovani_NoveOckovani->trigger();
  ASSERT_TRUE(f->ZmenaOckovani_InProgress);
  EXPECT_EQ(f->E_Ordinace->text(), "ORD1") << "the doctor's surgery";
  f->E_Sarze->setFocus();
  QTest::keyClicks(f->E_Sarze, QStringLiteral("AB12"));
  f->Act_Ockovani_UlozeniOckovani->trigger();
  ASSERT_EQ(odpovedi.zpravy.size(), 1U);
  EXPECT_EQ(odpovedi.zpravy.back().titulek, "Chyba zadaných údajů");
  EXPECT_EQ(odpovedi.zpravy.back().text,
            "Očkování musí být vyplněné: vyberte očkování, nebo zadejte očkovací látku (Kód OL, Název OL)!\n\nSeznam "
            "očkování je prázdný: očkování se zakládají v menu Číselníky → Očkování.");
  EXPECT_TRUE(f->ZmenaOckovani_InProgress) << "the edit stays open";
  // This is fatal because the typing below goes to whichever control has the focus. The cursor
  // must have moved to the vaccine's code by itself after the refusal.
  ASSERT_EQ(QApplication::focusWidget(), f->E_KodOL);
  EXPECT_EQ(f->E_Sarze->text(), "AB12");
  // A picture is written only when the variable names a directory; otherwise this step is skipped.
  if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty())
    f->window()->grab().save(cil + QStringLiteral("/DESK01E-ockovani-bez-latky.png"));
  EXPECT_EQ(hodnota("select count(*) from Ockovani").toInt(), 0) << "nothing saved, whatever the answer";
  // The vaccine typed where the cursor stands: saved without a word.
  odpovedi.zpravy.clear();
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0012345"));
  f->E_NazOL->setFocus();
  QTest::keyClicks(f->E_NazOL, QStringLiteral("Hexacima"));
  f->Act_Ockovani_UlozeniOckovani->trigger();
  // The streamed text is evaluated only when the check fails, that is when the list has a first
  // message, so front() is not called on an empty list.
  EXPECT_TRUE(odpovedi.zpravy.empty()) << odpovedi.zpravy.front().text.toStdString();
  EXPECT_FALSE(f->ZmenaOckovani_InProgress);
  // No condition is needed, as the table was empty before this save and holds just the one row.
  EXPECT_EQ(hodnota("select kodOL || '/' || nazOL || '/' || sarze || '/' || ordinace from Ockovani").toString(),
            "0012345/Hexacima/AB12/ORD1");
}

TEST_F(OckovaniSuite, ACorrectionKeepsTheDefinitionTheBoxDoesNotOffer) {
  const QUuid id = QUuid::createUuid(), cizi = QUuid::createUuid();
  // The record is dated today, so it may be corrected, and its header columns are filled with
  // valid codes, so the save gets past the header checks. Only its definition is missing from the
  // codebook.
  sql("insert into Ockovani (id, pacId, pracoviste, ordinace, icp, odb, stred, nazev, datum, cisDefId) values "
      "(?, ?, 'PRAK', 'ORD1', '12345678', '001', '123456', 'Cizí definice', ?, ?)",
      {id.toString(QUuid::WithoutBraces), pacId, dnes(), cizi.toString(QUuid::WithoutBraces)});
  Odpovedi odpovedi;
  THX_F_DESK0E *f = otevriOkno(desk());
  ASSERT_NE(f, nullptr);
  TRec_Ockovani cil;
  cil.id = id;
  f->ZobrazOckovani(cil);
  f->Act_Ockovani_OpravaOckovani->trigger();
  ASSERT_TRUE(f->ZmenaOckovani_InProgress);
  f->E_Sarze->setText(QStringLiteral("S9"));
  ASSERT_TRUE(f->UlozeniOckovani());
  // Only the batch was changed, so both the definition's id and the stored name must come through.
  // A save that took them from the box's list would lose them.
  EXPECT_EQ(hodnota("select cisDefId || '/' || nazev from Ockovani where id = ?", {id.toString(QUuid::WithoutBraces)})
                .toString(),
            cizi.toString(QUuid::WithoutBraces) + QStringLiteral("/Cizí definice"));
}

TEST_F(OckovaniSuite, TheSelectionDialogEditsTheFilter) {
  THX_F_DESK0E_Filtr filtr;
  // Type 1 sets the horizon a year ahead, so the date control starts disabled. Type 9, chosen
  // below, takes the date given by the user and enables it.
  filtr.TypHraniceOckovani = 1;
  filtr.ZobrazovatZmeskanaOckovani = true;
  filtr.DobaZmeskanychOckovani = 30;
  auto *dialog = new THX_F_DESK0E1;
  // The steps are prepared before the dialog is run, because FiltrOckovani returns only after the
  // dialog has a result. They act once the dialog is visible and end it with mrOk.
  hx::ui::testing::kdyz([dialog] { return dialog->isVisible(); },
                        [dialog] {
                          EXPECT_FALSE(dialog->E_Hranice->isEnabled());
                          hx::ui::testing::snimekOkna(dialog);
                          dialog->RB_Typ9->setChecked(true);
                          EXPECT_TRUE(dialog->E_Hranice->isEnabled());
                          dialog->E_Hranice->setDatum(TDateTime::fromDate(2030, 1, 31));
                          dialog->CB_Zmeskane->setChecked(false);
                          EXPECT_FALSE(dialog->E_Doba->isEnabled());
                          dialog->setModalResult(TVkForm::mrOk);
                        },
                        [dialog] { dialog->setModalResult(TVkForm::mrCancel); });
  // The accepted values are written into the caller's filter, which is why it can still be read
  // after the dialog is deleted.
  EXPECT_TRUE(dialog->FiltrOckovani(filtr));
  delete dialog;
  EXPECT_EQ(filtr.TypHraniceOckovani, 9);
  EXPECT_EQ(filtr.HraniceOckovani, TDateTime::fromDate(2030, 1, 31));
  EXPECT_FALSE(filtr.ZobrazovatZmeskanaOckovani);
}

} // namespace
} // namespace hx::objednavky::testing
