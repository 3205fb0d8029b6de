// The program's windows on a nurse's screen of 1366 × 768: the desk with each of its pages, the insurer
// document editor on it, the dialogs a new practice meets first, and the toolbars of the menus' windows. With HX_SNIMEK_OKEN set to a folder each
// one leaves its picture there.
#include "shell_fixture.h"

#include "billing/documents/HX_U_DESK14.h"
#include "billing/documents/HX_U_DOKPOJ01.h"
#include "desk/HX_U_DESK01.h"
#include "desk/records/HX_U_DESK12.h"
#include "desk/requests/HX_U_DESK16.h"
#include "desk/requests/editory_zadanek.h"
#include "print/okna_tisku.h"
#include "testing/pacienti.h"
#include "ui/richtext/HX_U_RichView.h"
#include "ui/infra/tests/rozlozeni.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>

namespace {

using namespace hx::shelltest;

/// The picture of a widget under its name in the folder of HX_SNIMEK_OKEN, when it is set.
void snimek(QWidget *w, const QString &nazev) {
  // An unset variable and one set to an empty text both give an empty string, so either way no
  // picture is taken. The result of the save is not looked at: a picture that could not be written
  // fails no test.
  if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty())
    w->grab().save(QDir(cil).filePath(nazev + QStringLiteral(".png")));
}

// The whole title has to match, accents included, and the first tab that carries it wins. Hidden
// tabs are searched too. Without a match the answer is -1, which is no tab's index.
int zalozka(const THX_F_DESK01 *d, const QString &titulek) {
  for (int i = 0; i < d->TB_Karta->count(); ++i)
    if (d->TB_Karta->tabText(i) == titulek)
      return i;
  return -1;
}

/// Runs `otevri`, which shows a modal dialog; once the dialog is the active one it is pictured under `nazev`, its
/// findings are kept, and it is closed without a save.
std::string nalezyDialogu(const QString &nazev, const std::function<void()> &otevri) {
  // Stands as the finding until the timer meets the dialog, so an action that opens nothing fails
  // the caller's comparison with this text instead of passing with an empty list.
  QStringList nalezy{QStringLiteral("no dialog showed")};
  auto *hlidka = new QTimer;
  hlidka->setInterval(10);
  // The handler runs inside the dialog's own event loop while `otevri` below is still blocked in
  // it. That is why `nalezy` can be caught by reference: the function has not returned yet.
  QObject::connect(hlidka, &QTimer::timeout, hlidka, [hlidka, nazev, &nalezy] {
    auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    // The modal widget may be known before it is shown and active. Such a tick changes nothing,
    // and the next one, 10 ms later, looks again.
    if (!d || !d->isVisible() || !d->isActiveWindow())
      return;
    // The wait further down turns the event loop, so a timer still running would enter this
    // handler a second time for the same dialog.
    hlidka->stop();
    // The timer's own signal is being delivered at this moment, so its deletion is left to the
    // event loop.
    hlidka->deleteLater();
    snimek(d, nazev);
    nalezy = hx::ui::testing::nalezyOkna(d);
    // A dialog that grew in its opening step is moved back onto the screen as the event loop turns.
    const QRect obrazovka = d->screen()->availableGeometry();
    // The frame counts, not just the client area. On a screen 768 high, a dialog whose frame
    // starts at row 700 and is 100 high reaches row 799, beyond the last row 767. It has a second
    // to move before that becomes a finding.
    if (!pockej([d, obrazovka] { return obrazovka.contains(d->frameGeometry()); }, 1000))
      nalezy << QStringLiteral("the dialog at %1, %2 of %3 × %4 stands beyond the screen")
                    .arg(d->frameGeometry().x())
                    .arg(d->frameGeometry().y())
                    .arg(d->frameGeometry().width())
                    .arg(d->frameGeometry().height());
    // Ends the dialog's event loop, which lets `otevri` return. Without it the test would stay in
    // the dialog.
    d->reject();
  });
  hlidka->start();
  // For a modal dialog this comes back after the handler's reject, and by then the findings are
  // complete.
  otevri();
  // An empty text means a dialog without findings. Callers compare it with an empty std::string,
  // so a failed test prints the findings themselves.
  return nalezy.join(QLatin1Char('\n')).toStdString();
}

