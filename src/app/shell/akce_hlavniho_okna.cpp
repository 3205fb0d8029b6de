// The main window's actions: the seven menus with captions, hints and shortcuts, the actions outside the
// menus, the toolbars, the actions' state signed in and signed out, and the handlers that hold logic of
// their own.
#include "app/shell/akce_hlavniho_okna.h"

#include "app/shell/duvody_akci.h"
#include "app/shell/obrazky.h"
#include "app/shell/okno_akci.h"
#include "app/shell/sluzby_shellu.h"
#include "app/shell/startup.h"
#include "app/shell/stav_hlavniho_okna.h"
#include "app/shell/vybaveni_hlavniho_okna.h"
#include "core/data/HX_F_Ciselnik.h"
#include "core/data/HX_U_DM.h"
#include "core/data/Parametry.h"
#include "core/session/HX_U_DB01.h"
#include "core/session/HX_U_DMOPR.h"
#include "core/session/ciselniky_sezeni.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QUrl>
#include <QtGui/QAction>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <cstring>
#include <tuple>

namespace {

// One menu item: the menu path ("Číselníky/Číselníky VZP"), the action, its caption, its hint (empty:
// the caption; "-": none), its shortcut, and the catalogue window it opens with the entry's variant.
// A row named "-" is a separator.
struct RadekMenu {
  // Also the key under which vytvorAkce finds or builds the submenu. Empty means outside the
  // menus, where the action is held by the window alone.
  const char *menu;
  // The action's object name and its key in podleJmena, oknaAkci and provedAkci. A name may return
  // in a later row to show the same action in a second menu, as Act_KontrolaRegistraci does; that
  // row leaves its caption empty, since the action already exists.
  const char *akce;
  // UTF-8, as are the hint and the path; the names of actions and windows are plain ASCII and are
  // read as Latin-1.
  const char *titulek;
  const char *napoveda;
  // In the notation of QKeySequence. An action with a shortcut is built together with the menu
  // bar, see jeHned.
  const char *zkratka;
  // Decides how the action is carried out: with a window it goes through oknaAkci and is switched
  // by nastavSluzbyModulu; without one it needs a branch of its own in provedAkci, or running it
  // does nothing.
  const char *okno;
  // Lets two actions share one window: HX_F_DESK32 opens with "Dekurs" from one item and with
  // "Nalez" from the other.
  const char *varianta;
};

// Menu paths for the rows of kMenu. The first part must equal a caption in kHlavniNabidky, because
// dejMenu strips parts from the right and its recursion ends only at a menu it already knows.
constexpr const char *A = "Aplikace";
constexpr const char *AS = "Aplikace/Servis";
constexpr const char *ASS = "Aplikace/Speciální služby";
constexpr const char *AD = "Aplikace/Doplňky";
constexpr const char *O = "Ordinace";
constexpr const char *OV = "Ordinace/Výsledky vyšetření";
constexpr const char *OI = "Ordinace/IZIP";
constexpr const char *OS = "Ordinace/SMS";
constexpr const char *P = "Pojišťovna";
constexpr const char *PK = "Pojišťovna/Kapitační platba";
constexpr const char *PKK = "Pojišťovna/Kontroly/Kartotéka pacientů";
constexpr const char *PKD = "Pojišťovna/Kontroly/Doklady pro pojišťovny";
constexpr const char *SP = "Sestavy/Pojišťovna";
constexpr const char *SK = "Sestavy/Kapitační platba";
constexpr const char *SU = "Sestavy/Účty za ošetření";
// Also compared as a whole path in nastavMenuPrihlasen, to pick the items that lie directly in
// this menu and not in its submenus.
constexpr const char *C = "Číselníky";
constexpr const char *CV = "Číselníky/Číselníky VZP";
constexpr const char *CS = "Číselníky/Číselníky SÚKL";
// The same last part as in the SÚKL branch; the two submenus stay apart because the whole path is
// the key.
constexpr const char *CVU = "Číselníky/Číselníky VZP/Údržba číselníku";
constexpr const char *CSU = "Číselníky/Číselníky SÚKL/Údržba číselníku";
constexpr const char *CK = "Číselníky/Kapitační platba";
constexpr const char *W = "Okna";
constexpr const char *N = "Nápověda";

// The order of the rows is the order in the menus. A submenu is created at the first row that
// names it and takes that place in its parent: "Servis" stands below the separator after
// Act_Implementace because its first row follows there. Moving that row moves the whole submenu.
const RadekMenu kMenu[] = {
    {A, "Act_LogIn", "Přihlášení", "Přihlášení uživatele", "", "", ""},
    {A, "Act_LogOut", "Odhlášení", "Odhlášení uživatele", "", "", ""},
    {A, "Act_ZmenaHesla", "Změna hesla", "", "", "", ""},
    {A, "-", "", "", "", "", ""},
    {A, "Act_VolbaPracoviste", "Volba pracoviště", "", "Ctrl+P", "", ""},
    {A, "-", "", "", "", "", ""},
    {A, "Act_Settings", "Nastavení", "Nastavení parametrů aplikace", "", "", ""},
    {A, "Act_UzivatelskeParametry", "Uživatelské parametry", "Nastavení uživatelských parametrů", "", "", ""},
    {A, "Act_Implementace", "Implementace aplikace", "", "", "HX_F_Implementace", ""},
    {A, "-", "", "", "", "", ""},
    {AS, "Act_Aktualizace", "Aktualizace aplikace, číselníků", "", "", "", ""},
    {AS, "-", "", "", "", "", ""},
    {AS, "Act_ArchivaceDat", "Vytvoření archivu databáze", "Vytvoření archivu databáze", "", "", ""},
    {AS, "Act_ObnovaArchivu", "Obnovení databáze z archivu", "", "", "", ""},
    {ASS, "Act_NacteniHXDOS", "Načtení dat z HX DOS", "", "", "HX_F_PRE01", ""},
    {ASS, "Act_NacteniMUDrDOS", "Načtení dat z MUDr. DOS", "", "", "HX_F_PRE03", ""},
    {ASS, "Act_NacteniDent", "Načtení dat z Dent", "", "", "HX_F_PRE04", ""},
    {ASS, "Act_NacteniDentist", "Načtení dat z Dentist", "", "", "HX_F_PRE05", ""},
    {ASS, "Act_NacteniJHAmbulance", "Načtení dat z J.H.Ambulance", "", "", "HX_F_PRE06", ""},
    {ASS, "Act_NacteniAkira2", "Načtení dat z databáze Akira2", "", "", "HX_F_PRE07", ""},
    {ASS, "ExportzpracovanchDASTApaket1", "Export zpracovaných DASTA paketů", "", "", "HX_F_ExpElKomIn01", ""},
    {AD, "Act_PrevodMAGMA", "Převod do účt. ev. MAGMA", "Převod (export) dat do účetní evidence systém MAGMA", "",
     "HX_F_MAGMA01", ""},
    {A, "-", "", "", "", "", ""},
    {A, "Act_Exit", "Ukončení aplikace", "", "Alt+F4", "", ""},

    {O, "Act_OrdDesk", "Karta pacienta", "Karta pacienta - pracovní stůl", "", "HX_F_DESK01", ""},
    {O, "Act_OrdKartoteka", "Kartotéka pacientů", "", "", "HX_F_REG01", ""},
    {O, "Act_OrdCekarna", "Čekárna", "Přehled pacientů v čekárně", "", "HX_F_CEK11", ""},
    {O, "Act_OrdObjednavky", "Objednávky", "Objednávky pacientů", "", "HX_F_DESK01D", ""},
    {O, "Act_OrdUcty", "Účty, přímé úhrady", "", "", "HX_F_UCT01", ""},
    {O, "Act_OrdPozvanky", "Pozvánky (prohlídky, očkování)", "Pozvánky (periodické prohlídky, očkování)", "",
     "HX_F_POZVANKY01", ""},
    {O, "Act_OrdJizdne", "Evidence jízd", "", "", "HX_F_JIZDY01", ""},
    {O, "-", "", "", "", "", ""},
    {OV, "Act_LabVys_Prehled", "Přehled výsledků vyšetření", "Přehled výsledků laboratorních vyšetření", "", "", ""},
    {OV, "-", "", "", "", "", ""},
    {OV, "Act_LabVys_Nacteni", "Import výsledků vyšetření", "Import laboratorních vyšetření", "", "HX_F_LABI01", ""},
    {OV, "Act_LabVys_Nastaveni", "Nastavení importu", "Nastavení importu laboratorních vyšetření", "",
     "HX_F_LABI03", ""},
    {OV, "-", "", "", "", "", ""},
    {OV, "Act_LabVys_CisLabNCLP", "Číselník laboratorních položek", "Národní číselník laboratorních položek", "", "",
     ""},
    {O, "-", "", "", "", "", ""},
    {O, "Act_OrdVzory", "Textové vzory", "Údržba textových vzorů", "", "HX_F_DESK21", ""},
    {O, "Act_OrdMagistr", "Magistralitér", "Magistralitér, údržba léků", "", "HX_F_DESK23", ""},
    {O, "-", "", "", "", "", ""},
    {OI, "Act_OrdIZIPNastaveniDekursu", "Nastavení zpracování textu dekursu", "", "", "HX_F_DESK32", "Dekurs"},
    {OI, "Act_OrdIZIPNastaveniNalezu", "Nastavení zpracování textu nálezu", "", "", "HX_F_DESK32", "Nalez"},
    {O, "-", "", "", "", "", ""},
    {OS, "Act_OrdSmsParametry", "Parametry SMS komunikace", "Nastavení parametrů SMS komunikace", "",
     "HX_F_SMSKOM01", ""},
    {OS, "-", "", "", "", "", ""},
    {OS, "Act_OrdSmsPrehled", "Přehledy SMS", "Přehled SMS (Fronta zprávy, odeslané zprávy)", "", "HX_F_SMS01", ""},

    {P, "Act_PojVyuctovani", "Vyúčtování péče", "Sestavení dávek dokladů, vytvoření disket pro pojišťovny", "",
     "HX_F_VYUC01", ""},
    {P, "-", "", "", "", "", ""},
    {P, "Act_PojDoklady", "Přehled dokladů", "", "", "HX_F_DOK01", ""},
    {P, "Act_PojDavky", "Přehled dávek dokladů", "", "", "HX_F_DAV01", ""},
    {P, "Act_PojExportDavek", "Přehled faktur", "Přehled vystavených faktur", "", "HX_F_FAK01", ""},
    {P, "Act_PojPodani", "Přehled elektronických podání", "-", "", "HX_F_POD01", ""},
    {P, "Act_PojChyby", "Přehled chyb", "", "", "HX_F_CHY01", ""},
    {P, "-", "", "", "", "", ""},
    {P, "Act_NacDav", "Načtení dávek", "Načtení dávek dokladů", "", "HX_F_DAVNAC01", ""},
    {P, "Act_AktKody", "Aktualizace hodnot kódů", "", "", "HX_F_AKTKODY01", ""},
    {P, "-", "", "", "", "", ""},
    {PK, "Act_VypocetKapitace", "Výpočet kapitační platby", "", "", "HX_F_KAP01", ""},
    {PK, "-", "", "", "", "", ""},
    {PK, "Act_KontrolaRegistraci", "Kontrola registrací pacientů",
     "Kontrola registrací pacientů (import kontrolního souboru ZP)", "", "HX_F_REG08", ""},
    {PK, "-", "", "", "", "", ""},
    {PK, "Act_SestaveniRegDok", "Sestavení registračních dokladů", "", "", "HX_F_KAP03", ""},
    {PKK, "Act_PojExpRodCis", "Export rodných čísel", "Export rodných čísel pro kontrolu v VZP", "", "HX_F_REG04", ""},
    {PKK, "Act_PojImpRodCis", "Import rodných čísel", "Import zkontrolovaných rodných čísel s průběhem pojištění", "",
     "HX_F_REG06", ""},
    {PKK, "-", "", "", "", "", ""},
    {PKK, "Act_KontrolaRegistraci", "", "", "", "", ""},
    {PKD, "Act_PojNapravaPojisteni", "Náprava inf. o pojištění dokladů",
     "Náprava informací o pojištění dle průběhu pojištění pacientů", "", "HX_F_NAPPOJ01", ""},
    {PKD, "-", "", "", "", "", ""},
    {PKD, "Act_PojExpCisPojist", "Export čísel pojištěnců", "Export čísel pojištěnců pro kontrolu ve VZP", "",
     "HX_F_DOK04", ""},
    {PKD, "Act_PojImpCisPojist", "Import průběhů pojištění", "Import průběhů pojištění pojištěnců", "", "HX_F_DOK06",
     ""},
    {P, "-", "", "", "", "", ""},
    {P, "Act_PojAnalyzaDat", "Analýza dat", "Analýza dat zdravotních pojišťoven", "", "HX_F_ANA01", ""},

    {SP, "Act_PojRepDenniPrehled", "Denní přehled", "Denní přehled kódů výkonů, dopravy a ZÚM", "", "HX_F_REP59", ""},
    {SP, "Act_PojRepVysledky", "Výsledky kódů výkonů, dopravy a ZÚM", "", "", "HX_F_REP57", ""},
    {SP, "Act_PojRepRozuctovaniFaktur", "Rozúčtování faktur", "", "", "HX_F_REP87", ""},
    {SP, "-", "", "", "", "", ""},
    {SP, "Act_PojRepStatistikaOsetreni", "Statistika ošetření pacientů", "", "", "HX_F_REP67", ""},
    {SP, "Act_PojRepStatistikaDiagnoz", "Statistika diagnóz", "", "", "HX_F_REP71", ""},
    {SP, "Act_PojRepStatistikaKodu", "Statistika kódů", "", "", "HX_F_REP73", ""},
    {SP, "-", "", "", "", "", ""},
    {SP, "Act_PojRepCasyVykonu", "Přehled časů výkonů", "", "", "HX_F_REP69", ""},
    {SP, "Act_PojRepVybraneUctovaneVykonyZUM", "Přehled vybraných účtovaných výkonů a ZÚM", "", "", "HX_F_REP75", ""},
    {SP, "Act_PojRepPrehledStomZUM", "Přehled účtovaného stom. ZÚM", "", "", "HX_F_REP79", ""},
    {SP, "Act_PojRepPredepsaneLeky", "Přehled předepsaných léčivých přípravků", "", "", "HX_F_REP61", ""},
    {SP, "Act_PojRepVybranePredepsaneLeky", "Přehled vybraných předepsaných léčivých přípravků", "", "", "HX_F_REP65",
     ""},
    {SP, "Act_PojRepPrehledRegulacnichPoplatku", "Přehled regulačních poplatků", "", "", "HX_F_REP111", ""},
    {SP, "-", "", "", "", "", ""},
    {SP, "Act_PojRepProvize", "Provize z vyžádané péče", "", "", "HX_F_REP53", ""},
    {SP, "Act_PojRepVyzadanaPece", "Objem vyžádané péče", "", "", "HX_F_REP55", ""},
    {SP, "-", "", "", "", "", ""},
    {SK, "Act_PojRepRegistracePac", "Přehled registrací pacientů", "", "", "HX_F_REP63", ""},
    {SU, "Act_UctyRepDenniPrehled", "Denní přehled přímých úhrad pacientů", "", "", "HX_F_REP83", ""},
    {SU, "Act_UctyRepVysledky", "Výsledky přímých úhrad pacientů", "", "", "HX_F_REP85", ""},
    {SU, "Act_UctyRepPrehledUctu", "Přehled vystavených účtů za ošetření", "", "", "HX_F_REP107", ""},
    {SU, "-", "", "", "", "", ""},
    {SU, "Act_UctyRepVybraneUctovaneKody", "Přehled vybraných kódů přímých úhrad pacientů", "", "", "HX_F_REP97", ""},

    {C, "Act_CisOpravneni", "Oprávnění", "Číselník oprávnění", "", "HX_F_CISOPR01", ""},
    {C, "Act_CisSkupinyOpravneni", "Skupiny oprávnění", "Číselník skupin oprávnění", "", "HX_F_CISSKOPR01", ""},
    {C, "Act_CisUzivatele", "Uživatelé", "Číselník uživatelů", "", "HX_F_UZI01", ""},
    {C, "Act_CisCertifikaty", "Certifikáty", "Číselník certifikátů", "", "HX_F_CISCER01", ""},
    {C, "-", "", "", "", "", ""},
    {C, "Act_CisOrd", "Ordinace", "Číselník ordinací", "", "HX_F_ORD01", ""},
    {C, "Act_CisCekarny", "Čekárny", "Číselník čekáren", "", "HX_F_CEK01", ""},
    {C, "Act_CisLab", "Laboratoře", "Číselník laboratoří", "", "HX_F_LAB01", ""},
    {C, "Act_CisPracoviste", "Pracoviště", "Číselník pracovišť", "", "HX_F_PRC01", ""},
    {C, "Act_CisVar", "Střediska", "Číselník středisek", "", "HX_F_VAR01", ""},
    {C, "Act_CisPSym", "Pomocné symboly", "Číselník pomocných symbolů", "", "HX_F_PSYM01", ""},
    {C, "Act_CisLek", "Lékaři", "Číselník lékařů", "", "HX_F_LEK01", ""},
    {C, "Act_CisZad", "Žadatelé", "Číselník žadatelů péče", "", "HX_F_ZAD01", ""},
    {C, "Act_CisObjednaciKnihy", "Objednací knihy", "Číselník objednacích knih", "", "HX_F_OBJKNIH01", ""},
    {C, "-", "", "", "", "", ""},
    {C, "Act_Cenik", "Ceník", "-", "", "HX_F_CEN01", ""},
    {C, "Act_CisMaterial", "Používaný materiál", "Číselník používaného materiálu", "", "HX_F_MAT01", ""},
    {C, "Act_CisProvize", "Provizní skupiny", "Číselník provizních skupin", "", "HX_F_PRO01", ""},
    {C, "Act_CisPoj", "Zdravotní pojišťovny", "Číselník zdravotních pojišťoven", "", "HX_F_POJ01", ""},
    {C, "Act_CisSmluvniKody", "Smluvní kódy", "Číselník smluvních kódů (výkonů, léčiv)", "", "HX_F_SML01", ""},
    {C, "Act_CisSmluvniVykony", "Smluvní zdravotní výkony", "Číselník smluvních zdravotních výkonů", "",
     "HX_F_SMLVYK01", ""},
    {C, "Act_CisSmluvniSazbyDop", "Smluvní sazby za dopravu", "Číselník smluvních sazeb za dopravu", "",
     "HX_F_SAZDOP01", ""},
    {C, "Act_CisOmezeniFrekvence", "Omezení frekvence", "Omezení frekvence kódů výkonů, ZÚM", "", "HX_F_OFR01", ""},
    {C, "Act_CisPZL", "Pozitivní list", "Číselník pozitivních léčivých přípravků", "", "HX_F_PZL01", ""},
    {C, "-", "", "", "", "", ""},
    {C, "Act_CisSkupinyPac", "Skupiny pacientů", "Číselník skupin pacientů", "", "HX_F_SKU01", ""},
    {C, "Act_CisDisSkupiny", "Dispenzární skupiny", "Číselník dispenzárních skupin", "", "HX_F_DIS01", ""},
    {C, "Act_CisStatSkupiny", "Statistické skupiny", "Číselník statistických skupin", "", "HX_F_STATSK01", ""},
    {C, "Act_CisProhlidky", "Periodické prohlídky", "Číselník periodických prohlídek", "", "HX_F_CISPROHL01", ""},
    {C, "Act_CisOckovani", "Očkování", "Číselník očkování", "", "HX_F_CISOCK01", ""},
    {C, "-", "", "", "", "", ""},
    {CV, "Act_CisVykony", "Výkony", "Číselník zdravotních výkonů", "", "HX_F_VYK01", ""},
    {CV, "Act_CisStomagvy", "Výkony s povinnou lokalizací zubu", "Číselník výkonů s povinnou lokalizací zubu", "",
     "HX_F_SVY01", ""},
    {CV, "Act_CisOdbornosti", "Smluvní odbornosti pracovišť", "Číselník smluvních odborností pracovišť", "",
     "HX_F_ODB01", ""},
    {CV, "Act_CisDiagnozy", "Diagnózy", "Číselník diagnóz", "", "HX_F_MKN01", ""},
    {CV, "Act_CisDoprava", "Doprava", "Číselník kódů dopravy", "", "HX_F_DOP01", ""},
    {CV, "Act_CisHVL", "Hromadně vyráběné léčivé přípravky", "Číselník hromadně vyráběných léčivých přípravků", "",
     "HX_F_HVL01", ""},
    {CV, "Act_CisNLEKY", "Nemocniční léčivé přípravky", "Číselník nemocničních léčivých přípravků", "",
     "HX_F_NLEKY01", ""},
    {CV, "Act_CisAMBULEKY", "Pozitivní list VZP", "Číselník pozitivní list VZP", "", "HX_F_AMBULEKY01", ""},
    {CV, "Act_CisIVL", "Individuálně připravované léčivé přípravky",
     "Číselník individuálně připravovaných léčivých přípravků", "", "HX_F_IVL01", ""},
    {CV, "Act_CisPZT", "Prostředky zdravotnické techniky", "Číselník prostředků zdravotnické techniky", "",
     "HX_F_PZT01", ""},
    {CV, "Act_CisSTO", "Stomatologické výrobky", "Číselník stomatologických výrobků", "", "HX_F_STO01", ""},
    {CV, "Act_CisVydFondy", "Výdajové fondy", "Číselník výdajových fondů", "", "HX_F_FON01", ""},
    {CV, "Act_CisDruhyPece", "Druhy péče", "Číselník druhů péče", "", "HX_F_DPECE01", ""},
    {CV, "-", "", "", "", "", ""},
    {CV, "Act_CisVZPNastAkt", "Nastavení aktualizace číselníků", "", "", "HX_F_NASTCISAKT01", ""},
    // The maintenance of one codebook, until the codebook windows offer it for their own kind.
    {CVU, "Act_CisVZPNacteni", "Načtení číselníku", "Načtení nové verze číselníku VZP", "", "HX_F_CISNAC01", ""},
    {CVU, "Act_CisVZPInformace", "Informace o verzích číselníku", "", "", "HX_F_CISINF01", ""},
    {CVU, "Act_CisVZPExportRozdilu", "Export rozdílů", "Export rozdílového souboru číselníku VZP", "", "HX_F_CISROZ01", ""},
    {CVU, "Act_CisVZPImportRozdilu", "Import rozdílů", "Import rozdílového souboru číselníku VZP", "", "HX_F_CISNAC03", ""},
    {CVU, "Act_CisVZPRuseni", "Rušení číselníku", "Rušení nejstarší nebo nejnovější verze číselníku VZP", "",
     "HX_F_CISZRU01", ""},
    {CVU, "Act_CisVZPVymaz", "Výmaz obsahu číselníku", "", "", "HX_F_CISSMAZ01", ""},
    {CV, "MI_CisVZPRozdilovySoubor", "Načtení rozdílového souboru", "", "", "", ""},
    {CS, "Act_CisSHLP", "Hrazené léčivé přípravky",
     "Číselník hrazených léčivých přípravků a potravin pro zvláštní lékařské účely", "", "HX_F_SHLP01", ""},
    {CS, "Act_CisSNLP", "Nehrazené léčivé přípravky",
     "Číselník nehrazených léčivých přípravků a potravin pro zvláštní lékařské účely", "", "HX_F_SNLP01", ""},
    {CS, "Act_CisSLP", "Hrazené i nehrazené léčivé přípravky",
     "Číselník hrazených i nehrazených léčivých přípravků a potravin pro zvláštní lékařské účely", "", "HX_F_SLP01",
     ""},
    {CS, "Act_CisSIPLP", "Hrazené individuálně připravované léčivé přípravky",
     "Číselník hrazených individuálně připravovaných léčivých přípravků", "", "HX_F_SIPLP01", ""},
    {CS, "-", "", "", "", "", ""},
    {CS, "Act_CisSUKLNastAkt", "Nastavení aktualizace číselníků", "", "", "HX_F_CISSUKLNASTAKT01", ""},
    {CSU, "Act_CisSUKLNacteni", "Načtení číselníku", "Načtení nové verze číselníku SÚKL", "", "HX_F_CISSUKLNAC01", ""},
    {CSU, "Act_CisSUKLInformace", "Informace o verzích číselníku", "", "", "HX_F_CISSUKLINF01", ""},
    {CSU, "Act_CisSUKLExportRozdilu", "Export rozdílů", "Export rozdílového souboru číselníku SÚKL", "",
     "HX_F_CISSUKLROZ01", ""},
    {CSU, "Act_CisSUKLImportRozdilu", "Import rozdílů", "Import rozdílového souboru číselníku SÚKL", "",
     "HX_F_CISSUKLNAC03", ""},
    {CSU, "Act_CisSUKLRuseni", "Rušení číselníku", "Rušení nejstarší nebo nejnovější verze číselníku SÚKL", "",
     "HX_F_CISSUKLZRU01", ""},
    {CSU, "Act_CisSUKLVymaz", "Výmaz obsahu číselníku", "", "", "HX_F_CISSUKLSMAZ01", ""},
    {CS, "MI_CisSUKLRozdilovySoubor", "Načtení rozdílového souboru", "", "", "", ""},
    {C, "Act_CisAkt", "Aktualizace číselníků VZP, SÚKL", "", "", "HX_F_CISAKT01", ""},
    {C, "-", "", "", "", "", ""},
    {CK, "Act_CisKapVekInd", "Věkové indexy", "Číselník věkových indexů", "", "HX_F_VEKIND01", ""},
    {CK, "Act_CisKapDegKoef", "Degresní koeficienty", "Číselník degresních koeficientů", "", "HX_F_DEGKOEF01", ""},
    {C, "-", "", "", "", "", ""},
    {C, "Act_CisObce", "Města a obce", "Číselník měst a obcí", "", "HX_F_OBCE01", ""},
    {C, "-", "", "", "", "", ""},
    {C, "Act_CisTiskoveSablony", "Tiskové šablony", "Číselník tiskových šablon", "", "HX_F_SABLONY01", ""},

    {W, "Act_WinKaskada", "Kaskáda", "", "", "", ""},
    {W, "Act_WinDlazdice", "Dlaždice", "", "", "", ""},
    {W, "Act_WinUsporadat", "Uspořádat ikony", "", "", "", ""},

    {N, "Act_HelpDiagnostikaErp", "eRecepty - diagnostika komunikace s CÚER", "", "", "HX_F_ERPDIAG01", ""},
    {N, "-", "", "", "", "", ""},
    {N, "Act_HelpDokumentace", "Dokumentace HX", "", "", "", ""},
    {N, "-", "", "", "", "", ""},
    {N, "Act_HelpOnLinePomoc", "Vzdálená podpora (TeamViewer)", "Vzdálená podpora prostřednictvím aplikace TeamViewer",
     "", "", ""},
    {N, "-", "", "", "", "", ""},
    {N, "Act_HelpInformace", "O aplikaci HX", "Informace o aplikaci HX", "", "HX_F_Informace", ""},

    // Outside the menus: the toolbar's printer set-up and the two hidden method switches.
    {"", "Act_Nastaveni_Tisku", "Nastavení tisku", "", "", "", ""},
    {"", "Act_VolbaMetodyZip", "Volba TZip/TZipMaster19", "", "Shift+Ctrl+Z", "", ""},
    {"", "Act_VolbaMetodyInternet", "Volba Synapse/Indy", "", "Shift+Ctrl+I", "", ""},
};

// The menu items whose caption differs from their action's.
struct JinyTitulek {
  const char *akce;
  // Shown in the menu only. The icon text keeps the caption from kMenu, since vytvorAkci copies it
  // before this one is set.
  const char *titulekMenu;
};
const JinyTitulek kJineTitulky[] = {{"Act_PojVyuctovani", "Vyúčtování péče, měs. uzávěrka"}};

// Windows whose structure gates hold them back on older databases.
struct BranaVerze {
  const char *akce;
  // The lowest database version with which the window opens; VerzeNaCislo turns it into a number,
  // so the parts are not compared as text.
  const char *verze;
};
// The test is made in provedAkci when the action runs, and an older database ends it without a
// message. The version named here already passes, as only a lower one is turned away.
const BranaVerze kBranyVerze[] = {{"Act_CisHVL", "1.43.1.845"},      {"Act_CisNLEKY", "1.43.1.845"},
                                  {"Act_CisAMBULEKY", "1.43.1.845"}, {"Act_CisSHLP", "1.40.1.820"},
                                  {"Act_CisSNLP", "1.40.1.820"},     {"Act_CisSLP", "1.40.1.820"}};

// The import actions of other programs, only for administrators of the database server.
struct Import {
  const char *akce;
  // The message for a user who is not an administrator; its title is that of the window the import
  // would open.
  const char *text;
};
// Read only in the branch of provedAkci that opens windows, so an entry takes effect only for an
// action whose row in kMenu names a window.
const Import kImporty[] = {
    {"Act_NacteniHXDOS", "Import dat z aplikace HX DOS mohou provádět pouze administrátoři databáze!"},
    {"Act_NacteniMUDrDOS", "Import dat z aplikace MUDr. DOS mohou provádět pouze administrátoři databáze!"},
    {"Act_NacteniDent", "Import dat z aplikace Dent mohou provádět pouze administrátoři databáze!"},
    {"Act_NacteniDentist", "Import dat z aplikace Dentist mohou provádět pouze administrátoři databáze!"},
    {"Act_NacteniJHAmbulance", "Import dat z aplikace J.H.Ambulance mohou provádět pouze administrátoři databáze!"},
    {"Act_NacteniAkira2", "Import dat z databáze Akira2 mohou provádět pouze administrátoři databáze!"},
};

// The image numbers of the actions in the main window's image list.
const std::pair<const char *, int> kObrazkyAkci[] = {
    {"Act_Exit", 4}, {"Act_Nastaveni_Tisku", 14}, {"Act_HelpDiagnostikaErp", 36}, {"Act_HelpOnLinePomoc", 37}};

// The actions the window needs before its menus are filled: a shortcut works from the first moment the window
// takes keys, the toolbars and the status bar's SMS panel hold theirs from the first.
const char *const kAkceHned[] = {"Act_OrdSmsParametry"};

// Chooses the actions that vytvorHlavniNabidky builds at once; the others wait for vytvorAkce. The
// toolbars depend on it: Act_Exit and Act_VolbaPracoviste are early through their shortcuts and
// Act_Nastaveni_Tisku through its empty menu path. Without that vytvorNastrojoveListy could find
// no action for their buttons and would leave them disabled.
bool jeHned(const RadekMenu &r) {
  if (*r.zkratka || !*r.menu)
    return true;
  for (const char *n : kAkceHned)
    if (std::strcmp(n, r.akce) == 0)
      return true;
  return false;
}

/// The table's row of the action, null when there is none.
const RadekMenu *radekAkce(const QString &nazev) {
  // The first match wins, so for an action listed twice this is the row that carries its caption
  // and hint.
  for (const RadekMenu &r : kMenu)
    if (nazev == QLatin1String(r.akce))
      return &r;
  return nullptr;
}

/// The hint an action of the row shows, its caption where the row names none.
QString napovedaRadku(const RadekMenu &r) {
  // Three cases: "-" gives no hint, as for Act_Cenik; an empty column gives the caption; any other
  // text is the hint itself.
  const QString napoveda = QString::fromUtf8(r.napoveda);
  return napoveda == QLatin1String("-") ? QString() : napoveda.isEmpty() ? QString::fromUtf8(r.titulek) : napoveda;
}

/// The top menu's path and name; the names go without the diacritics of their captions.
struct HlavniNabidka {
  // A pointer to member, so that one loop can fill and read the fields of TNabidkyHlavnihoOkna
  // without naming each of them.
  QMenu *TNabidkyHlavnihoOkna::*pole;
  // Both the visible caption and the first part of the paths in kMenu, so the two must change
  // together.
  const char *titulek;
  const char *nazev;
};
// The order here is the order in the menu bar.
const HlavniNabidka kHlavniNabidky[] = {
    {&TNabidkyHlavnihoOkna::MI_Aplikace, "Aplikace", "MI_Aplikace"},
    {&TNabidkyHlavnihoOkna::MI_Ordinace, "Ordinace", "MI_Ordinace"},
    {&TNabidkyHlavnihoOkna::MI_Pojistovna, "Pojišťovna", "MI_Pojistovna"},
    {&TNabidkyHlavnihoOkna::MI_Sestavy, "Sestavy", "MI_Sestavy"},
    {&TNabidkyHlavnihoOkna::MI_Ciselniky, "Číselníky", "MI_Ciselniky"},
    {&TNabidkyHlavnihoOkna::MI_Okna, "Okna", "MI_Okna"},
    {&TNabidkyHlavnihoOkna::MI_Napoveda, "Nápověda", "MI_Napoveda"}};

/// Makes the row's action with its caption, hints, shortcut, picture and lasting state, and enters it by name.
QAction *vytvorAkci(const RadekMenu &r, TStavAkci &sa, IOknoAkci &o) {
  const QString nazev = QString::fromLatin1(r.akce);
  // The menu bar lives as long as the window and owns the actions with it.
  auto *a = new QAction(QString::fromUtf8(r.titulek), o.listaNabidek());
  a->setObjectName(nazev);
  // Taken before a differing menu caption replaces the text below, so the icon text keeps the
  // shorter one from the table.
  a->setIconText(a->text());
  const QString hint = napovedaRadku(r);
  a->setToolTip(hint);
  a->setStatusTip(hint);
  // The hint comes back when a reason the action was off no longer holds.
  a->setProperty("hx_napoveda", hint);
  if (*r.zkratka)
    a->setShortcut(QKeySequence(QString::fromLatin1(r.zkratka)));
  for (const auto &[obrazek, cislo] : kObrazkyAkci)
    if (std::strcmp(obrazek, r.akce) == 0) {
      // The number is kept beside the picture, so it can still be read from the action later.
      a->setProperty("ImageIndex", cislo);
      a->setIcon(hx::shell::ObrazekAkce(cislo));
    }
  for (const JinyTitulek &j : kJineTitulky)
    if (std::strcmp(j.akce, r.akce) == 0)
      a->setText(QString::fromUtf8(j.titulekMenu));
  // These two items take their places in the menus but are not shown.
  for (const char *skryte : {"MI_CisVZPRozdilovySoubor", "MI_CisSUKLRozdilovySoubor"})
    if (std::strcmp(skryte, r.akce) == 0)
      a->setVisible(false);
  // Built switched off. Their rows name no window, so nastavSluzbyModulu passes them by and does
  // not turn them on.
  for (const char *vzdy :
       {"Act_LabVys_Prehled", "Act_LabVys_CisLabNCLP", "MI_CisVZPRozdilovySoubor", "MI_CisSUKLRozdilovySoubor"})
    if (std::strcmp(vzdy, r.akce) == 0)
      a->setEnabled(false);
  // The list keeps an order, the hash serves the search by name. vytvorAkce later rebuilds the
  // list in menu order, while the hash stays as it is.
  sa.akce.append(a);
  sa.podleJmena.insert(nazev, a);
  // The address of `o` is captured because the reference itself ends with this call; the window
  // must therefore outlive the action. The action is its own context object, so the connection
  // goes when it does.
  QObject::connect(a, &QAction::triggered, a, [o = &o, nazev] { o->spustAkci(nazev); });
  return a;
}

} // namespace

