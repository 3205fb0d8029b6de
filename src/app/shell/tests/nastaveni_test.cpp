// Settings dialog: every registry value written and read back, reader rules, restart, options, failed write.
#include "app/shell/HX_U_Nastaveni.h"

#include "prostredi.h"

#include "core/data/HX_U_DM.h"
#include "core/data/UzivatelParametry.h"
#include "ui/infra/radiogroup.h"
#include "platform/registry.h"
#include "ui/infra/VkColorComboBox.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/zprava.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using hx::platform::Registry;

// The dialog and the registry readers are both given this key, so what one writes the other finds.
// It is looked up in each test's own file.
const QString kKlic = QStringLiteral("SOFTWARE\\Tarvin\\HX\\Ordinace");

// Runs the real settings dialog against a registry file in a temporary folder. gtest builds a new
// fixture for each test, so a test starts with no stored values, default options and an empty list
// of messages.
class Nastaveni : public ::testing::Test {
protected:
  void SetUp() override {
    // Only the path is set here. A test that writes nothing beforehand opens the dialog on a
    // registry without any values.
    soubor = tmp.filePath("registry.ini");
    // The data module holds a bare pointer to the options, so a change made through the dialog can
    // be checked directly on `volby`. As `volby` is declared after `dm` it is destroyed first, and
    // TearDown clears the pointer before that.
    dm.UzivatelParametry = &volby;
    // Messages are collected and answered with OK, so no message box waits for a user. The handler
    // is global and captures this fixture, so TearDown has to take it away.
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy.append(z.text);
      return QMessageBox::Ok;
    };
  }
  void TearDown() override {
    hx::ui::odpovedZpravy() = nullptr;
    // One test sets this to a lambda over its local QMdiArea, which is gone by now. Left in place,
    // it would hand a dead object to the next test.
    hx::ui::sluzbyShellu().mdiArea = nullptr;
    dm.UzivatelParametry = nullptr;
  }

  /// Opens the dialog, runs `kroky` inside it (they end it with a button), returns its result.
  bool otevri(bool prihlasen, const std::function<void(THX_F_Nastaveni &)> &kroky, bool *restart = nullptr) {
    THX_F_Nastaveni dialog;
    dialog.SouborRegistru = soubor;
    dialog.KlicRegistru = kKlic;
    // The steps have to be queued before the next call, because that call returns only when the
    // dialog closes. The zero timer fires once the dialog's own event loop runs, so the steps work
    // on an open dialog. Steps that never close it would hang the test.
    QTimer::singleShot(0, [&] { kroky(dialog); });
    // Starts as false, so a dialog that leaves the flag alone is reported as asking for no
    // restart.
    bool r = false;
    const bool ok = dialog.Nastaveni(prihlasen, r);
    if (restart)
      *restart = r;
    return ok;
  }
  // Static, so lambdas that capture nothing can call it, and it can itself be passed to `otevri`
  // as the whole list of steps.
  static void ok(THX_F_Nastaveni &d) { d.B_OK->click(); }

  // Opens the file afresh, so the result comes from what was stored and not from the state of a
  // dialog.
  TNastaveniPripojeni precti() {
    const Registry r(soubor);
    return NactiNastaveniPripojeni(r, kKlic);
  }

  QTemporaryDir tmp;
  QString soubor;
  THX_F_DM dm;
  TUzivatelParametry volby;
  QStringList zpravy;
};