// The practice, its workplace and its patient are inserted once and shared by the tests of the
// suite, while signing in and opening the desk are done by each test. A test that changed these
// shared rows would change what the later ones find.
class Rozlozeni : public ShellSuite {
protected:
  static void SetUpTestSuite() {
    // Has to come first, as the inserts below go through the suite's database connection.
    ShellSuite::SetUpTestSuite();
    const QString ja = hx::platform::osUserName();
    const auto sql = [](const QString &s, const QVariantList &v = {}) { hx::data::spust(db(), s, v); };
    sql("insert into CisPracoviste (kod, naz) values ('PRAK', 'Praktický lékař')");
    // Ties the workplace PRAK to the account of the operating system, the one under which the
    // tests sign in.
    sql("insert into UsersNastaveni (UserName, typPar, par, vychozi) values (?, 'PRC', 'PRAK', 1)", {ja});
    // The workplace gets three document types. The documents page test later asks the desk page
    // for the action of type 01, so that row must stay among them.
    for (const char *druh : {"01", "05", "06"})
      sql("insert into CisNastaveni (ciselnik, kod, typPar, par) values ('CisPracoviste', 'PRAK', 'DOKPOJ', ?)",
          {QString::fromLatin1(druh)});
    // The birth number agrees with the other values: 75 is the year, 55 is month 5 with 50 added
    // for a woman, 01 is the day. That gives the F and 1 May 1975 beside it.
    hx::testing::VlozPacienta(db(), {.prijmeni = QStringLiteral("Nováková"), .jmeno = QStringLiteral("Marie"),
                                     .rodCis = QStringLiteral("7555010006"), .kodPoj = QStringLiteral("111"),
                                     .pohlavi = QStringLiteral("F"), .datNar = QDate(1975, 5, 1), .archiv = 0});
    // The patient's id is assigned by the database, so the card is made from a select by birth
    // number. deskSPacientem finds the patient by the same number; a change of it has to be made
    // in all three places.
    sql("insert into KartotekaEvidence (pacId, pracoviste, pece, zalKar) select id, 'PRAK', '1', '2024-01-02' "
        "from Kartoteka where rodCis = '7555010006'");
  }
  void SetUp() override {
    // The suite runs on the nurse's screen that the module's test entry gives the offscreen platform.
    const QSize obrazovka = QGuiApplication::primaryScreen()->size();
    // Both sides are checked: 1280 × 1024 is skipped for its width, while 1920 × 1080 goes on and
    // the main window is cut to the nurse's size later. The skip returns before the base SetUp, so
    // nothing of the session exists then.
    if (obrazovka.width() < 1366 || obrazovka.height() < 768)
      GTEST_SKIP() << "the screen is " << obrazovka.width() << " × " << obrazovka.height() << ", not 1366 × 768";
    ShellSuite::SetUp();
    zalozSpravce();
  }
  void TearDown() override {
    // GoogleTest calls TearDown also after a skip in SetUp. The base SetUp has not run in that
    // case, so its counterpart must not run either.
    if (IsSkipped())
      return;
    // The desk may still hold the patient the test opened, and the flag is cleared before the base
    // closes things down. The pointer is null when the test opened no desk or has already closed
    // it.
    if (HX_F_DESK01)
      HX_F_DESK01->PacientOtevren = false;
    ShellSuite::TearDown();
  }

  /// The main window as on the nurse's screen, signed in, with the desk open on the patient; the windows of
  /// the main window's actions `predem` open before the desk.
  THX_F_DESK01 *deskSPacientem(std::initializer_list<const char *> predem = {}) {
    // Any step that fails ends in a null pointer, so a caller asserts the result before it uses
    // the desk.
    if (!prihlas())
      return nullptr;
    const QRect obrazovka = okno->screen()->availableGeometry();
    // The intersection cuts a larger screen down to the nurse's: 1920 × 1080 from the corner 0, 0
    // leaves 1366 × 768. On a screen with less room available, the window keeps to that room.
    okno->setGeometry(obrazovka.intersected(QRect(0, 0, 1366, 768)));
    okno->show();
    if (!QTest::qWaitForWindowExposed(okno.get()))
      return nullptr;
    // These windows are made before the desk and so stand behind it. The test of the saved request
    // relies on that order.
    for (const char *a : predem)
      okno->akce(QString::fromLatin1(a))->trigger();
    okno->akce("Act_OrdDesk")->trigger();
    // The desk is reached through its global pointer, which has to be set and its window visible
    // before a patient can be given to it.
    if (!pockej([] { return HX_F_DESK01 && HX_F_DESK01->isVisible(); }))
      return nullptr;
    TRec_Kartoteka k;
    QSqlRecord r;
    // Only the id is filled in the patient's record; it is read back because the database assigned
    // it.
    hx::data::prvniRadek(db(), "select id from Kartoteka where rodCis = '7555010006'", {}, r);
    k.id = r.value(0).toInt();
    HX_F_DESK01->PacientVyhledan(k, false);
    // The desk itself says whether it took the patient. If it did not, the caller gets null rather
    // than an empty desk whose pages would be measured in vain.
    return HX_F_DESK01->PacientOtevren ? HX_F_DESK01 : nullptr;
  }
};