void TAkceHlavnihoOkna::vytvorHlavniNabidky(TNabidkyHlavnihoOkna &n) {
  // The menus are created empty, which keeps the start short; their items come from vytvorAkce
  // when they are first asked for.
  for (const HlavniNabidka &h : kHlavniNabidky) {
    QMenu *m = o->listaNabidek()->addMenu(QString::fromUtf8(h.titulek));
    m->setObjectName(QString::fromLatin1(h.nazev));
    n.*h.pole = m;
    // A menu opened before its items were asked for builds them first.
    QObject::connect(m, &QMenu::aboutToShow, m, [o = o] { o->zajistiAkce(); });
  }
  for (const RadekMenu &r : kMenu) {
    // Registered for every row with a window, also where no action exists yet. nastavSluzbyModulu
    // can thus set all of them early, and povol keeps the states until the actions are built.
    if (*r.okno)
      sa->oknaAkci.insert(QString::fromLatin1(r.akce), QString::fromLatin1(r.okno));
    // Separators belong to the second stage, and an action that already exists is not built twice.
    if (std::strcmp(r.akce, "-") == 0 || !jeHned(r) || sa->najdi(QString::fromLatin1(r.akce)))
      continue;
    QAction *a = vytvorAkci(r, *sa, *o);
    // The window serves the shortcut until the action's menu holds it.
    o->pridejAkciOkna(a);
    // Remembers which actions the window holds only for the time being. An action without a menu
    // is not entered, since the window keeps it for good.
    if (*r.menu)
      sa->doMenuPozdeji.append(a);
  }
  // The window list of the MDI frame below the three arrangement items.
  QObject::connect(n.MI_Okna, &QMenu::aboutToShow, n.MI_Okna, [okna = n.MI_Okna, plocha = o->mdiArea()] {
    // Runs after the handler connected in the loop above, as Qt calls slots in the order of
    // connection, so the arrangement items already stand in the menu. The entries of the last
    // opening are deleted first, otherwise each opening would add the same windows again.
    // actions() returns a copy, so deleting during the loop does not disturb it.
    for (QAction *a : okna->actions())
      if (a->property("hx_seznam_oken").toBool())
        delete a;
    for (QMdiSubWindow *w : plocha->subWindowList()) {
      QAction *a = okna->addAction(w->windowTitle());
      // The mark by which the next opening recognises its own entries and leaves the fixed items
      // alone.
      a->setProperty("hx_seznam_oken", true);
      a->setCheckable(true);
      // The tick shows which window is active at the moment the menu opens; the list is rebuilt
      // next time, not kept up to date.
      a->setChecked(w == plocha->activeSubWindow());
      QObject::connect(a, &QAction::triggered, plocha, [plocha, w] { plocha->setActiveSubWindow(w); });
    }
  });
  // A menu disappears from the bar through its menu action, so these are what nastavMenuOdhlasen
  // and nastavMenuPrihlasen show and hide.
  sa->nabidkaOrdinace = n.MI_Ordinace->menuAction();
  sa->nabidkaPojistovna = n.MI_Pojistovna->menuAction();
  sa->nabidkaSestavy = n.MI_Sestavy->menuAction();
  sa->nabidkaCiselniky = n.MI_Ciselniky->menuAction();
}