// Login type 1 is used because it is the one that keeps a user name and password; with type 2 both
// are deleted on OK.
TEST_F(Nastaveni, EveryRegistryValueIsWrittenAndReadBack) {
  EXPECT_TRUE(otevri(false, [](THX_F_Nastaveni &d) {
    d.CB_DataProvider->setCurrentText("QPSQL");
    d.E_DataSource->setText("server.ordinace");
    d.E_DatabaseName->setText("hx_praxe");
    d.RG_LoginType->setItemIndex(1);
    d.E_UserName->setText("novák");
    d.E_Password->setText("tajné heslo");
    d.E_Domena->setText("ORDINACE");
    // This box and the two other check boxes are set against their defaults, which are true, false
    // and false. A value that was not written would come back as its default and fail the checks
    // below.
    d.ChB_NezobrazovatSQLWait->setChecked(false);
    d.ChB_AktualizaceAut->setChecked(true);
    // Typed without a closing slash on purpose: the value is expected back as ".../hx/".
    d.E_AktualizaceURL->setText("https://aktualizace.example/hx");
    d.ChB_MultiinstanceMode->setChecked(true);
    ok(d);
  }));
  const TNastaveniPripojeni n = precti();
  EXPECT_TRUE(n.maLoginType);
  EXPECT_EQ(n.DataProvider, "QPSQL");
  EXPECT_EQ(n.DataSource, "server.ordinace");
  EXPECT_EQ(n.DatabaseName, "hx_praxe");
  EXPECT_EQ(n.LoginType, 1);
  EXPECT_EQ(n.UserName, "novák");
  EXPECT_EQ(n.Password, "tajné heslo");
  EXPECT_EQ(n.Domena, "ORDINACE");
  EXPECT_FALSE(n.NezobrazovatSQLWait);
  EXPECT_TRUE(n.AktualizaceAut);
  EXPECT_EQ(n.AktualizaceURL, "https://aktualizace.example/hx/");
  EXPECT_TRUE(n.MultiinstanceMode);
  const Registry r(soubor);
  // The credentials are stored as binary and the login type as an integer. The kinds matter
  // because the reader throws on a login type stored as text.
  EXPECT_EQ(r.valueKind(kKlic, "UserName"), Registry::Kind::Binary);
  EXPECT_EQ(r.valueKind(kKlic, "Password"), Registry::Kind::Binary);
  // Searches for the plain ASCII start of the password, so the check does not hang on how "é" is
  // encoded.
  EXPECT_FALSE(r.readBinary(kKlic, "Password").contains("tajn")) << "the password is not kept in the clear";
  EXPECT_EQ(r.valueKind(kKlic, "LoginType"), Registry::Kind::Integer);
  EXPECT_TRUE(r.readBool(kKlic, "MultiinstanceMode")) << "the name the start-up reads";

  // The dialog shows what it wrote.
  otevri(false, [](THX_F_Nastaveni &d) {
    EXPECT_EQ(d.E_UserName->text(), "novák");
    EXPECT_TRUE(d.E_UserName->isEnabled());
    EXPECT_EQ(d.E_AktualizaceURL->text(), "https://aktualizace.example/hx/");
    EXPECT_TRUE(d.ChB_MultiinstanceMode->isChecked());
    d.B_Zavrit->click();
  });

  // The main window's reader takes the block into the data module.
  Registry rw(soubor);
  // The second argument tells whether a user is signed in. With false the stored name and password
  // replace those in the data module.
  EXPECT_TRUE(NactiAktNastaveni(dm, false, rw, kKlic));
  EXPECT_EQ(dm.DataSource, "server.ordinace");
  EXPECT_EQ(dm.Rec_Akt_Uzivatel.UserName, "novák");
  EXPECT_EQ(dm.Rec_Akt_Uzivatel.Password, "tajné heslo");
  EXPECT_TRUE(dm.AktualizaceAut);
  EXPECT_EQ(dm.AktualizaceURL, "https://aktualizace.example/hx/");
  // A name other than the stored "novák", so an overwrite by the next call would show.
  dm.Rec_Akt_Uzivatel.UserName = "prihlaseny";
  EXPECT_TRUE(NactiAktNastaveni(dm, true, rw, kKlic));
  EXPECT_EQ(dm.Rec_Akt_Uzivatel.UserName, "prihlaseny") << "a signed-in session keeps its credentials";
}

