// The registration of the appointments', waiting rooms', vaccinations' and checks' windows.
#pragma once

namespace hx::objednavky {

/// Enters the module's windows in the window catalogue; called once at start.
void RegistrujOknaObjednavek();

} // namespace hx::objednavky
