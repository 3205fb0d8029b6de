// The message log of the e-prescription services: every request as sent and every answer as received, one
// row of `LogErp` each, written on a connection of the log's own. A message that cannot be written never
// stops the call: it goes to the application's event log and is counted for the diagnostics.
#pragma once

#include "core/data/records_prescriptions.h"
#include "core/session/log_sluzby.h"

namespace hx::recepty {

class THX_LOGERP : public hx::session::TLogSluzby {
public:
  THX_LOGERP();
  /// Writes one row: a new id, `recId` NULL for the all-zero GUID. False when it could not be written.
  bool ZaznamUdalosti(const TRec_LogErp &rec);
};

/// The writer of the session: made at login, freed at logout; null between them.
extern THX_LOGERP *HX_LOGERP;
void VytvorLogErp();
void UvolniLogErp();

/// Messages of this session that the log could not keep, and the reason of the last one.
using TMezeryLogErp = hx::session::TMezeryLogu;
const TMezeryLogErp &MezeryLogErp();
void VynulujMezeryLogErp();

/// Complete the record (direction, time, workstation, user) and write it. Always true: a message that
/// is not written goes to the event log and into the gaps.
bool ZapisDotazLogErp(TRec_LogErp rec);
bool ZapisOdpovedLogErp(TRec_LogErp rec);

} // namespace hx::recepty