// The connection page offers what the program connects with: a server or socket folder, a port, the
// database and the login type; without a server it says that the private database is in use.
TEST_F(Nastaveni, TheConnectionPageOffersThisProgramsConnectionAndTellsTheEmbeddedDefault) {
  // Held by pointer because the setting must end halfway through the test, before the stored
  // server is read and shown again.
  auto vlastni = std::make_unique<hx::shelltest::Prostredi>("HX_DEFAULT_PGHOST", "/home/sestra/.local/share/hx/cluster/socket");
  otevri(false, [](THX_F_Nastaveni &d) {
    QStringList nabidka;
    for (int i = 0; i < d.CB_DataProvider->count(); ++i)
      nabidka << d.CB_DataProvider->itemText(i);
    EXPECT_EQ(nabidka, QStringList{"PostgreSQL"});
    EXPECT_TRUE(d.E_DataSource->text().isEmpty());
    // The socket folder appears as a placeholder only. The text itself stays empty, and an empty
    // text is what marks the private database.
    EXPECT_EQ(d.E_DataSource->placeholderText(), "/home/sestra/.local/share/hx/cluster/socket");
    // Visibility can be asked only inside the steps: a child widget of a window that is not shown
    // reports false.
    EXPECT_TRUE(d.L_VychoziDatabaze->isVisible());
    EXPECT_TRUE(d.L_VychoziDatabaze->text().contains("vlastní databází tohoto počítače"));
    EXPECT_FALSE(d.ChB_NezobrazovatSQLWait->isVisible());
    EXPECT_FALSE(d.E_Domena->isVisible());
    // The private database signs in with the account of the operating system, not with a dialog.
    EXPECT_EQ(d.RG_LoginType->itemIndex(), 2);
    EXPECT_FALSE(d.RG_LoginType->isEnabled());
    // Typing a server switches the page at once, without OK. The login type goes from the forced 2
    // back to 0, the value used when none is stored, and the note on the private database
    // disappears.
    d.E_DataSource->setText("server.ordinace");
    EXPECT_TRUE(d.RG_LoginType->isEnabled()) << "a server has the login type the settings keep";
    EXPECT_EQ(d.RG_LoginType->itemIndex(), 0);
    EXPECT_FALSE(d.L_VychoziDatabaze->isVisible());
    // The port has a box of its own but no value of its own: "server.ordinace" and "5433" are
    // stored together as "server.ordinace:5433" and split again when the dialog next opens.
    d.E_Port->setText("5433");
    d.E_DatabaseName->setText("HX");
    d.RG_LoginType->setItemIndex(0);
    d.B_OK->click();
  });
  vlastni.reset();
  const TNastaveniPripojeni n = precti();
  EXPECT_EQ(n.DataSource, "server.ordinace:5433");
  EXPECT_TRUE(n.DataProvider.isEmpty()) << "the offered provider is not written where none was stored";
  otevri(false, [](THX_F_Nastaveni &d) {
    EXPECT_EQ(d.E_DataSource->text(), "server.ordinace");
    EXPECT_EQ(d.E_Port->text(), "5433");
    EXPECT_FALSE(d.L_VychoziDatabaze->isVisible());
    d.B_Zavrit->click();
  });
}

// Confirming the dialog on the private database asks for no new session: its login did not change.
TEST_F(Nastaveni, ThePrivateDatabasesLoginAsksForNoRestart) {
  // Starts at the opposite of the expected result, so the check cannot pass on an untouched
  // variable.
  bool restart = true;
  {
    const hx::shelltest::Prostredi vlastni("HX_DEFAULT_PGHOST", "/tmp/hx-cluster/socket");
    EXPECT_TRUE(otevri(true, ok, &restart));
  }
  EXPECT_FALSE(restart);
  // The dialog shows type 2 for the private database, but that is display only. OK must not store
  // it, or a server entered later would start with the wrong login type.
  EXPECT_EQ(precti().LoginType, 0) << "the type kept for a server is left as it was";
}

