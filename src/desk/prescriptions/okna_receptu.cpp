// The prescriptions' windows entered where the program finds them.
#include "desk/prescriptions/okna_receptu.h"

#include "desk/prescriptions/udaje_pacienta_erp.h"

namespace hx::recepty {

void RegistrujOknaReceptu() { InstalujKontroluPacienta(); }

} // namespace hx::recepty
