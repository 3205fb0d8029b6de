// The registration of the patient accounts', price plans' and travel logs' windows.
#include "economics/okna_ekonomiky.h"

#include "economics/HX_U_DESK0A.h"

namespace hx::ekonomika {

void RegistrujOknaEkonomiky() { hx::ucty::RegistrujStranuUctu(); }

} // namespace hx::ekonomika
