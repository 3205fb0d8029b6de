#include "desk/prescriptions/okna_erp.h"

namespace hx::desk::predpisy {

void RegistrujOknaErp() {}

} // namespace hx::desk::predpisy
