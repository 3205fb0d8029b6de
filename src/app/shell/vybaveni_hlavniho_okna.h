// The main window's menus and toolbars, as the action step builds them.
#pragma once

class QMenu;
class QToolBar;
class QToolButton;

/// The seven main menus; the main window holds them under these names.
struct TNabidkyHlavnihoOkna {
  QMenu *MI_Aplikace = nullptr;
  QMenu *MI_Ordinace = nullptr;
  QMenu *MI_Pojistovna = nullptr;
  QMenu *MI_Sestavy = nullptr;
  QMenu *MI_Ciselniky = nullptr;
  QMenu *MI_Okna = nullptr;
  QMenu *MI_Napoveda = nullptr;
};

/// The two toolbars and the buttons the module windows borrow; the main window holds them under these names.
struct TNastrojoveListy {
  QToolBar *ToolBar1 = nullptr;
  QToolBar *ToolBar2 = nullptr;
  QToolButton *B_ChangeItem = nullptr;
  QToolButton *B_NewItem = nullptr;
  QToolButton *B_DeleteItem = nullptr;
  QToolButton *B_AktualizacePrehledu = nullptr;
  QToolButton *B_NastaveniPrehledu = nullptr;
  QToolButton *B_NastaveniFiltru = nullptr;
  QToolButton *B_NastaveniStranek = nullptr;
};