// The second stage: builds the remaining actions, puts all of them into their menus in table order
// and then applies the states collected in `odlozene`. It needs the top menus that
// vytvorHlavniNabidky stored in `n`.
void TAkceHlavnihoOkna::vytvorAkce(TNabidkyHlavnihoOkna &n) {
  if (sa->vse)
    return;
  // Set before the work starts, so a repeated call returns at once. From now on povol and
  // nastavTip no longer put anything aside for a name they cannot find.
  sa->vse = true;
  // Starts with the top menus, keyed by caption; submenus join under their whole path.
  QHash<QString, QMenu *> menu;
  for (const HlavniNabidka &h : kHlavniNabidky)
    menu.insert(QString::fromUtf8(h.titulek), n.*h.pole);
  // A std::function, since the lambda calls itself and needs a name for that.
  std::function<QMenu *(const QString &)> dejMenu;
  dejMenu = [&](const QString &cesta) -> QMenu * {
    // An empty path has no menu; the caller takes the null as "outside the menus".
    if (cesta.isEmpty())
      return nullptr;
    if (QMenu *m = menu.value(cesta))
      return m;
    const qsizetype i = cesta.lastIndexOf(QLatin1Char('/'));
    // Splits at the last slash: for "Číselníky/Číselníky VZP/Údržba číselníku" the parent is
    // "Číselníky/Číselníky VZP", found or built first, and the new submenu is called "Údržba
    // číselníku".
    QMenu *m = dejMenu(cesta.left(i))->addMenu(cesta.mid(i + 1));
    // The name is made from the whole path, so submenus with the same caption in different
    // branches still have different object names.
    m->setObjectName(QStringLiteral("MI_") + QString(cesta).replace(QLatin1Char('/'), QLatin1Char('_')));
    menu.insert(cesta, m);
    return m;
  };

  // The actions built before take their places in the order of the menus.
  sa->akce.clear();
  for (const RadekMenu &r : kMenu) {
    QMenu *m = dejMenu(QString::fromUtf8(r.menu));
    const QString nazev = QString::fromLatin1(r.akce);
    // Separators are not actions of the table and are not entered by name. Such a row must have a
    // menu path, because the menu is used without a test.
    if (nazev == QLatin1String("-")) {
      m->addSeparator();
      continue;
    }
    if (QAction *existujici = sa->najdi(nazev)) {
      // Built before its menu, or one action in a second place of the menus.
      if (m)
        m->addAction(existujici);
      // True only for an action that was waiting for its menu. The window then gives it up, as the
      // menu holds it and its shortcut from here on; an action in a second menu was not waiting
      // and nothing changes for it.
      if (sa->doMenuPozdeji.removeOne(existujici))
        o->odeberAkciOkna(existujici);
      // An action with two rows keeps the place of the first and is listed once.
      if (!sa->akce.contains(existujici))
        sa->akce.append(existujici);
      continue;
    }
    QAction *a = vytvorAkci(r, *sa, *o);
    if (m)
      m->addAction(a);
    else
      o->pridejAkciOkna(a);
  }
  // Divides the arrangement items from the open windows, which are appended below at each opening.
  n.MI_Okna->addSeparator();

  // What the session said of the actions meanwhile.
  for (auto i = sa->odlozene.cbegin(); i != sa->odlozene.cend(); ++i) {
    // A name that has no row in the table is passed over.
    QAction *a = sa->najdi(i.key());
    if (!a)
      continue;
    // Only what was really set is applied, so an action with nothing but a deferred hint keeps the
    // state vytvorAkci gave it.
    if (i->povoleno)
      a->setEnabled(*i->povoleno);
    if (i->tip) {
      a->setStatusTip(*i->tip);
      a->setToolTip(*i->tip);
    }
    if (i->duvod)
      a->setProperty("hx_duvod", *i->duvod);
  }
  // From here the actions hold their state themselves; an entry left behind would only be an
  // outdated copy.
  sa->odlozene.clear();
}