// A missing LoginType means that the block as a whole counts as not set. The values stored beside
// it are ignored, so "server" is shown as an empty box.
TEST_F(Nastaveni, WithoutLoginTypeEveryValueTakesItsDefault) {
  {
    Registry r(soubor);
    r.writeString(kKlic, "DataSource", "server");
    r.writeBool(kKlic, "NezobrazovatSQLWait", false);
    r.writeBool(kKlic, "AktualizaceAut", true);
    r.writeBool(kKlic, "MultiinstanceMode", true);
  }
  otevri(false, [](THX_F_Nastaveni &d) {
    EXPECT_TRUE(d.E_DataSource->text().isEmpty());
    EXPECT_TRUE(d.ChB_NezobrazovatSQLWait->isChecked());
    EXPECT_FALSE(d.ChB_AktualizaceAut->isChecked());
    EXPECT_FALSE(d.ChB_MultiinstanceMode->isChecked());
    d.B_Zavrit->click();
  });
  // Old values are put in first to prove that the reader resets the fields to their defaults,
  // besides returning false.
  dm.DataSource = "stary";
  dm.AktualizaceAut = true;
  Registry rw(soubor);
  EXPECT_FALSE(NactiAktNastaveni(dm, false, rw, kKlic));
  EXPECT_TRUE(dm.DataSource.isEmpty());
  EXPECT_TRUE(dm.NezobrazovatSQLWait);
  EXPECT_FALSE(dm.AktualizaceAut);
}

TEST_F(Nastaveni, LoginTypesWithoutStoredCredentialsDeleteThem) {
  {
    Registry r(soubor);
    r.writeInteger(kKlic, "LoginType", 1);
    // An older installation kept the scrambled name as text; it is read and written back as binary.
    r.writeString(kKlic, "UserName", "stary");
  }
  {
    Registry r(soubor);
    TNastaveniPripojeni n = NactiNastaveniPripojeni(r, kKlic);
    n.UserName = "novak";
    ASSERT_TRUE(UlozNastaveniPripojeni(r, kKlic, n));
    EXPECT_EQ(r.valueKind(kKlic, "UserName"), Registry::Kind::Binary);
  }
  otevri(false, [](THX_F_Nastaveni &d) {
    EXPECT_EQ(d.E_UserName->text(), "novak");
    // Choosing type 2 disables the name box but does not empty it, so a user can still switch
    // back. The stored name and password are removed only by OK.
    d.RG_LoginType->setItemIndex(2);
    EXPECT_FALSE(d.E_UserName->isEnabled());
    EXPECT_EQ(d.E_UserName->text(), "novak") << "the text stays until OK";
    ok(d);
  });
  const Registry r(soubor);
  EXPECT_FALSE(r.valueExists(kKlic, "UserName"));
  EXPECT_FALSE(r.valueExists(kKlic, "Password"));
  EXPECT_EQ(r.readInteger(kKlic, "LoginType"), 2);
}

// Each case changes one control, confirms, and compares the restart flag. Update and instance
// values need no new session, while those of the connection do, even when nobody is signed in.
TEST_F(Nastaveni, OnlyValuesOfTheSessionAskForARestart) {
  struct Pripad {
    const char *nazev;
    std::function<void(THX_F_Nastaveni &)> zmena;
    bool restart;
  };
  const Pripad pripady[] = {
      {"URL", [](THX_F_Nastaveni &d) { d.E_AktualizaceURL->setText("https://jinde.example/"); }, false},
      {"automat", [](THX_F_Nastaveni &d) { d.ChB_AktualizaceAut->toggle(); }, false},
      {"instance", [](THX_F_Nastaveni &d) { d.ChB_MultiinstanceMode->toggle(); }, false},
      {"doména", [](THX_F_Nastaveni &d) { d.E_Domena->setText("JINA"); }, true},
      {"SQL wait", [](THX_F_Nastaveni &d) { d.ChB_NezobrazovatSQLWait->toggle(); }, true},
      {"server", [](THX_F_Nastaveni &d) { d.E_DataSource->setText("jiny"); }, true},
  };
  for (const Pripad &p : pripady) {
    {
      // The file is shared by all the cases, so server and domain are put back each time;
      // otherwise "JINA" from one case would be the starting value of the next. The check boxes
      // need no reset, since a toggle is a change from either state.
      Registry r(soubor);
      r.writeInteger(kKlic, "LoginType", 0);
      r.writeString(kKlic, "DataSource", "server");
      r.writeString(kKlic, "Domena", "DOMENA");
    }
    bool restart = !p.restart;
    EXPECT_TRUE(otevri(
        false,
        [&p](THX_F_Nastaveni &d) {
          p.zmena(d);
          ok(d);
        },
        &restart));
    EXPECT_EQ(restart, p.restart) << p.nazev;
  }
  // An empty address deletes the value.
  otevri(false, [](THX_F_Nastaveni &d) {
    // The address stored by the first case is still there, because the loop never rewrites it.
    // That gives this step something to delete.
    d.E_AktualizaceURL->clear();
    ok(d);
  });
  EXPECT_FALSE(Registry(soubor).valueExists(kKlic, "AktualizaceURL"));
}

