// The message log of the e-sick-leave services: every request as sent and every answer as received, one row of
// `LogENeschop` each, tied to the certificate and event it concerns and written on a connection of the log's own.
#pragma once

#include "core/data/records_flow.h"
#include "core/session/log_sluzby.h"

namespace hx::neschopenky {

class THX_LOGENESCHOP : public hx::session::TLogSluzby {
public:
  THX_LOGENESCHOP();
  /// Writes one row: a new id, the certificate and the event NULL when all-zero, both times to the millisecond.
  /// A connection found lost is opened again and the row written once more; false when it still cannot be.
  bool ZaznamUdalosti(const TRec_LogENeschop &rec);
};

/// The writer of the session: made at login, freed at logout; null between them.
extern THX_LOGENESCHOP *HX_LOGENESCHOP;
void VytvorLogENeschop();
void UvolniLogENeschop();

/// Messages of this session that the log could not keep, and the reason of the last one: the gap is reported
/// (and told to the application's event log) instead of passing silently.
using TMezeryLogENeschop = hx::session::TMezeryLogu;
const TMezeryLogENeschop &MezeryLogENeschop();
void VynulujMezeryLogENeschop();

/// Complete the record (direction, logging time, workstation, user) and write it. False when the message could not
/// be kept; the call to the service goes on either way.
bool ZaznamLogENeschopOut(TRec_LogENeschop rec);
bool ZaznamLogENeschopIn(TRec_LogENeschop rec);

} // namespace hx::neschopenky
