// The prescriptions page's actions: their names, captions, shortcuts and hints, the toolbars and menus they sit in,
// and when each answers; the page connects them to its work.
#pragma once

#include <QtCore/QList>

class QAction;
class QMenu;
class QToolBar;
class QWidget;

namespace hx::recepty {

class TAkceReceptu {
public:
  QMenu *PABar_Recepty = nullptr;
  QMenu *PM_Recepty = nullptr;
  QAction *Act_Recepty_Oprava = nullptr, *Act_Recepty_Novy = nullptr, *Act_Recepty_NovyKopie = nullptr,
          *Act_Recepty_Zrus = nullptr, *Act_Recepty_Ulozeni = nullptr, *Act_Recepty_Zpet = nullptr,
          *Act_Recepty_Tisk = nullptr, *Act_Recepty_TiskHlavicky = nullptr, *Act_Recepty_NastaveniTiskuReceptu = nullptr,
          *Act_Recepty_eRecept_ZalozPredpis = nullptr, *Act_Recepty_eRecept_StavPredpisu = nullptr,
          *Act_Recepty_eRecept_AppPing = nullptr, *Act_Recepty_eRecept_AppPingZEP = nullptr,
          *Act_Recepty_eRecept_Parametry = nullptr, *Act_Recepty_LogErp = nullptr, *Act_Recepty_LekovyZaznam = nullptr,
          *Act_Recepty_MinLeky1 = nullptr, *Act_Recepty_MinLeky2 = nullptr, *Act_Recepty_Mag1 = nullptr,
          *Act_Recepty_Mag2 = nullptr, *Act_Recepty_VyberKod1SUKL = nullptr, *Act_Recepty_VyberKod2SUKL = nullptr,
          *Act_Recepty_VyberKod1VZP = nullptr, *Act_Recepty_VyberKod2VZP = nullptr,
          *Act_Recepty_VychoziVyberSUKL = nullptr, *Act_Recepty_VychoziVyberVZP = nullptr,
          *Act_Recepty_Nastaveni = nullptr, *Act_Recepty_Filtr = nullptr, *Act_Recepty_PresunRec_Pac = nullptr,
          *Act_Recepty_PresunRec_Prac = nullptr;
  /// The page's actions; while the page is not the desk's working page none of them answers.
  QList<QAction *> ACL_Recepty;

protected:
  /// The actions of the page `strana`, none connected yet; their shortcuts answer anywhere on the page.
  void postavAkce(QWidget *strana);
  /// The page's top and bottom toolbars, the list's pop-up menu and the page's menu.
  void postavLisy(QWidget *strana, QToolBar *horni, QToolBar *dolni);
  /// A patient open, a prescription being edited, a saved prescription the list stands on.
  void PovolAkce(bool pacient, bool edit, bool radek);
};

} // namespace hx::recepty