// The findings of all pages are gathered in one list, with the tab's title before each, and
// compared once at the end. One run thus names every page that does not stand whole instead of
// stopping at the first.
TEST_F(Rozlozeni, TheDeskOpensWithRoomForItsPagesAndEveryPageStandsWhole) {
  THX_F_DESK01 *d = deskSPacientem();
  ASSERT_NE(d, nullptr);
  QApplication::processEvents();
  const QMdiArea *plocha = d->MdiArea();
  ASSERT_NE(plocha, nullptr);
  // The desk takes the room the main window has for it.
  EXPECT_GE(d->Okno()->width(), plocha->viewport()->width() - 20);
  // Twenty pixels may be missing in either direction: with a viewport 700 high, a desk of 680
  // passes and one of 679 fails.
  EXPECT_GE(d->Okno()->height(), plocha->viewport()->height() - 20);
  QStringList nalezy;
  for (int i = 0; i < d->TB_Karta->count(); ++i) {
    // A hidden tab is one the user cannot reach, so its page is not judged.
    if (!d->TB_Karta->isTabVisible(i))
      continue;
    d->TB_Karta->setCurrentIndex(i);
    // The page just selected gets its layout as events are processed; measured earlier it could
    // still have its former sizes.
    QApplication::processEvents();
    const QString titulek = d->TB_Karta->tabText(i);
    // The index is padded to two digits, so tab 3 gives "desk-03-" and its title, and the pictures
    // sort in the order of the tabs even beyond ten.
    snimek(d->Okno(), QStringLiteral("desk-%1-%2").arg(i, 2, 10, QLatin1Char('0')).arg(titulek));
    for (const QString &n : hx::ui::testing::nalezyOkna(d->MainPanel))
      nalezy << titulek + QStringLiteral(": ") + n;
  }
  EXPECT_EQ(nalezy.join(QLatin1Char('\n')).toStdString(), std::string());
}

// The height is measured in lines of the editor's own font, so the demand grows with the font and
// does not depend on a fixed number of pixels.
TEST_F(Rozlozeni, TheDailyNoteEditorHasRoomForAParagraph) {
  THX_F_DESK01 *d = deskSPacientem();
  ASSERT_NE(d, nullptr);
  d->TB_Karta->setCurrentIndex(zalozka(d, QStringLiteral("Dekurs")));
  QApplication::processEvents();
  auto *strana = d->findChild<THX_F_DESK12 *>();
  ASSERT_NE(strana, nullptr);
  strana->Act_Dekursy_Novy->trigger();
  QApplication::processEvents();
  snimek(d->Okno(), QStringLiteral("desk-dekurs-novy"));
  const QTextEdit *editor = strana->HX_FR_RichView->RichViewEdit;
  // A hidden widget can have a size as well, so the height below says something only once the
  // editor is really shown.
  ASSERT_TRUE(editor->isVisible());
  // With a line spacing of 17 pixels the viewport has to be at least 204 high.
  EXPECT_GE(editor->viewport()->height(), editor->fontMetrics().lineSpacing() * 12) << "at least twelve lines of a note";
  strana->Act_Dekursy_Zpet->trigger();
}