// Works before and after the menus are filled: an existing action is set at once, otherwise the
// state waits in `odlozene`, where a later call overwrites an earlier one. Once everything is
// built, an unknown name is ignored.
void TAkceHlavnihoOkna::povol(const QString &nazev, bool on) {
  if (QAction *a = sa->najdi(nazev))
    a->setEnabled(on);
  else if (!sa->vse)
    sa->odlozene[nazev].povoleno = on;
}

// Sets the visible hint and the reason, but not hx_napoveda, so napoveda can still return the
// original text. An empty reason clears the earlier one. Before the action exists both wait in
// `odlozene`, as in povol.
void TAkceHlavnihoOkna::nastavTip(const QString &nazev, const QString &tip, const QString &duvod) {
  if (QAction *a = sa->najdi(nazev)) {
    a->setStatusTip(tip);
    a->setToolTip(tip);
    a->setProperty("hx_duvod", duvod);
  } else if (!sa->vse) {
    TOdlozenyStavAkce &stav = sa->odlozene[nazev];
    stav.tip = tip;
    stav.duvod = duvod;
  }
}

// Gives the hint from the table, not the one now shown, which may be a reason. It answers from the
// row while the action is not built yet and gives an empty text for an unknown name.
QString TAkceHlavnihoOkna::napoveda(const QString &nazev) const {
  if (const QAction *a = sa->najdi(nazev))
    return a->property("hx_napoveda").toString();
  const RadekMenu *r = radekAkce(nazev);
  return r ? napovedaRadku(*r) : QString();
}

