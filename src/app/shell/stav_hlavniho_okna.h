// The main window's state that its steps read and write, without a widget: the session's sign-in, its
// connection and private cluster, and the actions with the catalogue windows they open.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <optional>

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

/// What the session said of an action not built yet; it takes it when it is.
struct TOdlozenyStavAkce {
  std::optional<bool> povoleno;
  std::optional<QString> tip; ///< the status tip and the tooltip
  std::optional<QString> duvod; ///< why the action is off, where the pointer rests on it
};

/// The actions of the main window as its menus hold them. The top menus and the actions the window needs from
/// the first (those with a shortcut, those outside the menus) can stand before the rest, which is built when
/// first asked for.
struct TStavAkci {
  /// Every action built, in the order of the menus once they all are.
  QList<QAction *> akce;
  QHash<QString, QAction *> podleJmena;
  QHash<QString, QString> oknaAkci; ///< action → catalogue window it opens, for every action of the menus
  /// The actions not built yet, by name, with the state the session gave them meanwhile.
  QHash<QString, TOdlozenyStavAkce> odlozene;
  /// Built before their menus were, their shortcuts served by the window until the menus hold them.
  QList<QAction *> doMenuPozdeji;
  /// All the menus' items are built.
  bool vse = false;
  /// The items of the main menus that the session shows and hides.
  QAction *nabidkaOrdinace = nullptr;
  QAction *nabidkaPojistovna = nullptr;
  QAction *nabidkaSestavy = nullptr;
  QAction *nabidkaCiselniky = nullptr;

  /// The action of that name, null when there is none.
  QAction *najdi(const QString &nazev) const { return podleJmena.value(nazev); }
};
