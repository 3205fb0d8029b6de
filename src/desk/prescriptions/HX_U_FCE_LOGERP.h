// The message log of the e-prescription services: every request as sent and every answer as received, one
// row of `LogErp` each, written on a connection of the log's own. A message that cannot be written never
// stops the call: it goes to the application's event log and is counted for the diagnostics.
#pragma once

#include "core/data/records_prescriptions.h"

#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

#include <memory>

class THX_Spojeni;

namespace hx::recepty {

class THX_LOGERP {
public:
  THX_LOGERP();
  ~THX_LOGERP();
  THX_LOGERP(const THX_LOGERP &) = delete;
  THX_LOGERP &operator=(const THX_LOGERP &) = delete;

  /// Opens the log's own connection with the session's login; false on any error (the reason in
  /// `PosledniChyba`). A writer without a connection tries again with the next message.
  bool PripojDB();
  bool jePripojeno() const;
  /// Writes one row: a new id, `recId` NULL for the all-zero GUID. False when it could not be written.
  bool ZaznamUdalosti(const TRec_LogErp &rec);
  QString PosledniChyba;
  /// The log's own connection (invalid while there is none).
  QSqlDatabase spojeni() const;

private:
  std::unique_ptr<THX_Spojeni> m_spojeni;
};

/// The writer of the session: made at login, freed at logout; null between them.
extern THX_LOGERP *HX_LOGERP;
void VytvorLogErp();
void UvolniLogErp();

/// Messages of this session that the log could not keep, and the reason of the last one.
struct TMezeryLogErp {
  int pocet = 0;
  QString posledni;
};
const TMezeryLogErp &MezeryLogErp();
void VynulujMezeryLogErp();

/// Complete the record (direction, time, workstation, user) and write it. Always true: a message that
/// is not written goes to the event log and into the gaps.
bool ZapisDotazLogErp(TRec_LogErp rec);
bool ZapisOdpovedLogErp(TRec_LogErp rec);

} // namespace hx::recepty
