// The main window's actions: the menus and toolbars it builds, the module actions the catalogue enables,
// the actions' state signed in and signed out, and what each action does when chosen.
#pragma once

#include <QtCore/QString>

class IOknoAkci;
struct TNabidkyHlavnihoOkna;
struct TNastrojoveListy;
struct TStavAkci;
struct TStavHlavnihoOkna;
namespace hx::session {
struct TCiselnikySezeni;
}

class TAkceHlavnihoOkna {
public:
  TAkceHlavnihoOkna(TStavAkci &akce, const TStavHlavnihoOkna &stav, const hx::session::TCiselnikySezeni &ciselniky,
                    IOknoAkci &okno)
      : sa(&akce), s(&stav), c(&ciselniky), o(&okno) {}

  /// The seven top menus, and the actions the window needs before their items: those with a shortcut and those
  /// outside the menus.
  void vytvorHlavniNabidky(TNabidkyHlavnihoOkna &n);
  /// The rest of the menus' items with captions, hints and shortcuts, each taking the state the session gave it
  /// while it was not built.
  void vytvorAkce(TNabidkyHlavnihoOkna &n);
  /// The two toolbars with the buttons the module windows borrow.
  void vytvorNastrojoveListy(TNastrojoveListy &l);
  /// Module actions are on exactly when their module has entered the window in the catalogue.
  void nastavSluzbyModulu();
  void nastavMenuOdhlasen();
  void nastavMenuPrihlasen();
  void provedAkci(const QString &nazev);
  void Act_ObnovaArchivuExecute();

private:
  // The state of an action, set where it is built and kept for it where it is not yet.
  void povol(const QString &nazev, bool on);
  void nastavTip(const QString &nazev, const QString &tip, const QString &duvod);
  QString napoveda(const QString &nazev) const;
  void otevriOkno(const QString &nazevOkna, const QString &varianta = {});
  void usporadejIkony();
  void Act_ArchivaceDatExecute();
  void Act_HelpDokumentaceExecute();
  void Act_HelpOnLinePomocExecute();
  void Act_VolbaMetodyZipExecute();
  void Act_VolbaMetodyInternetExecute();

  TStavAkci *const sa;
  const TStavHlavnihoOkna *const s;
  const hx::session::TCiselnikySezeni *const c;
  IOknoAkci *const o;
};