void TAkceHlavnihoOkna::nastavSluzbyModulu() {
  // Module actions are on exactly when their module has entered the window in the catalogue.
  const hx::session::KatalogOken &k = hx::session::KatalogOken::instance();
  // Looks at the catalogue only, not at the user or the session. Both functions that set the menus
  // call this first and then override single actions; in the other order their decisions would be
  // lost.
  for (auto i = sa->oknaAkci.cbegin(); i != sa->oknaAkci.cend(); ++i) {
    const hx::session::TOknoKatalogu *r = k.najdi(i.value());
    povol(i.key(), r && r->otevri);
  }
  // The settings have no window in the table; they depend on whether the shell's service for them
  // is set.
  povol(QStringLiteral("Act_Settings"), bool(hx::shell::SluzbyShellu().Nastaveni));
}

// Does nothing for a window that is not in the catalogue or cannot be opened. Errors thrown while
// it opens end in a message here, as an exception must not leave a handler and pass through Qt's
// event loop.
void TAkceHlavnihoOkna::otevriOkno(const QString &nazevOkna, const QString &varianta) {
  const hx::session::TOknoKatalogu *r = hx::session::KatalogOken::instance().najdi(nazevOkna);
  if (!r || !r->otevri)
    return;
  try {
    r->otevri(varianta);
  } catch (const EHX_Databaze &e) {
    // The title is the window's own, and the main window's where the catalogue has none.
    o->Zprava(QMessageBox::Critical, r->titulek.isEmpty() ? o->titulekOkna() : r->titulek, e.zprava());
  } catch (const std::exception &e) {
    o->Zprava(QMessageBox::Critical, r->titulek.isEmpty() ? o->titulekOkna() : r->titulek, QString::fromUtf8(e.what()));
  }
}

