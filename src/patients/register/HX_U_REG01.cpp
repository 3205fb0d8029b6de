// The patient register: the register's list and search in the MDI area with its menus, the lent toolbar buttons
// and the birth-number files.
#include "patients/register/HX_U_REG01.h"

#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/sluzby.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QAction>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>

// Shows the patient list in an MDI window and routes its actions to menus, to a toolbar and to
// buttons lent to it while it is the active subwindow. Each row change copies the current patient
// into Rec_Kartoteka, and the id of that copy decides where the next reload puts the list.
// ZobrazKartoteku checks the view right first, then shows the window, settles the lent buttons and
// loads the rows last. Closing gives the buttons back before the list is released.
HX_FORMULAR(THX_F_REG01, HX_F_REG01)

using namespace hx::registr;

THX_F_REG01::THX_F_REG01(QWidget *parent)
    : TOknoKartoteky(parent, QStringLiteral("HX_F_REG01"), QStringLiteral("Kartotéka pacientů"),
                     QStringLiteral("Kartotéka pacientů je prázdná."), QStringLiteral("kartoteka")) {
  setFormStyle(fsMDIChild);
  Act_Kartoteka_Karta = akce("Act_Kartoteka_Karta", QStringLiteral("Karta pacienta"));
  Act_Kartoteka_PoslatSMS = akce("Act_Kartoteka_PoslatSMS", QStringLiteral("Odeslat SMS"));
  Act_Kartoteka_ExportRC = akce("Act_Kartoteka_ExportRC", QStringLiteral("Export rodných čísel"));
  Act_Kartoteka_ImportRC = akce("Act_Kartoteka_ImportRC", QStringLiteral("Import rodných čísel"));
  sestav(QStringLiteral("&Kartotéka pacientů"), Act_Kartoteka_Karta, false);

  proPacienta(Act_Kartoteka_Karta, &hx::session::TVstupyOken::kartaPacienta);
  proPacienta(Act_Kartoteka_PoslatSMS, &hx::session::TVstupyOken::novaSMS);
  // The two birth-number actions pass on only a window name, so they are connected directly and
  // not through proPacienta.
  connect(Act_Kartoteka_ExportRC, &QAction::triggered, this, [this] { Navazujici("HX_F_REG04"); });
  connect(Act_Kartoteka_ImportRC, &QAction::triggered, this, [this] { Navazujici("HX_F_REG06"); });
}

// The buttons may already have been returned by FormClose; the state check in pujcTlacitka then
// makes this second call do nothing.
THX_F_REG01::~THX_F_REG01() {
  ulozStav();
  pujcTlacitka(false);
}

void THX_F_REG01::naplnNastroje(QToolBar *nastroje) {
  for (QAction *a : {Act_Kartoteka_Oprava, Act_Kartoteka_Novy, Act_Kartoteka_Zrus, Act_Kartoteka_Filtr,
                     Act_Kartoteka_PridatDoCekarny})
    nastroje->addAction(a);
}

void THX_F_REG01::naplnMenu(QMenu *menu, bool kontextove) {
  // Only the context menu offers the waiting room, Act_Kartoteka_Odstran and Act_Kartoteka_Obnova.
  if (kontextove) {
    menu->addAction(Act_Kartoteka_Karta);
    menu->addAction(Act_Kartoteka_PridatDoCekarny);
    menu->addSeparator();
    for (QAction *a : {Act_Kartoteka_Detail, Act_Kartoteka_Oprava, Act_Kartoteka_Novy, Act_Kartoteka_Zrus,
                       Act_Kartoteka_Odstran, Act_Kartoteka_Obnova})
      menu->addAction(a);
  } else {
    menu->addAction(Act_Kartoteka_Karta);
    menu->addSeparator();
    for (QAction *a : {Act_Kartoteka_Detail, Act_Kartoteka_Oprava, Act_Kartoteka_Novy, Act_Kartoteka_Zrus})
      menu->addAction(a);
  }
  menu->addSeparator();
  menu->addAction(Act_Kartoteka_TiskRegistracnihoListu);
  menu->addAction(Act_Kartoteka_PoslatSMS);
  QMenu *trideni = menu->addMenu(kontextove ? QStringLiteral("Výběr třídění") : QStringLiteral("&Volba třídění"));
  trideni->addAction(Act_Kartoteka_TriPriJm);
  trideni->addAction(Act_Kartoteka_TriRC);
  menu->addSeparator();
  menu->addAction(Act_Kartoteka_HisPoj);
  menu->addAction(Act_Kartoteka_HisReg);
  menu->addSeparator();
  menu->addAction(Act_Kartoteka_KontrolaPojisteni);
  menu->addAction(Act_Kartoteka_KontrolaRegistrace);
  menu->addSeparator();
  menu->addAction(Act_Kartoteka_Nastaveni);
  menu->addAction(Act_Kartoteka_Filtr);
  // The context menu ends here; the search submenu and the birth-number files belong to the other
  // menu alone.
  if (kontextove)
    return;
  QMenu *hledani = menu->addMenu(QStringLiteral("Prohledávání k&artotéky pacientů"));
  hledani->addAction(Act_Kartoteka_HledatDleTelefonu);
  hledani->addAction(Act_Kartoteka_HledatDleOsLekare);
  menu->addSeparator();
  menu->addAction(Act_Kartoteka_ExportRC);
  menu->addAction(Act_Kartoteka_ImportRC);
}