// The first desk is closed without its page "Pojišťovna" ever being selected, and the page is
// selected on the second desk. A width remembered from a page that was never laid out would show
// here as a narrow list.
TEST_F(Rozlozeni, APageNeverShownKeepsItsListWidthForTheNextOpening) {
  THX_F_DESK01 *d = deskSPacientem();
  ASSERT_NE(d, nullptr);
  d->PacientOtevren = false;
  d->Okno()->close();
  // The second opening may start only when the first desk is gone: while the pointer still held
  // it, the wait below could be content with the old window.
  ASSERT_TRUE(pockej([] { return HX_F_DESK01 == nullptr; }));
  okno->akce("Act_OrdDesk")->trigger();
  ASSERT_TRUE(pockej([] { return HX_F_DESK01 && HX_F_DESK01->isVisible(); }));
  // The earlier pointer belonged to the closed desk, so it must be taken anew before anything else
  // is asked of it.
  d = HX_F_DESK01;
  d->TB_Karta->setCurrentIndex(zalozka(d, QStringLiteral("Pojišťovna")));
  QApplication::processEvents();
  auto *strana = d->findChild<THX_F_DESK14 *>();
  ASSERT_NE(strana, nullptr);
  // For an empty list of sizes value(0) gives 0, which fails the comparison instead of reading
  // beyond the list.
  EXPECT_GE(strana->findChild<QSplitter *>(QStringLiteral("Splitter_Main"))->sizes().value(0), 200);
}

TEST_F(Rozlozeni, TheDocumentsPageShowsItsListAndTheEditorsLabelsBesideTheirBoxes) {
  THX_F_DESK01 *d = deskSPacientem();
  ASSERT_NE(d, nullptr);
  d->TB_Karta->setCurrentIndex(zalozka(d, QStringLiteral("Pojišťovna")));
  QApplication::processEvents();
  auto *strana = d->findChild<THX_F_DESK14 *>();
  ASSERT_NE(strana, nullptr);
  const auto *delic = strana->findChild<QSplitter *>(QStringLiteral("Splitter_Main"));
  ASSERT_NE(delic, nullptr);
  EXPECT_GE(delic->sizes().value(0), 200) << "the documents list starts open";
  // The action is looked up by document type and exists thanks to the row for 01 that
  // SetUpTestSuite inserts.
  strana->Act_Pojistovna_NovyDokTypu.value(QStringLiteral("01"))->trigger();
  // The splitter gives the editor the width of the type's boxes as the event loop turns.
  THX_F_DOKPOJ01 *editor = strana->HX_FR_DOKPOJ01;
  // The result of the wait is left unused on purpose: if the findings do not vanish within three
  // seconds, the comparison at the end prints them, which says more than a failed wait.
  pockej([editor] { return hx::ui::testing::nalezyOkna(editor).isEmpty(); }, 3000);
  snimek(d->Okno(), QStringLiteral("desk-doklad-01"));
  EXPECT_EQ(hx::ui::testing::nalezyOkna(editor).join(QLatin1Char('\n')).toStdString(), std::string());
}

TEST_F(Rozlozeni, TheDialogsANewPracticeMeetsFirstStandWhole) {
  THX_F_DESK01 *d = deskSPacientem();
  ASSERT_NE(d, nullptr);
  // The patient's detail with its card date, the organisation parameters with all their tabs, the doctor's and
  // the price list item's details.
  EXPECT_EQ(nalezyDialogu(QStringLiteral("dialog-pacient"), [d] { d->Act_DeskOprava->trigger(); }), std::string());
  EXPECT_EQ(nalezyDialogu(QStringLiteral("dialog-parametry"), [this] { okno->ZmenaParametru(); }), std::string());
  for (const char *akce : {"Act_CisLek", "Act_Cenik"}) {
    okno->akce(QString::fromLatin1(akce))->trigger();
    // The action opens its list as a window of the main area, and the newly opened one is the
    // active one there.
    QMdiSubWindow *seznam = okno->findChild<QMdiArea *>()->activeSubWindow();
    ASSERT_NE(seznam, nullptr) << akce;
    QAction *novy = nullptr;
    // The action for a new row has a different prefix in each list, so it is found by the ending
    // of its name. If several fit, the last one is taken.
    for (QAction *a : seznam->findChildren<QAction *>())
      if (a->objectName().endsWith(QLatin1String("_Novy")))
        novy = a;
    ASSERT_NE(novy, nullptr) << akce;
    EXPECT_EQ(nalezyDialogu(QStringLiteral("dialog-") + QString::fromLatin1(akce), [novy] { novy->trigger(); }),
              std::string())
        << akce;
    // Closed before the next round, so that the lists do not pile up over the desk.
    seznam->close();
  }
}