void TAkceHlavnihoOkna::provedAkci(const QString &nazev) {
  // Compares the name captured above, so the chain reads as a list of names. The first match ends
  // it, and a named branch thus goes before a window registered for the same action.
  const auto je = [&nazev](const char *n) { return nazev == QLatin1String(n); };
  if (je("Act_LogIn"))
    o->PrihlaseniUzivatele();
  else if (je("Act_LogOut"))
    o->OdhlaseniUzivatele(false, true);
  else if (je("Act_ZmenaHesla"))
    o->ZmenaHesla();
  else if (je("Act_VolbaPracoviste"))
    o->VolbaPracoviste(QString());
  else if (je("Act_Settings"))
    o->NastaveniAplikace();
  else if (je("Act_UzivatelskeParametry"))
    o->ZmenaParametru();
  else if (je("Act_Aktualizace"))
    o->VyberZdrojeAktualizace();
  else if (je("Act_ArchivaceDat"))
    Act_ArchivaceDatExecute();
  else if (je("Act_ObnovaArchivu"))
    Act_ObnovaArchivuExecute();
  else if (je("Act_Exit"))
    o->zavriOkno();
  else if (je("Act_WinKaskada"))
    o->mdiArea()->cascadeSubWindows();
  else if (je("Act_WinDlazdice"))
    o->mdiArea()->tileSubWindows();
  else if (je("Act_WinUsporadat"))
    usporadejIkony();
  else if (je("Act_HelpDokumentace"))
    Act_HelpDokumentaceExecute();
  else if (je("Act_HelpOnLinePomoc"))
    Act_HelpOnLinePomocExecute();
  else if (je("Act_VolbaMetodyZip"))
    Act_VolbaMetodyZipExecute();
  else if (je("Act_VolbaMetodyInternet"))
    Act_VolbaMetodyInternetExecute();
  else if (je("Act_Nastaveni_Tisku"))
    o->nastaveniTisku();
  else if (sa->oknaAkci.contains(nazev)) {
    // Asked at every run, because nastavSluzbyModulu enables these actions by the catalogue alone
    // and knows nothing of the user's rights.
    for (const Import &i : kImporty)
      if (nazev == QLatin1String(i.akce) && !HX_F_DM->IsUserSysAdmin(HX_F_DM->Rec_Akt_Uzivatel.UserName)) {
        // The catalogue entry serves only for the message's title; without one the caption of the
        // action is used.
        const hx::session::TOknoKatalogu *r = hx::session::KatalogOken::instance().najdi(sa->oknaAkci.value(nazev));
        o->Zprava(QMessageBox::Critical, r ? r->titulek : sa->najdi(nazev)->text(), QString::fromUtf8(i.text));
        return;
      }
    for (const BranaVerze &b : kBranyVerze)
      if (nazev == QLatin1String(b.akce) && HX_F_DM->DatabaseVersionInt < VerzeNaCislo(QString::fromLatin1(b.verze)))
        return;
    QString varianta;
    // Most rows have no variant, and the window then opens with an empty one.
    for (const RadekMenu &r : kMenu)
      if (nazev == QLatin1String(r.akce) && *r.varianta)
        varianta = QString::fromLatin1(r.varianta);
    otevriOkno(sa->oknaAkci.value(nazev), varianta);
  }
}

void TAkceHlavnihoOkna::Act_ArchivaceDatExecute() {
  if (!HX_F_DM->IsSQLServerOnLocal()) {
    o->Zprava(QMessageBox::Critical, QStringLiteral("Vytvoření archivu databáze"),
              QStringLiteral("Vytvoření archivu databáze lze provádět pouze na počítači, kde běží databázové jádro!"));
    return;
  }
  // The archiving is an entry point set from elsewhere; while it is empty the action ends quietly.
  // nastavMenuPrihlasen tests the same entry to enable the action.
  if (const auto &f = hx::session::vstupyOken().archivaceDatabaze)
    f();
}

