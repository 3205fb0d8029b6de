// Tests of the dispensary care page: the checks before a save with the overlap of periods, and the page's
// new records, corrections, deletion and vetoes for a patient of the workplace.
#include "desk/HX_U_DESK18.h"
#include "desk/dispenzarizace.h"

#include "desk/tests/desk_fixture.h"
#include "codebooks/browse/prohlizec.h"
#include "core/data/parametry_formularu.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/tests/ui_fixture.h"

#include <QtGui/QAction>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSplitter>

#include <gtest/gtest.h>

namespace hx::desk::testing {
namespace {

using hx::ui::testing::Odpovedi;

// Tests dispensary care on two levels: KontrolaDispenzarizace is called directly on records held
// in memory, and the page is driven through its actions with the results read back from the table.
// Both work against rows that ulozena writes with plain SQL, in a table SetUp empties for one new
// patient. Page tests get the page from strana() without a desk window and call FrameDestroy
// before it is deleted, which is also when its settings are stored. A local Odpovedi collects the
// messages and supplies the answers. Dates are written through d as day, month, year.
TDateTime d(int den, int mesic, int rok) { return TDateTime::fromDate(rok, mesic, den); }

class DispenzarizaceSuite : public DeskSuite {
protected:
  // A fatal failure in the base fixture just returns from its own SetUp, so it is checked here
  // before any statement is run.
  void SetUp() override {
    DeskSuite::SetUp();
    if (HasFatalFailure())
      return;
    for (const char *t : {"Dispenzarizace", "CisDispenzarniSkupiny"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    // Both codes are removed first, so the insert does not meet rows left from before. I10 ended
    // in 2010 and E119 has an open end, which lets a test tell an ended diagnosis from one that
    // does not exist.
    sql(QStringLiteral("delete from CisVZP_Diagnozy where kod in ('I10', 'E119')"));
    sql(QStringLiteral("insert into CisVZP_Diagnozy (kod, datz, datu) values ('I10', '2000-01-01', '2010-12-31'), "
                       "('E119', '2000-01-01', '9999-12-31')"));
    pacId = pacientSKartou(QStringLiteral("Horáková"), QStringLiteral("Marie"), "555315");
  }

  // Writes past the page's checks, so a test can store what the page would refuse, such as a
  // record without a group. An empty group is stored as a typed null and not as an empty text.
  // Returns the id for tests that lock or correct the row.
  QUuid ulozena(const QString &skup, const QString &dia, TDateTime od, TDateTime do_, const QString &prac = "PRAK") {
    const QUuid id = QUuid::createUuid();
    sql(QStringLiteral("insert into Dispenzarizace (id, pacId, disSkup, dia, datz, datu, pracoviste, typDispenzarizace) "
                       "values (?, ?, ?, ?, ?, ?, ?, '1')"),
        {id.toString(QUuid::WithoutBraces), pacId, skup.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : skup,
         dia, od.toDateTime(), do_.toDateTime(), prac});
    return id;
  }

  // Builds the record in memory and stores nothing. Group, diagnosis and dates are taken as given,
  // empty ones included, so each check can be provoked.
  TRec_Dispenzarizace nova(const QString &skup, const QString &dia, TDateTime od, TDateTime do_) const {
    TRec_Dispenzarizace r;
    r.pacId = pacId;
    r.pracoviste = QStringLiteral("PRAK");
    r.disSkup = skup;
    r.dia = dia;
    r.datz = od;
    r.datu = do_;
    return r;
  }

  /// The page for the patient, as the desk hands it the callbacks.
  THX_F_DESK18 *strana(bool otevreno = true) {
    // The flag goes into a member, so a test can change it later and hand the patient over again,
    // as the filter test does.
    otevren = otevreno;
    return stranaPacienta<THX_F_DESK18>(pacId, otevren, QSize(1000, 600));
  }

  // The condition is pasted into the statement as it stands, so it must be a fixed piece of SQL.
  // If no row comes back the result is -1, which cannot be taken for a count.
  static int pocet(const char *kde = "true") {
    QSqlQuery q = sql(QStringLiteral("select count(*) from Dispenzarizace where %1").arg(QLatin1String(kde)));
    return q.next() ? q.value(0).toInt() : -1;
  }

  qint32 pacId = 0;
  bool otevren = true;
};

// Each case expects one message and the field that gets the focus; empty strings mean the record
// passes. Several cases break more than one rule, and the message then shows which check comes
// first.
TEST_F(DispenzarizaceSuite, ChecksInTheirOrderWithOverlapOfPeriods) {
  // The stored group decides before the diagnosis: a new record of group D with I10 passes in 2024
  // although group A holds I10 with an open end. The diagnosis is compared for the third row,
  // which has no group.
  ulozena(QStringLiteral("A"), QStringLiteral("I10"), d(1, 1, 2020), TDateTime::openEnd());
  ulozena(QStringLiteral("B"), QStringLiteral("I10"), d(1, 1, 2020), d(31, 12, 2020));
  ulozena({}, QStringLiteral("E119"), d(1, 1, 2020), d(31, 12, 2020));
  ulozena(QStringLiteral("C"), QStringLiteral("I10"), d(1, 1, 2020), d(31, 12, 2020), QStringLiteral("JINE"));
  struct Pripad {
    TRec_Dispenzarizace rec;
    QString text;
    QString pole;
  };
  const QString prekryv = QStringLiteral("Zadaná dispenzarizace pacienta již existuje!");
  // The first case lacks both group and end date and reports the group. For group B, stored from 1
  // January to 31 December 2020, a start on 31 December overlaps and a start on 1 January 2021
  // does not, so both end days belong to the period.
  const QList<Pripad> pripady = {
      {nova({}, QStringLiteral("I10"), d(1, 1, 2024), {}), QStringLiteral("Kód dispenzární skupiny musí být zadán!"),
       QStringLiteral("E_DisSkup")},
      {nova(QStringLiteral("D"), QStringLiteral("X99"), d(1, 1, 2024), {}), QStringLiteral("Zadaná diagnóza neexistuje!"),
       QStringLiteral("E_Dia")},
      {nova(QStringLiteral("D"), {}, {}, d(1, 1, 2024)), QStringLiteral("Datum začátku dispenzarizace musí být vyplněn!"),
       QStringLiteral("E_Datz")},
      {nova(QStringLiteral("D"), {}, d(1, 1, 2024), {}), QStringLiteral("Datum ukončení dispenzarizace musí být vyplněn!"),
       QStringLiteral("E_Datu")},
      {nova(QStringLiteral("D"), {}, d(2, 1, 2024), d(1, 1, 2024)), QStringLiteral("Chybně zadané období dispenzarizace!"),
       QStringLiteral("E_Datz")},
      // An ended diagnosis still counts (any version).
      {nova(QStringLiteral("D"), QStringLiteral("I10"), d(1, 1, 2024), d(1, 1, 2024)), {}, {}},
      {nova(QStringLiteral("A"), {}, d(1, 1, 2024), TDateTime::openEnd()), prekryv, QStringLiteral("E_DisSkup")},
      {nova(QStringLiteral("A"), {}, d(1, 1, 2019), d(31, 12, 2019)), {}, {}},
      {nova(QStringLiteral("D"), {}, d(1, 1, 2024), TDateTime::openEnd()), {}, {}},
      {nova(QStringLiteral("B"), {}, d(1, 6, 2020), d(30, 6, 2021)), prekryv, QStringLiteral("E_DisSkup")},
      {nova(QStringLiteral("B"), {}, d(1, 6, 2019), d(30, 6, 2020)), prekryv, QStringLiteral("E_DisSkup")},
      // A period that encloses a stored one is the same care too.
      {nova(QStringLiteral("B"), {}, d(1, 1, 2019), d(31, 12, 2021)), prekryv, QStringLiteral("E_DisSkup")},
      {nova(QStringLiteral("B"), {}, d(1, 1, 2021), d(31, 12, 2021)), {}, {}},
      {nova(QStringLiteral("B"), {}, d(31, 12, 2020), d(31, 12, 2021)), prekryv, QStringLiteral("E_DisSkup")},
      // A stored record without a group is the same care by its diagnosis.
      {nova(QStringLiteral("E"), QStringLiteral("E119"), d(1, 3, 2020), d(1, 4, 2020)), prekryv, QStringLiteral("E_DisSkup")},
      // Another workplace's record does not count.
      {nova(QStringLiteral("C"), {}, d(1, 3, 2020), d(1, 4, 2020)), {}, {}},
  };
  for (const Pripad &c : pripady) {
    // The empty last argument says that no stored record is being corrected, so every row of the
    // patient counts for the overlap.
    const ChybaUdaju ch = KontrolaDispenzarizace(db(), c.rec, {});
    EXPECT_EQ(ch.text, c.text) << c.rec.disSkup.toStdString() << " " << c.rec.datz.toString().toStdString();
    EXPECT_EQ(ch.pole, c.pole);
  }
}

// The id passed last takes that row out of the comparison. Shortening the 2020 record to end in
// 2023 therefore passes, while moving its start to 1 June 2016 runs into the other row, which
// lasts until 31 December 2016.
TEST_F(DispenzarizaceSuite, CorrectedRecordIsNotItsOwnOverlapButAnotherOneIs) {
  const QUuid a1 = ulozena(QStringLiteral("A"), {}, d(1, 1, 2020), TDateTime::openEnd());
  ulozena(QStringLiteral("A"), {}, d(1, 1, 2015), d(31, 12, 2016));
  EXPECT_TRUE(KontrolaDispenzarizace(db(), nova(QStringLiteral("A"), {}, d(1, 1, 2020), d(31, 12, 2023)), a1).ok());
  EXPECT_FALSE(KontrolaDispenzarizace(db(), nova(QStringLiteral("A"), {}, d(1, 6, 2016), d(31, 12, 2023)), a1).ok());
}

// Covers a new record from the defaults to the stored row, then a second one that the overlap
// check refuses. The refusal must leave the edit open and the table unchanged.
TEST_F(DispenzarizaceSuite, NewRecordStartsWithItsDefaultsFillsFromTheGroupAndIsSaved) {
  sql(QStringLiteral("insert into CisDispenzarniSkupiny (kod, naz, dia, perioda, poznamka) "
                     "values ('HYP', 'Hypertenze', 'I10', 6, 'tlak')"));
  std::unique_ptr<THX_F_DESK18> s(strana());
  EXPECT_TRUE(s->Act_Dispenzarizace_Novy->isEnabled());
  EXPECT_FALSE(s->Act_Dispenzarizace_Oprava->isEnabled());
  s->Act_Dispenzarizace_Novy->trigger();
  EXPECT_EQ(s->AktRezim, RezimUpravaDispenzarizace);
  EXPECT_EQ(s->E_Datz->Datum(), TDateTime::today());
  EXPECT_TRUE(s->E_Datu->Datum().isOpenEnd());
  EXPECT_EQ(s->RG_TypDispenzarizace->itemIndex(), 0);
  // The code is typed key by key in small letters: the field turns it to capitals, and the
  // completed code fetches the diagnosis, name and period from the group.
  QTest::keyClicks(s->E_DisSkup, QStringLiteral("hyp"));
  EXPECT_EQ(s->E_DisSkup->text(), QStringLiteral("HYP"));
  EXPECT_EQ(s->E_Dia->text(), QStringLiteral("I10"));
  EXPECT_EQ(s->E_Naz->text(), QStringLiteral("Hypertenze"));
  EXPECT_EQ(s->E_Perioda->text(), QStringLiteral("6"));
  Odpovedi odpovedi;
  s->Act_Dispenzarizace_Ulozeni->trigger();
  EXPECT_TRUE(odpovedi.zpravy.empty());
  EXPECT_EQ(s->AktRezim, RezimProhlizeniDispenzarizace);
  // Checks the row itself, including values the test did not type: the workplace, the type, the
  // note from the group, and the open end, stored as 9999-12-31.
  EXPECT_EQ(pocet("disSkup = 'HYP' and dia = 'I10' and perioda = 6 and pracoviste = 'PRAK' and typDispenzarizace = '1' "
                  "and datu = '9999-12-31' and poznamka = 'tlak'"),
            1);
  EXPECT_EQ(s->G_Dispenzarizace->model()->rowCount(), 1);
  EXPECT_EQ(s->Akt_Rec_Dispenzarizace.disSkup, QStringLiteral("HYP"));

  // A second one of the same group is refused and the edit goes on with the focus on the group.
  s->NovaDispenzarizace();
  // Both records start today with an open end and share the group, so their periods overlap.
  s->E_DisSkup->setText(QStringLiteral("HYP"));
  EXPECT_FALSE(s->UlozeniDispenzarizace());
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy[0].titulek, QStringLiteral("Chyba zadaných údajů"));
  EXPECT_EQ(odpovedi.zpravy[0].text, QStringLiteral("Zadaná dispenzarizace pacienta již existuje!"));
  EXPECT_EQ(s->AktRezim, RezimUpravaDispenzarizace);
  EXPECT_EQ(pocet(), 1);
  // Ends the refused edit by giving up the typed values, so that the page is not destroyed in the
  // middle of an edit.
  odpovedi.odpovedi = {QMessageBox::Yes};
  EXPECT_TRUE(s->ZpetDispenzarizace());
  s->FrameDestroy();
}

// An edit with no change may end silently, but after a keystroke both the close of the patient and
// the way back must ask. A No has to keep the mode, the text and the row lock.
TEST_F(DispenzarizaceSuite, TypedWorkIsNotDroppedWithoutAQuestion) {
  ulozena(QStringLiteral("A"), {}, d(1, 1, 2020), TDateTime::openEnd());
  std::unique_ptr<THX_F_DESK18> s(strana());
  s->OpravaDispenzarizace();
  ASSERT_EQ(s->AktRezim, RezimUpravaDispenzarizace);
  Odpovedi odpovedi;
  // Nothing typed: the edit ends without a question.
  EXPECT_TRUE(s->UzavreniPacienta());
  EXPECT_TRUE(odpovedi.zpravy.empty());

  s->OpravaDispenzarizace();
  QTest::keyClicks(s->E_Naz, QStringLiteral("kontrola"));
  odpovedi.odpovedi = {QMessageBox::No};
  EXPECT_FALSE(s->UzavreniPacienta());
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy[0].text, QStringLiteral("Opravdu si přejete uzavřít rozepsanou dispenzarizaci bez uložení?"));
  EXPECT_EQ(s->AktRezim, RezimUpravaDispenzarizace);
  // Queued again because the first No was used up by the close above.
  odpovedi.odpovedi = {QMessageBox::No};
  EXPECT_FALSE(s->ZpetDispenzarizace());
  EXPECT_EQ(s->E_Naz->text(), QStringLiteral("kontrola"));
  // The row stays locked for the edit: another session cannot take it.
  {
    // A second lock stands for another session. The inner scope ends it before the page saves the
    // row.
    hx::data::ZamekRadku jiny(db());
    TRec_Dispenzarizace r;
    EXPECT_FALSE(jiny.zamkni([&] { return ZamkniDispenzarizaci(db(), s->Akt_Rec_Dispenzarizace.id, r); }));
  }
  // The save after two refused exits shows that the edit was still whole.
  EXPECT_TRUE(s->UlozeniDispenzarizace());
  EXPECT_EQ(pocet("naz = 'kontrola'"), 1);
  s->FrameDestroy();
}

// The lock is taken before the page acts, so both the correction and the deletion must stop there.
// Each gives one notice in zamceno.
TEST_F(DispenzarizaceSuite, RowHeldElsewhereIsNotCorrectedNorDeleted) {
  const QUuid a = ulozena(QStringLiteral("A"), {}, d(1, 1, 2020), TDateTime::openEnd());
  std::unique_ptr<THX_F_DESK18> s(strana());
  hx::data::ZamekRadku jiny(db());
  TRec_Dispenzarizace r;
  ASSERT_TRUE(jiny.zamkni([&] { return ZamkniDispenzarizaci(db(), a, r); }));
  Odpovedi odpovedi;
  s->OpravaDispenzarizace();
  EXPECT_EQ(s->AktRezim, RezimProhlizeniDispenzarizace);
  s->ZruseniDispenzarizace();
  EXPECT_EQ(zamceno.size(), 2);
  // No message box at all, so the deletion finds the row locked before it asks for confirmation.
  EXPECT_TRUE(odpovedi.zpravy.empty());
  jiny.uvolni();
  EXPECT_EQ(pocet(), 1);
  s->FrameDestroy();
}

// Three records are listed as A, B, C. Deleting B moves to the next one, C; deleting C, now the
// last, moves back to A.
TEST_F(DispenzarizaceSuite, DeletionLeavesTheListOnTheNextRecordOrThePreviousOne) {
  ulozena(QStringLiteral("A"), {}, d(1, 1, 2020), TDateTime::openEnd());
  ulozena(QStringLiteral("B"), {}, d(1, 1, 2020), TDateTime::openEnd());
  ulozena(QStringLiteral("C"), {}, d(1, 1, 2020), TDateTime::openEnd());
  std::unique_ptr<THX_F_DESK18> s(strana());
  s->G_Dispenzarizace->setCurrentIndex(s->G_Dispenzarizace->model()->index(1, 0));
  EXPECT_EQ(s->E_DisSkup->text(), QStringLiteral("B"));
  Odpovedi odpovedi;
  // The single No belongs to the first attempt, which must delete nothing; the two deletions after
  // it are confirmed.
  odpovedi.odpovedi = {QMessageBox::No};
  s->ZruseniDispenzarizace();
  EXPECT_EQ(pocet(), 3);
  s->ZruseniDispenzarizace();
  EXPECT_EQ(pocet("disSkup = 'B'"), 0);
  EXPECT_EQ(s->E_DisSkup->text(), QStringLiteral("C"));
  s->ZruseniDispenzarizace();
  EXPECT_EQ(s->E_DisSkup->text(), QStringLiteral("A"));
  EXPECT_EQ(odpovedi.zpravy.back().titulek, QStringLiteral("Zrušení dispenzarizace"));
  s->FrameDestroy();
}

// Of the two records, B ended in 2019, so the filter for today leaves one row and the title has to
// say that the list is a selection.
TEST_F(DispenzarizaceSuite, FilterKeepsTheRecordsValidTodayAndMarksTheTitle) {
  ulozena(QStringLiteral("A"), {}, d(1, 1, 2020), TDateTime::openEnd());
  ulozena(QStringLiteral("B"), {}, d(1, 1, 2019), d(31, 12, 2019));
  std::unique_ptr<THX_F_DESK18> s(strana());
  EXPECT_EQ(s->G_Dispenzarizace->model()->rowCount(), 2);
  EXPECT_EQ(s->L_PrehledDispenzarizaci->text(), QStringLiteral("Přehled dispenzarizací"));
  s->HX_F_DESK18_Filtr.TypPlatnosti = 2;
  s->HX_F_DESK18_Filtr.PlatnostDnes = true;
  s->ZobrazDispenzarizace({});
  EXPECT_EQ(s->G_Dispenzarizace->model()->rowCount(), 1);
  EXPECT_EQ(s->L_PrehledDispenzarizaci->text(), QStringLiteral("Přehled dispenzarizací (výběr)"));

  // Without a patient the list is empty and only the filter and refresh are offered.
  otevren = false;
  predejPacienta(s.get(), pacId, otevren);
  s->AktualizaceKarty();
  EXPECT_EQ(s->G_Dispenzarizace->model()->rowCount(), 0);
  EXPECT_FALSE(s->Act_Dispenzarizace_Novy->isEnabled());
  EXPECT_FALSE(s->E_DisSkup->isEnabled());
  EXPECT_TRUE(s->Act_Dispenzarizace_Filtr->isEnabled());
  s->FrameDestroy();
}

// The typed beginning E11 is carried into the codebook window as its search, and the row picked
// there comes back into the record being edited.
TEST_F(DispenzarizaceSuite, DiagnosisButtonPicksFromTheDiagnosesIntoTheRecordBeingEdited) {
  std::unique_ptr<THX_F_DESK18> s(strana());
  s->NovaDispenzarizace();
  QString hledano;
  // Set up before the button is clicked, because the click does not return until the codebook
  // window closes. The search text is read before Return, which picks the row and ends the window.
  poOtevreniOkna<hx::prohlizece::TProhlizecCiselniku>([&hledano](hx::prohlizece::TProhlizecCiselniku *c) {
    ASSERT_TRUE(pockej([c] { return c->Radky().pocet() > 0; }));
    hledano = c->E_VyberKod->text();
    QTest::keyClick(c->G_Ciselnik, Qt::Key_Return);
  });
  s->E_Dia->setText(QStringLiteral("E11"));
  Q_EMIT s->E_Dia->ButtonClick();
  EXPECT_TRUE(hledano.startsWith(QStringLiteral("E11"))) << "the typed code is the first search";
  EXPECT_EQ(s->E_Dia->text(), QStringLiteral("E119"));
  Odpovedi odpovedi;
  // SetUp left the codebook of groups empty, so this also shows that the save accepts a group code
  // that is not listed there.
  s->E_DisSkup->setText(QStringLiteral("DM"));
  EXPECT_TRUE(s->UlozeniDispenzarizace());
  EXPECT_EQ(pocet("disSkup = 'DM' and dia = 'E119'"), 1);
  s->FrameDestroy();
}

// A stored width of 320 is used as it is, and 40 is raised to the minimum of 100.
TEST_F(DispenzarizaceSuite, ListPanelKeepsItsWidthNotBelowItsMinimum) {
  struct Pripad {
    const char *ulozeno;
    int sirka;
  } pripady[] = {{"320", 320}, {"40", 100}};
  for (const Pripad &p : pripady) {
    // The parameter is stored before the page is built, as the page reads it while it is being set
    // up.
    ASSERT_TRUE(UlozParametr(TRec_Params{QStringLiteral("HX_FR_DESK18"), QStringLiteral("Prehled_Width"),
                                         QString::fromLatin1(p.ulozeno)}));
    std::unique_ptr<THX_F_DESK18> s(strana());
    EXPECT_EQ(s->P_Left->width(), p.sirka) << p.ulozeno;
    s->FrameDestroy();
  }
  // The width the user left is stored when the page goes.
  std::unique_ptr<THX_F_DESK18> s(strana());
  auto *delic = qobject_cast<QSplitter *>(s->P_Left->parentWidget());
  // Asks for the whole width for the list and nothing for the detail; the splitter must still
  // leave the detail at least 20 pixels.
  delic->setSizes({2000, 0});
  EXPECT_GE(delic->sizes().value(1), 20) << "the detail is never pushed off the page";
  delic->setSizes({450, 500});
  // Destroying the frame stores the width, while the page object stays alive, so the panel can
  // still be measured for the comparison below.
  s->FrameDestroy();
  TRec_Params ulozeno{QStringLiteral("HX_FR_DESK18"), QStringLiteral("Prehled_Width"), {}};
  ASSERT_TRUE(NactiParametr(ulozeno));
  EXPECT_EQ(ulozeno.paramValue, QString::number(s->P_Left->width()));
  // Above 400, so the value cannot be one of the 320 or 40 stored earlier in this test.
  EXPECT_GT(ulozeno.paramValue.toInt(), 400);
}

// The first page changes the columns and goes, and a second one built afterwards must show them
// the same way. Brackets in the expected list mark a hidden column.
TEST_F(DispenzarizaceSuite, TheListsColumnsComeBackInTheOrderAndVisibilityTheUserLeft) {
  {
    std::unique_ptr<THX_F_DESK18> s(strana());
    EXPECT_EQ(sloupceGridu(s->G_Dispenzarizace), (QStringList{"Dis. skup.", "Dia.", "Perioda", "DS od", "[DS do]", "Název"}));
    // Moves the name from position 5 to position 1. The 4 in the next call is the column's
    // original number: after the move position 4 holds "DS od", yet it is "DS do" that becomes
    // visible.
    s->G_Dispenzarizace->PresunSloupec(5, 1);
    s->G_Dispenzarizace->NastavViditelnostSloupce(4, true);
    s->FrameDestroy();
  }
  std::unique_ptr<THX_F_DESK18> s(strana());
  EXPECT_EQ(sloupceGridu(s->G_Dispenzarizace), (QStringList{"Dis. skup.", "Název", "Dia.", "Perioda", "DS od", "DS do"}));
  s->FrameDestroy();
}

// Asks the desk itself for the page; the cast proves that the tab holds the real dispensary page
// and not a test page.
TEST_F(DispenzarizaceSuite, DeskTabOfThePageIsEnabled) {
  THX_F_DESK01 *okno = desk();
  const int i = zalozka(okno, "Dispenzarizace");
  // Fatal, because a tab that is not found would make the index useless for the check that
  // follows.
  ASSERT_GE(i, 0);
  EXPECT_TRUE(okno->TB_Karta->isTabEnabled(i));
  EXPECT_NE(dynamic_cast<THX_F_DESK18 *>(okno->Strana(QStringLiteral("Dispenzarizace"))), nullptr);
}

} // namespace
} // namespace hx::desk::testing
