// The registration of the data take-over's windows.
#pragma once

namespace hx::prevzeti {

/// Enters the module's windows in the window catalogue; called once at start.
void RegistrujOknaPrevzeti();

} // namespace hx::prevzeti
