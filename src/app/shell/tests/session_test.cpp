// The program's start on a fresh database, the first-run walkthrough, login, logout and the reopened
// windows, the bounded exit window, the administrator without a user row, the password change and the
// database structure version check.
#include "prostredi.h"
#include "shell_fixture.h"

#include "app/shell/HX_U_Nastaveni.h"
#include "app/shell/vychozi_databaze.h"
#include "codebooks/practice/HX_U_PAR01.h"
#include "core/data/HX_U_FCE_Loginy.h"
#include "core/session/HX_U_DB01.h"
#include "ui/session/HX_F_SYS03.h"
#include "ui/session/HX_F_SYS04.h"
#include "ui/session/HX_F_UZI01.h"
#include "ui/session/HX_F_UZI03.h"
#include "core/session/archiv.h"
#include "core/session/ulozene_udaje.h"
#include "platform/crypto/HX_U_FCE_CERT.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkFilenameEdit.h"
#include "ui/infra/VkListView.h"

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QScreen>
#include <QtSql/QSqlRecord>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTreeWidgetItem>

#include <unistd.h>

namespace {

using namespace hx::shelltest;

// Reads the signed-in account's stored settings and gives the names of the elements under
// AutoCreateForms, in the order they stand in the XML. The connection is a parameter because the
// first-run tests work in a database other than the suite's.
QStringList znovuOtevrit(const QSqlDatabase &db) {
  QSqlRecord r;
  QStringList out;
  if (!hx::data::prvniRadek(db, "select s.xmlSettings from Settings s join Users u on u.UserID = s.UserID where u.UserName = ?",
                            {hx::platform::osUserName()}, r))
    return out;
  QDomDocument d;
  // A text that is no XML leaves the document empty. The element looked up below is then null, the
  // loop does not start and the result is an empty list.
  d.setContent(r.value(0).toString());
  const QDomElement seznam = d.documentElement().firstChildElement("AutoCreateForms");
  for (QDomElement e = seznam.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
    out << e.tagName();
  return out;
}

// A test either signs in to the suite's database or calls startNaVychoziDatabazi, which lets the
// program create one of its own. The name kept in `vychozi` tells TearDown which of the two
// happened.
class Session : public ShellSuite {
protected:
  /// Starts the program on the embedded default: the suite's cluster as the private one, a database of
  /// its own that the start creates; true once the first run's users codebook is open.
  bool startNaVychoziDatabazi(const char *predpona) {
    static int citac = 0;
    // The process id separates runs side by side and the counter separates tests within one run:
    // process 4711 gets hx_prvni_4711_1 first and a name ending in _2 next.
    vychozi = QStringLiteral("%1_%2_%3").arg(QLatin1String(predpona)).arg(::getpid()).arg(++citac);
    // The variables have to be set before the window is shown, as that starts the program. They
    // are held in members, not locals, so that they also cover later sign-ins in the same test.
    m_host = std::make_unique<Prostredi>("HX_DEFAULT_PGHOST", database().host().toLocal8Bit());
    m_jmeno = std::make_unique<Prostredi>("HX_DEFAULT_PGDATABASE", vychozi.toLocal8Bit());
    // The walk ends in the organisation parameters, a modal dialog the user closes.
    m_zavriParametry.setInterval(20);
    // The modal dialog blocks the walk in its own event loop, so only something that runs there,
    // such as this timer, can close it. `m_parametry` records that the walk really got that far.
    QObject::connect(&m_zavriParametry, &QTimer::timeout, [this] {
      if (HX_F_PAR01 && HX_F_PAR01->isVisible()) {
        m_parametry = true;
        HX_F_PAR01->Act_Zavrit->trigger();
      }
    });
    m_zavriParametry.start();
    okno->show();
    // Three things have to hold together: the user is signed in, the users codebook is open and
    // the parameters were shown and closed. Creating the database takes its time, hence the thirty
    // seconds.
    const bool ok = pockej([&] { return okno->UzivatelPrihlasen && HX_F_UZI01 && m_parametry; }, 30000);
    // From here on the organisation parameters would stay open if a test opened them.
    m_zavriParametry.stop();
    return ok;
  }
  void TearDown() override {
    // The base goes first, so the session ends while the variables still point to its database.
    // The variables are put back next, and the database is dropped last.
    ShellSuite::TearDown();
    m_jmeno.reset();
    m_host.reset();
    if (!vychozi.isEmpty())
      hx::testing::adminExec(QStringLiteral("drop database if exists %1 with (force)").arg(vychozi));
  }
  // Name of the database the program created for itself; empty when the test used the suite's own,
  // and then there is nothing to drop.
  QString vychozi;

private:
  std::unique_ptr<Prostredi> m_host;
  std::unique_ptr<Prostredi> m_jmeno;
  QTimer m_zavriParametry;
  bool m_parametry = false;
};

TEST_F(Session, AFreshDatabaseIsCreatedTheFirstRunWalksTheCodebooksAndWindowsReopenAfterLogin) {
  ASSERT_TRUE(startNaVychoziDatabazi("hx_prvni"));
  const QString nazev = vychozi;
  EXPECT_EQ(dm->DatabaseName, nazev);
  EXPECT_EQ(dm->LoginType, 2);
  EXPECT_EQ(dm->Rec_Akt_Uzivatel.UserName, hx::platform::osUserName());
  EXPECT_FALSE(okno->PouzeSpravaUzivatelu) << "the account has its user row from the creation";
  const auto pruvodce = zpravySTitulkem("Poinstalační proces nastavení");
  // One message opens the walk and one ends it. The exact count matters, since the closing text is
  // then read at index 1.
  ASSERT_EQ(pruvodce.size(), 2u);
  EXPECT_TRUE(pruvodce[1].text.contains("Číselníky → Uživatelé → Oprava uživatele → stránka „Pracoviště“"))
      << "the walk ends telling the administrator, who has no workplace, how he gets one";
  EXPECT_TRUE(JeOtevrenyFormular("HX_F_UZI01")) << "the walkthrough opens the users codebook";
  // Then every codebook of the walk that the program has, one after another, as windows of their own.
  QStringList otevrene;
  // A codebook counts only if the catalogue has a function to open it. The names gathered here
  // also give the number of windows expected below, so a window beyond the walk fails the test
  // too.
  for (const char *n : {"HX_F_UZI01", "HX_F_POJ01", "HX_F_LEK01", "HX_F_VAR01", "HX_F_PRC01", "HX_F_ORD01"})
    if (hx::session::KatalogOken::instance().najdi(n)->otevri) {
      EXPECT_TRUE(JeOtevrenyFormular(n)) << n;
      otevrene << n;
    }
  EXPECT_EQ(okno->mdiArea()->subWindowList().size(), otevrene.size());
  // They open cascaded: none covers the title of the one opened before it.
  {
    // Each window is compared with the one made just before it, which needs the order of creation
    // and not that of stacking or activation.
    const QList<QMdiSubWindow *> poradi = okno->mdiArea()->subWindowList(QMdiArea::CreationOrder);
    if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty())
      okno->grab().save(QDir(cil).filePath(QStringLiteral("prvni-spusteni.png")));
    for (qsizetype i = 1; i < poradi.size(); ++i) {
      const int titulek = poradi[i - 1]->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, poradi[i - 1]);
      // With a title bar 24 pixels high, a window at row 10 lets the next one start at row 34 or
      // lower, and always further right, so that the earlier title can still be read and clicked.
      EXPECT_GE(poradi[i]->y(), poradi[i - 1]->y() + titulek) << poradi[i]->widget()->objectName().toStdString();
      EXPECT_GT(poradi[i]->x(), poradi[i - 1]->x()) << poradi[i]->widget()->objectName().toStdString();
    }
  }
  // Leaves the users codebook alone in the area. The later checks of one window, and of the one
  // name stored at logout, depend on it.
  for (QMdiSubWindow *w : okno->mdiArea()->subWindowList())
    if (w->widget() != HX_F_UZI01)
      w->close();
  ASSERT_TRUE(pockej([&] { return okno->mdiArea()->subWindowList().size() == 1; }));
  for (const Zprava &z : zpravy)
    EXPECT_NE(z.ikona, QMessageBox::Critical) << z.titulek.toStdString() << ": " << z.text.toStdString();
  EXPECT_EQ(okno->StBar_Panel_Uzivatel->text(), "Uživatel: " + hx::platform::osUserName());
  EXPECT_TRUE(okno->MI_Ciselniky->menuAction()->isVisible());

