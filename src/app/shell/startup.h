// The process-wide start-up state: command-line switches and the names derived from the session.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

/// Set once while the program starts, read by the shell and the update steps.
struct TStartupState {
  bool RezimAktualizace = false;          ///< started with /update
  bool RezimDokonceniAktualizace = false; ///< started with /finishUpdate
  QString NazevSession;                   ///< the first /session: switch, trimmed
  bool PrepinacMultiinstance = false;     ///< a parameter beginning with /multiinstance
  bool Ladeni = false;                    ///< /ladeni: debugging mode
  QString KlicRegistruZakladni;
  QString KlicRegistru;
  QString NazevMutexu;
};

/// The one instance of the start-up state.
TStartupState &StartupState();

/// Looks for /update before /finishUpdate in each parameter, in parameter order; the first hit wins.
void ZjistiPrepinaceAktualizace(const QStringList &params, TStartupState &state);
/// The session name and the multi-instance switch. Every later reader of the session name takes it
/// from here, so the guard, the registry key and the caption always agree.
void ZjistiPrepinaceSession(const QStringList &params, TStartupState &state);
/// Reads all switches of the command line (without the program name) and derives the key names.
void ZjistiPrepinace(const QStringList &params, TStartupState &state);

/// "HX" for the default session, "HX (name)" otherwise.
QString TitulekHlavnihoOkna(const TStartupState &state);
