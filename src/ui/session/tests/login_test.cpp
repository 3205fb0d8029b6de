// Signing in: the dialog, stored credentials and the operating-system account; the refusals of the user
// check; the names of the last users; the password change proved by a fresh sign-in.
#include "ui/session/HX_F_Heslo.h"
#include "ui/session/HX_F_Prihlaseni.h"

#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Loginy.h"
#include "core/session/HX_LOGAPP.h"
#include "core/session/ulozene_udaje.h"
#include "platform/registry.h"
#include "platform/system.h"
#include "core/common/HX_U_FCE_Sifra.h"
#include "core/common/HX_U_FCE_Text.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/tests/ui_fixture.h"
#include "ui/katalog/odlozeny_zapis.h"
#include "testing/pgtest.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QUuid>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

struct Zprava {
  QString titulek;
  QString text;
};

// Signs in against a test database. The roles are made once per suite, while dm, the dialog and
// the captured messages are new for each test. LoginType picks the way in: 0 shows the dialog, 1
// takes the name and password from dm.Rec_Akt_Uzivatel, 2 uses the operating-system account. The
// dialog finds its data module through the global HX_F_DM, which points at dm for the length of a
// test.
class Login : public hx::testing::DatabaseSuite {
protected:
  static void SetUpTestSuite() {
    DatabaseSuite::SetUpTestSuite();
    // Roles belong to the whole cluster: the suite's users get names of their own.
    s_jmeno = QStringLiteral("hxt_novak_%1").arg(::getpid());
    s_jinde = QStringLiteral("hxt_dvorak_%1").arg(::getpid());
    for (const QString &u : {s_jmeno, s_jinde}) {
      // PasswordChange inherits this set-up and runs it again in the same process, so the pid
      // gives the same two names. The drop clears a role left from an earlier round before
      // VytvorLoginSQL creates it.
      hx::testing::adminExec(QStringLiteral("drop role if exists %1").arg(u));
      // Three steps make a user who can sign in: the login on the server, its membership of
      // hx_user in this database, and the row in Users. Without the row a user who is no
      // administrator is refused as Neexistuje.
      VytvorLoginSQL(db(), u, {}, {}, QStringLiteral("Heslo.1"));
      VytvorUzivateleDB(db(), u, QStringLiteral("hx_user"));
      hx::data::spust(db(), QStringLiteral("insert into Users (UserName, prijmeni) values (?, 'Novák')"), {u});
    }
  }

  void SetUp() override {
    DatabaseSuite::SetUp();
    dm.DataSource = database().host();
    dm.DatabaseName = database().name();
    dm.LoginType = 0;
    HX_F_DM = &dm;
    registry = std::make_unique<hx::platform::Registry>();
    // The remembered names outlive a test in the registry; without the delete the lists expected
    // below would also hold names from earlier tests.
    registry->deleteKey(QStringLiteral("SOFTWARE\\Tarvin\\HX\\LogedUsers"));
    login.zobrazChybu = [this](const QString &t, const QString &x) { zpravy.push_back({t, x}); };
    // Users is shared by the suite, and a test may leave its user blocked or with duplicate login.
    // Both flags go back to 0 so that the next test starts from an ordinary user.
    hx::data::spust(db(), QStringLiteral("update Users set zablokovany = 0, duplicitniLogin = 0"));
  }
  void TearDown() override {
    // An open session keeps the user's lock and would refuse the next test's sign-in as
    // PrihlasenJinde. dm dies with the fixture, so the global pointer is cleared once the session
    // has ended.
    dm.UkonciSpojeni();
    HX_F_DM = nullptr;
  }

  // Types into the dialog and presses OK; a refused attempt leaves the dialog open, which is then closed.
  bool prihlasDialogem(const QString &jmeno, const QString &heslo) {
    // Prihlaseni blocks in the dialog's own event loop, so the input is queued first and runs once
    // that loop turns. An accepted OK hides the dialog; after a refusal it is still visible and
    // B_Konec must end it, or Prihlaseni would not return.
    QTimer::singleShot(0, &login, [this, jmeno, heslo] {
      login.CB_UserName->setEditText(jmeno);
      login.E_Password->setText(heslo);
      login.B_Ok->click();
      if (login.isVisible())
        login.B_Konec->click();
    });
    return login.Prihlaseni();
  }