  // The administrator makes workplaces and gives them himself: the session takes them at once, without
  // a new login, and the workplace choice follows its rule.
  EXPECT_TRUE(dm->Rec_Akt_Pracoviste.kod.isEmpty());
  hx::data::spust(dm->ADO_Spojeni(), "insert into CisPracoviste (kod, naz) values ('AMB', 'Ambulance'), ('POR', 'Poradna')");
  // Edits the user's row through its window and sets the check of each workplace by whether its
  // code is in `kody`. The argument is therefore the complete new set: a workplace left out of it
  // is taken away.
  const auto prirad = [&](const QStringList &kody) {
    HX_F_UZI01->Act_CisUzi_Oprava->trigger();
    ASSERT_NE(HX_F_UZI03, nullptr);
    for (int i = 0; i < HX_F_UZI03->LV_Pracoviste->topLevelItemCount(); ++i) {
      QTreeWidgetItem *p = HX_F_UZI03->LV_Pracoviste->topLevelItem(i);
      p->setCheckState(0, kody.contains(p->text(1)) ? Qt::Checked : Qt::Unchecked);
    }
    HX_F_UZI03->B_Ulozit->click();
    // The save closes the detail, and the session's workplace may be checked once that window is
    // gone.
    ASSERT_TRUE(pockej([] { return !HX_F_UZI03; }));
  };
  prirad({"AMB"});
  EXPECT_EQ(dm->Rec_Akt_Pracoviste.kod, "AMB") << "the one workplace is the session's";
  EXPECT_EQ(okno->StBar_Panel_Pracoviste->text(), "Pracoviště: Ambulance");
  EXPECT_FALSE(okno->akce("Act_VolbaPracoviste")->isEnabled()) << "one workplace leaves nothing to choose";
  prirad({"AMB", "POR"});
  EXPECT_EQ(dm->Rec_Akt_Pracoviste.kod, "AMB") << "the workplace in use stays";
  EXPECT_TRUE(okno->akce("Act_VolbaPracoviste")->isEnabled());
  prirad({"POR"});
  EXPECT_EQ(dm->Rec_Akt_Pracoviste.kod, "POR") << "a workplace taken from the user is left";

