// Signing in without the dialog: the credentials of the login type, the check of the application user,
// a password proved by a fresh sign-in, and the names of the last users who signed in on this computer.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class THX_F_DM;

/// Why the check of the application user refused a login.
enum class TDuvodOdmitnuti { Zadny, Neexistuje, Zablokovan, PrihlasenJinde, ChybaServeru, Zruseno };

namespace hx::session {

/// The outcome of one attempt.
struct TVysledekPrihlaseni {
  TDuvodOdmitnuti duvod = TDuvodOdmitnuti::Zadny;
  /// An administrator of the database server without a row in `Users`: the session serves only to set
  /// up users.
  bool bezZaznamuUzivatele = false;
  /// The text of the box "Chyba při přihlášení" for a refused attempt.
  QString chyba;
  bool ok() const { return duvod == TDuvodOdmitnuti::Zadny; }
};

/// Opens the data module's session by its `LoginType` (0 the given credentials, 1 those already in
/// `Rec_Akt_Uzivatel` unless others are given, 2 the operating-system account) and checks the application
/// user. A refused attempt leaves no session and an empty `Rec_Akt_Uzivatel` behind.
TVysledekPrihlaseni PrihlasUzivatele(THX_F_DM &dm, const QString &userName, const QString &password);

/// The check of the application user on the open session: the `Users` row must exist and not be blocked,
/// and a single-login user must not be signed in elsewhere (the session then holds the user's lock). A
/// server administrator without a row passes. On success `Rec_Akt_Uzivatel` holds the row without its
/// password.
TVysledekPrihlaseni OverUzivatele(THX_F_DM &dm, const QString &userName);

/// The refusal text of the user check.
QString TextOdmitnuti();

/// Writes the event of an administrator signed in without a `Users` row, once the event log is connected.
void ZapisPrihlaseniBezZaznamu(const QString &userName);

/// Signs in to the data module's database with the given login on a connection of its own, closed
/// again at once: true when the server accepted the password.
bool OverPrihlaseni(const QString &userName, const QString &password);

/// The names kept under the key's subkey `LogedUsers`, most recent first.
QStringList PosledniUzivatele(const QString &klicZakladni);
/// Moves the name to the front of the kept names (exact comparison) and keeps five.
void UlozPoslednihoUzivatele(const QString &klicZakladni, const QString &userName);

} // namespace hx::session
