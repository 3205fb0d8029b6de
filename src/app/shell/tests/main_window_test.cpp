// The main window without a session: every action with its caption and shortcut in its menu, the
// signed-out state, the status bar, the lent toolbar buttons and the two-pass close.
#include "aktualizace_fixture.h"
#include "shell_fixture.h"

#include "app/shell/HX_U_Nastaveni.h"
#include "app/shell/smsovladani.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolButton>

namespace {

using namespace hx::shelltest;

struct Akce {
  const char *menu; ///< the top-level menu, empty for the actions outside the menus
  const char *nazev;
  const char *titulek;
  const char *zkratka;
};

const Akce kAkce[] = {
    {"Aplikace", "Act_LogIn", "Přihlášení", ""},
    {"Aplikace", "Act_LogOut", "Odhlášení", ""},
    {"Aplikace", "Act_ZmenaHesla", "Změna hesla", ""},
    {"Aplikace", "Act_VolbaPracoviste", "Volba pracoviště", "Ctrl+P"},
    {"Aplikace", "Act_Settings", "Nastavení", ""},
    {"Aplikace", "Act_UzivatelskeParametry", "Uživatelské parametry", ""},
    {"Aplikace", "Act_Implementace", "Implementace aplikace", ""},
    {"Aplikace", "Act_Aktualizace", "Aktualizace aplikace, číselníků", ""},
    {"Aplikace", "Act_ArchivaceDat", "Vytvoření archivu databáze", ""},
    {"Aplikace", "Act_ObnovaArchivu", "Obnovení databáze z archivu", ""},
    {"Aplikace", "Act_NacteniHXDOS", "Načtení dat z HX DOS", ""},
    {"Aplikace", "Act_NacteniMUDrDOS", "Načtení dat z MUDr. DOS", ""},
    {"Aplikace", "Act_NacteniDent", "Načtení dat z Dent", ""},
    {"Aplikace", "Act_NacteniDentist", "Načtení dat z Dentist", ""},
    {"Aplikace", "Act_NacteniJHAmbulance", "Načtení dat z J.H.Ambulance", ""},
    {"Aplikace", "Act_NacteniAkira2", "Načtení dat z databáze Akira2", ""},
    {"Aplikace", "ExportzpracovanchDASTApaket1", "Export zpracovaných DASTA paketů", ""},
    {"Aplikace", "Act_PrevodMAGMA", "Převod do účt. ev. MAGMA", ""},
    {"Aplikace", "Act_Exit", "Ukončení aplikace", "Alt+F4"},
    {"Ordinace", "Act_OrdDesk", "Karta pacienta", ""},
    {"Ordinace", "Act_OrdKartoteka", "Kartotéka pacientů", ""},
    {"Ordinace", "Act_OrdCekarna", "Čekárna", ""},
    {"Ordinace", "Act_OrdObjednavky", "Objednávky", ""},
    {"Ordinace", "Act_OrdUcty", "Účty, přímé úhrady", ""},
    {"Ordinace", "Act_OrdPozvanky", "Pozvánky (prohlídky, očkování)", ""},
    {"Ordinace", "Act_OrdJizdne", "Evidence jízd", ""},
    {"Ordinace", "Act_LabVys_Prehled", "Přehled výsledků vyšetření", ""},
    {"Ordinace", "Act_LabVys_Nacteni", "Import výsledků vyšetření", ""},
    {"Ordinace", "Act_LabVys_Nastaveni", "Nastavení importu", ""},
    {"Ordinace", "Act_LabVys_CisLabNCLP", "Číselník laboratorních položek", ""},
    {"Ordinace", "Act_OrdVzory", "Textové vzory", ""},
    {"Ordinace", "Act_OrdMagistr", "Magistralitér", ""},
    {"Ordinace", "Act_OrdIZIPNastaveniDekursu", "Nastavení zpracování textu dekursu", ""},
    {"Ordinace", "Act_OrdIZIPNastaveniNalezu", "Nastavení zpracování textu nálezu", ""},
    {"Ordinace", "Act_OrdSmsParametry", "Parametry SMS komunikace", ""},
    {"Ordinace", "Act_OrdSmsPrehled", "Přehledy SMS", ""},
    {"Pojišťovna", "Act_PojVyuctovani", "Vyúčtování péče, měs. uzávěrka", ""},
    {"Pojišťovna", "Act_PojDoklady", "Přehled dokladů", ""},
    {"Pojišťovna", "Act_PojDavky", "Přehled dávek dokladů", ""},
    {"Pojišťovna", "Act_PojExportDavek", "Přehled faktur", ""},
    {"Pojišťovna", "Act_PojPodani", "Přehled elektronických podání", ""},
    {"Pojišťovna", "Act_PojChyby", "Přehled chyb", ""},
    {"Pojišťovna", "Act_NacDav", "Načtení dávek", ""},
    {"Pojišťovna", "Act_AktKody", "Aktualizace hodnot kódů", ""},
    {"Pojišťovna", "Act_VypocetKapitace", "Výpočet kapitační platby", ""},
    {"Pojišťovna", "Act_KontrolaRegistraci", "Kontrola registrací pacientů", ""},
    {"Pojišťovna", "Act_SestaveniRegDok", "Sestavení registračních dokladů", ""},
    {"Pojišťovna", "Act_PojExpRodCis", "Export rodných čísel", ""},
    {"Pojišťovna", "Act_PojImpRodCis", "Import rodných čísel", ""},
    {"Pojišťovna", "Act_PojNapravaPojisteni", "Náprava inf. o pojištění dokladů", ""},
    {"Pojišťovna", "Act_PojExpCisPojist", "Export čísel pojištěnců", ""},
    {"Pojišťovna", "Act_PojImpCisPojist", "Import průběhů pojištění", ""},
    {"Pojišťovna", "Act_PojAnalyzaDat", "Analýza dat", ""},
    {"Sestavy", "Act_PojRepDenniPrehled", "Denní přehled", ""},
    {"Sestavy", "Act_PojRepVysledky", "Výsledky kódů výkonů, dopravy a ZÚM", ""},
    {"Sestavy", "Act_PojRepRozuctovaniFaktur", "Rozúčtování faktur", ""},
    {"Sestavy", "Act_PojRepStatistikaOsetreni", "Statistika ošetření pacientů", ""},
    {"Sestavy", "Act_PojRepStatistikaDiagnoz", "Statistika diagnóz", ""},
    {"Sestavy", "Act_PojRepStatistikaKodu", "Statistika kódů", ""},
    {"Sestavy", "Act_PojRepCasyVykonu", "Přehled časů výkonů", ""},
    {"Sestavy", "Act_PojRepVybraneUctovaneVykonyZUM", "Přehled vybraných účtovaných výkonů a ZÚM", ""},
    {"Sestavy", "Act_PojRepPrehledStomZUM", "Přehled účtovaného stom. ZÚM", ""},
    {"Sestavy", "Act_PojRepPredepsaneLeky", "Přehled předepsaných léčivých přípravků", ""},
    {"Sestavy", "Act_PojRepVybranePredepsaneLeky", "Přehled vybraných předepsaných léčivých přípravků", ""},
    {"Sestavy", "Act_PojRepPrehledRegulacnichPoplatku", "Přehled regulačních poplatků", ""},
    {"Sestavy", "Act_PojRepProvize", "Provize z vyžádané péče", ""},
    {"Sestavy", "Act_PojRepVyzadanaPece", "Objem vyžádané péče", ""},
    {"Sestavy", "Act_PojRepRegistracePac", "Přehled registrací pacientů", ""},
    {"Sestavy", "Act_UctyRepDenniPrehled", "Denní přehled přímých úhrad pacientů", ""},
    {"Sestavy", "Act_UctyRepVysledky", "Výsledky přímých úhrad pacientů", ""},
    {"Sestavy", "Act_UctyRepPrehledUctu", "Přehled vystavených účtů za ošetření", ""},
    {"Sestavy", "Act_UctyRepVybraneUctovaneKody", "Přehled vybraných kódů přímých úhrad pacientů", ""},
    {"Číselníky", "Act_CisOpravneni", "Oprávnění", ""},
    {"Číselníky", "Act_CisSkupinyOpravneni", "Skupiny oprávnění", ""},
    {"Číselníky", "Act_CisUzivatele", "Uživatelé", ""},
    {"Číselníky", "Act_CisCertifikaty", "Certifikáty", ""},
    {"Číselníky", "Act_CisOrd", "Ordinace", ""},
    {"Číselníky", "Act_CisCekarny", "Čekárny", ""},
    {"Číselníky", "Act_CisLab", "Laboratoře", ""},
    {"Číselníky", "Act_CisPracoviste", "Pracoviště", ""},
    {"Číselníky", "Act_CisVar", "Střediska", ""},
    {"Číselníky", "Act_CisPSym", "Pomocné symboly", ""},
    {"Číselníky", "Act_CisLek", "Lékaři", ""},
    {"Číselníky", "Act_CisZad", "Žadatelé", ""},
    {"Číselníky", "Act_CisObjednaciKnihy", "Objednací knihy", ""},
    {"Číselníky", "Act_Cenik", "Ceník", ""},
    {"Číselníky", "Act_CisMaterial", "Používaný materiál", ""},
    {"Číselníky", "Act_CisProvize", "Provizní skupiny", ""},
    {"Číselníky", "Act_CisPoj", "Zdravotní pojišťovny", ""},
    {"Číselníky", "Act_CisSmluvniKody", "Smluvní kódy", ""},
    {"Číselníky", "Act_CisSmluvniVykony", "Smluvní zdravotní výkony", ""},
    {"Číselníky", "Act_CisSmluvniSazbyDop", "Smluvní sazby za dopravu", ""},
    {"Číselníky", "Act_CisOmezeniFrekvence", "Omezení frekvence", ""},
    {"Číselníky", "Act_CisPZL", "Pozitivní list", ""},
    {"Číselníky", "Act_CisSkupinyPac", "Skupiny pacientů", ""},
    {"Číselníky", "Act_CisDisSkupiny", "Dispenzární skupiny", ""},
    {"Číselníky", "Act_CisStatSkupiny", "Statistické skupiny", ""},
    {"Číselníky", "Act_CisProhlidky", "Periodické prohlídky", ""},
    {"Číselníky", "Act_CisOckovani", "Očkování", ""},
    {"Číselníky", "Act_CisVykony", "Výkony", ""},
    {"Číselníky", "Act_CisStomagvy", "Výkony s povinnou lokalizací zubu", ""},
    {"Číselníky", "Act_CisOdbornosti", "Smluvní odbornosti pracovišť", ""},
    {"Číselníky", "Act_CisDiagnozy", "Diagnózy", ""},
    {"Číselníky", "Act_CisDoprava", "Doprava", ""},
    {"Číselníky", "Act_CisHVL", "Hromadně vyráběné léčivé přípravky", ""},
    {"Číselníky", "Act_CisNLEKY", "Nemocniční léčivé přípravky", ""},
    {"Číselníky", "Act_CisAMBULEKY", "Pozitivní list VZP", ""},
    {"Číselníky", "Act_CisIVL", "Individuálně připravované léčivé přípravky", ""},
    {"Číselníky", "Act_CisPZT", "Prostředky zdravotnické techniky", ""},
    {"Číselníky", "Act_CisSTO", "Stomatologické výrobky", ""},
    {"Číselníky", "Act_CisVydFondy", "Výdajové fondy", ""},
    {"Číselníky", "Act_CisDruhyPece", "Druhy péče", ""},
    {"Číselníky", "Act_CisVZPNastAkt", "Nastavení aktualizace číselníků", ""},
    {"Číselníky", "Act_CisSHLP", "Hrazené léčivé přípravky", ""},
    {"Číselníky", "Act_CisSNLP", "Nehrazené léčivé přípravky", ""},
    {"Číselníky", "Act_CisSLP", "Hrazené i nehrazené léčivé přípravky", ""},
    {"Číselníky", "Act_CisSIPLP", "Hrazené individuálně připravované léčivé přípravky", ""},
    {"Číselníky", "Act_CisSUKLNastAkt", "Nastavení aktualizace číselníků", ""},
    {"Číselníky", "Act_CisAkt", "Aktualizace číselníků VZP, SÚKL", ""},
    {"Číselníky", "Act_CisKapVekInd", "Věkové indexy", ""},
    {"Číselníky", "Act_CisKapDegKoef", "Degresní koeficienty", ""},
    {"Číselníky", "Act_CisObce", "Města a obce", ""},
    {"Číselníky", "Act_CisTiskoveSablony", "Tiskové šablony", ""},
    {"Okna", "Act_WinKaskada", "Kaskáda", ""},
    {"Okna", "Act_WinDlazdice", "Dlaždice", ""},
    {"Okna", "Act_WinUsporadat", "Uspořádat ikony", ""},
    {"Nápověda", "Act_HelpDiagnostikaErp", "eRecepty - diagnostika komunikace s CÚER", ""},
    {"Nápověda", "Act_HelpDokumentace", "Dokumentace HX", ""},
    {"Nápověda", "Act_HelpOnLinePomoc", "Vzdálená podpora (TeamViewer)", ""},
    {"Nápověda", "Act_HelpInformace", "O aplikaci HX", ""},
    {"", "Act_Nastaveni_Tisku", "Nastavení tisku", ""},
    {"", "Act_VolbaMetodyZip", "Volba TZip/TZipMaster19", "Shift+Ctrl+Z"},
    {"", "Act_VolbaMetodyInternet", "Volba Synapse/Indy", "Shift+Ctrl+I"},
};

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

class MainWindow : public ShellSuite {};

TEST_F(MainWindow, EveryActionIsInItsMenuWithItsCaptionAndShortcut) {
  const QStringList hlavni{"Aplikace", "Ordinace", "Pojišťovna", "Sestavy", "Číselníky", "Okna", "Nápověda"};
  QStringList menu;
  for (const QAction *a : okno->menuBar()->actions())
    menu << a->text();
  EXPECT_EQ(menu, hlavni);
  for (const Akce &r : kAkce) {
    SCOPED_TRACE(r.nazev);
    const auto *a = okno->findChild<QAction *>(QString::fromLatin1(r.nazev));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), QString::fromUtf8(r.titulek));
    EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(r.zkratka)));
    EXPECT_EQ(hlavniMenu(okno->menuBar(), a), QString::fromUtf8(r.menu));
  }
  EXPECT_EQ(okno->findChild<QAction *>("Act_PojVyuctovani")->iconText(), "Vyúčtování péče");
  EXPECT_EQ(okno->findChild<QAction *>("Act_CisDiagnozy")->toolTip(), "Číselník diagnóz");
  EXPECT_EQ(okno->findChild<QAction *>("Act_LogIn")->toolTip(), "Přihlášení uživatele");
  EXPECT_TRUE(okno->findChild<QAction *>("Act_PojPodani")->statusTip().isEmpty()) << "the action has no hint";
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
  EXPECT_FALSE(okno->findChild<QAction *>("MI_CisVZPRozdilovySoubor")->isVisible());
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
  dm->LoginType = 2;
  okno->NastavMenuOdhlasen();
  EXPECT_FALSE(okno->akce("Act_LogIn")->isEnabled());
  // Windows of modules not built yet stay visible and disabled; the always-off ones too.
  EXPECT_TRUE(okno->akce("Act_CisPoj")->isVisible());
  EXPECT_FALSE(okno->akce("Act_CisPoj")->isEnabled());
  EXPECT_FALSE(okno->akce("Act_LabVys_Prehled")->isEnabled());
  EXPECT_TRUE(okno->akce("Act_Exit")->isEnabled());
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
  okno->ZrusButton_AktualizacePrehledu();
  EXPECT_FALSE(okno->B_AktualizacePrehledu->isEnabled());
  EXPECT_EQ(okno->B_AktualizacePrehledu->defaultAction(), nullptr);
  EXPECT_TRUE(okno->B_AktualizacePrehledu->toolTip().isEmpty());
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