  // The user closes the codebook and opens it from the menu.
  HX_F_UZI01->mdiSubWindow()->close();
  ASSERT_TRUE(pockej([&] { return !HX_F_UZI01; }));
  EXPECT_FALSE(JeOtevrenyFormular("HX_F_UZI01"));
  ASSERT_TRUE(okno->akce("Act_CisUzivatele")->isEnabled());
  okno->akce("Act_CisUzivatele")->trigger();
  ASSERT_NE(HX_F_UZI01, nullptr);
  EXPECT_TRUE(JeOtevrenyFormular("HX_F_UZI01"));
  EXPECT_EQ(okno->mdiArea()->subWindowList().size(), 1);

  // The codebook is open at this moment; its name is what the check in the database and the
  // reopening after the next login expect.
  ASSERT_TRUE(okno->OdhlaseniUzivatele(false, true));
  EXPECT_FALSE(okno->UzivatelPrihlasen);
  EXPECT_EQ(HX_F_UZI01, nullptr);
  EXPECT_TRUE(okno->mdiArea()->subWindowList().isEmpty());
  EXPECT_EQ(okno->StBar_Panel_Uzivatel->text(), "Uživatel: ");
  {
    // The settings were written to the database the program created, which the suite's connection
    // does not see. A connection of its own reads them.
    QSqlDatabase kontrola = QSqlDatabase::addDatabase("QPSQL", "hx_kontrola_prvni");
    kontrola.setHostName(database().host());
    kontrola.setDatabaseName(nazev);
    ASSERT_TRUE(kontrola.open());
    EXPECT_EQ(znovuOtevrit(kontrola), QStringList{"HX_F_UZI01"});
    // The handle has to be closed and out of scope before removeDatabase below, otherwise Qt warns
    // that the connection is still in use.
    kontrola.close();
  }
  QSqlDatabase::removeDatabase("hx_kontrola_prvni");

  ASSERT_TRUE(okno->PrihlaseniUzivatele());
  // The window comes back as events are processed, not necessarily before the sign-in returns,
  // hence the wait.
  ASSERT_TRUE(pockej([&] { return HX_F_UZI01 != nullptr; }));
  EXPECT_TRUE(JeOtevrenyFormular("HX_F_UZI01"));
  EXPECT_TRUE(HX_F_UZI01->isVisible());
  ASSERT_TRUE(okno->OdhlaseniUzivatele(false, false));
}

// The status bar names the signed-in user by his name in the users codebook, and by the new one as soon as his
// row is corrected there; by his login while the row has no name.
TEST_F(Session, TheStatusBarNamesTheUserByTheNameOfHisRow) {
  // The account's row is replaced by one with nothing but the login, so the first sign-in has no
  // surname or first name to show.
  hx::data::spust(db(), QStringLiteral("delete from Users where UserName = ?"), {hx::platform::osUserName()});
  hx::data::spust(db(), QStringLiteral("insert into Users (UserName, kontrolaOpravneni) values (?, 0)"),
                  {hx::platform::osUserName()});
  ASSERT_TRUE(prihlas());
  EXPECT_EQ(okno->StBar_Panel_Uzivatel->text(), "Uživatel: " + hx::platform::osUserName()) << "a row without a name";
  okno->akce("Act_CisUzivatele")->trigger();
  ASSERT_NE(HX_F_UZI01, nullptr);
  HX_F_UZI01->Act_CisUzi_Oprava->trigger();
  ASSERT_NE(HX_F_UZI03, nullptr);
  // Makes sure that the detail stands on the signed-in user's own row. A change to another row
  // would not have to reach the status bar.
  ASSERT_EQ(HX_F_UZI03->Akt_Rec_CisUzi.UserName, hx::platform::osUserName());
  HX_F_UZI03->E_Jmeno->setFocus();
  QTest::keyClicks(HX_F_UZI03->E_Jmeno, QStringLiteral("Jana"));
  HX_F_UZI03->E_Prijmeni->setFocus();
  // The surname is sent as one key event with its whole text, so its accented letters arrive as
  // they stand. The box takes it as typed, unlike a value set by the program.
  QTest::sendKeyEvent(QTest::Click, HX_F_UZI03->E_Prijmeni, Qt::Key_unknown, QStringLiteral("Nováková"), Qt::NoModifier);
  HX_F_UZI03->B_Ulozit->click();
  ASSERT_TRUE(pockej([] { return !HX_F_UZI03; }));
  EXPECT_EQ(okno->StBar_Panel_Uzivatel->text(), "Uživatel: Nováková Jana") << "without a new sign-in";
  if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty()) {
    okno->setGeometry(okno->screen()->availableGeometry());
    okno->grab().save(QDir(cil).filePath(QStringLiteral("stavovy-radek-uzivatel.png")));
  }
  ASSERT_TRUE(okno->OdhlaseniUzivatele(false, false));
  // The second sign-in proves that the name was stored, not merely written to the status bar when
  // the row was saved.
  ASSERT_TRUE(prihlas());
  EXPECT_EQ(okno->StBar_Panel_Uzivatel->text(), "Uživatel: Nováková Jana");
  ASSERT_TRUE(okno->OdhlaseniUzivatele(false, false));
}