void THX_F_REG01::ZobrazKartoteku() {
  // Without the view right the window is closed before any list is loaded.
  if (!hx::session::MaPravo(QStringLiteral("REG"), OpravneniProhlizeni, FormCaption())) {
    Zavri();
    return;
  }
  nactiPravoAdres();
  ZobrazMDI();
  if (QMdiArea *area = MdiArea()) {
    // The window can be shown many times, but the handler is connected once; a second connection
    // would run it twice for each activation.
    if (!m_aktivaceOkna)
      m_aktivaceOkna = connect(area, &QMdiArea::subWindowActivated, this,
                               [this](QMdiSubWindow *okno) { pujcTlacitka(okno && okno == mdiSubWindow()); });
    // The subwindow may have become active before the handler was connected, so the present state
    // is read once here.
    pujcTlacitka(area->activeSubWindow() && area->activeSubWindow() == mdiSubWindow());
  }
  KartotekaShow(Rec_Kartoteka.id);
}

// Runs without a new check of the right. The current patient is taken over before the reload, so
// that the list returns to him.
bool THX_F_REG01::ZmenaPracoviste() {
  ZobrazMDI();
  Rec_Kartoteka = AktualniPacient();
  KartotekaShow(Rec_Kartoteka.id);
  return false;
}

void THX_F_REG01::pujcTlacitka(bool pujcit) {
  // Lending and returning must alternate. A repeated request, such as two activations of the same
  // subwindow, ends here.
  if (pujcit == m_tlacitkaPujcena)
    return;
  m_tlacitkaPujcena = pujcit;
  if (pujcit) {
    NastavButton_NastaveniPrehledu(Act_Kartoteka_Nastaveni);
    NastavButton_NastaveniFiltru(Act_Kartoteka_Filtr);
    NastavButton_ChangeItem(Act_Kartoteka_Oprava);
    NastavButton_NewItem(Act_Kartoteka_Novy);
    NastavButton_DeleteItem(Act_Kartoteka_Zrus);
  } else {
    ZrusButton_NastaveniPrehledu(Act_Kartoteka_Nastaveni);
    ZrusButton_NastaveniFiltru(Act_Kartoteka_Filtr);
    ZrusButton_ChangeItem(Act_Kartoteka_Oprava);
    ZrusButton_NewItem(Act_Kartoteka_Novy);
    ZrusButton_DeleteItem(Act_Kartoteka_Zrus);
  }
}

void THX_F_REG01::zmenaRadku() {
  Rec_Kartoteka = AktualniPacient();
  NastavAkce();
}

void THX_F_REG01::poUpravePacienta(const TRec_Kartoteka &p, bool ulozeno) {
  // After an abandoned edit the list is not reloaded and only gets the focus back.
  if (ulozeno)
    KartotekaShow(p.id);
  G_Kartoteka->setFocus();
}

// Looks the window up in the catalogue by name. An unknown name, or an entry without an opening
// function, opens nothing, and the list is shown again in either case.
void THX_F_REG01::Navazujici(const char *okno) {
  // The birth-number files: the same dialog and worker the main menu runs.
  if (const hx::session::TOknoKatalogu *r = hx::session::KatalogOken::instance().najdi(QString::fromLatin1(okno));
      r && r->otevri)
    r->otevri({});
  ZobrazKartoteku();
}

void THX_F_REG01::FormClose() {
  pujcTlacitka(false);
  uvolniSeznam();
}
