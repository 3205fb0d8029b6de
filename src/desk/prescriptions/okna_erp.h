// The windows of the drug repository's services, registered with the program's window registry.
#pragma once

namespace hx::desk::predpisy {

/// Registers the repository's windows; called once at start.
void RegistrujOknaErp();

} // namespace hx::desk::predpisy