// A restore on the embedded default signs in again on the same private cluster, and a sign-in that
// fails there leaves the login action to try again, with a Czech message.
TEST_F(Session, ARestoreOnTheEmbeddedDefaultSignsInAgainOnTheSameServer) {
  ASSERT_TRUE(startNaVychoziDatabazi("hx_obnova"));
  const QString nazev = vychozi;
  const QRect obrazovka = okno->screen()->availableGeometry();
  okno->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
  // Checks the frame of the main window and then the status bar alone, in screen coordinates.
  // `kdy` names the step in the message, because the same check runs after several sign-ins.
  const auto naObrazovce = [this, &obrazovka](const char *kdy) {
    EXPECT_TRUE(obrazovka.contains(okno->frameGeometry()))
        << kdy << ": the main window at " << okno->frameGeometry().x() << "," << okno->frameGeometry().y() << " "
        << okno->frameGeometry().width() << " × " << okno->frameGeometry().height();
    const QRect stav(okno->statusBar()->mapToGlobal(QPoint(0, 0)), okno->statusBar()->size());
    EXPECT_TRUE(obrazovka.contains(stav)) << kdy << ": its status bar ends at " << stav.bottom();
  };
  // A normal main window whose bottom the user left past the screen's edge (a placement of a larger screen):
  // the next sign-in puts it on the screen whole, its status bar in sight; the archive keeps that placement.
  okno->showNormal();
  // The window starts 150 rows below the top and is 60 lower than the screen, so it ends 90 rows
  // past the bottom: on 768 rows it runs to 858. Its width of 1000 from column 50 still fits into
  // 1366.
  okno->setGeometry(QRect(obrazovka.left() + 50, obrazovka.top() + 150, 1000, obrazovka.height() - 60));
  // Only the height is out of place, so a correct move goes upwards and leaves this column as it
  // was.
  const int vlevo = okno->frameGeometry().left();
  ASSERT_TRUE(okno->UzivatelPrihlasen);
  ASSERT_TRUE(okno->OdhlaseniUzivatele(false, false));
  ASSERT_TRUE(okno->PrihlaseniUzivatele());
  naObrazovce("signed in again");
  EXPECT_EQ(okno->frameGeometry().left(), vlevo) << "moved no more than it must";
  QTemporaryDir prace;
  QString archiv;
  {
    // Makes the archive over a connection of its own, straight from the program's database. The
    // block ends the handle's life before the connection is removed.
    QSqlDatabase praxe = QSqlDatabase::addDatabase("QPSQL", "hx_obnova_zdroj");
    praxe.setHostName(database().host());
    praxe.setDatabaseName(nazev);
    ASSERT_TRUE(praxe.open());
    hx::session::Archivace a;
    a.pracovniZaklad = prace.path();
    TRec_Archivace zadani;
    zadani.cilArchivu = prace.path();
    ASSERT_TRUE(a.ProvedArchivaci(praxe, zadani));
    // The name of the file is kept, as the archiving object ends with this block and the restore
    // dialog needs it later.
    archiv = a.archiv;
    praxe.close();
  }
  QSqlDatabase::removeDatabase("hx_obnova_zdroj");
  // The nurse works maximised when she restores.
  okno->showMaximized();
  ASSERT_TRUE(pockej([this] { return okno->isMaximized(); }));

  // Says Yes to the two titles of the restore and gives no answer of its own to any other
  // question.
  odpoved = [](const QString &titulek, const QString &) {
    return titulek == QStringLiteral("Obnova databáze z archivu") || titulek == QStringLiteral("Obnovení databáze z archivu")
               ? QMessageBox::Yes
               : QMessageBox::NoButton;
  };
  bool obnoveno = false;
  auto *hlidac = new QTimer(okno.get());
  // The restore dialog holds `trigger()` below in its event loop, so it is filled in and run from
  // a timer. The locals caught by reference outlast it, as the test waits in that same call.
  QObject::connect(hlidac, &QTimer::timeout, okno.get(), [&] {
    if (!HX_F_SYS04 || !HX_F_SYS04->isVisible())
      return;
    // The restore started by the click may process events. A timer still running could then start
    // it a second time.
    hlidac->stop();
    HX_F_SYS04->obnova().pracovniZaklad = prace.path();
    HX_F_SYS04->E_ZdrojObnovy->setText(archiv);
    HX_F_SYS04->B_Obnova->click();
    // The success message has to be the last one at this moment; it is read before the dialog
    // closes and the new sign-in can add messages of its own.
    obnoveno = !zpravy.empty() && zpravy.back().text == "Databáze byla úspěšně obnovena z archivu.";
    // Closing the dialog lets the action go on to the sign-in that the checks below expect.
    HX_F_SYS04->B_Konec->click();
  });
  hlidac->start(10);
  okno->akce("Act_ObnovaArchivu")->trigger();
  QApplication::processEvents();
  // The restored settings are of the archive's day; the main window comes back as the nurse had it, and so it
  // starts after the next sign-in too.
  EXPECT_TRUE(okno->isMaximized()) << "maximised again after the restore";
  naObrazovce("after the restore");
  if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty())
    okno->grab().save(QDir(cil).filePath(QStringLiteral("po-obnove-z-archivu.png")));
  EXPECT_TRUE(obnoveno);
  EXPECT_TRUE(okno->UzivatelPrihlasen) << "signed in again after the restore";
  ASSERT_TRUE(okno->OdhlaseniUzivatele(false, false));
  // A second sign-in shows that the maximised state was stored and not just kept by the window
  // that had stayed open.
  ASSERT_TRUE(okno->PrihlaseniUzivatele());
  EXPECT_TRUE(okno->isMaximized()) << "maximised at the sign-in after the restore";
  naObrazovce("signed in after the restore");
  // The server and the database must be the same as before the restore, not those of some stored
  // sign-in.
  EXPECT_EQ(dm->DataSource, database().host());
  EXPECT_EQ(dm->DatabaseName, nazev);
  for (const Zprava &z : zpravy)
    EXPECT_NE(z.titulek, "Chyba při přihlášení") << z.text.toStdString();

  // The server refuses the next sign-in: the message is Czech and the login action stays available.
  ASSERT_TRUE(okno->OdhlaseniUzivatele(false, false));
  // Earlier messages go, so the error looked at below can only come from the refused sign-in.
  zpravy.clear();
  // With the database gone the server itself refuses the connection. TearDown drops it once more,
  // which "if exists" allows.
  hx::testing::adminExec(QStringLiteral("drop database if exists %1 with (force)").arg(nazev));
  EXPECT_FALSE(okno->PrihlaseniUzivatele());
  const auto chyby = zpravySTitulkem("Chyba při přihlášení");
  ASSERT_FALSE(chyby.empty());
  EXPECT_TRUE(chyby.front().text.contains("na databázovém serveru neexistuje")) << chyby.front().text.toStdString();
  // The server's own wording must not reach the user; FATAL is how PostgreSQL marks the refusal of
  // a connection.
  EXPECT_FALSE(chyby.front().text.contains("FATAL"));
  EXPECT_TRUE(okno->akce("Act_LogIn")->isEnabled());
}

