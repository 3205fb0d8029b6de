// What the main window's actions ask of it: where the menus and toolbars go, and the steps its actions run.
#pragma once

#include "app/shell/okno_kroku.h"

#include <QtCore/QByteArray>

class QAction;
class QMdiArea;
class QMenuBar;
class QToolBar;

class IOknoAkci : public virtual IOknoKroku {
public:
  virtual QMenuBar *listaNabidek() = 0;
  virtual QToolBar *pridejNastrojovouListu(const QString &nazev) = 0;
  /// An action outside the menus, whose shortcut works anywhere in the window.
  virtual void pridejAkciOkna(QAction *a) = 0;
  virtual void odeberAkciOkna(QAction *a) = 0;
  /// Builds the menus' items not built yet.
  virtual void zajistiAkce() = 0;
  /// Runs the action of that name as one step of the event loop.
  virtual void spustAkci(const QString &nazev) = 0;
  virtual QString titulekOkna() const = 0;
  virtual QMdiArea *mdiArea() const = 0;
  virtual void zavriOkno() = 0;
  virtual void nastaveniTisku() = 0;
  /// The window's placement as it stands (its normal rectangle and state), and the placement put back.
  virtual QByteArray umisteniOkna() const = 0;
  virtual void nastavUmisteniOkna(const QByteArray &umisteni) = 0;

  virtual bool PrihlaseniUzivatele() = 0;
  virtual bool OdhlaseniUzivatele(bool archivace, bool neodeslane) = 0;
  virtual bool AutomatickePrihlaseniUzivatele(const QString &userName, const QString &password,
                                              const QString &pracoviste, bool kontrolaVerze, bool bezNastaveni) = 0;
  virtual bool NactiAktNastaveni() = 0;
  virtual void ZmenaHesla() = 0;
  virtual void VolbaPracoviste(const QString &Pracoviste) = 0;
  virtual void NastaveniAplikace() = 0;
  virtual void ZmenaParametru() = 0;
  virtual void VyberZdrojeAktualizace() = 0;
};
