// A request's head taken anew for a new request or a copy (the insurance valid today, the workplace's requester,
// the patient's identity), its row built from its content, and writing the row: a new one in a transaction of its
// own, or the update of the row locked for the correction.
#pragma once

#include "core/data/records_patients.h"
#include "core/data/records_requests.h"
#include "core/types/HX_U_FCE_Typy.h"

#include <QtSql/QSqlDatabase>

#include <memory>

namespace hx::data {
class ZamekRadku;
}

namespace hx::desk::zadanky {

class TObsahZadanky;

/// Fills `kodPoj` and `cisPojist` from the patient's insurance valid today; false when there is none.
bool DoplnPojisteniZadanky(TObsahZadanky &obsah, qint32 pacId);
/// The provider number `icp` with the specialty and cost centre of its doctor when found.
void DoplnZadateleZadanky(TObsahZadanky &obsah, const QString &icp);
/// The birth number, the name, the temporary address and the age today, as the laboratory sheets carry them.
void DoplnIdentituZadanky(TObsahZadanky &obsah, const TRec_Kartoteka &pacient);

/// The row of the request of type `typ` holding the content, for the patient at the workplace.
TRec_Zadanky SestavRadekZadanky(const TObsahZadanky &obsah, const QString &typ, qint32 pacId, const QString &pracoviste);

/// Writes `radek` on `db`: a correction updates the row `puvodni` held by `zamek` (its id, patient, workplace and
/// invalid mark stay) and commits, ending the lock; a new request is inserted under a new id given to `radek`.
/// Throws on failure; a correction then holds the row's lock again when it can, so that it may be saved once
/// more, and `zamek` is emptied when it cannot.
void ZapisZadanky(const QSqlDatabase &db, TRec_Zadanky &radek, TTypOperace operace, const TRec_Zadanky &puvodni,
                  std::unique_ptr<hx::data::ZamekRadku> &zamek, bool sZadatelem);

} // namespace hx::desk::zadanky
