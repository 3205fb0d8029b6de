// The checks and questions of the patient card around a patient: his data for the e-prescription and the insurer's
// online checks when he is opened; the missing fees and procedures, the health-booklet export, the mark for the
// insurance check and his leaving the waiting room when he is closed. Each reports in its own box on the desk.
#pragma once

#include "core/data/records_patients.h"

#include <QtSql/QSqlDatabase>

class QWidget;

namespace hx::registr {
struct CiselnikyRegistru;
}

namespace hx::desk {

/// The patient's data as the e-prescription needs them, when the practice checks them; a warning lists the faults.
void KontrolaUdajuPacientaERp(QWidget *okno, const TRec_Kartoteka &pacient);
/// The insurer's online checks of the insurance and the registration the practice runs on choosing a patient.
void KontrolaB2BPriVyberuPacienta(QWidget *okno, const TRec_Kartoteka &pacient, const hx::registr::CiselnikyRegistru &c);
/// The fees and procedures of the day the practice wants before a close; false when the user keeps the patient.
bool KontrolyPredUzavrenimKarty(QWidget *okno, const QSqlDatabase &db, const TRec_Kartoteka &pacient);
/// Offers the export of today's records of a patient registered in the health booklet.
void NabidkaExportuIZIP(QWidget *okno, const QSqlDatabase &db, const TRec_Kartoteka &pacient);
/// Marks the patient for the insurance check; a failure is told and the close goes on.
void OznaceniKontrolyPojisteni(QWidget *okno, const QSqlDatabase &db, const TRec_Kartoteka &pacient);
/// Asks whether the patient waiting today in one of the desk's waiting rooms leaves treated, and writes the time.
void OdchodZCekarny(QWidget *okno, const QSqlDatabase &db, const TRec_Kartoteka &pacient,
                    const hx::registr::CiselnikyRegistru &c);

} // namespace hx::desk
