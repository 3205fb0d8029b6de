// The prescriptions' windows entered where the program finds them.
#include "desk/prescriptions/okna_receptu.h"

#include "desk/prescriptions/HX_U_DESK13.h"
#include "desk/prescriptions/udaje_pacienta_erp.h"

namespace hx::recepty {

void RegistrujOknaReceptu() {
  desk::tovarnyStran().insert(QStringLiteral("THX_F_DESK13"), [](QWidget *vlastnik) { return new THX_F_DESK13(vlastnik); });
  InstalujKontroluPacienta();
}

} // namespace hx::recepty