// The exit asks each open window in turn; "Zrušit" in a window with typed values cancels the exit and
// keeps the window with its values; "Ne" lets the program end.
TEST_F(Session, TheExitStopsAtAWindowWhoseTypedValuesTheUserKeeps) {
  zalozSpravce();
  ASSERT_TRUE(prihlas());
  okno->akce("Act_CisUzivatele")->trigger();
  ASSERT_NE(HX_F_UZI01, nullptr);
  HX_F_UZI01->Act_CisUzi_Novy->trigger();
  ASSERT_NE(HX_F_UZI03, nullptr);
  HX_F_UZI03->E_Prijmeni->setFocus();
  // Typed as a key event, because the window asks about values the user typed. Text set by the
  // program might not count as such a change.
  QTest::sendKeyEvent(QTest::Click, HX_F_UZI03->E_Prijmeni, Qt::Key_unknown, QStringLiteral("Nová"), Qt::NoModifier);
  QMessageBox::StandardButton volba = QMessageBox::Cancel;
  // Catches `volba` by reference, so the same handler answers Zrušit at the first attempt and Ne
  // at the second, once the variable changes.
  odpoved = [&](const QString &titulek, const QString &) {
    return titulek == QStringLiteral("Číselník uživatelů - detail") ? volba : QMessageBox::NoButton;
  };
  // Signing out offers the archive to an administrator; its dialog is closed as it comes.
  auto *archiv = new QTimer(okno.get());
  QObject::connect(archiv, &QTimer::timeout, okno.get(), [] {
    if (HX_F_SYS03 && HX_F_SYS03->isVisible())
      HX_F_SYS03->B_Konec->click();
  });
  archiv->start(10);
  okno->close();
  ASSERT_TRUE(pockej([&] { return !zpravySTitulkem("Číselník uživatelů - detail").empty(); }));
  // Lets whatever the exit still had waiting run its course. An exit that went on in spite of
  // Zrušit would show in the checks below.
  hx::session::zpracujUdalosti();
  EXPECT_TRUE(okno->UzivatelPrihlasen) << "Zrušit cancels the exit";
  ASSERT_NE(HX_F_UZI03, nullptr);
  EXPECT_EQ(HX_F_UZI03->E_Prijmeni->text(), "Nová");

  volba = QMessageBox::No;
  okno->close();
  ASSERT_TRUE(pockej([&] { return !okno->UzivatelPrihlasen; }));
  // Each of the two attempts asked exactly once. A third message would mean that one exit put the
  // question twice.
  EXPECT_EQ(zpravySTitulkem("Číselník uživatelů - detail").size(), 2u);
  QSqlRecord r;
  // Ne throws the typed user away, so no row with that surname may be in the table.
  ASSERT_TRUE(hx::data::prvniRadek(db(), "select count(*) from Users where prijmeni = 'Nová'", {}, r));
  EXPECT_EQ(r.value(0).toInt(), 0);
}

// Records whether a widget of a name was ever shown.
class SledovaniZobrazeni : public QObject {
public:
  // A filter on the application sees the events of all its objects, so the window can be watched
  // before it exists. It has to be in place before the sign-in that might show it.
  explicit SledovaniZobrazeni(const QString &nazev) : m_nazev(nazev) { qApp->installEventFilter(this); }
  ~SledovaniZobrazeni() override { qApp->removeEventFilter(this); }
  bool zobrazeno = false;

protected:
  bool eventFilter(QObject *o, QEvent *e) override {
    // Noted at the moment of showing, so a window that appears briefly and is gone when the
    // sign-in returns is caught as well.
    if (e->type() == QEvent::Show && o->objectName() == m_nazev)
      zobrazeno = true;
    // The event is only watched; true would swallow it and change the behaviour under test.
    return false;
  }

private:
  QString m_nazev;
};

