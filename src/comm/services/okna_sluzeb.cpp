// The registration of the online services' windows.
#include "comm/services/okna_sluzeb.h"

namespace hx::sluzby {

void RegistrujOknaSluzeb() {}

} // namespace hx::sluzby
