// The loader of one codebook version from a publisher's file: reading and converting the whole file, then
// closing, comparing and appending the kind's rows and recording the version, in one transaction.
#pragma once

#include "codebooks/import/druhy.h"

#include <QtCore/QMutex>
#include <QtCore/QString>

#include <atomic>
#include <functional>
#include <stdexcept>

class QSqlDatabase;

namespace hx::ciselniky {

/// A file or a load that cannot go on; the Czech message names the file, the line and the field.
class EHX_NacteniCiselniku : public std::runtime_error {
public:
  explicit EHX_NacteniCiselniku(const QString &zprava) : std::runtime_error(zprava.toStdString()), m_zprava(zprava) {}
  QString zprava() const { return m_zprava; }

private:
  QString m_zprava;
};

/// What to load: the kind, the version with its validity, the file and its code page ("CP852" converts
/// the Czech letters of code page 852; any other value reads the file as Windows-1250).
struct TZadaniNacteni {
  TRodina rodina = TRodina::VZP;
  QString typCis;
  qint32 verze = 0;
  TDateTime platnostOd;
  TDateTime platnostDo;
  QString soubor;
  QString kodovani;
};

enum class TFazeNacteni : quint8 { Zadna, CteniSouboru, KontrolaSouboru, UkonceniPlatnosti, NacteniPolozek };

/// The progress of a load and the requests to pause or stop it, shared by the loading thread and the
/// window. Every member may be used from either thread.
class TPrubehNacteni {
public:
  TPrubehNacteni() = default;
  TPrubehNacteni(const TPrubehNacteni &) = delete;
  TPrubehNacteni &operator=(const TPrubehNacteni &) = delete;
  ~TPrubehNacteni();

  /// While paused the loader waits before its next step; a statement already running finishes first.
  void pozastav(bool pozastavit) { m_pozastaveno = pozastavit; }
  bool jePozastaveno() const { return m_pozastaveno; }
  /// Stops the load: a running statement is cancelled and the transaction rolled back.
  void zastav();
  bool jeZastaveno() const { return m_zastaveno; }
  /// The loader is waiting at a pause right now.
  bool ceka() const { return m_ceka; }

  struct Stav {
    TFazeNacteni faze = TFazeNacteni::Zadna;
    QString text;     ///< the phase's text; empty between phases
    QString kod;      ///< "Kód - " and the last item handled
    int maximum = 100;
    int pozice = 1;
  };
  Stav stav() const;
  /// Called on the loading thread whenever a phase begins or ends.
  std::function<void()> zmenaFaze;

  // The loader's side.
  void zacniFazi(TFazeNacteni faze, const QString &text, int maximum);
  void ukonciFazi();
  void posun(const QString &kod, int pozice);
  /// Waits while paused; false once stopped.
  bool pokracovat();
  /// The cancel request of the connection whose statements `zastav` interrupts (a libpq PGcancel).
  void nastavZruseni(void *zruseni);

private:
  mutable QMutex m_zamek;
  Stav m_stav;
  void *m_zruseni = nullptr;
  std::atomic<bool> m_pozastaveno{false};
  std::atomic<bool> m_zastaveno{false};
  std::atomic<bool> m_ceka{false};
};

/// Thrown by a step of a job once the job is stopped.
struct TZastaveno {};

/// Runs a job that may be stopped through `prubeh`: false when it was (at a pause, or by a statement the
/// stop cancelled), true when it ran to its end; any other failure is passed on. The phase is ended in
/// every case.
bool ProvedZastavitelne(TPrubehNacteni &prubeh, const std::function<void()> &prace);

/// What a finished load did to the kind's table.
struct TVysledekNacteni {
  int polozek = 0;    ///< items in the file
  int ukonceno = 0;   ///< open rows closed on the day before the new start
  int bezeZmeny = 0;  ///< open rows kept because their item is unchanged
  int pridano = 0;    ///< rows appended for new and changed items
};

/// Loads the file as a new version of the kind on `db` (a connection of the calling thread). The whole
/// file is read first. Then, in one transaction that holds the kind's table against other writers, every
/// line is converted and checked: the open rows of items that are not repeated unchanged end on the day
/// before `platnostOd`, unchanged items keep their row, new and changed items get a row from `platnostOd` to
/// `platnostDo`, and the register gains the version. A bad line refuses the file and nothing of it is kept.
/// True when committed; false when stopped, with everything rolled back. Any error rolls back as well and is
/// thrown (EHX_NacteniCiselniku, EHX_Databaze).
bool NactiCiselnik(const QSqlDatabase &db, const TZadaniNacteni &zadani, TPrubehNacteni &prubeh,
                   TVysledekNacteni *vysledek = nullptr);

/// The version as the phase texts and the register show it: five digits for the insurer, the plain
/// number for the drug agency.
QString TextVerze(TRodina rodina, qint32 verze);

} // namespace hx::ciselniky