TEST_F(Session, LoginOpensOneConnectionAndNoReopenWindowWhenNothingIsToBeReopened) {
  zalozSpravce();
  SledovaniZobrazeni znovuotevreni(QStringLiteral("HX_F_AutoCreateForm"));
  ASSERT_TRUE(prihlas());
  EXPECT_FALSE(znovuotevreni.zobrazeno);
  // The session's own needs (the main window, the log, the rights, the parameters) share one connection.
  QSqlRecord r;
  // Asks the server which connections it has to this database and counts those that call
  // themselves hx, the name the program's sessions carry.
  ASSERT_TRUE(hx::data::prvniRadek(db(),
                                   "select count(*) from pg_stat_activity where datname = current_database() and "
                                   "application_name = 'hx'",
                                   {}, r));
  EXPECT_EQ(r.value(0).toInt(), 1);
  // A write to the log after the sign-in has to reach the table, which shows that the log works
  // over the shared connection.
  EXPECT_TRUE(ZapisUdalostAplikace(Log_Warning, QStringLiteral("Test"), QStringLiteral("zápis po přihlášení")));
  ASSERT_TRUE(hx::data::prvniRadek(db(), "select count(*) from AplikacniLog where udalost = 'zápis po přihlášení'", {}, r));
  EXPECT_EQ(r.value(0).toInt(), 1);
  // The user's certificate store lives with the session, owned by the main window.
  ASSERT_NE(hx::crypto::HX_UzivCert, nullptr);
  EXPECT_EQ(hx::crypto::HX_UzivCert->parent(), okno.get());
  ASSERT_TRUE(okno->OdhlaseniUzivatele(false, false));
  // The store goes with the session, so the next user cannot come upon the certificates of the
  // previous one.
  EXPECT_EQ(hx::crypto::HX_UzivCert, nullptr);
}

TEST_F(Session, TheExitWindowWaitsBoundedAndReportsWhatStayedOpen) {
  zalozSpravce();
  ASSERT_TRUE(prihlas());
  // A name left in the register by a window that is gone.
  PridejOtevrenyFormular("HX_F_VYK01", true);
  // Shortens the wait to 300 ms; the logout reports what stayed open after that and still
  // succeeds.
  okno->CekaniNaUvolneniMs = 300;
  ASSERT_TRUE(okno->OdhlaseniUzivatele(false, false));
  const auto z = zpravySTitulkem("Ukončení aplikace");
  ASSERT_EQ(z.size(), 1u);
  EXPECT_TRUE(z[0].text.contains("Číselník zdravotních výkonů")) << "users know a window by its caption";
  EXPECT_FALSE(z[0].text.contains("HX_F_")) << z[0].text.toStdString();
  // The name left in the register also goes into the list of windows to reopen, just as that of a
  // real open window would.
  EXPECT_EQ(znovuOtevrit(db()), QStringList{"HX_F_VYK01"});
  QSqlRecord r;
  EXPECT_TRUE(hx::data::prvniRadek(db(), "select 1 from AplikacniLog where udalost like '%HX_F_VYK01%'", {}, r));
  // After the logout the register must be at rest, although one name was never taken out of it.
  EXPECT_FALSE(hx::session::RegistrOken::instance().jeAktivni());
}

// The settings window is the program's, kept from its first use: a logout does not wait for it.
TEST_F(Session, TheSettingsWindowOpenedInASessionDoesNotHoldTheLogout) {
  zalozSpravce();
  ASSERT_TRUE(prihlas());
  bool zavreno = false;
  QTimer hlidac;
  hlidac.setInterval(5);
  // The settings are closed from a timer, which can act while the call below is still waiting in
  // the window. `zavreno` proves that the window was really shown.
  QObject::connect(&hlidac, &QTimer::timeout, [&] {
    if (HX_F_Nastaveni && HX_F_Nastaveni->Okno() && HX_F_Nastaveni->Okno()->isVisible()) {
      HX_F_Nastaveni->B_Zavrit->click();
      zavreno = true;
    }
  });
  hlidac.start();
  okno->NastaveniAplikace();
  ASSERT_TRUE(zavreno);
  EXPECT_FALSE(JeOtevrenyFormular("HX_F_Nastaveni"));
  // If the settings window counted among the open ones, the logout would give up after 300 ms and
  // report it. The check below that no such message came is what the test is about.
  okno->CekaniNaUvolneniMs = 300;
  ASSERT_TRUE(okno->OdhlaseniUzivatele(false, false));
  EXPECT_TRUE(zpravySTitulkem("Ukončení aplikace").empty());
}

TEST_F(Session, AnAdministratorWithoutAUserRowGetsOnlyTheUsersCodebookAndTheEventIsLogged) {
  // The account can still sign in to the database but has no row among the program's users, which
  // is the case under test.
  hx::data::spust(db(), "delete from Users where UserName = ?", {hx::platform::osUserName()});
  ASSERT_TRUE(prihlas());
  EXPECT_TRUE(okno->PouzeSpravaUzivatelu);
  EXPECT_FALSE(okno->MI_Ordinace->menuAction()->isVisible());
  EXPECT_FALSE(okno->MI_Pojistovna->menuAction()->isVisible());
  EXPECT_TRUE(okno->akce("Act_CisUzivatele")->isEnabled());
  EXPECT_FALSE(okno->akce("Act_VolbaPracoviste")->isEnabled());
  EXPECT_NE(HX_F_UZI01, nullptr) << "the session opens the users codebook";
  QSqlRecord r;
  EXPECT_TRUE(hx::data::prvniRadek(db(), "select 1 from AplikacniLog where typUdalosti = 2 and udalost like "
                                         "'%pouze ke správě uživatelů%'", {}, r));
  ASSERT_TRUE(okno->OdhlaseniUzivatele(false, false));
  // The restriction belongs to the session and is lifted at logout, so that the next user does not
  // inherit it.
  EXPECT_FALSE(okno->PouzeSpravaUzivatelu);
}

