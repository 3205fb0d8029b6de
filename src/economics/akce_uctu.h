// The accounts frame's actions and the items' popup menu: made, grouped for the layouts' tool bars and enabled by
// what the frame shows and edits; and the user's rights on the accounts.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;

/// The signed-in user's right of the level `uroven` ('p', 'a', 'n', 'z') on the accounts; a missing one is said
/// under `titulek`. Without a signed-in session every right is there.
bool PravoUctu(char uroven, const QString &titulek);

struct TAkceUctu {
  QMenu *PABar_Polozky = nullptr;
  QAction *Act_Ucty_OpravaZahlavi = nullptr, *Act_Ucty_UlozeniUctu = nullptr, *Act_Ucty_ZpetUcet = nullptr,
          *Act_Ucty_TiskUctu = nullptr, *Act_Ucty_PridelCisloUctu = nullptr, *Act_Ucty_RegistraceTrzby = nullptr,
          *Act_Ucty_UlozeniZahlavi = nullptr, *Act_Ucty_ZpetZahlavi = nullptr, *Act_Ucty_OpravaRadku = nullptr,
          *Act_Ucty_NovyRadek = nullptr, *Act_Ucty_ZruseniRadku = nullptr, *Act_Ucty_UlozeniRadku = nullptr,
          *Act_Ucty_ZpetRadek = nullptr;

  /// The actions of `ramec` (their keys within it) and the items' popup menu; the frame connects them.
  void vytvorAkce(QWidget *ramec);

  /// The tool bars' groups: the header's, the items', the item editor's and the account's.
  QList<QAction *> akceZahlavi() const;
  QList<QAction *> akcePolozek() const;
  QList<QAction *> akceUlozeniRadku() const;
  QList<QAction *> akceUctu() const;

  /// What the enabling depends on.
  struct TStav {
    bool karta = false;          ///< the frame is the desk's page of a patient
    bool pacientOtevren = false;
    bool ucet = false;           ///< an account or a plan is shown
    bool zahlavi = false, radek = false; ///< the header or a line is edited
    bool polozky = false;
    bool oprava = false;         ///< the line edited is a correction
    bool novy = false, zmena = false, plan = false;
    bool maCislo = false;        ///< the account's receipt is numbered
    /// Whether the host's overview has a row (asked only where it matters).
    std::function<bool()> maRadek;
  };
  /// Enables the actions the state allows; the caller has disabled them all before.
  void povolAkce(const TStav &s);
};
