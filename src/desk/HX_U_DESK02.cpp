// The modal patient search of the desk: the register's list and search with its menus, the choice of a patient
// and the workplace change.
#include "desk/HX_U_DESK02.h"

#include "desk/sluzby_desky.h"

#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/sluzby.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

// Lets the user pick one patient in a modal window and hands him back to the caller.
// `VyhledaniKartotekaModal` presets the patient, `showEvent` fills the list around him, and a
// choice from the list or a saved edit ends in `vyber`, which stores the result and stops the
// modal loop. The caller's record is written only when `Vybrano` is set by then. The list, the
// searching and the shared actions come from `TOknoKartoteky`; added here are the choice, closing,
// the waiting room for a set date, SMS and the workplace change.
HX_FORMULAR(THX_F_DESK02, HX_F_DESK02)

using namespace hx::registr;

THX_F_DESK02::THX_F_DESK02(QWidget *parent)
    : TOknoKartoteky(parent, QStringLiteral("HX_F_DESK02"), QStringLiteral("Registr pacientů"),
                     QStringLiteral("Přehled pacientů je prázdný."), QStringLiteral("vyhledani_pacienta")) {
  EnterAsTab = false;
  Act_Kartoteka_Vyber = akce("Act_Kartoteka_Vyber", QStringLiteral("Výběr pacienta"));
  Act_Kartoteka_Zavrit = akce("Act_Kartoteka_Zavrit", QStringLiteral("Zavřít"));
  Act_Kartoteka_PridatDoCekarnyNaTermin = akce("Act_Kartoteka_PridatDoCekarnyNaTermin",
                                               QStringLiteral("Zařadit do čekárny na určitý termín"),
                                               QKeySequence(Qt::SHIFT | Qt::Key_F8));
  Act_Kartoteka_OdeslatSMS = akce("Act_Kartoteka_OdeslatSMS", QStringLiteral("Odeslat SMS"));
  Act_Kartoteka_VolbaPracoviste = akce("Act_Kartoteka_VolbaPracoviste", QStringLiteral("Volba pracoviště"),
                                       QKeySequence(Qt::CTRL | Qt::Key_P));
  // The window's own actions are created before this call: it takes `Act_Kartoteka_Vyber` itself,
  // and the toolbar and menu builders below add the others.
  sestav(QStringLiteral("&Registr pacientů"), Act_Kartoteka_Vyber, true);

  connect(Act_Kartoteka_Vyber, &QAction::triggered, this, [this] {
    // Id 0 means that there is no current patient; the window then stays open.
    if (const TRec_Kartoteka p = AktualniPacient(); p.id != 0)
      vyber(p, true);
  });
  connect(Act_Kartoteka_Zavrit, &QAction::triggered, this, [this] {
    // `Vybrano` is what the caller's side tests after the modal loop, so leaving clears it along
    // with setting the result.
    Vybrano = false;
    setModalResult(mrCancel);
  });
  proPacienta(Act_Kartoteka_OdeslatSMS, &hx::session::TVstupyOken::novaSMS);
  connect(Act_Kartoteka_PridatDoCekarnyNaTermin, &QAction::triggered, this, [this] {
    const TRec_Kartoteka p = AktualniPacient();
    // The service is an optional callback of the desk; when it is not set the action does nothing.
    // The search stays open either way.
    if (p.id != 0 && hx::desk::sluzbyDesky().pridejPacientaNaTermin)
      hx::desk::sluzbyDesky().pridejPacientaNaTermin(p);
  });
  connect(Act_Kartoteka_VolbaPracoviste, &QAction::triggered, this, &THX_F_DESK02::VolbaPracoviste);
}

THX_F_DESK02::~THX_F_DESK02() { ulozStav(); }

void THX_F_DESK02::naplnNastroje(QToolBar *nastroje) {
  for (QAction *a : {Act_Kartoteka_Oprava, Act_Kartoteka_Novy, Act_Kartoteka_Zrus})
    nastroje->addAction(a);
  nastroje->addSeparator();
  nastroje->addAction(Act_Kartoteka_Filtr);
  nastroje->addSeparator();
  nastroje->addAction(Act_Kartoteka_VolbaPracoviste);
  nastroje->addSeparator();
  nastroje->addAction(Act_Kartoteka_PridatDoCekarny);
  // The toolbar makes the button when the action is added, so it can be looked up only afterwards.
  // The button's main part adds to the waiting room at once, its arrow opens the menu with the set
  // date. `setMenu` does not take ownership, hence the button as the menu's parent.
  if (auto *b = qobject_cast<QToolButton *>(nastroje->widgetForAction(Act_Kartoteka_PridatDoCekarny))) {
    auto *m = new QMenu(b);
    m->addAction(Act_Kartoteka_PridatDoCekarnyNaTermin);
    b->setMenu(m);
    b->setPopupMode(QToolButton::MenuButtonPopup);
  }
}