  static QString s_jmeno;
  static QString s_jinde;
  THX_F_DM dm;
  THX_F_Prihlaseni login;
  std::unique_ptr<hx::platform::Registry> registry;
  std::vector<Zprava> zpravy;
};

QString Login::s_jmeno;
QString Login::s_jinde;

TEST_F(Login, TheDialogSignsInKeepsNoPasswordAndRemembersTheName) {
  ASSERT_TRUE(prihlasDialogem(s_jmeno, "Heslo.1"));
  EXPECT_TRUE(zpravy.empty());
  EXPECT_TRUE(dm.jePripojeno());
  EXPECT_EQ(dm.Rec_Akt_Uzivatel.UserName, s_jmeno);
  EXPECT_EQ(dm.Rec_Akt_Uzivatel.prijmeni, "Novák");
  EXPECT_TRUE(dm.Rec_Akt_Uzivatel.Password.isEmpty());
  EXPECT_FALSE(login.BezZaznamuUzivatele);
  EXPECT_EQ(login.PosledniUzivatele(), QStringList{s_jmeno});
  // The name is kept scrambled, as binary data.
  const QString klic = QStringLiteral("SOFTWARE\\Tarvin\\HX\\LogedUsers");
  EXPECT_EQ(registry->valueKind(klic, "UserName0"), hx::platform::Registry::Kind::Binary);
  // The name is plain ASCII, so its UTF-8 bytes are also its bytes in Windows-1250; the comparison
  // rules out unscrambled storage in either.
  EXPECT_NE(registry->readBinary(klic, "UserName0"), s_jmeno.toUtf8());
}

TEST_F(Login, EnterMovesFromTheNameToThePasswordWhereItSignsIn) {
  const hx::ui::testing::VolbyOvladani volby(false, true);
  QWidget *poEnteru = nullptr;
  // Both results start at the value that fails: if the queued steps did not run, poEnteru would
  // stay null and the flag true, and the checks after the dialog would report it.
  bool enterAsTabVHesle = true;
  QTimer::singleShot(0, &login, [&] {
    // Focus changes are real only in the active window.
    QApplication::setActiveWindow(login.Okno());
    if (!QTest::qWaitForWindowActive(login.Okno()))
      ADD_FAILURE() << "the login dialog did not become active";
    login.CB_UserName->setFocus();
    login.CB_UserName->setEditText(s_jmeno);
    QTest::keyClick(login.CB_UserName, Qt::Key_Return);
    poEnteru = login.Okno()->focusWidget();
    enterAsTabVHesle = login.EnterAsTab;
    login.E_Password->setText("Heslo.1");
    QTest::keyClick(login.E_Password, Qt::Key_Return);
    if (login.isVisible())
      login.B_Konec->click();
  });
  EXPECT_TRUE(login.Prihlaseni());
  EXPECT_EQ(poEnteru, login.E_Password);
  EXPECT_FALSE(enterAsTabVHesle) << "the password field gives Enter to the default button";
  EXPECT_TRUE(login.EnterAsTab) << "leaving the password switches Enter as Tab back on";
  EXPECT_EQ(dm.Rec_Akt_Uzivatel.UserName, s_jmeno);
}

// Before anyone signs in the user's options are not read yet: Enter in the password signs in all the same.
TEST_F(Login, EnterInThePasswordSignsInBeforeTheOptionsAreRead) {
  for (const bool volby : {false, true}) {
    SCOPED_TRACE(volby ? "options of the controls present, Enter as Tab off" : "no options yet");
    std::unique_ptr<hx::ui::testing::VolbyOvladani> o;
    if (volby)
      o = std::make_unique<hx::ui::testing::VolbyOvladani>(false, false);
    // Ends the session of the round before, whose lock would otherwise refuse the same user the
    // second time.
    dm.UkonciSpojeni();
    QTimer::singleShot(0, &login, [&] {
      QApplication::setActiveWindow(login.Okno());
      if (!QTest::qWaitForWindowActive(login.Okno()))
        ADD_FAILURE() << "the login dialog did not become active";
      login.CB_UserName->setEditText(s_jmeno);
      login.E_Password->setFocus();
      login.E_Password->setText("Heslo.1");
      QTest::keyClick(login.E_Password, Qt::Key_Return);
      if (login.isVisible())
        login.B_Konec->click();
    });
    EXPECT_TRUE(login.Prihlaseni());
    EXPECT_TRUE(zpravy.empty());
  }
}

