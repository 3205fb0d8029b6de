// The main window's state that its steps read and write, without a widget: the session's sign-in, its
// connection and private cluster, and the actions with the catalogue windows they open.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class QAction;
class QSqlDatabase;
class THX_Spojeni;

/// The session of the main window; the window carries it, so that other modules and the tests read its
/// fields under the window's names.
struct TStavHlavnihoOkna {
  TStavHlavnihoOkna();
  ~TStavHlavnihoOkna();
  TStavHlavnihoOkna(const TStavHlavnihoOkna &) = delete;
  TStavHlavnihoOkna &operator=(const TStavHlavnihoOkna &) = delete;

  bool UzivatelPrihlasen = false;
  /// The session serves only to set up users (an administrator without a `Users` row).
  bool PouzeSpravaUzivatelu = false;
  /// The keys whose values could not be read at the last load, each with its group.
  QStringList ChybneParametry;
  /// How long the exit window waits for the module windows to be released.
  int CekaniNaUvolneniMs = 10000;
  /// The last sign-in failed: the login action stays available whatever the login type, so that the user
  /// can try again without a restart.
  bool prihlaseniSelhalo = false;
  /// The private cluster the session was set to at start; every later read of the settings keeps it.
  QString vychoziServer;
  QString vychoziDatabaze;
  /// The main window's own connection while signed in.
  std::unique_ptr<THX_Spojeni> spojeniOkna;

  /// The main window's own connection while it is open, else the data module's.
  QSqlDatabase spojeni() const;
};

/// The actions of the main window as its menus hold them.
struct TStavAkci {
  /// Every action in the order of the menus.
  QList<QAction *> akce;
  QHash<QString, QAction *> podleJmena;
  QHash<QString, QString> oknaAkci; ///< action → catalogue window it opens
  /// The items of the main menus that the session shows and hides.
  QAction *nabidkaOrdinace = nullptr;
  QAction *nabidkaPojistovna = nullptr;
  QAction *nabidkaSestavy = nullptr;
  QAction *nabidkaCiselniky = nullptr;
  /// What the codebooks menu holds, its submenus and separators included.
  QList<QAction *> polozkyCiselniku;

  /// The action of that name, null when there is none.
  QAction *najdi(const QString &nazev) const { return podleJmena.value(nazev); }
};