TEST_F(Rozlozeni, TheToolbarsOfTheMenusWindowsKeepEveryActionInSight) {
  ASSERT_TRUE(prihlas());
  okno->setGeometry(okno->screen()->availableGeometry().intersected(QRect(0, 0, 1366, 768)));
  okno->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
  QStringList nalezy;
  // Looks at visible toolbars only, since the actions of a hidden one are out of sight by intent.
  // The text `kde` tells in the final message which window the toolbar belongs to.
  const auto prohledej = [&nalezy](const QWidget *w, const QString &kde) {
    for (const QToolBar *t : w->findChildren<QToolBar *>())
      if (t->isVisible())
        if (const std::string s = hx::ui::testing::skryteAkce(t); !s.empty())
          nalezy << kde + QStringLiteral(": ") + QString::fromStdString(s);
  };
  // A dialog that an action opens is looked at and closed.
  QTimer hlidka;
  hlidka.setInterval(20);
  // A modal dialog would hold `trigger()` below until it is closed, so the timer has to run
  // through the whole walk. It is declared after the list and the lambda it uses and is therefore
  // destroyed before them.
  QObject::connect(&hlidka, &QTimer::timeout, [&] {
    if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()); d && d->isVisible()) {
      prohledej(d, d->windowTitle());
      d->reject();
    }
  });
  hlidka.start();
  // The windows of the menus: the practice's and the insurer's lists and every codebook, not the runs
  // and the imports the menus start.
  QStringList akce = {QStringLiteral("Act_OrdKartoteka"), QStringLiteral("Act_OrdCekarna"), QStringLiteral("Act_OrdObjednavky"),
                      QStringLiteral("Act_OrdPozvanky"), QStringLiteral("Act_OrdJizdne"), QStringLiteral("Act_OrdVzory"),
                      QStringLiteral("Act_OrdMagistr"), QStringLiteral("Act_OrdSmsPrehled"), QStringLiteral("Act_LabVys_Prehled"),
                      QStringLiteral("Act_LabVys_CisLabNCLP"), QStringLiteral("Act_PojDoklady"), QStringLiteral("Act_PojDavky"),
                      QStringLiteral("Act_PojChyby"), QStringLiteral("Act_PojAnalyzaDat")};
  for (const QAction *a : okno->findChildren<QAction *>()) {
    const QString n = a->objectName();
    // The words match anywhere in the name, whereas the last alternative is anchored at both ends:
    // it leaves out Act_CisAkt itself but no longer name that begins the same way.
    static const QRegularExpression behy(QStringLiteral("NastAkt|Nacteni|Informace|Rozdilu|Ruseni|Vymaz|^Act_CisAkt$"));
    // The last condition keeps a name from being opened twice, since a child action of the same
    // name may occur more than once.
    if (n.startsWith(QLatin1String("Act_Cis")) && !behy.match(n).hasMatch() && !akce.contains(n))
      akce << n;
  }
  int otevreno = 0;
  for (const QString &n : akce) {
    QAction *a = okno->akce(n);
    // A missing or disabled action is passed over without a finding. The count of opened windows
    // at the end guards against a walk that passed over nearly all of them.
    if (!a || !a->isEnabled())
      continue;
    a->trigger();
    QApplication::processEvents();
    // An action may open more than one window, so all that stand in the area are looked at. The
    // list is a copy, which allows closing the windows while going through it.
    for (QMdiSubWindow *s : okno->mdiArea()->subWindowList()) {
      ++otevreno;
      snimek(s, QStringLiteral("menu-") + n);
      prohledej(s, n + QStringLiteral(" (") + s->windowTitle() + QLatin1Char(')'));
      s->close();
    }
    // The next action must start with an empty area, or a window still closing would be counted
    // again under the wrong name.
    pockej([this] { return okno->mdiArea()->subWindowList().isEmpty(); }, 3000);
  }
  // Without this lower bound the test would also pass if no window opened, as there would be no
  // toolbar to complain about.
  EXPECT_GE(otevreno, 20) << "the menus' windows opened";
  EXPECT_EQ(nalezy.join(QLatin1Char('\n')).toStdString(), std::string());
}