TEST_F(Login, AnEmptyNameIsAskedForBeforeTheServerIsTried) {
  bool otevreno = false;
  QTimer::singleShot(0, &login, [&] {
    // Two spaces, not an empty string: a name of blanks counts as missing. The single message with
    // the input title shows that the attempt stopped before the server, although the password is
    // right.
    login.CB_UserName->setEditText("  ");
    login.E_Password->setText("Heslo.1");
    login.B_Ok->click();
    otevreno = login.isVisible();
    login.B_Konec->click();
  });
  EXPECT_FALSE(login.Prihlaseni());
  EXPECT_TRUE(otevreno);
  ASSERT_EQ(zpravy.size(), 1u);
  EXPECT_EQ(zpravy[0].titulek, "Chyba zadaných údajů");
  EXPECT_EQ(zpravy[0].text, "Uživatelské jméno musí být vyplněné!");
}

TEST_F(Login, WrongPasswordShowsTheServerErrorAndKeepsTheDialogOpen) {
  bool otevreno = false;
  QTimer::singleShot(0, &login, [&] {
    login.CB_UserName->setEditText(s_jmeno);
    login.E_Password->setText("spatne");
    login.B_Ok->click();
    otevreno = login.isVisible();
    login.B_Konec->click();
  });
  EXPECT_FALSE(login.Prihlaseni());
  EXPECT_TRUE(otevreno);
  ASSERT_EQ(zpravy.size(), 1u);
  EXPECT_EQ(zpravy[0].titulek, "Chyba při přihlášení");
  EXPECT_EQ(zpravy[0].text, "Přihlášení k databázi se nezdařilo.\n\nDatabázový server odmítl přihlášení: chybné "
                            "uživatelské jméno nebo heslo.");
  EXPECT_EQ(login.DuvodOdmitnuti, TDuvodOdmitnuti::ChybaServeru);
  EXPECT_FALSE(dm.jePripojeno());
  EXPECT_TRUE(login.PosledniUzivatele().isEmpty());
}

TEST_F(Login, RefusalsOfTheUserCheckGiveThePartsMessage) {
  struct Pripad {
    const char *nazev;
    std::function<void()> priprava;
    TDuvodOdmitnuti duvod;
  };
  THX_F_DM jinde;
  const Pripad pripady[] = {
      {"blocked", [] { hx::data::spust(db(), "update Users set zablokovany = 1"); }, TDuvodOdmitnuti::Zablokovan},
      {"blocked even with duplicate login",
       [] { hx::data::spust(db(), "update Users set zablokovany = 1, duplicitniLogin = 1"); },
       TDuvodOdmitnuti::Zablokovan},
      {"signed in elsewhere",
       [&] {
         jinde.DataSource = dm.DataSource;
         jinde.DatabaseName = dm.DatabaseName;
         jinde.LoginType = 0;
         jinde.NastavSpojeni(s_jmeno, QStringLiteral("Heslo.1"));
         // ASSERT_TRUE leaves just this lambda, not the test; a failure here is recorded and the
         // loop goes on to its checks.
         ASSERT_TRUE(jinde.NastavZamekUsersLock(s_jmeno));
       },
       TDuvodOdmitnuti::PrihlasenJinde},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.nazev);
    // The second case leaves duplicitniLogin at 1, which would let the user in beside jinde in the
    // third. Each case therefore starts from 0 and 0 and then sets what it needs.
    hx::data::spust(db(), QStringLiteral("update Users set zablokovany = 0, duplicitniLogin = 0"));
    zpravy.clear();
    p.priprava();
    EXPECT_FALSE(prihlasDialogem(s_jmeno, "Heslo.1"));
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].titulek, "Chyba při přihlášení");
    EXPECT_EQ(zpravy[0].text, hx::session::TextOdmitnuti());
    EXPECT_EQ(login.DuvodOdmitnuti, p.duvod);
    EXPECT_FALSE(dm.jePripojeno());
  }
  // The user's key taken by a session of another role keeps nobody out.
  jinde.UkonciSpojeni();
  // LoginType 2 connects jinde as the operating-system account, yet it locks the key of s_jmeno.
  // So the check must look at who holds the key, not merely whether it is taken.
  jinde.LoginType = 2;
  jinde.NastavSpojeni({}, {});
  ASSERT_TRUE(jinde.NastavZamekUsersLock(s_jmeno));
  zpravy.clear();
  EXPECT_TRUE(prihlasDialogem(s_jmeno, "Heslo.1"));
  EXPECT_TRUE(zpravy.empty());
  dm.UkonciSpojeni();
  // Duplicate login lets the same user in beside the other session.
  hx::data::spust(db(), QStringLiteral("update Users set duplicitniLogin = 1"));
  zpravy.clear();
  EXPECT_TRUE(prihlasDialogem(s_jmeno, "Heslo.1"));
  EXPECT_TRUE(zpravy.empty());
}

