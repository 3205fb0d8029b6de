// The windows of the drug repository's services, registered with the program's window registry.
#pragma once

namespace hx::recepty {

/// Registers the repository's windows; called once at start.
void RegistrujOknaErp();

} // namespace hx::recepty
