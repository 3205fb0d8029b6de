// The checks every request editor runs before a request is saved or printed, the default diagnosis of a new
// request and the error box of the request forms.
#pragma once

#include "core/types/datetime.h"

#include <QtCore/QString>

namespace hx::desk::zadanky {

/// The diagnosis of the open patient's daily note of today, trimmed; false when there is none or it is empty.
bool ZjistiVychoziDiagnozuZadanky(QString &dia);
/// The modal error box "Chyba zadaných údajů".
void ZobrazChybuZadanky(const QString &text);

// Each check shows its message through ZobrazChybuZadanky and returns false for a refused value.

/// The date of issue is filled and lies, by whole days, within the practice's back and forward tolerances of today.
bool KontrolaDatumuZadanky(TDateTime datum, TDateTime dnes = TDateTime::today());
/// The main diagnosis: filled, in the ICD-10 codebook at the date of issue, a final code, not an asterisk code.
bool KontrolaDiagnozyZadanky(const QString &dia, TDateTime datum);
/// An other diagnosis: empty, or in the codebook and final; an asterisk code passes.
bool KontrolaNepovinneDiagnozyZadanky(const QString &dia, TDateTime datum);

} // namespace hx::desk::zadanky