TEST_F(Login, TheFirstSessionHoldsTheUserUntilItEnds) {
  ASSERT_TRUE(prihlasDialogem(s_jmeno, "Heslo.1"));
  THX_F_DM druhy;
  druhy.DataSource = dm.DataSource;
  druhy.DatabaseName = dm.DatabaseName;
  druhy.LoginType = 1;
  druhy.Rec_Akt_Uzivatel.UserName = s_jmeno;
  druhy.Rec_Akt_Uzivatel.Password = "Heslo.1";
  // The second dialog must work on druhy, so the global is switched before it signs in. It goes
  // back to dm before druhy leaves scope, as the global would otherwise point at a destroyed
  // object.
  HX_F_DM = &druhy;
  THX_F_Prihlaseni druheOkno;
  druheOkno.zobrazChybu = [](const QString &, const QString &) {};
  EXPECT_FALSE(druheOkno.Prihlaseni());
  EXPECT_EQ(druheOkno.DuvodOdmitnuti, TDuvodOdmitnuti::PrihlasenJinde);

  dm.UkonciSpojeni();
  druhy.Rec_Akt_Uzivatel.UserName = s_jmeno;
  druhy.Rec_Akt_Uzivatel.Password = "Heslo.1";
  EXPECT_TRUE(druheOkno.Prihlaseni());
  druhy.UkonciSpojeni();
  HX_F_DM = &dm;
}

TEST_F(Login, StoredCredentialsSignInWithoutTheDialog) {
  dm.LoginType = 1;
  dm.Rec_Akt_Uzivatel.UserName = s_jinde;
  dm.Rec_Akt_Uzivatel.Password = "Heslo.1";
  // The modules' windows the start put off are entered before the session starts.
  bool zapsano = false;
  // The queued function writes to a local by reference, so it has to run inside Prihlaseni; the
  // check after the sign-in proves that it did.
  hx::session::odlozZapisOken([&] { zapsano = true; });
  ASSERT_TRUE(login.Prihlaseni());
  EXPECT_TRUE(zapsano);
  EXPECT_EQ(dm.Rec_Akt_Uzivatel.UserName, s_jinde);
  EXPECT_TRUE(dm.Rec_Akt_Uzivatel.Password.isEmpty());
  EXPECT_TRUE(login.PosledniUzivatele().isEmpty()) << "only the dialog remembers names";

  dm.UkonciSpojeni();
  dm.Rec_Akt_Uzivatel.UserName = s_jinde;
  dm.Rec_Akt_Uzivatel.Password = "jine";
  // No steps are queued to close a dialog: with LoginType 1 a refused password is reported once
  // and the call returns without opening one.
  EXPECT_FALSE(login.Prihlaseni());
  ASSERT_EQ(zpravy.size(), 1u);
  EXPECT_EQ(zpravy[0].titulek, "Chyba při přihlášení");
}

