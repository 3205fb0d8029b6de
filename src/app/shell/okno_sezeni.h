// What the session steps ask of the main window.
#pragma once

#include "app/shell/okno_kroku.h"

class QMdiArea;
class QObject;
class THX_SmsKomunikace;

class IOknoSezeni : public virtual IOknoKroku {
public:
  /// The module windows, closed at the sign-out.
  virtual QMdiArea *mdiArea() const = 0;
  /// Owns what the session makes for the window (the event log).
  virtual QObject *vlastnikRelace() = 0;
  virtual THX_SmsKomunikace *SmsKomunikace() const = 0;
  /// The window leaves its maximised state for the position the user's settings give it.
  virtual void obnovVelikostOkna() = 0;
  virtual void nactiPoziciOkna() = 0;
  virtual void ulozPoziciOkna() = 0;
  /// The information labels drop the version of the database signed out of.
  virtual void skryjVerziDB() = 0;
  virtual void nabidniAktualizaciCiselniku() = 0;

  virtual void KontrolaVerzeDB() = 0;
  virtual void NactiVerziDB() = 0;
  virtual void VytvorCiselniky() = 0;
  virtual void UvolniCiselniky() = 0;
  virtual void VolbaPracoviste(const QString &Pracoviste) = 0;
  virtual void NastavMenuPrihlasen() = 0;
  virtual void NastavMenuOdhlasen() = 0;
  virtual void NastavObdobiZpracovani() = 0;
  virtual void NastavPanelUzivatele() = 0;
};
