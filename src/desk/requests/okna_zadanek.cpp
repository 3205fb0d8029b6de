// Entering the request forms library into the program.
#include "desk/requests/okna_zadanek.h"

#include "desk/records/souhrn_dne.h"
#include "desk/requests/souhrny_zadanek.h"

namespace hx::desk::zadanky {

void RegistrujZadanky() { hx::desk::souhrn::textZadanky() = &TextZadankyKZaznamu; }

} // namespace hx::desk::zadanky