TEST_F(Login, TheOperatingSystemAccountSignsInAsItself) {
  const QString os = hx::platform::osUserName();
  dm.LoginType = 2;
  hx::data::spust(db(), QStringLiteral("delete from Users where UserName = ?"), {os});
  hx::data::spust(db(), QStringLiteral("insert into Users (UserName, prijmeni) values (?, 'Správce')"), {os});
  ASSERT_TRUE(login.Prihlaseni());
  EXPECT_EQ(dm.Rec_Akt_Uzivatel.UserName, os);
  EXPECT_EQ(dm.Rec_Akt_Uzivatel.prijmeni, "Správce");
  EXPECT_FALSE(login.BezZaznamuUzivatele);
  dm.UkonciSpojeni();

  // Blocked applies to administrators of the server as well.
  hx::data::spust(db(), QStringLiteral("update Users set zablokovany = 1 where UserName = ?"), {os});
  EXPECT_FALSE(login.Prihlaseni());
  EXPECT_EQ(login.DuvodOdmitnuti, TDuvodOdmitnuti::Zablokovan);
  hx::data::spust(db(), QStringLiteral("delete from Users where UserName = ?"), {os});
}

TEST_F(Login, AnAdministratorWithoutARowComesInOnlyToSetUpUsersAndIsLogged) {
  QTemporaryDir dir;
  HX_SouborLogu = dir.filePath("HXLog.txt");
  const QString os = hx::platform::osUserName();
  dm.LoginType = 2;
  hx::data::spust(db(), QStringLiteral("delete from Users where UserName = ?"), {os});
  ASSERT_TRUE(login.Prihlaseni());
  EXPECT_TRUE(login.BezZaznamuUzivatele);
  EXPECT_EQ(dm.Rec_Akt_Uzivatel.UserName, os);
  EXPECT_EQ(dm.Rec_Akt_Uzivatel.UserID, 0);
  login.ZapisPrihlaseniBezZaznamu();
  QFile f(HX_SouborLogu);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains("pouze ke správě uživatelů"));

  // A user without a row who is no administrator is refused.
  dm.UkonciSpojeni();
  // Only the row goes; the role and its password remain, so the server accepts the connection and
  // the refusal is Neexistuje, not ChybaServeru. BezZaznamuUzivatele must drop back to false,
  // since the same dialog has just signed in an administrator without a row.
  hx::data::spust(db(), QStringLiteral("delete from Users where UserName = ?"), {s_jinde});
  dm.LoginType = 1;
  dm.Rec_Akt_Uzivatel.UserName = s_jinde;
  dm.Rec_Akt_Uzivatel.Password = "Heslo.1";
  EXPECT_FALSE(login.Prihlaseni());
  EXPECT_EQ(login.DuvodOdmitnuti, TDuvodOdmitnuti::Neexistuje);
  EXPECT_FALSE(login.BezZaznamuUzivatele);
  ASSERT_FALSE(zpravy.empty());
  EXPECT_EQ(zpravy.back().text, hx::session::TextOdmitnuti());
  hx::data::spust(db(), QStringLiteral("insert into Users (UserName, prijmeni) values (?, 'Novák')"), {s_jinde});
}

TEST_F(Login, AutomaticLoginFallsBackToTheDialog) {
  bool dialog = false;
  // One timer serves two calls: the wrong password opens the dialog, which the steps see and
  // close; the right one must return without a dialog, as nothing is left to close it.
  QTimer::singleShot(0, &login, [&] {
    dialog = login.isVisible();
    login.B_Konec->click();
  });
  EXPECT_FALSE(login.AutomatickePrihlaseni(s_jmeno, "spatne"));
  EXPECT_TRUE(dialog);
  EXPECT_TRUE(login.AutomatickePrihlaseni(s_jmeno, "Heslo.1"));
}

