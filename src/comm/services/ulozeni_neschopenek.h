// The stored side of the sick-leave page: certificates read by id or for a patient, and each kind of save — a new
// certificate with its day number, a take-over with its "HOL" event, a correction, an ending, a cancellation —
// written in the transaction the caller holds open on the connection, so that a save lands whole or not at all.
#pragma once

#include "core/data/records_flow.h"

#include <QtCore/QStringList>
#include <QtCore/QVariantList>
#include <QtSql/QSqlDatabase>

namespace hx::neschopenky {

bool NactiNeschopenku(const QSqlDatabase &db, const QUuid &id, TRec_Neschopenky &rec);
/// The patient's certificates in list order (start of incapacity); `podminky` (the user's data rights, joined by
/// "and") narrow them.
QList<TRec_Neschopenky> NactiNeschopenkyPacienta(const QSqlDatabase &db, qint32 pacId, const QStringList &podminky = {},
                                                 const QVariantList &hodnoty = {});
QList<TRec_NeschopenkyUdalosti> NactiUdalostiNeschopenky(const QSqlDatabase &db, const QUuid &neschopenkaId);

/// A new certificate: its day number checked again (and the decision number rebuilt when it moves), then the row
/// with a new id. False, with nothing written, when the day's numbers are used up.
bool UlozNovouNeschopenku(const QSqlDatabase &db, TRec_Neschopenky &rec);

/// A take-over: the stored certificate of the same decision number, or a new row whose day number is the one the
/// decision number carries, and the treating doctor's "HOL" event that takes the patient into care.
void UlozPrevzetiNeschopenky(const QSqlDatabase &db, TRec_Neschopenky &rec, const QString &jmenoLekare,
                             TRec_NeschopenkyUdalosti &udalost);

/// A correction writes the common fields of the row; an ending only its four ending fields and clears the
/// submission state, since the ending has not been sent yet.
void UlozOpravuNeschopenky(const QSqlDatabase &db, const TRec_Neschopenky &rec);
void UlozUkonceniNeschopenky(const QSqlDatabase &db, const TRec_Neschopenky &rec);
/// A new event of a certificate (a confirmation of its duration) with the id it carries.
void UlozUdalostNeschopenky(const QSqlDatabase &db, const TRec_NeschopenkyUdalosti &u);

/// The refresh from the service: the common fields with all six outing pairs, the registration number and the
/// submitted state.
void UlozAktualizaciZCSSZ(const QSqlDatabase &db, const TRec_Neschopenky &rec, const QUuid &jednotneEvidencniCislo);

/// Whether the administration knows the certificate: then it may not simply vanish from the practice.
bool JePodana(const TRec_Neschopenky &rec);
/// Deletes a certificate that was never submitted together with its events; false, with nothing deleted, for a
/// submitted one.
bool ZrusNeschopenku(const QSqlDatabase &db, const TRec_Neschopenky &rec);

} // namespace hx::neschopenky