// These tests sign in as a database login with a password, not as the account of the operating
// system. The login is made once for the suite and shared, so a test that changes its password has
// to put it back.
class SessionWithPassword : public ShellSuite {
protected:
  static void SetUpTestSuite() {
    ShellSuite::SetUpTestSuite();
    s_jmeno = QStringLiteral("hxt_shell_%1").arg(::getpid());
    // A role belongs to the whole server, not to one database, so it can be left over from an
    // earlier run with the same process id.
    hx::testing::adminExec(QStringLiteral("drop role if exists %1").arg(s_jmeno));
    // Three steps make a complete user: the login on the server, its user in the database with the
    // role hx_user, and the row in the program's own table.
    VytvorLoginSQL(db(), s_jmeno, {}, {}, "Stare.1");
    VytvorUzivateleDB(db(), s_jmeno, "hx_user");
    hx::data::spust(db(), "insert into Users (UserName, prijmeni) values (?, 'Svoboda')", {s_jmeno});
  }
  // Stores the name and the password the way the program keeps them, encoded, under the key that
  // the startup state gives. It has to run before the sign-in that reads them.
  void ulozPrihlaseni(const QString &heslo) {
    const QString klic = StartupState().KlicRegistru;
    registry->writeBinary(klic, "UserName", hx::session::zakodujUdaj(*registry, s_jmeno));
    registry->writeBinary(klic, "Password", hx::session::zakodujUdaj(*registry, heslo));
  }
  static QString s_jmeno;
};

QString SessionWithPassword::s_jmeno;

TEST_F(SessionWithPassword, ThePasswordChangeSignsOutChangesTheLoginAndSignsInWithTheNewOne) {
  ulozPrihlaseni("Stare.1");
  ASSERT_TRUE(prihlas(1));
  EXPECT_TRUE(dm->Rec_Akt_Uzivatel.Password.isEmpty()) << "the session keeps no copy of the password";
  ASSERT_TRUE(okno->akce("Act_ZmenaHesla")->isEnabled());
  // The filling of the dialog is arranged beforehand, because the action below does not return
  // until the dialog is done with.
  azSeUkaze(heslo, [this] {
    heslo->E_OldPassword->setText("Stare.1");
    heslo->E_NewPassword->setText("Nove.2");
    heslo->E_NewPassword1->setText("Nove.2");
    heslo->B_OK->click();
  });
  okno->akce("Act_ZmenaHesla")->trigger();
  EXPECT_TRUE(okno->UzivatelPrihlasen);
  EXPECT_EQ(dm->Rec_Akt_Uzivatel.UserName, s_jmeno);
  // The stored password has to change with the login, otherwise the next start would sign in with
  // one that is no longer valid.
  EXPECT_EQ(hx::session::dekodujUdaj(*registry, StartupState().KlicRegistru, "Password"), "Nove.2");
  EXPECT_TRUE(hx::session::OverPrihlaseni(s_jmeno, "Nove.2"));
  // The new password working is not enough: the old one must be refused, or the change would have
  // added nothing but a second way in.
  EXPECT_FALSE(hx::session::OverPrihlaseni(s_jmeno, "Stare.1"));
  // Gives the login its first password back, which the other tests of the suite store and sign in
  // with.
  ZmenHesloLoginu(db(), s_jmeno, "Stare.1");
}

// The first run offers only what the user may open: a user who is no administrator gets no users
// codebook, and no error over the menu bar.
TEST_F(SessionWithPassword, TheFirstRunOffersAUserWhoIsNoAdministratorOnlyWhatHeMayOpen) {
  ulozPrihlaseni("Stare.1");
  ASSERT_TRUE(prihlas(1));
  // Drops the messages of the sign-in, so what is examined below comes from the walk alone.
  zpravy.clear();
  okno->PoinstalacniNastaveni();
  const auto z = zpravySTitulkem("Poinstalační proces nastavení");
  // This user gets a single message, whereas the administrator's walk in the first test has two.
  ASSERT_EQ(z.size(), 1u);
  EXPECT_FALSE(z[0].text.contains("Číselník uživatelů")) << z[0].text.toStdString();
  EXPECT_EQ(HX_F_UZI01, nullptr);
  EXPECT_TRUE(okno->mdiArea()->subWindowList().isEmpty());
  for (const Zprava &m : zpravy)
    EXPECT_NE(m.ikona, QMessageBox::Critical) << m.titulek.toStdString() << ": " << m.text.toStdString();
}

TEST_F(SessionWithPassword, AnOlderStructureTellsAUserWhoIsNoAdministrator) {
  ulozPrihlaseni("Stare.1");
  // The temporary table lives with this connection and keeps the rows of Versions, which the next
  // statement removes.
  hx::data::spust(db(), "create temporary table ulozene_verze as select * from Versions");
  hx::data::spust(db(), "delete from Versions");
  const bool prihlasen = prihlas(1);
  // The rows are put back before the first assertion, so a failed sign-in does not leave the
  // shared database without its version.
  hx::data::spust(db(), "insert into Versions select * from ulozene_verze");
  ASSERT_TRUE(prihlasen);
  const auto z = zpravySTitulkem("Upozornění, nekorektní verze databázové struktury");
  ASSERT_EQ(z.size(), 1u);
  EXPECT_TRUE(z[0].text.startsWith(QStringLiteral("Pozor, aktuální verze databázové struktury je nižší než požadovaná!\n\n"
                                                  "Aktuální verze databázové struktury: 0.0.0.0\n"
                                                  "Požadovaná verze databázové struktury: %1\n\n")
                                       .arg(QLatin1String(PozadovanaVerzeDB))));
  EXPECT_TRUE(z[0].text.endsWith("kterou může provést pouze administrátor databáze!"));
}