// Builds both menus from the same actions. The context menu puts the waiting room first and ends
// with the filter and the settings; the main menu has the sorting and searching submenus instead.
void THX_F_DESK02::naplnMenu(QMenu *menu, bool kontextove) {
  if (kontextove) {
    menu->addAction(Act_Kartoteka_PridatDoCekarny);
    menu->addSeparator();
  }
  for (QAction *a : {Act_Kartoteka_Detail, Act_Kartoteka_Oprava, Act_Kartoteka_Novy, Act_Kartoteka_Zrus,
                     Act_Kartoteka_Obnova, Act_Kartoteka_Odstran})
    menu->addAction(a);
  menu->addSeparator();
  if (!kontextove) {
    QMenu *trideni = menu->addMenu(QStringLiteral("&Volba třídění"));
    trideni->addAction(Act_Kartoteka_TriPriJm);
    trideni->addAction(Act_Kartoteka_TriRC);
    menu->addSeparator();
  }
  menu->addAction(Act_Kartoteka_HisPoj);
  menu->addAction(Act_Kartoteka_HisReg);
  menu->addSeparator();
  menu->addAction(Act_Kartoteka_KontrolaPojisteni);
  menu->addAction(Act_Kartoteka_KontrolaRegistrace);
  menu->addSeparator();
  menu->addAction(Act_Kartoteka_TiskRegistracnihoListu);
  menu->addAction(Act_Kartoteka_OdeslatSMS);
  menu->addSeparator();
  if (kontextove) {
    menu->addAction(Act_Kartoteka_Filtr);
    menu->addAction(Act_Kartoteka_Nastaveni);
    return;
  }
  // A separate item gives the main menu its own wording and access key, while the work stays with
  // the shared action, which keeps its text on the toolbar and in the context menu.
  auto *filtr = menu->addAction(QStringLiteral("Na&stavení výběru"));
  connect(filtr, &QAction::triggered, Act_Kartoteka_Filtr, &QAction::trigger);
  auto *prehled = menu->addAction(QStringLiteral("N&astavení přehledu"));
  connect(prehled, &QAction::triggered, Act_Kartoteka_Nastaveni, &QAction::trigger);
  menu->addSeparator();
  QMenu *hledani = menu->addMenu(QStringLiteral("Proh&ledávání registru pacientů"));
  hledani->addAction(Act_Kartoteka_HledatDleTelefonu);
  hledani->addAction(Act_Kartoteka_HledatDleOsLekare);
}

// `Rec_Kartoteka` goes both ways: in as the patient to open the list on, out as the chosen one.
// Entering with id 5 and choosing 8 returns true with 8; leaving returns false and the caller
// still holds 5, with the question flag untouched too.
bool THX_F_DESK02::VyhledaniKartotekaModal(TRec_Kartoteka &Rec_Kartoteka, bool &DotazUpravaKarta_) {
  PrepniNaModalni(this, modalForm);
  hx::session::zpracujUdalosti();
  // Cleared before the first possible return, so a choice from an earlier run cannot be taken for
  // a new one.
  Vybrano = false;
  Akt_Rec_Kartoteka = Rec_Kartoteka;
  if (!hx::session::MaPravo(QStringLiteral("REG"), OpravneniProhlizeni, FormCaption())) {
    close();
    return false;
  }
  nactiPravoAdres();
  ShowModal();
  // Tests the flag and not the modal result, so any way out that did not pass through `vyber`
  // counts as no choice.
  if (!Vybrano)
    return false;
  Rec_Kartoteka = Akt_Rec_Kartoteka;
  DotazUpravaKarta_ = DotazUpravaKarta;
  return true;
}

// The list is filled at each showing, as `FormClose` gives it up. Focus goes to the grid, where
// the event filter handles Escape.
void THX_F_DESK02::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  ZobrazSeznamPacientu(Akt_Rec_Kartoteka.id);
  G_Kartoteka->setFocus();
}

bool THX_F_DESK02::eventFilter(QObject *watched, QEvent *event) {
  // Closing is disabled while the search box has the focus. Neither branch returns, so the base
  // class still receives the focus events.
  if (event->type() == QEvent::FocusIn && watched == E_Vyber)
    Act_Kartoteka_Zavrit->setEnabled(false);
  else if (event->type() == QEvent::FocusOut && watched == E_Vyber)
    Act_Kartoteka_Zavrit->setEnabled(true);
  if (event->type() == QEvent::KeyPress && watched == G_Kartoteka &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    // Escape in the grid goes through the action, so it clears `Vybrano` like the menu item does.
    // Returning true keeps the key from the grid.
    Act_Kartoteka_Zavrit->trigger();
    return true;
  }
  return TOknoKartoteky::eventFilter(watched, event);
}

// A saved edit counts as choosing that patient and closes the search, without allowing the
// missing-card question. An edit that was not saved leaves the search open.
void THX_F_DESK02::poUpravePacienta(const TRec_Kartoteka &p, bool ulozeno) {
  if (ulozeno)
    vyber(p, false);
}

// The one place that records a choice. The three fields are read once `ShowModal` returns.
void THX_F_DESK02::vyber(const TRec_Kartoteka &p, bool dotaz) {
  Akt_Rec_Kartoteka = p;
  Vybrano = true;
  DotazUpravaKarta = dotaz;
  setModalResult(mrOk);
}

void THX_F_DESK02::VolbaPracoviste() {
  const hx::ui::SluzbyShellu &s = hx::ui::sluzbyShellu();
  if (!s.volbaPracoviste || !HX_F_DM)
    return;
  // Kept as a copy, because the change is recognised by comparing the code before and after.
  // Choosing the same workplace again, or leaving the selection, therefore starts no search.
  const QString pred = HX_F_DM->Rec_Akt_Pracoviste.kod;
  s.volbaPracoviste();
  if (HX_F_DM->Rec_Akt_Pracoviste.kod == pred)
    return;
  // With the search box focused a completion offered in it is only cleared; the change searches again.
  if (E_Vyber->hasFocus()) {
    // Set before the deletion, since `del` changes the text at once. With "Nov" typed and "ák"
    // offered as the selected rest, `del` leaves "Nov"; the return avoids a second search.
    RefreshKartoteka = true;
    if (E_Vyber->hasSelectedText()) {
      E_Vyber->del();
      return;
    }
  }
  // Reached when the box has no focus or nothing in it is selected, where no text change would
  // start the search.
  HledaniPacienta();
}

void THX_F_DESK02::FormClose() { uvolniSeznam(); }
