// The main window's half of the program update: offer at start, the /update and /finishUpdate steps, codebooks.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>

class QTimer;

/// What the main window owns of the update. Its services come from the main window as slots.
class THX_AktualizaceAplikace : public QObject {
  Q_OBJECT
public:
  explicit THX_AktualizaceAplikace(QObject *parent = nullptr);

  /// A user is signed in (`THX_F.UzivatelPrihlasen`).
  std::function<bool()> uzivatelPrihlasen;
  /// `THX_F.OdhlaseniUzivatele` without the archive and the unsent-records offers; false on failure.
  std::function<bool()> odhlaseniUzivatele;
  /// Releases the event-log writers and closes the data module's connections.
  std::function<void()> uvolniSpojeni;
  /// Closes the main window, which ends the program.
  std::function<void()> zavriHlavniOkno;
  /// `THX_F_CISAKT01.AktualizujCiselniky` in automatic mode over the folder (with trailing separator).
  std::function<void(const QString &slozka)> aktualizujCiselniky;
  /// The timer's run did not start the update (nothing to start, a refused set, a failed sign-out or
  /// start): the program goes on.
  std::function<void()> neprovedeno;

  /// One-shot, 2000 ms: runs `AktualizaceAplikace` once the window that asked for it has closed.
  QTimer *TimerAktualizace = nullptr;

  /// At start: the update folder holds a signed newer version and the user wants it installed.
  bool ZjistiExistenciStazeniAktualizace(TRec_Verze &Rec_Verze);
  /// The callback of the download and copy windows.
  void SpustProcesAktualizaceAplikace();
  /// Checks the prepared update again and starts its copy with /update; true when it was started and
  /// the main window closed. Only codebooks prepared: they are handed to the codebook update.
  bool AktualizaceAplikace();

  enum class TVysledekKopie { Nakopirovano, NicNezmeneno };
  /// The /update step: the listed files, checked once more, are copied beside their targets and then
  /// swapped in, so a failure leaves the installation as it was; the installed program then starts with
  /// /finishUpdate.
  TVysledekKopie ProvedKopiiAktualizace();
  /// The /finishUpdate step: reports whether the /update step replaced the installation, and clears the
  /// update's files when it did. True for a finished update.
  bool DokonciAktualizaci();

  /// The update folder holds codebook files of switched-on kinds newer than the register.
  bool ZjistiExistenciStazeniAktualizaceCis();
  /// Hands the update folder to the automatic codebook update.
  void AktualizaceCiselniku();
  /// After login: the check, the question and, on Yes, the codebook update.
  void NabidniAktualizaciCiselniku();

  /// The file in the update folder where the /update step leaves its outcome for /finishUpdate.
  static QString SouborVysledku();
};