// Works on the Versions table of the shared database: SetUp keeps a copy of its rows, a test
// writes what it needs, and TearDown puts the copy back. The check is called directly, in a
// session already signed in.
class VersionCheck : public ShellSuite {
protected:
  void SetUp() override {
    ShellSuite::SetUp();
    zalozSpravce();
    ASSERT_TRUE(prihlas());
    // The connection outlives a single test, and the temporary table with it. The second test
    // therefore finds the copy made by the first, which still holds since TearDown restored the
    // same rows.
    hx::data::spust(db(), "create temporary table if not exists ulozene_verze as select * from Versions");
    zpravy.clear();
  }
  void TearDown() override {
    // Done before the base ends the test, and in this order: the rows a test wrote must go first,
    // or the table would hold both versions.
    hx::data::spust(db(), "delete from Versions");
    hx::data::spust(db(), "insert into Versions select * from ulozene_verze");
    ShellSuite::TearDown();
  }
  void nastavVerzi(const QString &verze) {
    hx::data::spust(db(), "delete from Versions");
    if (verze.isEmpty())
      return;
    const QStringList c = verze.split('.');
    hx::data::spust(db(), "insert into Versions values (?, ?, ?, ?, ?, localtimestamp)",
                    {verze, c[0].toInt(), c[1].toInt(), c[2].toInt(), c[3].toInt()});
  }
};

TEST_F(VersionCheck, EachVersionGetsItsMessage) {
  struct Pripad {
    // The texts are bare pointers, partly into the byte arrays built below, so those arrays have
    // to live as long as the table of cases.
    const char *verze;
    const char *zacatek; ///< empty: no box
    const char *konec;
  };
  // The program's own version and the step after it.
  const QString pozadovana = QString::fromLatin1(PozadovanaVerzeDB);
  const QString dalsi = pozadovana.section(QLatin1Char('.'), 0, 2) + QLatin1Char('.') +
                        QString::number(pozadovana.section(QLatin1Char('.'), 3).toInt() + 1);
  const QByteArray poz = pozadovana.toLatin1(), dal = dalsi.toLatin1();
  const QByteArray vyssi = "Pozor, požadovaná verze databázové struktury je nižší než aktuální!\n\nPožadovaná verze "
                           "databázové struktury: " + poz + "\nAktuální verze databázové struktury: " + dal;
  const QByteArray nizsi = "Pozor, aktuální verze databázové struktury je nižší než požadovaná!\n\nAktuální verze "
                           "databázové struktury: 1.9.2.100\nPožadovaná verze databázové struktury: " + poz + "\n\n";
  const Pripad pripady[] = {
      {poz.constData(), "", ""},
      {dal.constData(), vyssi.constData(), "Doporučujeme provést aktualizaci aplikace!"},
      {"1.100.0.0", "Pozor, požadovaná verze databázové struktury je nižší než aktuální!", "aplikace!"},
      {"1.9.2.100", nizsi.constData(), "Kontaktujte správce aplikace!"},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.verze);
    // Each case starts with no messages, so the count of one below belongs to this version alone.
    zpravy.clear();
    nastavVerzi(QString::fromLatin1(p.verze));
    okno->KontrolaVerzeDB();
    // The required version itself has an empty beginning in the table, and for it the check must
    // stay silent.
    if (!*p.zacatek) {
      EXPECT_TRUE(zpravy.empty());
      continue;
    }
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].titulek, "Upozornění, nekorektní verze databázové struktury");
    EXPECT_TRUE(zpravy[0].text.startsWith(QString::fromUtf8(p.zacatek))) << zpravy[0].text.toStdString();
    EXPECT_TRUE(zpravy[0].text.endsWith(QString::fromUtf8(p.konec)));
    // A differing version warns but does not end the session, in either direction.
    EXPECT_TRUE(okno->UzivatelPrihlasen);
  }
}

TEST_F(VersionCheck, TheAdministratorIsOfferedTheUpgradeAndCancelLeavesTheSessionAlone) {
  nastavVerzi({});
  okno->KontrolaVerzeDB();
  ASSERT_EQ(zpravy.size(), 1u);
  EXPECT_TRUE(zpravy[0].text.endsWith("Přejete si provést aktualizaci databázové struktury?"));

  zpravy.clear();
  // Accepts the upgrade and then cancels at the next question, the one about the archive, so the
  // structure is never touched.
  odpoved = [](const QString &titulek, const QString &) {
    if (titulek == QStringLiteral("Upozornění, nekorektní verze databázové struktury"))
      return QMessageBox::Yes;
    return QMessageBox::Cancel;
  };
  okno->KontrolaVerzeDB();
  // Exactly two questions: the offer and the archive. A third message would mean that something
  // went on after Cancel.
  ASSERT_EQ(zpravy.size(), 2u);
  EXPECT_EQ(zpravy[1].titulek, "Vytvoření archivu databáze, aktualizace databázové struktury");
  EXPECT_TRUE(okno->UzivatelPrihlasen) << "Cancel signs nobody out";
}

} // namespace
