// The main window's actions: the menus and toolbars it builds, the module actions the catalogue enables,
// and what each action does when chosen.
#pragma once

#include <QtCore/QString>

class THX_F;

class TAkceHlavnihoOkna {
public:
  explicit TAkceHlavnihoOkna(THX_F &okno) : o(&okno) {}

  /// The seven menus with captions, hints and shortcuts, and the actions outside the menus.
  void vytvorAkce();
  /// The two toolbars with the buttons the module windows borrow.
  void vytvorNastrojoveListy();
  /// Module actions are on exactly when their module has entered the window in the catalogue.
  void nastavSluzbyModulu();
  void provedAkci(const QString &nazev);
  void Act_ObnovaArchivuExecute();

private:
  void otevriOkno(const QString &nazevOkna, const QString &varianta = {});
  void Act_ArchivaceDatExecute();
  void Act_HelpDokumentaceExecute();
  void Act_HelpOnLinePomocExecute();
  void Act_VolbaMetodyZipExecute();
  void Act_VolbaMetodyInternetExecute();

  THX_F *const o;
};