TEST_F(Login, TheLastFiveNamesMostRecentFirst) {
  // Six names for five places: a, the oldest, falls out and f stands first. Saving c again moves
  // it to the front instead of adding a second c, so the list stays at five.
  for (const char *j : {"a", "b", "c", "d", "e", "f"})
    login.UlozPoslednihoUzivatele(QString::fromLatin1(j));
  EXPECT_EQ(login.PosledniUzivatele(), QStringList({"f", "e", "d", "c", "b"}));
  login.UlozPoslednihoUzivatele("c");
  EXPECT_EQ(login.PosledniUzivatele(), QStringList({"c", "f", "e", "d", "b"}));
  // A name stored as text by an older installation is read as well.
  const QString klic = QStringLiteral("SOFTWARE\\Tarvin\\HX\\LogedUsers");
  registry->deleteKey(klic);
  // Builds the older form of the value: the scrambled bytes of the name read as Windows-1250
  // characters and stored as a string, not as binary. The reader has to turn the characters back
  // into bytes before it unscrambles them.
  registry->writeString(klic, "UserName0",
                        hx::text::dekoduj(ZakodujText("novak", KlicZakodovani(*registry)), hx::text::KodovaStranka::Win1250));
  EXPECT_EQ(login.PosledniUzivatele(), QStringList{"novak"});

  // The dialog offers them and, with more than one, selects the first.
  login.UlozPoslednihoUzivatele("svoboda");
  QStringList nabidka;
  QTimer::singleShot(0, &login, [&] {
    for (int i = 0; i < login.CB_UserName->count(); ++i)
      nabidka << login.CB_UserName->itemText(i);
    login.B_Konec->click();
  });
  login.Prihlaseni();
  EXPECT_EQ(nabidka, QStringList({"svoboda", "novak"}));
}

class PasswordChange : public Login {};

TEST_F(PasswordChange, TheOldPasswordIsProvedByTheServerAndTheNewOneSignsIn) {
  ASSERT_TRUE(prihlasDialogem(s_jinde, "Heslo.1"));
  THX_F_Heslo okno;
  okno.zobrazChybu = [this](const QString &t, const QString &x) { zpravy.push_back({t, x}); };
  // Runs one modal password change and returns the answer together with the password left in the
  // record. It works on a copy, so dm.Rec_Akt_Uzivatel is not touched.
  const auto zadej = [&](const QString &stare, const QString &nove, const QString &kontrola) {
    QTimer::singleShot(0, &okno, [&, stare, nove, kontrola] {
      okno.E_OldPassword->setText(stare);
      okno.E_NewPassword->setText(nove);
      okno.E_NewPassword1->setText(kontrola);
      okno.B_OK->click();
      if (okno.isVisible())
        okno.B_Zavrit->click();
    });
    TRec_CisUzi rec = dm.Rec_Akt_Uzivatel;
    const bool ok = okno.ZmenaHesla(rec);
    return std::make_pair(ok, rec.Password);
  };

  zpravy.clear();
  EXPECT_FALSE(zadej("spatne", "Nove.2", "Nove.2").first);
  ASSERT_EQ(zpravy.size(), 1u);
  EXPECT_EQ(zpravy[0].titulek, "Chyba zadaných údajů");
  EXPECT_EQ(zpravy[0].text, "Chybně zadané původní heslo!");

  zpravy.clear();
  EXPECT_FALSE(zadej("Heslo.1", "Nove.2", "Nove.3").first);
  ASSERT_EQ(zpravy.size(), 1u);
  EXPECT_EQ(zpravy[0].text, "Chybně zadané nové heslo pro kontrolu!");

  zpravy.clear();
  const auto [ok, nove] = zadej("Heslo.1", "Nove.2", "Nove.2");
  ASSERT_TRUE(ok);
  EXPECT_TRUE(zpravy.empty());
  EXPECT_EQ(nove, "Nove.2");

  // The change on the live connection of the session, then a new sign-in.
  ZmenHesloLoginu(dm.ADO_Spojeni(), s_jinde, nove);
  dm.UkonciSpojeni();
  EXPECT_FALSE(hx::session::OverPrihlaseni(s_jinde, "Heslo.1"));
  EXPECT_TRUE(prihlasDialogem(s_jinde, "Nove.2"));
  ZmenHesloLoginu(dm.ADO_Spojeni(), s_jinde, "Heslo.1");
}

} // namespace
