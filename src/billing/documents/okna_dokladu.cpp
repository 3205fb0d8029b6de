// The insurer documents' windows entered where the program finds them.
#include "billing/documents/okna_dokladu.h"

#include "billing/documents/HX_U_DESK14.h"

namespace hx::doklady {

void RegistrujOknaDokladu() {
  desk::tovarnyStran().insert(QStringLiteral("THX_F_DESK14"), [](QWidget *vlastnik) { return new THX_F_DESK14(vlastnik); });
}

} // namespace hx::doklady