TEST_F(Nastaveni, UserOptionsArePagesOfASignedInUserOnly) {
  volby.EnterAsTab = false;
  // Not a drive letter, so the dialog has to fall back to "A".
  volby.IODisk = "7";
  volby.PoradiJmenoPrijmeni = 1;
  volby.SpecialGridsFont = false;
  otevri(false, [](THX_F_Nastaveni &d) {
    EXPECT_TRUE(d.PC_Nastaveni->isTabVisible(d.PC_Nastaveni->indexOf(d.TS_Data)));
    EXPECT_TRUE(d.PC_Nastaveni->isTabVisible(d.PC_Nastaveni->indexOf(d.TS_Aktualizace)));
    EXPECT_TRUE(d.PC_Nastaveni->isTabVisible(d.PC_Nastaveni->indexOf(d.TS_Instance)));
    for (QWidget *s : {d.TS_Ovladani, d.TS_Transakce, d.TS_Zobrazeni, d.TS_ProvozniParametry, d.TS_DalsiParametry})
      EXPECT_FALSE(d.PC_Nastaveni->isTabVisible(d.PC_Nastaveni->indexOf(s))) << s->objectName().toStdString();
    // The control is changed although its page is hidden, which shows that OK skips the options
    // because nobody is signed in, and not because nothing was changed.
    d.RG_Ovladani->setItemIndex(1);
    ok(d);
  });
  EXPECT_FALSE(volby.EnterAsTab) << "signed out, OK leaves the options alone";

  TFontRecord pismo;
  pismo.Name = "DejaVu Sans";
  pismo.Size = 11;
  otevri(true, [&pismo](THX_F_Nastaveni &d) {
    EXPECT_TRUE(d.PC_Nastaveni->isTabVisible(d.PC_Nastaveni->indexOf(d.TS_Zobrazeni)));
    EXPECT_EQ(d.CB_IODisk->currentText(), "A") << "a stored letter outside A to Z";
    // The option counts from 1 and the radio group from 0: stored 1 is shown as item 0, and item 1
    // of the address order is later stored as 2.
    EXPECT_EQ(d.RG_PoradiJmenoPrijmeni->itemIndex(), 0);
    EXPECT_FALSE(d.B_GridsFontHeader->isEnabled());
    d.RG_Ovladani->setItemIndex(1);
    d.RG_Transakce->setItemIndex(1);
    d.CB_IODisk->setCurrentText("D");
    d.RG_PoradiAdresa->setItemIndex(1);
    // Has to come before the click below. The font button is disabled until own fonts are chosen,
    // and a click on a disabled button does nothing.
    d.RB_GridsFontVlastni->setChecked(true);
    EXPECT_TRUE(d.B_GridsFontHeader->isEnabled());
    // Stands in for the font chooser, which would otherwise wait for a user. A filled optional
    // means that a font was picked.
    d.vyberPisma = [&pismo](const TFontRecord &) { return std::optional<TFontRecord>(pismo); };
    d.B_GridsFontHeader->click();
    d.ChB_EmphasisingObjects->setChecked(false);
    EXPECT_FALSE(d.CB_EmphasisingObjectsColor->isEnabled());
    EXPECT_TRUE(d.CB_GridsRowsColor->isEnabled());
    d.CB_GridsRowsColor->setColorValue(*hx::ui::barvaZTextu("clSkyBlue"));
    ok(d);
  });
  EXPECT_TRUE(volby.EnterAsTab);
  // The second item of this group turns the option off, whereas the second item of the control
  // group turns EnterAsTab on.
  EXPECT_FALSE(volby.TransakcniZpracovani);
  EXPECT_EQ(volby.IODisk, "D");
  EXPECT_EQ(volby.PoradiAdresa, 2);
  EXPECT_TRUE(volby.SpecialGridsFont);
  EXPECT_EQ(volby.SpecialGridsFontHeader_Data.Name, "DejaVu Sans");
  EXPECT_EQ(volby.SpecialGridsFontHeader_Data.Size, 11);
  EXPECT_FALSE(volby.EmphasisingObjects);
  // The colour is kept by name, not as a number.
  EXPECT_EQ(volby.SpecialGridsRowsColor, "clSkyBlue");

  // With a module window open the page of fonts and colours is not offered.
  QMdiArea mdi;
  mdi.addSubWindow(new QWidget)->show();
  hx::ui::sluzbyShellu().mdiArea = [&mdi] { return &mdi; };
  otevri(true, [](THX_F_Nastaveni &d) {
    EXPECT_FALSE(d.PC_Nastaveni->isTabVisible(d.PC_Nastaveni->indexOf(d.TS_Zobrazeni)));
    EXPECT_TRUE(d.PC_Nastaveni->isTabVisible(d.PC_Nastaveni->indexOf(d.TS_Ovladani)));
    d.B_Zavrit->click();
  });
}

