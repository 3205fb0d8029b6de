// The session of the main window: login and logout, the session's start and set-up, the reopening of the
// last session's windows, the silent re-login, the password change, the practice parameters and the
// connection settings with the private cluster.
#pragma once

#include <QtCore/QString>

class IOknoSezeni;
struct TStavHlavnihoOkna;
namespace hx::session {
struct TCiselnikySezeni;
}

class TSezeniHlavnihoOkna {
public:
  TSezeniHlavnihoOkna(TStavHlavnihoOkna &stav, hx::session::TCiselnikySezeni &ciselniky, IOknoSezeni &okno)
      : s(&stav), c(&ciselniky), o(&okno) {}

  bool PrihlaseniUzivatele();
  bool AutomatickePrihlaseniUzivatele(const QString &userName, const QString &password, const QString &pracoviste,
                                      bool kontrolaVerze, bool bezNastaveni);
  void ZahajeniSezeni();
  void NastaveniSezeni(const QString &pracoviste);
  bool OdhlaseniUzivatele(bool archivace, bool neodeslane);
  void ZmenaHesla();
  void ZmenaParametru();
  void KontrolaNeodeslanychZaznamu();
  /// Reads the connection settings of the session's key into the data module; false when the key
  /// holds no `LoginType` (then the data module has the defaults). The credentials stay while signed in.
  bool NactiAktNastaveni();
  /// Where the settings name no database server, the private cluster of this computer: true when
  /// the session is set to it (creating its database on first use).
  bool PouzijVychoziDatabazi();

private:
  /// Steps 2 to 5 of the login: the logs, the certificate store, the main window's connection, the session.
  void nastavRelaci();
  bool zavriModuloveOkna();
  void vycistiRelaci();
  void ulozZnovuOtevreni();
  void prihlaseniSelhalo(bool selhalo);
  void nastavVychoziDatabazi();

  TStavHlavnihoOkna *const s;
  hx::session::TCiselnikySezeni *const c;
  IOknoSezeni *const o;
};
