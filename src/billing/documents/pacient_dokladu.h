// The patient of a document: the lookup by the insured number in the standalone window, the birth date the
// checks and binding rules use, and queuing the patient for the insurer's insured-person check.
#pragma once

#include "billing/documents/model_dokladu.h"

#include "core/data/records_patients.h"
#include "core/types/datetime.h"

#include <QtSql/QSqlDatabase>

namespace hx::doklady {

/// What the lookup by an insured number found.
struct NalezenyPojistenec {
  bool hledano = false;     ///< the number was long enough to be looked up
  TRec_Kartoteka pacient{}; ///< id 0: no patient
  TRec_KartotekaPojisteni pojisteni{}; ///< the period valid at the month's end; pacId 0 when none
  bool bezPojisteni = false; ///< the patient has no insurance valid at the month's end
};

/// The insured person of the number. While the user is typing (`piseCislo`) only a whole 10-digit number is
/// looked up, so that a 9-digit prefix never finds another person; a 9-digit number is looked up once the field
/// is left or a document is loaded. Database errors are thrown.
NalezenyPojistenec DohledejPojistence(const QSqlDatabase &db, const QString &cisPojist, TDateTime konecObdobi, bool piseCislo);

/// The birth date from a card's date, else from its birth number; 0 when neither gives one.
TDateTime datumNarozeni(const TRec_Kartoteka &pacient);
/// The birth date from an insured number (a birth number); 0 when it gives none.
TDateTime datumNarozeniZCisla(const QString &cisPojist);
/// The birth date of the document's patient: the card's on the desk (`pacientKarty`); on a collective 05 document
/// the person's of the line being typed (`cisPojistRadku`, when filled) or of the current line `aktualni`; else
/// the header insured number's. 0 when unknown.
TDateTime datumNarozeniDokladu(const TDokladEditoru &d, const QString &typ, const TRec_Kartoteka *pacientKarty,
                               const QString &cisPojistRadku, int aktualni);

/// Queues the patient for the insured-person check: `kontrolaPoj` set when not yet set and the card has a birth
/// number. Runs in the connection's transaction when one is open.
void NastavKontroluPojisteni(const QSqlDatabase &db, qint32 pacId);

} // namespace hx::doklady
