#include "desk/prescriptions/okna_erp.h"

namespace hx::recepty {

void RegistrujOknaErp() {}

} // namespace hx::recepty
