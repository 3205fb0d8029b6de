// The codebook window frame through the cost centres: list, quick search, filter, detail under the row
// lock, overlapping validities, deletion with the usage check, the pick, and the rights.
#include "codebooks/practice/HX_U_VAR01.h"
#include "codebooks/practice/kontroly.h"
#include "codebooks/practice/vybery_ciselniku.h"

#include "ciselnik_fixture.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"

#include "ui/infra/tests/ui_fixture.h"

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace {

using namespace hx::ciselniky;
using hx::ciselniky::testing::pockej;
using hx::ciselniky::testing::poOtevreni;

// Takes day, month, year in the Czech order, while fromDate wants year first, so den(5, 1, 2020)
// is 5 January and not 1 May.
TDateTime den(int d, int m, int r) { return TDateTime::fromDate(r, m, d); }

// Base of every test here. It starts each one with empty centre and doctor tables and offers
// helpers that insert a centre, open its list through the global HX_F_VAR01 and read the names
// shown. Messages and answers to questions go through the zpravy and odpovedi of the common suite.
class Ramec : public hx::ciselniky::testing::CiselnikSuite {
protected:
  // The tables are emptied after the base set-up, so whole-list comparisons and the row counts in
  // CisStrediska see only rows the test itself inserted. Tests that insert nothing rely on the
  // list being empty.
  void SetUp() override {
    CiselnikSuite::SetUp();
    sql("delete from CisStrediska");
    sql("delete from CisLekari");
  }
  // Inserts straight into the table, past the application's checks. Name comes before validity in
  // the parameters so that the usual call needs two arguments, but the columns bind code, from,
  // to, name. The returned id serves the tests that later edit, lock or delete exactly this row.
  static qint32 stredisko(const QString &kod, const QString &naz, const QString &od = "2020-01-01",
                          const QString &do_ = "9999-12-31") {
    QSqlRecord r;
    hx::data::prvniRadek(db(), "insert into CisStrediska (kod, datz, datu, naz) values (?, ?, ?, ?) returning id",
                         {kod, od, do_, naz}, r);
    return r.value(0).toInt();
  }
  // Create and show are separate calls, and the window is reached only through the global pointer.
  // Called while a list is open, it brings that same window back, which
  // OpeningTheListAgainRestoresItWhenMinimised relies on. Where showing may close the list again,
  // a test has to hold a QPointer of its own instead.
  THX_F_VAR01 *seznam() {
    Vytvor_HX_F_VAR01();
    HX_F_VAR01->ZobrazCiselnik();
    return HX_F_VAR01;
  }
  // Reads the loaded rows in list order, so comparing the result checks the sorting as well as the
  // content.
  static QStringList nazvy(const TSeznamCiselniku *s) {
    QStringList out;
    for (int i = 0; i < s->Radky().pocet(); ++i)
      out << s->Radky().hodnota(i, "naz").toString();
    return out;
  }
};

// Beta is inserted before Alfa, so the expected order can come only from sorting by name. The
// third centre ended in 2001 and stays out of today's validity, and the caption carries "(výběr)"
// because such a filter is on.
TEST_F(Ramec, NewUserSeesTodaysRowsByNameAndTheSelectionCaption) {
  stredisko("100", "Beta");
  stredisko("200", "Alfa");
  stredisko("300", "Zrušené", "2000-01-01", "2001-12-31");
  THX_F_VAR01 *s = seznam();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(nazvy(s), QStringList({"Alfa", "Beta"}));
  EXPECT_EQ(s->windowTitle(), "Číselník středisek (výběr)");
  EXPECT_TRUE(s->Act_TriNazev->isChecked());
  ASSERT_NE(s->mdiSubWindow(), nullptr);
}

TEST_F(Ramec, TheMainToolbarsButtonsServeTheListOnlyWhileItIsTheActiveWindow) {
  // Has to exist before the list opens, since its map akce is where the test reads which action
  // each borrowed toolbar button currently serves. A null entry means that the button serves no
  // window.
  hx::ciselniky::testing::PujcenaTlacitka pujceno;
  THX_F_VAR01 *s = seznam();
  ASSERT_NE(s->mdiSubWindow(), nullptr);
  EXPECT_EQ(pujceno.akce.value("zmena"), s->Act_Oprava);
  EXPECT_EQ(pujceno.akce.value("prehled"), s->Act_Nastaveni);
  QMdiArea *plocha = s->mdiSubWindow()->mdiArea();
  pujceno.aktivujJine(plocha);
  EXPECT_EQ(pujceno.akce.value("zmena"), nullptr) << "another window took the list's buttons back";
  EXPECT_EQ(pujceno.akce.value("prehled"), nullptr);
  // Coming back must lend the buttons again without the list being reopened: activation alone
  // decides.
  plocha->setActiveSubWindow(s->mdiSubWindow());
  EXPECT_EQ(pujceno.akce.value("zmena"), s->Act_Oprava);
}

TEST_F(Ramec, OpeningTheListAgainRestoresItWhenMinimised) {
  hx::ciselniky::testing::PujcenaTlacitka pujceno;
  THX_F_VAR01 *s = seznam();
  QMdiSubWindow *okno = s->mdiSubWindow();
  ASSERT_NE(okno, nullptr);
  okno->showMinimized();
  // With another window active as well, opening the list again has two things to do, restore the
  // minimised window and activate it. Minimising alone would not show the second.
  pujceno.aktivujJine(okno->mdiArea());
  ASSERT_TRUE(okno->isMinimized());
  EXPECT_EQ(seznam(), s) << "the open list is the one that comes back";
  EXPECT_FALSE(okno->isMinimized());
  EXPECT_EQ(okno->mdiArea()->activeSubWindow(), okno);
  EXPECT_EQ(pujceno.akce.value("zmena"), s->Act_Oprava);
}

TEST_F(Ramec, QuickSearchSplitsDigitsFromNamesAndCompletes) {
  stredisko("100", "Ambulance");
  stredisko("120", "Ordinace");
  stredisko("200", "Amalka");
  THX_F_VAR01 *s = seznam();
  // Digits only are taken as the beginning of a code: 12 matches 120 but neither 100 nor 200, so
  // one row stays and the edit fills in the rest.
  QTest::keyClicks(s->E_Vyber, "12");
  EXPECT_EQ(nazvy(s), QStringList({"Ordinace"}));
  EXPECT_EQ(s->E_Vyber->text(), "120") << "the code completes";
  s->E_Vyber->clear();
  EXPECT_EQ(nazvy(s), QStringList({"Amalka", "Ambulance", "Ordinace"}));
  QTest::keyClicks(s->E_Vyber, "1a");
  EXPECT_TRUE(nazvy(s).isEmpty()) << "a digit then a letter searches names";
  s->E_Vyber->clear();
  // Both spellings must find the same rows. The completion takes over the stored name, so even
  // typed "AM" reads "Amalka", the first match by name. The added "alka" is left selected, so the
  // next key typed replaces it instead of landing after it.
  for (const char *psano : {"am", "AM"}) {
    s->E_Vyber->clear();
    QTest::keyClicks(s->E_Vyber, psano);
    EXPECT_EQ(s->E_Vyber->text(), "Amalka") << psano;
    EXPECT_EQ(s->E_Vyber->selectedText(), "alka") << psano;
    EXPECT_EQ(nazvy(s), QStringList({"Amalka", "Ambulance"}));
  }
}

// Runs the check of a centre directly, without a window, against two stored rows: 100 valid from 1
// January 2020 with an open end, and 200 valid through 2015 and 2016. An empty expected text means
// that the record passes.
TEST_F(Ramec, OverlappingValiditiesOfOneCodeAreRefused) {
  const qint32 id = stredisko("100", "Centrum", "2020-01-01", "9999-12-31");
  stredisko("200", "Krátké", "2015-01-01", "2016-12-31");
  // One record to check: code, validity, its own id and the message expected. Id 0 stands for a
  // row not yet stored. With the id of a stored row the check leaves that row out, so a centre can
  // be corrected without clashing with itself.
  struct Pripad {
    const char *kod;
    TDateTime od, do_;
    qint32 id;
    QString chyba;
  } pripady[] = {
      {"100", den(1, 1, 2024), TDateTime::openEnd(), 0, "Zadaný kód střediska již existuje!"},
      {"100", den(1, 1, 2019), den(31, 12, 2019), 0, ""},
      {"100", den(1, 1, 2019), den(1, 1, 2020), 0, "Zadaný kód střediska již existuje!"},
      // An interval wholly around the stored one touches neither of its ends and still overlaps it.
      {"200", den(1, 1, 2010), den(31, 12, 2020), 0, "Zadaný kód střediska již existuje!"},
      {"200", den(5, 5, 2017), den(5, 5, 2017), 0, ""},
      {"100", den(1, 1, 2021), TDateTime::openEnd(), id, ""},
      {"100", den(2, 1, 2020), den(1, 1, 2020), 0, "Chybně zadané období platnosti!"},
      {"", den(1, 1, 2000), den(1, 1, 2001), 0, "Kód střediska musí být vyplněn!"},
  };
  // Both ends of a validity count as days inside it. For code 100, an interval ending on 31
  // December 2019 passes, while one ending on 1 January 2020 shares that single day with the
  // stored row and is refused. The reversed period from 2 January to 1 January 2020 gets the
  // message about the period, not the one about an existing code.
  for (const Pripad &p : pripady) {
    const TRec_CisVar r{p.id, QString::fromLatin1(p.kod), p.od, p.do_, QStringLiteral("Název")};
    EXPECT_EQ(KontrolaStrediska(db(), r).text, p.chyba) << p.kod << " " << p.od.toString().toStdString();
  }
  // Code 300 is free and a validity of a single day is allowed, so the empty name is the only
  // thing left to refuse. The result also names the control concerned, here the name edit of the
  // detail.
  EXPECT_EQ(KontrolaStrediska(db(), {0, "300", den(1, 1, 2020), den(1, 1, 2020), ""}).pole, "E_Naz");
}

TEST_F(Ramec, NewCentreIsSavedAndTheListStandsOnIt) {
  stredisko("100", "Alfa");
  THX_F_VAR01 *s = seznam();
  // The callback has to be armed before the action is triggered: the trigger comes back only after
  // the detail has closed, so everything done inside the dialog must happen in the callback.
  poOtevreni<THX_F_VAR03>(HX_F_VAR03, [](THX_F_VAR03 *d) {
    EXPECT_EQ(d->windowTitle(), "Číselník středisek - detail");
    EXPECT_EQ(d->E_PlatnostOd->Datum(), TDateTime::today());
    EXPECT_TRUE(d->E_PlatnostDo->Datum().isOpenEnd());
    // Typed key by key, because the point is how the edit treats single keystrokes: of 12a3 the
    // letter is dropped and 123 remains.
    QTest::keyClicks(d->E_Kod, "12a3");
    EXPECT_EQ(d->E_Kod->text(), "123") << "digits only";
    d->E_Naz->setText("Nové");
    d->Act_Ulozit->trigger();
  });
  s->Act_Novy->trigger();
  EXPECT_EQ(hodnota("select naz from CisStrediska where kod = '123'").toString(), "Nové");
  // Nové sorts after Alfa, so the new row is second. Standing on it shows that the list was
  // positioned by the saved row and did not just fall back to its beginning.
  EXPECT_EQ(s->AktualniRadek().value("kod").toString(), "123");
  EXPECT_EQ(HX_F_VAR03, nullptr) << "the detail is released after the entry returns";
}

TEST_F(Ramec, EditKeepsTheCodeAndAFailedSaveLeavesNothing) {
  const qint32 id = stredisko("100", "Alfa");
  THX_F_VAR01 *s = seznam();
  // The first save meets an empty name and is refused by the check, the second one goes through.
  // Both happen in one opening of the dialog, so exactly one message is expected afterwards.
  poOtevreni<THX_F_VAR03>(HX_F_VAR03, [](THX_F_VAR03 *d) {
    EXPECT_TRUE(d->E_Kod->isReadOnly());
    EXPECT_EQ(d->E_Naz->text(), "Alfa");
    EXPECT_TRUE(d->E_Naz->hasFocus());
    d->E_Naz->clear();
    d->Act_Ulozit->trigger();
    // A failed check keeps the dialog open with its lock.
    EXPECT_TRUE(d->isVisible());
    d->E_Naz->setText("Alfa nová");
    d->Act_Ulozit->trigger();
  });
  s->Act_Oprava->trigger();
  EXPECT_EQ(texty("Chyba zadaných údajů"), QStringList({"Název střediska musí být vyplněn!"}));
  EXPECT_EQ(hodnota("select naz from CisStrediska where id = ?", {id}).toString(), "Alfa nová");

  // The name CHYBA passes the application's own checks and is refused only by the database. This
  // reaches the error path of the save itself, which the empty name above never gets to.
  sql("alter table CisStrediska add constraint test_naz check (naz <> 'CHYBA')");
  poOtevreni<THX_F_VAR03>(HX_F_VAR03, [](THX_F_VAR03 *d) {
    d->E_Naz->setText("CHYBA");
    d->Act_Ulozit->trigger();
  });
  s->Act_Oprava->trigger();
  // Dropped before any assertion, since a failing ASSERT leaves the test at once and the
  // constraint would stay on the table for later tests.
  sql("alter table CisStrediska drop constraint test_naz");
  ASSERT_EQ(texty("Uložení střediska").size(), 1);
  // Only the beginning and the end of the message are fixed by the test; whatever stands between
  // them is left open.
  EXPECT_TRUE(texty("Uložení střediska").first().startsWith("Při pokusu o uložení střediska došlo k chybě!\n"));
  EXPECT_TRUE(texty("Uložení střediska").first().endsWith("\n\nStředisko nebylo uloženo!"));
  // The name saved in the first half is still there, so the failed update changed nothing.
  EXPECT_EQ(hodnota("select naz from CisStrediska where id = ?", {id}).toString(), "Alfa nová");
}

TEST_F(Ramec, RowHeldByAnotherWorkstationGivesTheLockedRowMessage) {
  const qint32 id = stredisko("100", "Alfa");
  THX_F_VAR01 *s = seznam();
  // A second connection plays the other workstation. Row locks conflict only between different
  // database sessions, so the suite's own connection could not stand in for it.
  QSqlDatabase jina = database().open("jina_stanice");
  {
    // The lock belongs to this transaction and goes with it at the end of the block. The lock
    // attempt from the detail further down needs the row free again.
    hx::data::Transakce t(jina);
    QSqlRecord r;
    ASSERT_TRUE(hx::data::zamkniRadek(jina, "CisStrediska", "id", id, r));
    bool otevreno = false;
    // The callback only records that a detail appeared. The timer behind it is kept in a QPointer
    // because in this case it is expected never to find its dialog.
    const QPointer<QTimer> hlidka = poOtevreni<THX_F_VAR03>(HX_F_VAR03, [&otevreno](THX_F_VAR03 *) { otevreno = true; });
    s->Act_Oprava->trigger();
    EXPECT_FALSE(otevreno) << "a locked row opens no detail";
    // The watcher has to go by hand: left running, it would catch the detail opened later in this
    // test and write into otevreno, whose block has ended by then. Deleting through the QPointer
    // also holds if the timer is already gone, since it is then null.
    delete hlidka.data();
    EXPECT_EQ(texty("Uzamčený záznam"),
              QStringList({"Nelze provést požadovanou operaci! Zvolený záznam má pravděpodobně uzamčen jiný uživatel."}));
    // Messages add up in zpravy, so the second refusal shows as a count of two. No question is
    // answered here, and the row count after the block confirms that nothing was deleted.
    s->Act_Zrus->trigger();
    EXPECT_EQ(texty("Uzamčený záznam").size(), 2) << "the deletion meets the same lock";
  }
  EXPECT_EQ(hodnota("select count(*) from CisStrediska").toInt(), 1);
  // The dialog's own lock is what the other workstation meets.
  ZamekRadku druhy(jina);
  // The same conflict from the other side. While the detail is open the second connection cannot
  // have the row; after Act_Zavrit it can, although nothing was saved.
  poOtevreni<THX_F_VAR03>(HX_F_VAR03, [&druhy, id](THX_F_VAR03 *d) {
    EXPECT_FALSE(druhy.zamkni("CisStrediska", id));
    d->Act_Zavrit->trigger();
  });
  s->Act_Oprava->trigger();
  EXPECT_TRUE(druhy.zamkni("CisStrediska", id)) << "closing the dialog released the row";
  // The lock just gained is given up before its connection is closed.
  druhy.zrus();
  jina.close();
}

// The list still shows the row, but there is nothing left to lock. The user gets the same message
// as for a row held by someone else, and the pointer to the detail stays null.
TEST_F(Ramec, RowDeletedAfterTheListWasReadCannotBeEdited) {
  const qint32 id = stredisko("100", "Alfa");
  THX_F_VAR01 *s = seznam();
  sql("delete from CisStrediska where id = ?", {id});
  s->Act_Oprava->trigger();
  EXPECT_EQ(texty("Uzamčený záznam").size(), 1);
  EXPECT_EQ(HX_F_VAR03, nullptr);
}

// A doctor blocks deletion only if the validities fit, not merely because the code of the centre
// is used. With the centre valid from 1 January 2020, a doctor valid from 2021 lets it go, while
// the same doctor moved back to 2019 holds it.
TEST_F(Ramec, DeletionChecksTheDoctorsThatCoverTheCentre) {
  stredisko("100", "Alfa", "2020-01-01", "9999-12-31");
  sql("insert into CisLekari (kod_icl, kod_icz, datz, datu, naz, kod_var) values "
      "('12345678', '12345678', '2021-01-01', '9999-12-31', 'Pozdější', '100')");
  THX_F_VAR01 *s = seznam();
  // Answers the confirming question that follows; the suite takes the answer from here instead of
  // waiting for a user.
  odpovedi = {QMessageBox::Yes};
  s->Act_Zrus->trigger();
  EXPECT_EQ(texty("Zrušení střediska"), QStringList({"Opravdu si přejete zrušit středisko:\n100 - Alfa?"}))
      << "a doctor valid only from later does not block";
  EXPECT_EQ(hodnota("select count(*) from CisStrediska").toInt(), 0);
  EXPECT_EQ(s->Radky().pocet(), 0);

  // texty reads the collected messages, so without clearing, the question from the first half
  // would still be counted under the same caption.
  zpravy.clear();
  stredisko("100", "Alfa", "2020-01-01", "9999-12-31");
  sql("update CisLekari set datz = '2019-01-01'");
  // The centre was put back behind the window's back and its list is still empty. Without this
  // reading Act_Zrus would have no row to work on.
  s->Obnov({});
  s->Act_Zrus->trigger();
  // The refusal is the only message under this caption: the usage check comes before the question,
  // so the user is not asked to confirm a deletion that cannot happen. The last line of the text
  // names the codebook that depends on the centre.
  EXPECT_EQ(texty("Zrušení střediska"),
            QStringList({"Vybrané středisko nelze zrušit z důvodu závislosti dalších záznamů!\n\nČíselník lékařů"}));
  EXPECT_EQ(hodnota("select count(*) from CisStrediska").toInt(), 1);
}

TEST_F(Ramec, DeletingTheLastRowStandsOnTheFirst) {
  stredisko("100", "Alfa");
  stredisko("200", "Beta");
  stredisko("300", "Gama");
  THX_F_VAR01 *s = seznam();
  // Row 2 is the third and last, Gama. No answer is prepared for its deletion, and the suite then
  // lets it through. Afterwards the list stands on Alfa, not on the neighbouring Beta.
  s->G_Ciselnik->setCurrentIndex(s->G_Ciselnik->model()->index(2, 0));
  s->Act_Zrus->trigger();
  EXPECT_EQ(nazvy(s), QStringList({"Alfa", "Beta"}));
  EXPECT_EQ(s->AktualniRadek().value("naz").toString(), "Alfa");
  s->G_Ciselnik->setCurrentIndex(s->G_Ciselnik->model()->index(0, 0));
  odpovedi = {QMessageBox::No};
  s->Act_Zrus->trigger();
  EXPECT_EQ(nazvy(s), QStringList({"Alfa", "Beta"}));
}

TEST_F(Ramec, PickReturnsTheRowAndTakesTheOpenListAlong) {
  stredisko("100", "Alfa");
  stredisko("200", "Beta");
  THX_F_VAR01 *s = seznam();
  // The window is destroyed during the test, so it is watched by a QPointer, which turns null by
  // itself. The plain pointer s must not be used after the pick.
  QPointer<QMdiSubWindow> mdi = s->mdiSubWindow();
  // The list already open and the picker share the global HX_F_VAR01. The check of JeModalni makes
  // sure that the callback works with the picker and not with the list opened before it.
  poOtevreni<THX_F_VAR01>(HX_F_VAR01, [](THX_F_VAR01 *v) {
    EXPECT_TRUE(v->JeModalni());
    QTest::keyClicks(v->E_Vyber, "Be");
    QTest::keyClick(v->E_Vyber, Qt::Key_Return);
  });
  TRec_CisVar vybrany;
  EXPECT_TRUE(VyberCisVar(vybrany));
  EXPECT_EQ(vybrany.kod, "200");
  // Waited for rather than checked at once, because the windows may go only when events are
  // processed.
  EXPECT_TRUE(pockej([&] { return HX_F_VAR01 == nullptr && mdi.isNull(); }));

  poOtevreni<THX_F_VAR01>(HX_F_VAR01, [](THX_F_VAR01 *v) { QTest::keyClick(v->G_Ciselnik, Qt::Key_Escape); });
  EXPECT_FALSE(VyberCisVar(vybrany));
}

// No centre is inserted, so Return has no row to choose. It must leave the picker open; the
// explicit Act_Exit then ends it, as otherwise the call to VyberCisVar would not return.
TEST_F(Ramec, EnterOnAnEmptyPickListChoosesNothing) {
  poOtevreni<THX_F_VAR01>(HX_F_VAR01, [](THX_F_VAR01 *v) {
    QTest::keyClick(v->G_Ciselnik, Qt::Key_Return);
    EXPECT_TRUE(v->isVisible());
    v->Act_Exit->trigger();
  });
  TRec_CisVar r;
  EXPECT_FALSE(VyberCisVar(r));
}

TEST_F(Ramec, SelectionSettingsShowAllValiditiesAndAreStored) {
  stredisko("100", "Staré", "2000-01-01", "2001-12-31");
  stredisko("200", "Nové");
  THX_F_VAR01 *s = seznam();
  ASSERT_EQ(nazvy(s), QStringList({"Nové"}));
  poOtevreni<THX_F_VAR02>(HX_F_VAR02, [](THX_F_VAR02 *d) {
    EXPECT_EQ(d->windowTitle(), "Číselník středisek - nastavení výběru");
    // The starting state is validity on a date, with today ticked, so the date edit is disabled.
    // Choosing the first radio button, all validities, makes the tick for today meaningless and
    // disables it too.
    EXPECT_TRUE(d->RB_Platnosti2->isChecked());
    EXPECT_TRUE(d->CB_Dnes->isChecked());
    EXPECT_FALSE(d->E_Platnost->isEnabled());
    d->RB_Platnosti1->click();
    EXPECT_FALSE(d->CB_Dnes->isEnabled());
    d->B_OK->click();
  });
  s->Act_Filtr->trigger();
  EXPECT_EQ(nazvy(s), QStringList({"Nové", "Staré"}));
  EXPECT_EQ(s->windowTitle(), "Číselník středisek");
  s->Zavri();
  // The old window must be gone first. If it were still there, seznam would only bring it back,
  // and the filter would come from memory and not from the stored settings.
  ASSERT_TRUE(pockej([] { return HX_F_VAR01 == nullptr; }));
  EXPECT_EQ(nazvy(seznam()), QStringList({"Nové", "Staré"})) << "the filter was stored with the window";
}

// Walks one user through three states: no rights, viewing only, viewing and correcting. Each
// refusal is told by its caption, which says whether the list or the detail asked for the right.
TEST_F(Ramec, RightsGovernOpeningAndChanging) {
  dm.Rec_Akt_Uzivatel.kontrolaOpravneni = true;
  const QString ja = dm.Rec_Akt_Uzivatel.UserName;
  sql("delete from UsersOpravneni where username = ?", {ja});
  // Every change of the rights tables below is followed by a new object of this type. The global
  // HX_F_DMOPR must be pointed to it again, since assigning to dmopr destroys the previous object,
  // and the error callback has to be set anew because it belonged to that object.
  dmopr = std::make_unique<THX_F_DMOPR>();
  HX_F_DMOPR = dmopr.get();
  dmopr->zobrazChybu = [this](const QString &t, const QString &x) { zpravy.push_back({t, x}); };
  Vytvor_HX_F_VAR01();
  // Showing the list without the right closes it, so it is held by a QPointer and opened by hand:
  // seznam would return a pointer that may already be on its way out.
  QPointer<THX_F_VAR01> s = HX_F_VAR01;
  s->ZobrazCiselnik();
  EXPECT_EQ(texty("Číselník středisek"), QStringList({"K této operaci nemáte oprávnění."}));
  EXPECT_TRUE(pockej([&] { return s.isNull(); })) << "without the view right the list closes";

  sql("insert into CisSkupinyOpravneni (kod, nazev) values ('CTENI', 'Čtení') on conflict do nothing");
  sql("delete from CisOpravneniSkupin where skupina = 'CTENI'");
  // Only actP is set for CISVAR, which lets the list open and nothing more. The actA set later
  // adds correction, but not a new row.
  sql("insert into CisOpravneniSkupin (skupina, opravneni, hodnoty, actP) values ('CTENI', 'CISVAR', '', 1)");
  sql("insert into UsersOpravneni (username, skupina) values (?, 'CTENI')", {ja});
  dmopr = std::make_unique<THX_F_DMOPR>();
  HX_F_DMOPR = dmopr.get();
  dmopr->zobrazChybu = [this](const QString &t, const QString &x) { zpravy.push_back({t, x}); };
  zpravy.clear();
  stredisko("100", "Alfa");
  THX_F_VAR01 *l = seznam();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->Radky().pocet(), 1);
  l->Act_Novy->trigger();
  l->Act_Oprava->trigger();
  l->Act_Zrus->trigger();
  // New and correction are both refused under the caption of the detail, which makes two; the
  // deletion is refused under the caption of the list.
  EXPECT_EQ(texty("Číselník středisek - detail").size(), 2);
  EXPECT_EQ(texty("Číselník středisek (výběr)").size(), 1) << "the delete right is asked with the list's caption";
  EXPECT_EQ(hodnota("select count(*) from CisStrediska").toInt(), 1);

  // The group gains the update right: a correction is saved, a new row is still refused.
  sql("update CisOpravneniSkupin set actA = 1 where skupina = 'CTENI'");
  dmopr = std::make_unique<THX_F_DMOPR>();
  HX_F_DMOPR = dmopr.get();
  dmopr->zobrazChybu = [this](const QString &t, const QString &x) { zpravy.push_back({t, x}); };
  zpravy.clear();
  poOtevreni<THX_F_VAR03>(HX_F_VAR03, [](THX_F_VAR03 *d) {
    d->E_Naz->setText("Alfa opravená");
    d->Act_Ulozit->trigger();
  });
  l->Act_Oprava->trigger();
  EXPECT_EQ(hodnota("select naz from CisStrediska").toString(), "Alfa opravená");
  l->Act_Novy->trigger();
  // One message after the clearing belongs to the new row, so the correction before it passed
  // without a refusal.
  EXPECT_EQ(texty("Číselník středisek - detail"), QStringList({"K této operaci nemáte oprávnění."}));
  EXPECT_EQ(hodnota("select count(*) from CisStrediska").toInt(), 1);
  sql("delete from UsersOpravneni where username = ?", {ja});
}