// A saved request hands the work back to the desk it was written on, also when the windows opened before the
// desk stand behind it.
TEST_F(Rozlozeni, ASavedRequestLeavesTheDeskInFront) {
  // The request needs a diagnosis the codebook knows. Its validity runs from 2000 to 9999, so the
  // test does not depend on the day it runs.
  hx::data::spust(db(), "insert into CisVZP_Diagnozy (kod, datz, datu, naz) values ('J069', '2000-01-01', "
                        "'9999-12-31', 'Akutní infekce horních dýchacích cest')");
  THX_F_DESK01 *d = deskSPacientem({"Act_OrdKartoteka"});
  ASSERT_NE(d, nullptr);
  QMdiArea *plocha = d->MdiArea();
  // Puts another window over the desk. Together with the one opened before the desk there are now
  // two that could wrongly come forward when the request closes.
  d->Act_DeskOckovani->trigger();
  QApplication::processEvents();
  // The request has to be written from the desk, so the desk is made active again and the window
  // just opened drops behind it.
  plocha->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(d->Okno()));
  d->TB_Karta->setCurrentIndex(zalozka(d, QStringLiteral("Žádanky")));
  QApplication::processEvents();
  auto *zadanky = d->findChild<THX_F_DESK16 *>();
  ASSERT_NE(zadanky, nullptr);
  zadanky->NovaZadanka(QStringLiteral("DESK16_OB"));
  ASSERT_NE(HX_F_DESK16_OB, nullptr);
  ASSERT_EQ(plocha->activeSubWindow(), HX_F_DESK16_OB->Okno());
  auto *dia = HX_F_DESK16_OB->findChild<QLineEdit *>(QStringLiteral("E_Dia"));
  ASSERT_NE(dia, nullptr);
  dia->setFocus();
  // Whatever the box already holds is selected, so the typed code replaces it instead of being
  // added to it.
  dia->selectAll();
  QTest::keyClicks(dia, QStringLiteral("J069"));
  auto *kam = HX_F_DESK16_OB->findChild<QLineEdit *>(QStringLiteral("E_OdeslanAd"));
  kam->setFocus();
  QTest::keyClicks(kam, QStringLiteral("chirurgie"));
  HX_F_DESK16_OB->findChild<QPushButton *>(QStringLiteral("B_Ulozit"))->click();
  // The saved request closes its window and the pointer becomes null. Which window is in front can
  // be judged only after that.
  ASSERT_TRUE(pockej([] { return HX_F_DESK16_OB == nullptr; }));
  QSqlRecord r;
  ASSERT_TRUE(hx::data::prvniRadek(db(), "select count(*) from Zadanky where typ = 'DESK16_OB'", {}, r));
  EXPECT_EQ(r.value(0).toInt(), 1) << "the request saved";
  QMdiSubWindow *vpredu = plocha->activeSubWindow();
  ASSERT_NE(vpredu, nullptr);
  EXPECT_EQ(vpredu->objectName().toStdString(), d->Okno()->objectName().toStdString());
  // The stacking order runs from the bottom to the top, so the last window is the one drawn over
  // the others. Being active alone would not prove that.
  EXPECT_EQ(plocha->subWindowList(QMdiArea::StackingOrder).constLast(), vpredu) << "the desk drawn over the others";
  snimek(okno.get(), QStringLiteral("zadanka-ulozena-deska-vpredu"));
}