TEST_F(Nastaveni, NothingIsTakenOverWhenTheSettingsCannotBeWritten) {
  // Nothing can be created under /proc, not even by root, so the write fails whatever account runs
  // the test.
  soubor = "/proc/hx-nelze-zapsat/registry.ini";
  volby.EnterAsTab = false;
  bool zustalOtevreny = false;
  EXPECT_FALSE(otevri(true, [&zustalOtevreny](THX_F_Nastaveni &d) {
    d.E_DataSource->setText("server");
    d.RG_Ovladani->setItemIndex(1);
    d.B_OK->click();
    // Noted before the dialog is closed. A failed OK leaves it open, so the steps must close it
    // themselves or `otevri` would not return.
    zustalOtevreny = d.isVisible();
    d.B_Zavrit->click();
  }));
  EXPECT_TRUE(zustalOtevreny);
  // Stops the test if the count is wrong, because the next line reads the first message.
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_TRUE(zpravy[0].startsWith("Nastavení se nepodařilo zapsat."));
  // The option was changed in the dialog together with the server. It stays false because options
  // are not taken over when the registry write fails.
  EXPECT_FALSE(volby.EnterAsTab);
}

TEST_F(Nastaveni, ReaderMovesARetiredUpdateHostAndRefusesValuesOfTheWrongType) {
  {
    Registry r(soubor);
    r.writeInteger(kKlic, "LoginType", 2);
    r.writeString(kKlic, "AktualizaceURL", "https://STARY.example/hx");
  }
  // The table is global, so it is filled just before the read and emptied right after it. The
  // stored host is in capitals and the entry in lower case, so the match must ignore case.
  MigraceAdresyAktualizace() = {{"stary.example", "novy.example"}};
  Registry rw(soubor);
  EXPECT_TRUE(NactiAktNastaveni(dm, false, rw, kKlic));
  MigraceAdresyAktualizace().clear();
  EXPECT_EQ(dm.AktualizaceURL, "https://novy.example/hx/");
  // The new host is written back to the registry, but the closing slash is added only to the value
  // in memory.
  EXPECT_EQ(rw.readString(kKlic, "AktualizaceURL"), "https://novy.example/hx");

  // Replaces the integer with text. The reader must throw here and not quietly use the defaults,
  // as it does when the value is missing.
  rw.writeString(kKlic, "LoginType", "dva");
  EXPECT_THROW(NactiAktNastaveni(dm, false, rw, kKlic), hx::platform::RegistryValueError);
}

} // namespace
