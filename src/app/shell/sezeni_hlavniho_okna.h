// The session of the main window: login and logout, the session's start and set-up, the reopening of the
// last session's windows, the silent re-login, the password change and the practice parameters.
#pragma once

#include <QtCore/QString>

class THX_F;

class TSezeniHlavnihoOkna {
public:
  explicit TSezeniHlavnihoOkna(THX_F &okno) : o(&okno) {}

  bool PrihlaseniUzivatele();
  bool AutomatickePrihlaseniUzivatele(const QString &userName, const QString &password, const QString &pracoviste,
                                      bool kontrolaVerze, bool bezNastaveni);
  void ZahajeniSezeni();
  void NastaveniSezeni(const QString &pracoviste);
  bool OdhlaseniUzivatele(bool archivace, bool neodeslane);
  void ZmenaHesla();
  void ZmenaParametru();
  void KontrolaNeodeslanychZaznamu();

private:
  /// Steps 2 to 5 of the login: the logs, the certificate store, the main window's connection, the session.
  void nastavRelaci();
  bool zavriModuloveOkna();
  void vycistiRelaci();
  void ulozZnovuOtevreni();

  THX_F *const o;
};