// A window opened while the desk is maximised is maximised too: it fills the whole room, also a wizard of a
// fixed size and the side windows, and coming back to its normal size it has the size it was made with.
TEST_F(Rozlozeni, AWindowOpenedOverAMaximisedDeskFillsTheRoom) {
  THX_F_DESK01 *d = deskSPacientem();
  ASSERT_NE(d, nullptr);
  QMdiArea *plocha = d->MdiArea();
  QStringList nalezy;
  // Runs one window through the whole cycle: desk in front and maximised, window opened, measured,
  // returned to normal and closed. Findings are collected rather than asserted, so one bad window
  // does not hide the others.
  const auto zkontroluj = [&](const QString &nazev, const std::function<void()> &otevri) {
    // The previous round closed its window, and the desk has to be the active, maximised one again
    // before the next is opened.
    plocha->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(d->Okno()));
    d->Okno()->showMaximized();
    QApplication::processEvents();
    otevri();
    QApplication::processEvents();
    QMdiSubWindow *s = plocha->activeSubWindow();
    // If the desk is still in front, or nothing is, there is no window to measure, and going on
    // would resize and close the desk itself.
    if (!s || s == d->Okno()) {
      nalezy << nazev + QStringLiteral(" did not come in front");
      return;
    }
    snimek(okno.get(), QStringLiteral("maximalizovane-") + nazev);
    // The state and the geometry are checked separately, because a window of a fixed size could
    // report itself maximised without filling the room.
    if (!s->isMaximized() || s->geometry() != plocha->viewport()->rect())
      nalezy << QStringLiteral("%1 maximised %2 at %3,%4 of %5 × %6 in %7 × %8")
                    .arg(nazev)
                    .arg(s->isMaximized())
                    .arg(s->x())
                    .arg(s->y())
                    .arg(s->width())
                    .arg(s->height())
                    .arg(plocha->viewport()->width())
                    .arg(plocha->viewport()->height());
    s->showNormal();
    QApplication::processEvents();
    // Both sides must reach the viewport to count as a finding. In a room of 1300 × 600 a normal
    // size of 1300 × 400 passes, while 1300 × 600 means that the window merely kept its maximised
    // size.
    if (s->width() >= plocha->viewport()->width() && s->height() >= plocha->viewport()->height())
      nalezy << nazev + QStringLiteral(" has no normal size of its own");
    s->close();
    QApplication::processEvents();
  };
  zkontroluj(QStringLiteral("HX_F_DESK01E"), [d] { d->Act_DeskOckovani->trigger(); });
  zkontroluj(QStringLiteral("HX_F_DESK01F"), [d] { d->Act_DeskProhlidky->trigger(); });
  zkontroluj(QStringLiteral("HX_F_DESK01B"), [d] { d->Act_DeskProtStitky->trigger(); });
  zkontroluj(QStringLiteral("HX_F_VYUC01"), [this] { okno->akce("Act_PojVyuctovani")->trigger(); });
  EXPECT_EQ(nalezy.join(QLatin1Char('\n')).toStdString(), std::string());
}

// The template designer on the nurse's screen: the whole window on it, and every action of its bars in sight.
TEST_F(Rozlozeni, TheTemplateDesignerStandsWholeWithItsBars) {
  // Both objects are held to the end of the test, past the designer that is opened and closed
  // within `nova->trigger()`.
  const std::unique_ptr<QObject> sestavy = hx::tisk::VytvorDatovyModulSestav();
  const std::unique_ptr<QObject> hostitel = hx::tisk::VytvorHostitelSestav();
  ASSERT_TRUE(prihlas());
  okno->setGeometry(okno->screen()->availableGeometry().intersected(QRect(0, 0, 1366, 768)));
  okno->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
  okno->akce("Act_CisTiskoveSablony")->trigger();
  QMdiSubWindow *seznam = okno->findChild<QMdiArea *>()->activeSubWindow();
  ASSERT_NE(seznam, nullptr);
  QAction *nova = seznam->findChild<QAction *>(QStringLiteral("Act_Nova"));
  ASSERT_NE(nova, nullptr);
  QStringList nalezy{QStringLiteral("the designer did not open")};
  QTimer hlidka;
  hlidka.setInterval(20);
  QObject::connect(&hlidka, &QTimer::timeout, [&] {
    QWidget *d = QApplication::activeModalWidget();
    // The designer is recognised by the beginning of its object name, not by a cast to QDialog.
    // Any other modal widget is left alone.
    if (!d || !d->objectName().startsWith(QLatin1String("HX_F_FastRep03")) || !d->isVisible())
      return;
    hlidka.stop();
    snimek(d, QStringLiteral("navrhar"));
    // The designer did open, so the text put there in advance goes and only real findings remain.
    nalezy.clear();
    const QRect obrazovka = d->screen()->availableGeometry();
    if (!obrazovka.contains(d->frameGeometry()))
      nalezy << QStringLiteral("the window at %1, %2 of %3 × %4 stands beyond the screen")
                    .arg(d->frameGeometry().x())
                    .arg(d->frameGeometry().y())
                    .arg(d->frameGeometry().width())
                    .arg(d->frameGeometry().height());
    for (const QToolBar *t : d->findChildren<QToolBar *>())
      if (t->isVisible())
        if (const std::string s = hx::ui::testing::skryteAkce(t); !s.empty())
          nalezy << QString::fromStdString(s);
    // Closing the modal window lets `trigger()` below return.
    d->close();
  });
  hlidka.start();
  nova->trigger();
  EXPECT_EQ(nalezy.join(QLatin1Char('\n')).toStdString(), std::string());
  seznam->close();
}

} // namespace
