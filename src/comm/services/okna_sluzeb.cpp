// The registration of the online services' windows.
#include "comm/services/okna_sluzeb.h"

#include "comm/services/HX_U_VZP_B2B.h"

namespace hx::sluzby {

void RegistrujOknaSluzeb() {
  hx::b2b::InstalujSlotyB2B();
}

} // namespace hx::sluzby