// Chooses the row of the key in the picker once it is shown, by a click and a double-click as the user does.
void vyberRadek(const QVariant &klic) {
  // A picker call does not return until a row is chosen or the picker closes, so the choice is
  // made from a timer started beforehand. The timer lives on the heap because it outlasts this
  // function, and deletes itself once it has found its list.
  auto *t = new QTimer;
  t->setInterval(5);
  QObject::connect(t, &QTimer::timeout, [t, klic] {
    QWidget *m = QApplication::activeModalWidget();
    TSeznamCiselniku *s = m ? m->findChild<TSeznamCiselniku *>() : nullptr;
    // The list is searched for inside the active modal window. Until it is visible and its own
    // TimerFormShow has run out, the timer just tries again 5 ms later.
    if (!s || !s->isVisible() || s->TimerFormShow->isActive())
      return;
    t->stop();
    t->deleteLater();
    // Makes the wanted row current, so that visualRect below gives its place. That rectangle is in
    // viewport coordinates, which is why the mouse events go to the viewport and not to the grid.
    s->Obnov(klic);
    const QRect r = s->G_Ciselnik->visualRect(s->G_Ciselnik->currentIndex());
    QTest::mouseClick(s->G_Ciselnik->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(s->G_Ciselnik->viewport(), Qt::LeftButton, {}, r.center());
    // A picker that chose nothing is closed, so that the test fails instead of waiting.
    if (!s->Vybrano)
      s->Zavri();
  });
  t->start();
}

// Wraps a typed picker so that pickers with different record types fit one table. The id becomes a
// QVariant, which holds numeric and uuid keys alike; an invalid one means that nothing was chosen.
// Pickers that need more than the record get their own lambda in the table.
template <class Rec> std::function<QVariant()> vyber(bool (*vyberCis)(Rec &)) {
  return [vyberCis] {
    Rec r;
    return vyberCis(r) ? QVariant(r.id) : QVariant();
  };
}

// Every list opens from the catalogue and stands on a given row; while another workstation holds that row it
// neither corrects nor deletes it (the locked-row message each time, the row kept); its picker returns the row
// chosen.
TEST_F(Ramec, EveryListMeetsARowHeldByAnotherWorkstationAndPicksARow) {
  // The material row below is priced in the unit KS, so the unit is there beforehand; an existing
  // one is left alone.
  sql("insert into CisMerneJednotky (kod, hodnota) values ('KS', 'kus') on conflict do nothing");
  // One codebook per entry: its name in the window catalogue, its table, the columns and values of
  // a row to insert, and its picker. A null picker skips the last part of the loop, as for
  // HX_F_OBJKNIH01.
  const struct {
    const char *okno;
    const char *tabulka;
    const char *vlozeni;
    std::function<QVariant()> vyber;
  } pripady[] = {
      {"HX_F_VAR01", "CisStrediska", "(kod, datz, datu, naz) values ('900', '2020-01-01', '9999-12-31', 'Držené')",
       vyber(&VyberCisVar)},
      {"HX_F_PSYM01", "CisPomocneSymboly", "(kod, datz, datu, naz) values ('900', '2020-01-01', '9999-12-31', 'Držený')",
       vyber(&VyberCisPSym)},
      {"HX_F_LEK01", "CisLekari",
       "(kod_icl, kod_icz, datz, datu, naz) values ('90000000', '90000000', '2020-01-01', '9999-12-31', 'Držený')",
       vyber(&VyberCisLek)},
      {"HX_F_PRC01", "CisPracoviste", "(kod, naz) values ('DRZ', 'Držené')", vyber(&VyberCisPrac)},
      {"HX_F_ORD01", "CisOrdinace", "(id, kod, nazev) values (gen_random_uuid(), 'DRZ', 'Držená')", vyber(&VyberCisOrd)},
      {"HX_F_LAB01", "CisLaboratore", "(id, kod, nazev) values (gen_random_uuid(), 'DRZ', 'Držená')", vyber(&VyberCisLab)},
      {"HX_F_OBCE01", "CisObce", "(nazObce, psc) values ('Držená', '11000')", vyber(&VyberCisObce)},
      {"HX_F_DIS01", "CisDispenzarniSkupiny", "(kod, naz) values ('DRZ', 'Držená')", vyber(&VyberCisDispSkup)},
      {"HX_F_STATSK01", "CisStatistickeSkupiny", "(id, kod, nazev) values (gen_random_uuid(), 'DRZ', 'Držená')",
       vyber(&VyberCisStatSkup)},
      {"HX_F_OBJKNIH01", "CisObjednaciKnihy", "(id, kod, nazev) values (gen_random_uuid(), 'DRZ', 'Držená')", nullptr},
      {"HX_F_CISOPR01", "CisOpravneni", "(kod, nazev) values ('DRZ', 'Držené')", vyber(&VyberCisOpravneni)},
      {"HX_F_CISSKOPR01", "CisSkupinyOpravneni", "(kod, nazev) values ('DRZ', 'Držená')", nullptr},
      {"HX_F_ZAD01", "CisZadatele", "(kod_icl, datz, datu, naz) values ('90000000', '2020-01-01', '9999-12-31', 'Držený')",
       [] {
         TRec_CisZad r;
         return VyberCisZad(r) ? QVariant(r.id) : QVariant();
       }},
      {"HX_F_MAT01", "CisMaterial",
       "(kod, datz, datu, naz, mjd, cena) values ('DRZ', '2020-01-01', '9999-12-31', 'Držený', 'KS', 1)",
       vyber(&VyberCisMaterial)},
      {"HX_F_SKU01", "CisSkupinyPacientu", "(pracoviste, kod, naz) values ('PRAK', 'DRZ', 'Držená')",
       [] {
         // Asks for the same workplace, PRAK, that the inserted row belongs to.
         TRec_CisSkupPac r;
         return VyberCisSkupPac(r, "PRAK") ? QVariant(r.id) : QVariant();
       }},
      {"HX_F_CISOCK01", "CisOckoDef", "(id, nazev, typ) values (gen_random_uuid(), 'Držené', 'T')", vyber(&VyberCisOckoDef)},
      {"HX_F_CISPROHL01", "CisProhlidky",
       "(id, typFormulareProhlidky, nazev, typ, roky) values (gen_random_uuid(), gen_random_uuid(), 'Držená', 'T', 1)",
       vyber(&VyberCisProhlidky)},
  };
  QSqlDatabase jina = database().open("jina_stanice");
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.okno);
    const QString tabulka = QString::fromLatin1(p.tabulka);
    // The values contain Czech letters and are therefore read as UTF-8, while the table names are
    // plain ASCII.
    const QVariant id = hodnota(QStringLiteral("insert into %1 %2 returning id").arg(tabulka, QString::fromUtf8(p.vlozeni)));
    const hx::session::TOknoKatalogu *radek = hx::session::KatalogOken::instance().najdi(QString::fromLatin1(p.okno));
    ASSERT_TRUE(radek && radek->otevri && radek->instance);
    radek->otevri(QString());
    auto *s = qobject_cast<TSeznamCiselniku *>(radek->instance());
    ASSERT_NE(s, nullptr);
    hx::ui::testing::hlidejModelyOkna(s);
    s->Obnov(id);
    // Stops the test if the list stands elsewhere, because the correction and deletion that follow
    // would then be tried on a row that nobody holds.
    ASSERT_TRUE(stejnyKlic(s->AktualniKlic(), id));
    {
      ZamekRadku drzi(jina);
      ASSERT_TRUE(drzi.zamkni(tabulka, id));
      // Messages pile up over all the lists of the loop, so each one is measured from the count it
      // started with.
      const qsizetype pred = texty("Uzamčený záznam").size();
      s->Act_Oprava->trigger();
      EXPECT_EQ(texty("Uzamčený záznam").size(), pred + 1) << "correction";
      // Positions the list again, so the deletion is tried on the held row whatever the refused
      // correction did to the current one.
      s->Obnov(id);
      s->Act_Zrus->trigger();
      EXPECT_EQ(texty("Uzamčený záznam").size(), pred + 2) << "deletion";
    }
    EXPECT_EQ(hodnota(QStringLiteral("select count(*) from %1 where id = ?").arg(tabulka), {id}).toInt(), 1);
    // The list is closed and the pending events run before the picker is opened, so the two do not
    // meet.
    s->Zavri();
    hx::session::zpracujUdalosti();
    if (p.vyber) {
      // Must come before the picker is called, as that call blocks until the timer has made its
      // choice.
      vyberRadek(id);
      EXPECT_TRUE(stejnyKlic(p.vyber(), id)) << "the picker returns the row chosen";
    }
    // Possible only because the lock ended with the inner block; while held by the other
    // connection the row could not be deleted.
    sql(QStringLiteral("delete from %1 where id = ?").arg(tabulka), {id});
  }
  jina.close();
}

} // namespace
