// The registration of the appointments', waiting rooms', vaccinations' and checks' windows.
#include "desk/flow/okna_objednavek.h"

namespace hx::objednavky {

void RegistrujOknaObjednavek() {}

} // namespace hx::objednavky
