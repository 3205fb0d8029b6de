// The message log of the sales registration: every message sent to the portal and every answer, one row of
// `LogEET` each, written on a connection of the log's own.
#pragma once

#include "core/data/records_flow.h"

#include <QtCore/QString>

#include <memory>

class THX_Spojeni;

namespace hx::eet {

class THX_LOGEET {
public:
  THX_LOGEET();
  ~THX_LOGEET();
  THX_LOGEET(const THX_LOGEET &) = delete;
  THX_LOGEET &operator=(const THX_LOGEET &) = delete;

  /// Opens the log's own connection with the session's login; false on any error (the reason in `PosledniChyba`).
  bool PripojDB();
  /// Writes one row with a new id, the receipt NULL when all-zero and both times to the millisecond. A connection
  /// found lost is opened again once; false when the row still cannot be written.
  bool ZaznamUdalosti(const TRec_LogEET &rec);
  QString PosledniChyba;

private:
  bool zapisRadek(const TRec_LogEET &rec);
  std::unique_ptr<THX_Spojeni> m_spojeni;
};

/// The writer of the session: made at login, freed at logout; null between them.
extern THX_LOGEET *HX_LOGEET;
void VytvorLogEET();
void UvolniLogEET();

/// Completes the record (direction "out"/"in", time, workstation, user) and writes it through the session's writer.
bool ZaznamLogEET(TRec_LogEET rec, bool odeslana);

} // namespace hx::eet
