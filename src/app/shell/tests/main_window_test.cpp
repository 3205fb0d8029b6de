// The main window: every action reachable, the images of actions and buttons, the states of the actions
// signed out and signed in, the printer set-up, the status bar, the lent toolbar buttons and the close.
#include "aktualizace_fixture.h"
#include "shell_fixture.h"

#include "app/shell/HX_U_Nastaveni.h"
#include "app/shell/smsovladani.h"
#include "core/data/HX_F_Ciselnik.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"
#include "ui/infra/nastaveni_tisku.h"
#include "ui/katalog/katalog_oken.h"
#include "ui/katalog/odlozeny_zapis.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolButton>

#include <utility>

namespace {

using namespace hx::shelltest;

// The top-level menu under which an action is found, walking the submenus.
QString hlavniMenu(const QMenuBar *bar, const QAction *hledana) {
  const std::function<bool(const QMenu *)> obsahuje = [&](const QMenu *m) {
    for (const QAction *a : m->actions())
      if (a == hledana || (a->menu() && obsahuje(a->menu())))
        return true;
    return false;
  };
  for (const QAction *a : bar->actions())
    if (a->menu() && obsahuje(a->menu()))
      return a->text();
  return {};
}

class MainWindow : public ShellSuite {
protected:
  void TearDown() override {
    for (const QString &n : zapsana)
      hx::session::KatalogOken::instance().vymaz(n);
    StartupState().Ladeni = false;
    ShellSuite::TearDown();
  }
  /// Enters a window of a module that is not built yet; its opening is counted.
  void zapisOkno(const QString &nazev) {
    hx::session::TZapisOkna z;
    z.nazev = nazev;
    z.vytvor = [] {};
    z.uvolni = [] {};
    z.instance = [] { return nullptr; };
    ASSERT_TRUE(hx::session::KatalogOken::instance().zapis(z, [this, nazev](const QString &varianta) {
      otevrena << nazev + QLatin1Char('/') + varianta;
    }));
    zapsana << nazev;
  }
  /// The main window as the program's own start makes it: its menus still to be built.
  void oknoSVybavenimPozdeji() {
    okno.reset();
    okno = std::make_unique<THX_F>(nullptr, THX_F::Vybaveni::sPrihlasenim);
    konec = new THX_F_Konec(okno.get());
    vyber = new THX_F_VyberPracoviste(okno.get());
    okno->CekaniNaUvolneniMs = 2000;
    ASSERT_EQ(okno->findChild<QMenu *>(QStringLiteral("MI_Aplikace")), nullptr);
  }
  /// Shows the window as the active one, without the start's login.
  void zobrazAktivni() {
    okno->show();
    okno->TimerZacatek->stop();
    QApplication::setActiveWindow(okno.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
  }
  QStringList zapsana;
  QStringList otevrena;
};

TEST_F(MainWindow, EveryActionIsReachableThroughAMenuAToolbarButtonOrItsShortcut) {
  QStringList menu;
  for (const QAction *a : okno->menuBar()->actions())
    menu << a->text();
  EXPECT_EQ(menu, QStringList({"Aplikace", "Ordinace", "Pojišťovna", "Sestavy", "Číselníky", "Okna", "Nápověda"}));
  QList<const QAction *> naListach;
  for (const QToolButton *b : okno->findChildren<QToolButton *>())
    if (b->defaultAction())
      naListach << b->defaultAction();
  int mimoMenu = 0;
  for (const QAction *a : okno->vsechnyAkce()) {
    if (!a->isVisible())
      continue; // the two hidden difference-file items
    const bool vMenu = !hlavniMenu(okno->menuBar(), a).isEmpty();
    const bool klavesou = !a->shortcut().isEmpty() && okno->actions().contains(const_cast<QAction *>(a));
    EXPECT_TRUE(vMenu || naListach.contains(a) || klavesou) << a->objectName().toStdString();
    mimoMenu += !vMenu;
  }
  EXPECT_EQ(mimoMenu, 3) << "the printer set-up and the two method switches";
  // One action serves both places of "Kontrola registrací pacientů".
  int mista = 0;
  const std::function<void(const QMenu *)> pocitej = [&](const QMenu *m) {
    for (const QAction *a : m->actions()) {
      mista += a->objectName() == QLatin1String("Act_KontrolaRegistraci");
      if (a->menu())
        pocitej(a->menu());
    }
  };
  pocitej(okno->MI_Pojistovna);
  EXPECT_EQ(mista, 2);

  // The keyboard-only switch answers its shortcut; pressed twice it returns to where it started.
  zobrazAktivni();
  dm->Akt_Parametry->Rec_Parametry.metodaInternet = "Indy";
  QTest::keyClick(okno.get(), Qt::Key_I, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(dm->Akt_Parametry->Rec_Parametry.metodaInternet, "Synapse");
  QTest::keyClick(okno.get(), Qt::Key_I, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(dm->Akt_Parametry->Rec_Parametry.metodaInternet, "Indy");
  ASSERT_EQ(zpravySTitulkem("Volba metody Internet").size(), 2u);
  EXPECT_EQ(zpravy.back().text, "Aktuálně nastavená volba metody Internet je Indy.");
}

TEST_F(MainWindow, ActionsAndButtonsCarryTheirImageNumbers) {
  for (const auto &[nazev, cislo] : {std::pair{"Act_Exit", 4}, {"Act_Nastaveni_Tisku", 14},
                                     {"Act_HelpDiagnostikaErp", 36}, {"Act_HelpOnLinePomoc", 37}}) {
    EXPECT_EQ(okno->akce(nazev)->property("ImageIndex").toInt(), cislo) << nazev;
    EXPECT_FALSE(okno->akce(nazev)->icon().isNull()) << nazev;
  }
  EXPECT_EQ(okno->findChild<QToolButton *>("ToolButton1")->defaultAction(), okno->akce("Act_Exit"));
  EXPECT_EQ(okno->findChild<QToolButton *>("ToolButton4")->defaultAction(), okno->akce("Act_Nastaveni_Tisku"));
  const std::pair<QToolButton *, int> lent[] = {
      {okno->B_ChangeItem, 2},          {okno->B_NewItem, 1},            {okno->B_DeleteItem, 3},
      {okno->B_AktualizacePrehledu, 22}, {okno->B_NastaveniPrehledu, 5}, {okno->B_NastaveniFiltru, 10},
      {okno->B_NastaveniStranek, 12}};
  for (const auto &[b, cislo] : lent) {
    EXPECT_EQ(b->property("ImageIndex").toInt(), cislo) << b->objectName().toStdString();
    EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
  }
}

TEST_F(MainWindow, SignedInTheSessionDecidesWhatItsActionsAllow) {
  zapisOkno("HX_F_UCT01");
  zapisOkno("HX_F_POJ01");
  dm->LoginType = 0;
  okno->NastavMenuPrihlasen();
  for (QMenu *m : {okno->MI_Ordinace, okno->MI_Pojistovna, okno->MI_Ciselniky})
    EXPECT_TRUE(m->menuAction()->isVisible()) << m->objectName().toStdString();
  EXPECT_FALSE(okno->akce("Act_LogIn")->isEnabled());
  EXPECT_TRUE(okno->akce("Act_LogOut")->isEnabled());
  EXPECT_TRUE(okno->akce("Act_ZmenaHesla")->isEnabled());
  EXPECT_FALSE(okno->akce("Act_VolbaPracoviste")->isEnabled()) << "no workplace";
  EXPECT_FALSE(okno->akce("Act_OrdUcty")->isEnabled()) << "only with /ladeni";
  EXPECT_TRUE(okno->akce("Act_CisPoj")->isEnabled());
  EXPECT_TRUE(okno->akce("Act_Nastaveni_Tisku")->isEnabled());

  // The operating system's login has no password of the program and no logout of its own.
  dm->LoginType = 2;
  StartupState().Ladeni = true;
  okno->CisAktPracoviste = new THX_F_Ciselnik;
  okno->CisAktPracoviste->Add("01", "Ambulance");
  okno->NastavMenuPrihlasen();
  EXPECT_FALSE(okno->akce("Act_LogOut")->isEnabled());
  EXPECT_FALSE(okno->akce("Act_ZmenaHesla")->isEnabled());
  EXPECT_FALSE(okno->akce("Act_VolbaPracoviste")->isEnabled()) << "one workplace needs no choice";
  okno->CisAktPracoviste->Add("02", "Poradna");
  okno->NastavMenuPrihlasen();
  EXPECT_TRUE(okno->akce("Act_VolbaPracoviste")->isEnabled());
  ASSERT_TRUE(okno->akce("Act_OrdUcty")->isEnabled());
  okno->akce("Act_OrdUcty")->trigger();
  okno->akce("Act_CisPoj")->trigger();
  EXPECT_EQ(otevrena, QStringList({"HX_F_UCT01/", "HX_F_POJ01/"}));

  // Signed in only to set up users: of the practice's work only the users codebook stays.
  okno->PouzeSpravaUzivatelu = true;
  okno->NastavMenuPrihlasen();
  EXPECT_FALSE(okno->MI_Ordinace->menuAction()->isVisible());
  EXPECT_FALSE(okno->MI_Pojistovna->menuAction()->isVisible());
  EXPECT_FALSE(okno->akce("Act_CisPoj")->isEnabled());
  EXPECT_TRUE(okno->akce("Act_CisUzivatele")->isEnabled());
  EXPECT_FALSE(okno->akce("Act_VolbaPracoviste")->isEnabled());
  okno->PouzeSpravaUzivatelu = false;
}

// The accounting export is switched on by its settings file alone: while the file is missing the menu item says
// where it goes and what it holds.
TEST_F(MainWindow, TheAccountingExportSaysHowItIsSwitchedOn) {
  const QString puvodni = QDir::currentPath();
  QTemporaryDir slozka;
  ASSERT_TRUE(QDir::setCurrent(slozka.path()));
  dm->LoginType = 0;
  okno->NastavMenuPrihlasen();
  QAction *magma = okno->akce("Act_PrevodMAGMA");
  EXPECT_FALSE(magma->isEnabled());
  EXPECT_EQ(magma->statusTip(),
            QString::fromUtf8("Převod do účt. ev. MAGMA zapne soubor HX_MAGMA.xml v pracovní složce programu (%1) s "
                              "nastavením MAGMA: verze, mandant, klient, účet MD a účty středisek.")
                .arg(QDir::toNativeSeparators(QDir::currentPath())));
  QFile soubor(QDir(slozka.path()).filePath("HX_MAGMA.xml"));
  ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
  soubor.write("<magma><nastaveni verze=\"1\" mandant=\"12\" klient=\"1\"><ucetMD>311000</ucetMD></nastaveni></magma>");
  soubor.close();
  okno->NastavMenuPrihlasen();
  EXPECT_EQ(magma->isEnabled(), magma->statusTip() == QString::fromUtf8("Převod (export) dat do účetní evidence systém MAGMA"));
  EXPECT_EQ(magma->statusTip(), QString::fromUtf8("Převod (export) dat do účetní evidence systém MAGMA"))
      << "with the file the item is the export's again";
  QDir::setCurrent(puvodni);
}

// The waiting room overview and the accounts overview say why they are off while they are: the user has no waiting
// room, the program runs without its debugging switch; once they are on, their items are the windows' again.
TEST_F(MainWindow, TheWaitingRoomAndTheAccountsSayWhyTheyAreOff) {
  zapisOkno("HX_F_CEK11");
  zapisOkno("HX_F_UCT01");
  dm->LoginType = 0;
  okno->NastavMenuPrihlasen();
  QAction *cekarna = okno->akce("Act_OrdCekarna");
  QAction *ucty = okno->akce("Act_OrdUcty");
  const QString hintCekarny = cekarna->property("hx_napoveda").toString();
  const QString hintUctu = ucty->property("hx_napoveda").toString();
  EXPECT_FALSE(cekarna->isEnabled());
  EXPECT_EQ(cekarna->statusTip(), QString::fromUtf8("Čekárna: uživatel nemá přiřazenu žádnou čekárnu; čekárny se zakládají "
                                                     "v Číselníky → Čekárny a uživateli se přiřadí v Číselníky → Uživatelé "
                                                     "→ Oprava uživatele → stránka „Čekárny“."));
  EXPECT_EQ(cekarna->toolTip(), cekarna->statusTip());
  EXPECT_FALSE(ucty->isEnabled());
  EXPECT_EQ(ucty->statusTip(), QString::fromUtf8("Účty, přímé úhrady: přehled účtů se otevírá jen v ladicím režimu programu "
                                                  "(spuštěného s přepínačem /ladeni); účty pacienta jsou na kartě pacienta, "
                                                  "na stránce „Účty, cenové plány“."));
  EXPECT_EQ(ucty->toolTip(), ucty->statusTip());
  StartupState().Ladeni = true;
  okno->CisAktCekarny = new THX_F_Ciselnik;
  okno->CisAktCekarny->Add("C1", "Čekárna ambulance");
  okno->NastavMenuPrihlasen();
  EXPECT_TRUE(cekarna->isEnabled());
  EXPECT_EQ(cekarna->statusTip(), hintCekarny);
  EXPECT_TRUE(ucty->isEnabled());
  EXPECT_EQ(ucty->statusTip(), hintUctu);
}

TEST_F(MainWindow, ThePrinterSetUpButtonOpensTheDialogAndItsChoiceBecomesCurrent) {
  const hx::ui::ZdrojTiskaren puvodni = hx::ui::zdrojTiskaren();
  hx::ui::zdrojTiskaren() = {[] { return QStringList{"Tiskárna sestry", "Tiskárna lékaře"}; },
                             [] { return QStringLiteral("Tiskárna sestry"); }, [](const QString &) { return false; }, {}};
  azSeUkaze(okno->PrinterSetupDialog, [this] {
    EXPECT_EQ(okno->PrinterSetupDialog->CB_Tiskarna->currentText(), "Tiskárna sestry");
    okno->PrinterSetupDialog->CB_Tiskarna->setCurrentIndex(1);
    okno->PrinterSetupDialog->B_OK->click();
  });
  okno->findChild<QToolButton *>("ToolButton4")->click();
  EXPECT_EQ(hx::ui::aktualniTiskarna(), "Tiskárna lékaře");
  hx::ui::zdrojTiskaren() = puvodni;
  hx::ui::nastaveniTisku() = {};
  EXPECT_TRUE(zpravy.empty());
}

TEST_F(MainWindow, SignedOutOnlyLoginOfTheDialogTypeAndWindowsOfBuiltModulesAreOn) {
  dm->LoginType = 0;
  okno->NastavMenuOdhlasen();
  EXPECT_FALSE(okno->MI_Ordinace->menuAction()->isVisible());
  EXPECT_FALSE(okno->MI_Pojistovna->menuAction()->isVisible());
  EXPECT_FALSE(okno->MI_Ciselniky->menuAction()->isVisible());
  EXPECT_TRUE(okno->MI_Sestavy->menuAction()->isVisible());
  EXPECT_TRUE(okno->akce("Act_LogIn")->isEnabled());
  for (const char *n : {"Act_LogOut", "Act_ZmenaHesla", "Act_VolbaPracoviste", "Act_UzivatelskeParametry",
                        "Act_ArchivaceDat", "Act_ObnovaArchivu", "Act_Aktualizace"})
    EXPECT_FALSE(okno->akce(n)->isEnabled()) << n;
  // A module not built leaves its window's entry without an opener; the analysis stands for one here.
  hx::session::TOknoKatalogu *analyza = hx::session::KatalogOken::instance().najdi(QStringLiteral("HX_F_ANA01"));
  ASSERT_TRUE(analyza);
  const auto otevri = std::exchange(analyza->otevri, {});
  dm->LoginType = 2;
  okno->NastavMenuOdhlasen();
  EXPECT_FALSE(okno->akce("Act_LogIn")->isEnabled());
  // Windows of modules not built yet stay visible and disabled; the always-off ones too.
  EXPECT_TRUE(okno->akce("Act_PojAnalyzaDat")->isVisible());
  EXPECT_FALSE(okno->akce("Act_PojAnalyzaDat")->isEnabled());
  EXPECT_FALSE(okno->akce("Act_LabVys_Prehled")->isEnabled());
  EXPECT_TRUE(okno->akce("Act_Exit")->isEnabled());
  analyza->otevri = otevri;
  okno->NastavMenuOdhlasen();
  EXPECT_TRUE(okno->akce("Act_PojAnalyzaDat")->isEnabled());
}

// The program's own start builds the top menus behind the login dialog, their items waiting until first asked
// for; whatever asks for a menu item, an action or a lent button gets it built in the signed-out state. The
// modules enter their windows once the dialog stands painted: the user sees it first, and they are there before
// anything is typed.
TEST_F(MainWindow, MenusBuiltBehindTheLoginDialogTakeTheSignedOutState) {
  {
    THX_F pozdeji(nullptr, THX_F::Vybaveni::sPrihlasenim);
    EXPECT_EQ(pozdeji.findChild<QMenuBar *>(), nullptr);
    QAction vypujcena(QStringLiteral("Nový pacient"));
    pozdeji.NastavButton_NewItem(&vypujcena);
    ASSERT_NE(pozdeji.B_NewItem, nullptr);
    EXPECT_EQ(pozdeji.B_NewItem->defaultAction(), &vypujcena);
    EXPECT_NE(pozdeji.MI_Aplikace, nullptr);
  }
  oknoSVybavenimPozdeji();
  zalozSpravce();
  nastavSpojeni(0);
  QStringList poradi;
  hx::session::odlozZapisOken([&] { poradi << QStringLiteral("okna modulů"); });
  struct Vykresleni : QObject {
    QStringList *poradi = nullptr;
    bool eventFilter(QObject *, QEvent *e) override {
      if (e->type() == QEvent::Paint && !poradi->contains(QStringLiteral("vykresleno")))
        *poradi << QStringLiteral("vykresleno");
      return false;
    }
  } vykresleni;
  vykresleni.poradi = &poradi;
  prihlaseni->installEventFilter(&vykresleni);
  // The dialog is left once the menus stand behind it, or after two seconds without them.
  bool postaveny = false;
  bool polozkyCekaji = false;
  QElapsedTimer zobrazen;
  QTimer hlidac;
  hlidac.setInterval(5);
  QObject::connect(&hlidac, &QTimer::timeout, [&] {
    if (!prihlaseni->isVisible())
      return;
    if (!zobrazen.isValid())
      zobrazen.start();
    const bool menu = okno->findChild<QMenu *>(QStringLiteral("MI_Aplikace")) != nullptr;
    if (!menu && zobrazen.elapsed() < 2000)
      return;
    polozkyCekaji = menu && okno->MI_Aplikace->actions().isEmpty() &&
                    !okno->findChild<QMenu *>(QStringLiteral("MI_Aplikace_Servis"));
    postaveny = menu && !okno->MI_Ordinace->menuAction()->isVisible() && okno->akce("Act_LogIn")->isEnabled() &&
                !okno->akce("Act_LogOut")->isEnabled();
    prihlaseni->B_Konec->click();
  });
  hlidac.start();
  okno->show();
  ASSERT_TRUE(pockej([&] { return zobrazen.isValid() && !okno->TimerZacatek->isActive() && !prihlaseni->isVisible(); }, 5000));
  prihlaseni->removeEventFilter(&vykresleni);
  hx::session::zapisOdlozenaOkna();
  EXPECT_EQ(poradi, QStringList({"vykresleno", "okna modulů"}));
  EXPECT_TRUE(polozkyCekaji);
  EXPECT_TRUE(postaveny);
  EXPECT_FALSE(okno->UzivatelPrihlasen);
  EXPECT_TRUE(okno->MI_Sestavy->menuAction()->isVisible());
}

// What a window shows of its actions and menus: every action with its caption, shortcut, hints, picture and
// state, the menus' trees, and the actions the window itself serves.
QStringList popisAkci(THX_F &w) {
  QStringList popis;
  for (const QAction *a : w.vsechnyAkce())
    popis << QStringList{a->objectName(), a->text(), a->iconText(), a->shortcut().toString(),
                         a->isEnabled() ? "on" : "off", a->isVisible() ? "shown" : "hidden", a->statusTip(),
                         a->toolTip(), a->property("hx_duvod").toString(), a->property("hx_napoveda").toString(),
                         a->property("ImageIndex").toString(), a->icon().isNull() ? "" : "icon"}
                 .join(QLatin1Char('|'));
  const std::function<void(const QList<QAction *> &, const QString &)> strom = [&](const QList<QAction *> &akce,
                                                                                    const QString &odsazeni) {
    for (const QAction *a : akce) {
      popis << odsazeni + (a->isSeparator() ? QStringLiteral("—") : a->objectName() + QLatin1Char(' ') + a->text()) +
                   (a->isVisible() ? "" : " (hidden)");
      if (a->menu()) {
        popis.last() += QLatin1Char(' ') + a->menu()->objectName();
        strom(a->menu()->actions(), odsazeni + QLatin1String("  "));
      }
    }
  };
  strom(w.menuBar()->actions(), {});
  for (const QAction *a : w.actions())
    popis << QStringLiteral("window: ") + a->objectName();
  return popis;
}

// Behind the program's own login dialog only the top menus stand; their items are built when first asked for. An
// item built on first ask after the session said how its actions stand, signed in or signed out, carries exactly
// what the items built with the window carry; asking is opening a top menu as much as asking for an action.
TEST_F(MainWindow, ActionsBuiltOnFirstAskCarryTheStatesOfTheMenusBuiltWithTheWindow) {
  struct Pripad {
    const char *popis;
    int loginType;
    bool prihlasen;
    bool odhlasenPotom;
    bool ladeni;
    int pracovist;
    bool spravaUzivatelu;
    bool otevritMenu; ///< the items are asked for by opening a top menu
  };
  const Pripad pripady[] = {
      {"signed out, the login dialog's type", 0, false, false, false, 0, false, false},
      {"signed out, the system's login", 2, false, false, false, 0, false, true},
      {"signed in through the dialog, no workplace", 0, true, false, false, 0, false, false},
      {"signed in by the system with two workplaces, debugging", 2, true, false, true, 2, false, true},
      {"signed in with one workplace", 0, true, false, false, 1, false, false},
      {"signed in only to set up users", 0, true, false, false, 2, true, false},
      {"signed in and out again", 0, true, true, false, 2, false, true},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.popis);
    THX_F hned;
    THX_F pozdeji(nullptr, THX_F::Vybaveni::sPrihlasenim);
    dm->LoginType = p.loginType;
    StartupState().Ladeni = p.ladeni;
    for (THX_F *w : {&hned, &pozdeji}) {
      w->PouzeSpravaUzivatelu = p.spravaUzivatelu;
      if (p.pracovist) {
        w->CisAktPracoviste = new THX_F_Ciselnik;
        for (int i = 1; i <= p.pracovist; ++i)
          w->CisAktPracoviste->Add(QStringLiteral("0%1").arg(i), QStringLiteral("Pracoviště %1").arg(i));
      }
      w->NastavMenuOdhlasen();
      if (p.prihlasen)
        w->NastavMenuPrihlasen();
      if (p.odhlasenPotom)
        w->NastavMenuOdhlasen();
    }
    // Nothing asked for the items yet: the top menus stand empty, and the session's word waits for them.
    ASSERT_NE(pozdeji.MI_Aplikace, nullptr);
    EXPECT_TRUE(pozdeji.MI_Aplikace->actions().isEmpty());
    EXPECT_EQ(pozdeji.findChild<QMenu *>(QStringLiteral("MI_Aplikace_Servis")), nullptr);
    EXPECT_EQ(pozdeji.MI_Ordinace->menuAction()->isVisible(), hned.MI_Ordinace->menuAction()->isVisible());
    if (p.otevritMenu) {
      pozdeji.MI_Ciselniky->popup(QPoint());
      EXPECT_FALSE(pozdeji.MI_Ciselniky->actions().isEmpty());
      pozdeji.MI_Ciselniky->hide();
    }
    EXPECT_EQ(popisAkci(pozdeji), popisAkci(hned));
    delete hned.CisAktPracoviste;
    hned.CisAktPracoviste = nullptr;
    delete pozdeji.CisAktPracoviste;
    pozdeji.CisAktPracoviste = nullptr;
  }
}

// The shortcut of an action whose menu has not been opened works from the first moment the window takes keys.
TEST_F(MainWindow, AShortcutWorksBeforeAnyMenuWasOpened) {
  oknoSVybavenimPozdeji();
  zobrazAktivni();
  // What the start builds behind the login dialog.
  okno->NastavMenuOdhlasen();
  ASSERT_TRUE(okno->MI_Aplikace->actions().isEmpty());
  // Alt+F4 of "Ukončení aplikace" in the menu not built yet: the close's first pass.
  QTest::keyClick(okno.get(), Qt::Key_F4, Qt::AltModifier);
  EXPECT_FALSE(okno->KonecPrvniPruchod);
  okno->TimerKonec->stop();
  okno->KonecPrvniPruchod = true;
  EXPECT_TRUE(okno->MI_Aplikace->actions().contains(okno->akce("Act_Exit")));
  EXPECT_FALSE(okno->actions().contains(okno->akce("Act_Exit"))) << "its menu serves its shortcut now";
  // A keyboard-only switch, outside the menus.
  dm->Akt_Parametry->Rec_Parametry.metodaZip = "TZip";
  QTest::keyClick(okno.get(), Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(dm->Akt_Parametry->Rec_Parametry.metodaZip, "TZipMaster");
  EXPECT_EQ(zpravySTitulkem("Volba metody Zip").size(), 1u);
}

// A top menu clicked in the menu bar before its items were built opens with them, as the menu built with the
// window holds them.
TEST_F(MainWindow, ATopMenuClickedBeforeItsItemsWereBuiltOpensWithThem) {
  std::vector<QString> vzor;
  for (const QAction *a : okno->MI_Aplikace->actions())
    vzor.push_back(a->isSeparator() ? QStringLiteral("—") : a->objectName());
  oknoSVybavenimPozdeji();
  zobrazAktivni();
  okno->NastavMenuOdhlasen();
  ASSERT_TRUE(okno->MI_Aplikace->actions().isEmpty());
  // A bar added to a window already shown shows from the next turn of the event loop.
  QMenuBar *lista = okno->menuBar();
  ASSERT_TRUE(pockej([&] { return lista->isVisible(); }, 2000));
  QTest::mouseClick(lista, Qt::LeftButton, {}, lista->actionGeometry(okno->MI_Aplikace->menuAction()).center());
  ASSERT_TRUE(pockej([&] { return okno->MI_Aplikace->isVisible(); }, 2000));
  std::vector<QString> polozky;
  for (const QAction *a : okno->MI_Aplikace->actions())
    polozky.push_back(a->isSeparator() ? QStringLiteral("—") : a->objectName());
  EXPECT_EQ(polozky, vzor);
  EXPECT_GT(okno->MI_Aplikace->height(), 10 * okno->MI_Aplikace->actionGeometry(okno->akce("Act_LogIn")).height())
      << "the menu opens at the size of its items";
  okno->MI_Aplikace->hide();
}

// A start that shows no login dialog, here the settings dialog of a computer without settings, still
// leaves the signed-out menus behind it.
TEST_F(MainWindow, MenusStillToBeBuiltStandAfterAStartWithoutLogin) {
  oknoSVybavenimPozdeji();
  const QByteArray host = qgetenv("HX_DEFAULT_PGHOST");
  qunsetenv("HX_DEFAULT_PGHOST");
  QTimer hlidac;
  hlidac.setInterval(5);
  QObject::connect(&hlidac, &QTimer::timeout, [&] {
    if (HX_F_Nastaveni && HX_F_Nastaveni->Okno() && HX_F_Nastaveni->Okno()->isVisible())
      HX_F_Nastaveni->B_Zavrit->click();
  });
  hlidac.start();
  okno->show();
  const bool postaveny = pockej([&] { return okno->findChild<QMenu *>(QStringLiteral("MI_Aplikace")) != nullptr; }, 5000);
  if (!host.isEmpty())
    qputenv("HX_DEFAULT_PGHOST", host);
  ASSERT_TRUE(postaveny);
  ASSERT_TRUE(pockej([&] { return !okno->TimerZacatek->isActive() && !HX_F_Nastaveni->Okno()->isVisible(); }, 5000));
  EXPECT_FALSE(okno->UzivatelPrihlasen);
  EXPECT_FALSE(okno->MI_Ordinace->menuAction()->isVisible());
  EXPECT_TRUE(okno->MI_Sestavy->menuAction()->isVisible());
  EXPECT_FALSE(okno->akce("Act_LogOut")->isEnabled());
}

TEST_F(MainWindow, StatusBarPanelsAndTheFreePanelTakesTheRest) {
  const QStringList jmena{"StBar_Panel_Main", "StBar_Panel_Uzivatel", "StBar_Panel_Obdobi", "StBar_Panel_Pracoviste",
                          "StBar_Panel_ICP", "StBar_Panel_InsOvr", "StBar_Panel_Cap", "StBar_Panel_Num"};
  const QList<int> sirky{130, 100, 190, 85, 35, 35, 35};
  for (int i = 1; i < jmena.size(); ++i)
    EXPECT_EQ(okno->findChild<QLabel *>(jmena[i])->width(), sirky[i - 1]) << jmena[i].toStdString();
  EXPECT_EQ(okno->StBar_Panel_Uzivatel->text(), "Uživatel:");
  // The SMS panel sits at the right end and its menu ends with the parameters of the SMS window.
  QWidget *sms = okno->statusBar()->findChild<QWidget *>("StBar_Panel_Sms");
  ASSERT_NE(sms, nullptr);
  EXPECT_EQ(sms, okno->SmsKomunikace()->StBar_Panel_Sms);
  EXPECT_EQ(okno->SmsKomunikace()->PM_Sms->actions().last(), okno->akce("Act_OrdSmsParametry"));
  EXPECT_FALSE(okno->SmsKomunikace()->Act_Sms_Spustit->isEnabled()) << "no SMS module, no start";
  okno->resize(1200, 700);
  okno->statusBar()->resize(1200, 24);
  okno->SB_HXResize();
  EXPECT_EQ(okno->StBar_Panel_Main->width(), 1200 - 610 - sms->width());
  okno->statusBar()->resize(300, 24);
  okno->SB_HXResize();
  EXPECT_EQ(okno->StBar_Panel_Main->width(), 1);
  okno->AktualizujStavKlavesnice();
  EXPECT_EQ(okno->StBar_Panel_InsOvr->text(), "INS");
  EXPECT_EQ(okno->windowTitle(), "HX");
}

TEST_F(MainWindow, LentButtonsCarryTheWindowsActionAndGoBackEmpty) {
  QAction obnovit("Obnovit přehled");
  obnovit.setToolTip("Obnovení přehledu");
  EXPECT_FALSE(okno->B_AktualizacePrehledu->isEnabled());
  okno->NastavButton_AktualizacePrehledu(&obnovit);
  EXPECT_TRUE(okno->B_AktualizacePrehledu->isEnabled());
  EXPECT_EQ(okno->B_AktualizacePrehledu->defaultAction(), &obnovit);
  EXPECT_EQ(okno->B_AktualizacePrehledu->toolTip(), "Obnovení přehledu");
  okno->ZakazButtom_AktualizacePrehledu();
  EXPECT_FALSE(okno->B_AktualizacePrehledu->isEnabled());
  okno->UmozniButton_AktualizacePrehledu();
  EXPECT_TRUE(okno->B_AktualizacePrehledu->isEnabled());
  obnovit.setEnabled(false);
  okno->ZakazButtom_AktualizacePrehledu();
  okno->UmozniButton_AktualizacePrehledu();
  EXPECT_FALSE(okno->B_AktualizacePrehledu->isEnabled()) << "the action's own state decides";
  // An action without a picture shows the button's own, the picture of the function it serves.
  EXPECT_EQ(obnovit.icon().cacheKey(), okno->B_AktualizacePrehledu->icon().cacheKey());
  EXPECT_FALSE(obnovit.icon().isNull());
  okno->ZrusButton_AktualizacePrehledu();
  EXPECT_FALSE(okno->B_AktualizacePrehledu->isEnabled());
  EXPECT_EQ(okno->B_AktualizacePrehledu->defaultAction(), nullptr);
  EXPECT_TRUE(okno->B_AktualizacePrehledu->toolTip().isEmpty());
  EXPECT_FALSE(okno->B_AktualizacePrehledu->icon().isNull());
  okno->ZrusButton_NewItem();
  EXPECT_FALSE(okno->B_NewItem->isEnabled());
  EXPECT_TRUE(okno->B_NewItem->toolTip().isEmpty());
}

TEST_F(MainWindow, ClosingSignedOutNeedsTwoPassesAndShowsNothing) {
  okno->show();
  // The start timer would look for settings; this test is about the close.
  okno->TimerZacatek->stop();
  okno->close();
  EXPECT_TRUE(okno->isVisible());
  EXPECT_FALSE(okno->KonecPrvniPruchod);
  EXPECT_TRUE(pockej([&] { return !okno->isVisible(); }, 2000));
  EXPECT_TRUE(zpravy.empty());
}

TEST_F(MainWindow, WithoutConnectionSettingsTheStartWarnsAndNobodySignsIn) {
  const QByteArray host = qgetenv("HX_DEFAULT_PGHOST");
  qunsetenv("HX_DEFAULT_PGHOST");
  // After the warning the settings dialog opens; it is left with "Zavřít".
  bool nastaveni = false;
  QTimer hlidac;
  hlidac.setInterval(10);
  QObject::connect(&hlidac, &QTimer::timeout, [&] {
    if (HX_F_Nastaveni && HX_F_Nastaveni->Okno() && HX_F_Nastaveni->Okno()->isVisible()) {
      nastaveni = true;
      HX_F_Nastaveni->B_Zavrit->click();
    }
  });
  hlidac.start();
  okno->show();
  ASSERT_TRUE(pockej([&] { return nastaveni && !HX_F_Nastaveni->Okno()->isVisible(); }, 5000));
  ASSERT_FALSE(zpravy.empty());
  EXPECT_EQ(zpravy[0].titulek, "Nastavení aplikace");
  EXPECT_EQ(zpravy[0].ikona, QMessageBox::Warning);
  EXPECT_FALSE(okno->UzivatelPrihlasen);
  if (!host.isEmpty())
    qputenv("HX_DEFAULT_PGHOST", host);
}

TEST_F(MainWindow, AnUpdateStepThatCopiedNothingEndsTheProgramStartedForIt) {
  const QByteArray host = qgetenv("HX_DEFAULT_PGHOST");
  qunsetenv("HX_DEFAULT_PGHOST");
  QTemporaryDir instalace;
  // The copy step runs as the program in the update folder, which holds no manifest.
  hx::testing::KontextAktualizaceTestu kontext(instalace.filePath("update.tmp/"), "1.92.2.1226");
  StartupState().RezimAktualizace = true;
  okno->show();
  const bool zavreno = pockej([&] { return !okno->isVisible(); }, 5000);
  StartupState().RezimAktualizace = false;
  if (!host.isEmpty())
    qputenv("HX_DEFAULT_PGHOST", host);
  EXPECT_TRUE(zavreno);
  const auto z = zpravySTitulkem("Chyba");
  ASSERT_EQ(z.size(), 1u);
  EXPECT_TRUE(z[0].text.startsWith("Během procesu aktualizace aplikace došlo k chybě."));
  EXPECT_TRUE(kontext.spusteni.isEmpty());
  EXPECT_FALSE(okno->UzivatelPrihlasen);
}

TEST_F(MainWindow, AnUpdateThatDidNotStartSignsInWhoeverItSignedOut) {
  zalozSpravce();
  nastavSpojeni();
  okno->NactiAktNastaveni();
  QTemporaryDir instalace;
  hx::testing::KontextAktualizaceTestu kontext(instalace.path() + "/", "1.92.2.1226");
  // Nothing waits in the update folder: the timer's run starts nothing and the login follows.
  okno->TimerAktualizace->setInterval(1);
  okno->SpustProcesAktualizaceAplikace();
  EXPECT_TRUE(okno->TimerAktualizace->isActive());
  EXPECT_TRUE(pockej([&] { return okno->UzivatelPrihlasen; }, 5000));
  EXPECT_TRUE(kontext.spusteni.isEmpty());
}

TEST_F(MainWindow, TheSessionSwitchIsReadOnceForGuardKeyAndCaption) {
  ZjistiPrepinace({"/session: A ", "/session:B"}, StartupState());
  THX_F druhe;
  EXPECT_EQ(druhe.windowTitle(), "HX (A)");
  EXPECT_EQ(StartupState().NazevMutexu, "HX A");
  registry->writeInteger("SOFTWARE\\Tarvin\\HX\\A", "LoginType", 1);
  registry->writeString("SOFTWARE\\Tarvin\\HX\\A", "DatabaseName", "Ambulance");
  EXPECT_TRUE(druhe.NactiAktNastaveni());
  EXPECT_EQ(dm->DatabaseName, "Ambulance");
  EXPECT_EQ(dm->LoginType, 1);
  ZjistiPrepinace({}, StartupState());
}

TEST_F(MainWindow, EveryWindowOfTheBuiltSubsystemsIsEnteredInTheCatalogue) {
  for (const hx::session::TOknoKatalogu &r : hx::session::KatalogOken::instance().okna()) {
    if (r.subsystem >= 2 && r.subsystem <= 4) {
      EXPECT_TRUE(r.jeZapsano()) << r.nazev.toStdString();
    }
  }
}

TEST(MainWindowStatic, OutdatedWindowsBuilds) {
  EXPECT_TRUE(THX_F::JeZastaralyOS(7600));
  EXPECT_TRUE(THX_F::JeZastaralyOS(9200));
  EXPECT_FALSE(THX_F::JeZastaralyOS(7601));
  EXPECT_FALSE(THX_F::JeZastaralyOS(9600));
}

} // namespace