// Passes four gates before anything changes: the server on this computer, an administrator of the
// server, the program's own right, and consent when windows are open. After them the order is
// fixed: remember the session, sign out, restore, read the settings, sign in again and put the
// window back.
void TAkceHlavnihoOkna::Act_ObnovaArchivuExecute() {
  const QString titulek = QStringLiteral("Obnova databáze z archivu");
  THX_F_DM &dm = *HX_F_DM;
  if (!dm.IsSQLServerOnLocal()) {
    o->Zprava(QMessageBox::Critical, titulek,
              QStringLiteral("Obnovu databáze lze provádět pouze na počítači, kde běží databázové jádro!"));
    return;
  }
  if (!dm.IsUserSysAdmin(dm.Rec_Akt_Uzivatel.UserName)) {
    o->Zprava(QMessageBox::Critical, titulek,
              QStringLiteral("Obnovu databáze mohou provádět pouze administrátoři databáze!"));
    return;
  }
  // Without the module of rights the restore is refused too, only without a message, since that
  // module is the one that shows it.
  if (!HX_F_DMOPR || !HX_F_DMOPR->OpravneniFce(dm.Rec_Akt_Uzivatel.UserName, QStringLiteral("SYS04")).a) {
    if (HX_F_DMOPR)
      HX_F_DMOPR->ZobrazChybuOpravneni(titulek);
    return;
  }
  // Asked only when a module window is open. "No" is the default button, and closing the question
  // counts as a refusal, because anything but "Yes" ends the action.
  if (!o->mdiArea()->subWindowList().isEmpty() &&
      o->Zprava(QMessageBox::Warning, titulek,
                QStringLiteral("Před provedením obnovy databáze z archivu je nezbytné ukončit veškerou činnost v "
                               "aplikaci!\n\nPřejete si pokračovat v obnově databáze z archivu?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return;
  // The name, and the workplace below, are copied before signing out, so the new login does not
  // depend on what the session's records hold afterwards.
  const QString userName = dm.Rec_Akt_Uzivatel.UserName;
  // The login of the session is taken from the driver's settings, where it lives, for the re-login.
  QString password = dm.ADO_Spojeni().password();
  const QString pracoviste = dm.Rec_Akt_Pracoviste.kod;
  // The restored database holds the settings of the archive's day, the main window's placement with them; the
  // window stays as the user has it now, and signing out saves it so into the restored settings.
  const QByteArray umisteni = o->umisteniOkna();
  // A sign-out that does not go through ends the action while the database is still untouched.
  if (!o->OdhlaseniUzivatele(false, false))
    return;
  // Without a restore entry point this step is skipped, but the user is still signed in again, so
  // the action does not end signed out for that reason.
  if (const auto &f = hx::session::vstupyOken().obnovaDatabaze)
    f(userName, password);
  // Read again before the login, since the settings now come from the restored database. The
  // window's placement goes last, so that none of the steps before it can override it.
  o->NactiAktNastaveni();
  o->AutomatickePrihlaseniUzivatele(userName, password, pracoviste, true, false);
  o->nastavUmisteniOkna(umisteni);
  password.fill(QLatin1Char(' '));
}

void TAkceHlavnihoOkna::Act_HelpDokumentaceExecute() {
  // Looked for beside the program, not in the current directory. Without the file the action does
  // nothing and shows no message.
  const QString soubor = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("HX.pdf"));
  if (QFileInfo::exists(soubor))
    QDesktopServices::openUrl(QUrl::fromLocalFile(soubor));
}

void TAkceHlavnihoOkna::Act_HelpOnLinePomocExecute() {
  const QString soubor = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("TeamViewerQS_cs.exe"));
  // One message serves both cases, the file not found and the program not started. It is started
  // detached, so it goes on running when this application ends.
  if (!QFileInfo::exists(soubor) || !QProcess::startDetached(soubor, {})) {
    o->Zprava(QMessageBox::Warning, QStringLiteral("Vzdálená podpora (TeamViewer)"),
              QStringLiteral("Aplikace potřebná ke zprostředkování vzdálené podpory nebyla nalezena.\n\n"
                             "Kontaktujte technickou podporu."));
  }
}

void TAkceHlavnihoOkna::Act_VolbaMetodyZipExecute() {
  // A reference to the shared record, so the change holds at once for whoever reads it. Nothing is
  // saved here. The data module and its parameters must exist.
  TRec_Parametry &p = HX_F_DM->Akt_Parametry->Rec_Parametry;
  // Switches between two values: "TZip" becomes "TZipMaster", and anything else, an empty text
  // included, becomes "TZip".
  p.metodaZip = p.metodaZip == QLatin1String("TZip") ? QStringLiteral("TZipMaster") : QStringLiteral("TZip");
  o->Zprava(QMessageBox::Information, QStringLiteral("Volba metody Zip"),
            QStringLiteral("Aktuálně nastavená volba metody Zip je ") + p.metodaZip + QLatin1Char('.'));
}

void TAkceHlavnihoOkna::Act_VolbaMetodyInternetExecute() {
  TRec_Parametry &p = HX_F_DM->Akt_Parametry->Rec_Parametry;
  // The same kind of switch: "Synapse" becomes "Indy", and any other value becomes "Synapse".
  p.metodaInternet =
      p.metodaInternet == QLatin1String("Synapse") ? QStringLiteral("Indy") : QStringLiteral("Synapse");
  o->Zprava(QMessageBox::Information, QStringLiteral("Volba metody Internet"),
            QStringLiteral("Aktuálně nastavená volba metody Internet je ") + p.metodaInternet + QLatin1Char('.'));
}

void TAkceHlavnihoOkna::vytvorNastrojoveListy(TNastrojoveListy &l) {
  // Added first, so it comes before ToolBar1 in the window.
  l.ToolBar2 = o->pridejNastrojovouListu(QStringLiteral("ToolBar2"));
  l.ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
  l.ToolBar2->setMovable(false);
  l.ToolBar2->setIconSize(QSize(16, 16));
  l.ToolBar1 = o->pridejNastrojovouListu(QStringLiteral("ToolBar1"));
  l.ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  l.ToolBar1->setMovable(false);
  // Must be set before the buttons are made, since each button copies the style of its toolbar at
  // that moment.
  l.ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);

  // With an action the button takes its text, picture, state and click from it. Without one it
  // starts disabled and waits for a window to lend it an action. `jmeno` becomes the object name,
  // by which the button can be found.
  const auto tlacitko = [](QToolBar *lista, const char *jmeno, QAction *a) {
    auto *b = new QToolButton(lista);
    b->setObjectName(QString::fromLatin1(jmeno));
    if (a)
      b->setDefaultAction(a);
    else
      b->setEnabled(false);
    b->setToolButtonStyle(lista->toolButtonStyle());
    lista->addWidget(b);
    return b;
  };
  // Needs the early actions of vytvorHlavniNabidky; an action not found here would leave the
  // button disabled like a lent one.
  tlacitko(l.ToolBar2, "ToolButton1", sa->najdi(QStringLiteral("Act_Exit")));
  l.ToolBar2->addSeparator();
  l.B_ChangeItem = tlacitko(l.ToolBar2, "B_ChangeItem", nullptr);
  l.B_NewItem = tlacitko(l.ToolBar2, "B_NewItem", nullptr);
  l.B_DeleteItem = tlacitko(l.ToolBar2, "B_DeleteItem", nullptr);
  l.ToolBar2->addSeparator();
  tlacitko(l.ToolBar2, "ToolButton4", sa->najdi(QStringLiteral("Act_Nastaveni_Tisku")));
  l.ToolBar2->addSeparator();
  l.B_AktualizacePrehledu = tlacitko(l.ToolBar2, "B_AktualizacePrehledu", nullptr);
  l.B_NastaveniPrehledu = tlacitko(l.ToolBar2, "B_NastaveniPrehledu", nullptr);
  l.B_NastaveniFiltru = tlacitko(l.ToolBar2, "B_NastaveniFiltru", nullptr);
  l.B_NastaveniStranek = tlacitko(l.ToolBar2, "B_NastaveniStranek", nullptr);
  // A lent button shows its own picture, and its function's name where the picture is missing, until a
  // window lends its action.
  const std::tuple<QToolButton *, int, const char *> vlastni[] = {
      {l.B_ChangeItem, 2, "Oprava"},         {l.B_NewItem, 1, "Nový"},
      {l.B_DeleteItem, 3, "Zrušení"},        {l.B_AktualizacePrehledu, 22, "Obnovit"},
      {l.B_NastaveniPrehledu, 5, "Přehled"}, {l.B_NastaveniFiltru, 10, "Filtr"},
      {l.B_NastaveniStranek, 12, "Stránky"}};
  for (const auto &[b, cislo, text] : vlastni) {
    b->setProperty("ImageIndex", cislo);
    b->setText(QString::fromUtf8(text));
    b->setIcon(hx::shell::ObrazekAkce(cislo));
    // Remembers the button's own text, because setDefaultAction of a lent action replaces it and
    // the button would have nothing to return to.
    b->setProperty("hx_vychozi_text", b->text());
  }
  QToolButton *prac = tlacitko(l.ToolBar1, "ToolButton3", sa->najdi(QStringLiteral("Act_VolbaPracoviste")));
  // Keeps the button from shrinking with a short caption.
  prac->setMinimumSize(86, 21);
}

void TAkceHlavnihoOkna::usporadejIkony() {
  // Minimised module windows are lined up along the bottom edge of the frame.
  QMdiArea *plocha = o->mdiArea();
  // The windows are set side by side: with a frame 600 high, two minimised windows of 160 by 30 go
  // to 0,570 and 160,570. There is one row and no wrapping, so many of them run past the right
  // edge.
  int x = 0;
  for (QMdiSubWindow *w : plocha->subWindowList()) {
    // Open windows keep their places and take no room in the row.
    if (!w->isMinimized())
      continue;
    w->move(x, plocha->viewport()->height() - w->height());
    x += w->width();
  }
}

