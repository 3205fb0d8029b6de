// The registration of the patient accounts', price plans' and travel logs' windows.
#include "economics/okna_ekonomiky.h"

namespace hx::ekonomika {

void RegistrujOknaEkonomiky() {}

} // namespace hx::ekonomika
