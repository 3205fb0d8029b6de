// The prescriptions page's actions: their names, captions, shortcuts and hints, the toolbars and menus they sit in,
// and when each answers; the page connects them to its work.
#include "desk/prescriptions/akce_receptu.h"

#include "desk/strany.h"
#include "ui/infra/akce_okna.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

namespace hx::recepty {

// Has to run before postavLisy and PovolAkce, which use the pointers it fills. Call it once for a
// page: ACL_Recepty is appended to here and not cleared first.
void TAkceReceptu::postavAkce(QWidget *strana) {
  // Takes the member pointer by reference, so one call creates the action, stores it and lists it.
  // The captions go through fromUtf8 because they hold Czech letters, and a null napoveda becomes
  // an empty hint.
  const auto akce = [this, strana](QAction *&a, const char *nazev, const char *text, const QKeySequence &k = {},
                                   const char *napoveda = nullptr) {
    a = hx::ui::akceOkna(strana, nazev, QString::fromUtf8(text), napoveda ? QString::fromUtf8(napoveda) : QString(), k);
    // The loop at the end of this method sets the shortcut context through this list, so an action
    // made without the lambda would miss it.
    ACL_Recepty << a;
  };

  akce(Act_Recepty_Oprava, "Act_Recepty_Oprava", "Oprava receptu", QKeySequence(Qt::Key_F3));
  akce(Act_Recepty_Novy, "Act_Recepty_Novy", "Nový recept", QKeySequence(Qt::Key_F4));
  akce(Act_Recepty_NovyKopie, "Act_Recepty_NovyKopie", "Nový recept - kopie", QKeySequence(Qt::SHIFT | Qt::Key_F4));
  akce(Act_Recepty_Zrus, "Act_Recepty_Zrus", "Zrušení receptu", QKeySequence(Qt::Key_F5));
  akce(Act_Recepty_Ulozeni, "Act_Recepty_Ulozeni", "Uložení receptu", QKeySequence(Qt::Key_F2));
  akce(Act_Recepty_Zpet, "Act_Recepty_Zpet", "Zpět", QKeySequence(Qt::Key_Escape), "Zpět bez uložení receptu");
  akce(Act_Recepty_Tisk, "Act_Recepty_Tisk", "Tisk receptu", QKeySequence(Qt::Key_F9));
  akce(Act_Recepty_TiskHlavicky, "Act_Recepty_TiskHlavicky", "Tisk hlavičky receptu");
  akce(Act_Recepty_NastaveniTiskuReceptu, "Act_Recepty_NastaveniTiskuReceptu", "Nastavení tisku receptu");
  // The empty braces stand for no shortcut; they are needed because the hint comes after the key
  // in the parameter list.
  akce(Act_Recepty_eRecept_ZalozPredpis, "Act_Recepty_eRecept_ZalozPredpis", "eRecept", {}, "Uložení eReceptu, tisk");
  akce(Act_Recepty_eRecept_StavPredpisu, "Act_Recepty_eRecept_StavPredpisu", "Stav eReceptu");
  akce(Act_Recepty_eRecept_AppPing, "Act_Recepty_eRecept_AppPing", "Test spojení s CÚER");
  akce(Act_Recepty_eRecept_AppPingZEP, "Act_Recepty_eRecept_AppPingZEP", "Test spojení s CÚER s podpisem");
  akce(Act_Recepty_eRecept_Parametry, "Act_Recepty_eRecept_Parametry", "Parametry pro přístup k CÚER");
  akce(Act_Recepty_LogErp, "Act_Recepty_LogErp", "Přehled komunikace s CÚER");
  akce(Act_Recepty_LekovyZaznam, "Act_Recepty_LekovyZaznam", "Lékový záznam");
  // The two actions share caption and hint, and only the object name and the pointer tell them
  // apart.
  akce(Act_Recepty_MinLeky1, "Act_Recepty_MinLeky1", "Dříve předepsané", {}, "Dříve předepsané léky");
  akce(Act_Recepty_MinLeky2, "Act_Recepty_MinLeky2", "Dříve předepsané", {}, "Dříve předepsané léky");
  akce(Act_Recepty_Mag1, "Act_Recepty_Mag1", "Magistralitér");
  akce(Act_Recepty_Mag2, "Act_Recepty_Mag2", "Magistralitér");
  akce(Act_Recepty_VyberKod1SUKL, "Act_Recepty_VyberKod1SUKL", "Výběr léčiva z číselníku SUKL");
  akce(Act_Recepty_VyberKod2SUKL, "Act_Recepty_VyberKod2SUKL", "Výběr léčiva z číselníku SUKL");
  akce(Act_Recepty_VyberKod1VZP, "Act_Recepty_VyberKod1VZP", "Výběr léčiva z číselníku VZP");
  akce(Act_Recepty_VyberKod2VZP, "Act_Recepty_VyberKod2VZP", "Výběr léčiva z číselníku VZP");
  akce(Act_Recepty_VychoziVyberSUKL, "Act_Recepty_VychoziVyberSUKL", "Číselníky SUKL", {}, "Výchozí - výběr léčiva z číselníku SUKL");
  akce(Act_Recepty_VychoziVyberVZP, "Act_Recepty_VychoziVyberVZP", "Číselníky VZP", {}, "Výchozí - výběr léčiva z číselníku VZP");
  akce(Act_Recepty_Nastaveni, "Act_Recepty_Nastaveni", "Nastavení přehledu", {}, "Nastavení přehledu - pořadí a viditelnost sloupců");
  akce(Act_Recepty_Filtr, "Act_Recepty_Filtr", "Nastavení výběru");
  akce(Act_Recepty_PresunRec_Pac, "Act_Recepty_PresunRec_Pac", "Jinému pacientovi", {}, "Přesun receptu jinému pacientovi");
  akce(Act_Recepty_PresunRec_Prac, "Act_Recepty_PresunRec_Prac", "Na jiné pracoviště", {}, "Přesun receptu na jiné pracoviště");
  // Checkable so that each can show a tick. No QActionGroup joins them here, so ticking one does
  // not by itself clear the other.
  for (QAction *a : {Act_Recepty_VychoziVyberSUKL, Act_Recepty_VychoziVyberVZP})
    a->setCheckable(true);
  // The shortcuts answer anywhere on the page, the form's fields included.
  for (QAction *a : std::as_const(ACL_Recepty))
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
}

// The toolbars and menus share the same QAction objects, so one setEnabled in PovolAkce changes
// the button and the menu item together. The order of the calls is the order on screen.
void TAkceReceptu::postavLisy(QWidget *strana, QToolBar *horni, QToolBar *dolni) {
  horni->addAction(Act_Recepty_Oprava);
  horni->addAction(Act_Recepty_Novy);
  horni->addAction(Act_Recepty_NovyKopie);
  horni->addAction(Act_Recepty_Zrus);
  horni->addSeparator();
  horni->addAction(Act_Recepty_NastaveniTiskuReceptu);
  horni->addAction(Act_Recepty_LekovyZaznam);
  // A split button: a click on its face runs the parameters action, while its arrow opens the two
  // connection tests.
  auto *parametry = new QToolButton(horni);
  parametry->setObjectName(QStringLiteral("TB_eRecept_Parametry"));
  parametry->setDefaultAction(Act_Recepty_eRecept_Parametry);
  parametry->setPopupMode(QToolButton::MenuButtonPopup);
  // Parented to the button because QToolButton::setMenu does not take ownership of the menu.
  auto *testy = new QMenu(parametry);
  testy->addAction(Act_Recepty_eRecept_AppPing);
  testy->addAction(Act_Recepty_eRecept_AppPingZEP);
  parametry->setMenu(testy);
  horni->addWidget(parametry);
  for (QAction *a : {Act_Recepty_Ulozeni, Act_Recepty_Zpet, Act_Recepty_Tisk, Act_Recepty_TiskHlavicky, Act_Recepty_eRecept_ZalozPredpis})
    dolni->addAction(a);

  // Only built here and owned by the page; nothing in this method opens it.
  PM_Recepty = new QMenu(strana);
  PM_Recepty->setObjectName(QStringLiteral("PM_Recepty"));
  for (QAction *a : {Act_Recepty_eRecept_StavPredpisu, Act_Recepty_LogErp, Act_Recepty_Filtr, Act_Recepty_Nastaveni})
    PM_Recepty->addAction(a);
  // Each inner list is one group of related actions. Act_Recepty_LekovyZaznam and
  // Act_Recepty_eRecept_ZalozPredpis are not among them and are placed on the toolbars alone.
  PABar_Recepty = hx::desk::NabidkaStrany(
      strana, QStringLiteral("&Recepty"), QStringLiteral("PABar_Recepty"),
      {{Act_Recepty_Oprava, Act_Recepty_Novy, Act_Recepty_NovyKopie, Act_Recepty_Zrus},
       {Act_Recepty_NastaveniTiskuReceptu, Act_Recepty_Tisk, Act_Recepty_TiskHlavicky},
       {Act_Recepty_Ulozeni, Act_Recepty_Zpet},
       {Act_Recepty_eRecept_StavPredpisu, Act_Recepty_LogErp},
       {Act_Recepty_Nastaveni, Act_Recepty_Filtr}});
}

// Works out the states afresh from the three flags, so call it after any of them changes. With a
// patient open, no editing and no row, Novy answers while Oprava, Zrus and Tisk do not. The
// actions for choosing a drug from a codebook and the two Mag actions are not touched here.
void TAkceReceptu::PovolAkce(bool pacient, bool edit, bool radek) {
  const auto povol = [](std::initializer_list<QAction *> akce, bool ano) {
    for (QAction *a : akce)
      a->setEnabled(ano);
  };
  // Browsing means a patient is open and nothing is being edited; starting, copying, cancelling or
  // moving a prescription is allowed only then.
  const bool prohlizeni = pacient && !edit;
  povol({Act_Recepty_Novy}, prohlizeni);
  povol({Act_Recepty_Oprava, Act_Recepty_NovyKopie, Act_Recepty_Zrus, Act_Recepty_PresunRec_Pac, Act_Recepty_PresunRec_Prac},
        prohlizeni && radek);
  povol({Act_Recepty_Ulozeni, Act_Recepty_Zpet, Act_Recepty_MinLeky1, Act_Recepty_MinLeky2}, pacient && edit);
  // Editing is enough even without a row, so a new prescription that is not yet in the list can be
  // printed or sent.
  povol({Act_Recepty_Tisk, Act_Recepty_eRecept_ZalozPredpis}, pacient && (edit || radek));
  // During editing the header print keeps the state that the last call outside editing gave it.
  if (!edit)
    povol({Act_Recepty_TiskHlavicky}, pacient);
  povol({Act_Recepty_LekovyZaznam}, pacient);
  // False only when a patient is open and editing is on; the list's settings and filter stay
  // reachable with no patient.
  povol({Act_Recepty_Nastaveni, Act_Recepty_Filtr}, !pacient || !edit);
  // These depend on none of the flags. They are still set on each call, so they come back if the
  // whole of ACL_Recepty was switched off before.
  povol({Act_Recepty_eRecept_StavPredpisu, Act_Recepty_LogErp, Act_Recepty_eRecept_AppPing, Act_Recepty_eRecept_AppPingZEP,
         Act_Recepty_eRecept_Parametry, Act_Recepty_NastaveniTiskuReceptu, Act_Recepty_VychoziVyberSUKL,
         Act_Recepty_VychoziVyberVZP},
        true);
}

} // namespace hx::recepty