// Sets the menus for a window with nobody signed in. It may run before the actions exist, since
// povol and nastavTip put the states aside, but the top menus must already be there.
void TAkceHlavnihoOkna::nastavMenuOdhlasen() {
  // Has to come first: it enables actions by the catalogue, Act_OrdCekarna and Act_PrevodMAGMA
  // among them, and the lines below switch these off again.
  nastavSluzbyModulu();
  // False without the data module; signing in then depends only on whether a login has failed.
  const bool dialog = HX_F_DM && HX_F_DM->LoginType == 0;
  for (QAction *m : {sa->nabidkaOrdinace, sa->nabidkaPojistovna, sa->nabidkaCiselniky})
    m->setVisible(false);
  // The reports menu is shown signed in and signed out; nastavMenuPrihlasen does not touch it.
  sa->nabidkaSestavy->setVisible(true);
  const auto nastav = [this](const char *nazev, bool on) { povol(QString::fromLatin1(nazev), on); };
  nastav("Act_UzivatelskeParametry", false);
  // Offered where the user signs in by hand, and also after a failed login, so there is a way to
  // try again under the other login types.
  nastav("Act_LogIn", dialog || s->prihlaseniSelhalo);
  nastav("Act_LogOut", false);
  nastav("Act_ZmenaHesla", false);
  nastav("Act_Aktualizace", false);
  nastav("Act_ArchivaceDat", false);
  nastav("Act_ObnovaArchivu", false);
  nastav("Act_VolbaPracoviste", false);
  nastav("Act_OrdCekarna", false);
  nastav("Act_Implementace", bool(hx::session::KatalogOken::instance().najdi(QStringLiteral("HX_F_Implementace"))->otevri));
  nastav("Act_PrevodMAGMA", false);
  nastav("Act_OrdIZIPNastaveniDekursu", false);
  nastav("Act_OrdIZIPNastaveniNalezu", false);
  // Signed out, what the session said of its actions no longer holds.
  for (const char *n : {"Act_ZmenaHesla", "Act_VolbaPracoviste", "Act_PrevodMAGMA", "Act_OrdCekarna", "Act_OrdUcty"}) {
    // The list holds the actions that nastavMenuPrihlasen sets through nastavSDuvodem. One added
    // there belongs here as well, otherwise its reason stays visible after signing out.
    const QString nazev = QString::fromLatin1(n);
    nastavTip(nazev, napoveda(nazev), QString());
  }
}

// Sets the menus for a signed-in user from the login type, the rights, the codebooks and the
// modules at hand. The data module must exist. The limits for a user who only manages users come
// last and override what was enabled before.
void TAkceHlavnihoOkna::nastavMenuPrihlasen() {
  // First here too, as the lines below narrow down what the catalogue allows.
  nastavSluzbyModulu();
  const THX_F_DM &dm = *HX_F_DM;
  const hx::shell::TSluzbyShellu &sluzby = hx::shell::SluzbyShellu();
  for (QAction *m : {sa->nabidkaOrdinace, sa->nabidkaPojistovna, sa->nabidkaCiselniky})
    m->setVisible(true);
  const auto nastav = [this](const char *nazev, bool on) { povol(QString::fromLatin1(nazev), on); };
  // An action that is off for a reason of this session says it where its hint shows (the status bar, the tip).
  const auto nastavSDuvodem = [this](const char *nazev, bool on, const QString &duvod) {
    // Switched on, the action gets its own hint back and loses the reason. Switched off with a
    // reason, it shows the reason instead of the hint. Switched off without one, it keeps the
    // hint, so nothing misleading is said.
    const QString n = QString::fromLatin1(nazev);
    povol(n, on);
    nastavTip(n, on || duvod.isEmpty() ? napoveda(n) : duvod, on ? QString() : duvod);
  };
  const auto okno = [this](const char *nazev) {
    // True only when the action's window is in the catalogue and can be opened. It repeats the
    // test of nastavSluzbyModulu, because the calls below overwrite that result and must not
    // enable an action without a window.
    const hx::session::TOknoKatalogu *r =
        hx::session::KatalogOken::instance().najdi(sa->oknaAkci.value(QString::fromLatin1(nazev)));
    return r && r->otevri;
  };
  // Depends on an entry point and not on the catalogue, as do archiving and restoring below.
  nastav("Act_UzivatelskeParametry", bool(hx::session::vstupyOken().zmenaParametru));
  nastav("Act_LogIn", false);
  // Signing out by hand is offered only for login type 0, the same type for which
  // nastavMenuOdhlasen offers signing in.
  nastav("Act_LogOut", dm.LoginType == 0);
  // A login the server authenticates through the operating system has no password of the program: the server
  // asks none, and a password set for the login would never be used.
  nastavSDuvodem("Act_ZmenaHesla", dm.Domena.isEmpty() && dm.LoginType != 2,
                 hx::shell::duvodBezZmenyHesla(!dm.Domena.isEmpty()));
  // Off in the update mode, so an update cannot be started from within another.
  nastav("Act_Aktualizace", !StartupState().RezimAktualizace && bool(sluzby.VyberZdrojeAktualizace));
  nastav("Act_ArchivaceDat", bool(hx::session::vstupyOken().archivaceDatabaze));
  nastav("Act_ObnovaArchivu", bool(hx::session::vstupyOken().obnovaDatabaze));
  // A codebook that is not loaded counts as empty.
  const int pracovist = c->CisAktPracoviste ? c->CisAktPracoviste->PocetPolozek() : 0;
  // A choice needs at least two workplaces. With exactly one its code goes into the reason; with
  // none the reason gets an empty code.
  nastavSDuvodem(
      "Act_VolbaPracoviste", pracovist >= 2,
      hx::shell::duvodBezVolbyPracoviste(pracovist == 1 ? c->CisAktPracoviste->ZjistiKod_Index(0) : QString()));
  // A module window that is not built says nothing of the session; the session's reasons are told.
  nastavSDuvodem("Act_OrdCekarna", c->CisAktCekarny && c->CisAktCekarny->PocetPolozek() >= 1 && okno("Act_OrdCekarna"),
                 okno("Act_OrdCekarna") ? hx::shell::duvodBezCekarny() : QString());
  nastav("Act_Implementace", okno("Act_Implementace"));
  // The file is looked for under a relative path, hence in the current directory of the process.
  // Both the file and the window are needed.
  nastavSDuvodem("Act_PrevodMAGMA", QFileInfo::exists(QStringLiteral("HX_MAGMA.xml")) && okno("Act_PrevodMAGMA"),
                 hx::shell::jakZapnoutMagma());
  // Both IZIP settings need the user's own IZIP setting besides the window. They are switched
  // without a reason, so their usual hint stays.
  nastav("Act_OrdIZIPNastaveniDekursu", dm.Rec_Akt_Uzivatel.iZip.iZip && okno("Act_OrdIZIPNastaveniDekursu"));
  nastav("Act_OrdIZIPNastaveniNalezu", dm.Rec_Akt_Uzivatel.iZip.iZip && okno("Act_OrdIZIPNastaveniNalezu"));
  // Opens only in the debugging mode of the start. The reason is told only where the window
  // exists, as with the waiting room.
  nastavSDuvodem("Act_OrdUcty", StartupState().Ladeni && okno("Act_OrdUcty"),
                 okno("Act_OrdUcty") ? hx::shell::duvodBezPrehleduUctu() : QString());

  // The codebooks menu stays visible, because the users' codebook is reached through it. The loop
  // below switches off the items lying directly in that menu, apart from Act_CisUzivatele; rows
  // with a longer path do not equal C and keep their state.
  if (!s->PouzeSpravaUzivatelu)
    return;
  // Signed in only to set up users: the practice's work stays closed.
  for (QAction *m : {sa->nabidkaOrdinace, sa->nabidkaPojistovna})
    m->setVisible(false);
  // The codebooks menu's own items, its submenus and separators aside.
  for (const RadekMenu &r : kMenu)
    if (std::strcmp(r.menu, C) == 0 && std::strcmp(r.akce, "-") != 0 && std::strcmp(r.akce, "Act_CisUzivatele") != 0)
      povol(QString::fromLatin1(r.akce), false);
  // Enabled above from the entry points alone, so they have to be switched off again here.
  for (const char *n : {"Act_UzivatelskeParametry", "Act_ArchivaceDat", "Act_ObnovaArchivu"})
    nastav(n, false);
  // Replaces the reason set above, which spoke of the number of workplaces and would not explain
  // why the choice is closed to this user.
  nastavSDuvodem("Act_VolbaPracoviste", false, hx::shell::duvodBezVolbyPracovisteSpravy());
}
