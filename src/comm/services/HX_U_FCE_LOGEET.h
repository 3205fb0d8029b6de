// The message log of the sales registration: every message sent to the portal and every answer, one row of
// `LogEET` each, written on a connection of the log's own.
#pragma once

#include "core/data/records_flow.h"
#include "core/session/log_sluzby.h"

#include <QtCore/QString>

namespace hx::eet {

class THX_LOGEET {
public:
  /// Opens the log's own connection with the session's login; false on any error (the reason in `PosledniChyba`).
  bool PripojDB() { return m_log.PripojDB(); }
  /// Writes one row with a new id, the receipt NULL when all-zero and both times to the millisecond; a lost
  /// connection is opened again once. False when the row cannot be written.
  bool ZaznamUdalosti(const TRec_LogEET &rec);
  QString PosledniChyba() const { return m_log.PosledniChyba; }

private:
  hx::session::TLogSluzby m_log{QStringLiteral("logeet")};
};

/// The writer of the session: made at login, freed at logout; null between them.
extern THX_LOGEET *HX_LOGEET;
void VytvorLogEET();
void UvolniLogEET();

/// Completes the record (direction "out"/"in", time, workstation, user) and writes it through the session's writer;
/// false when the message was not kept (told to the application's event log).
bool ZaznamLogEET(TRec_LogEET rec, bool odeslana);

} // namespace hx::eet
