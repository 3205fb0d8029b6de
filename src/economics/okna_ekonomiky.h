// The registration of the patient accounts', price plans' and travel logs' windows.
#pragma once

namespace hx::ekonomika {

/// Enters the module's windows in the window catalogue; called once at start.
void RegistrujOknaEkonomiky();

} // namespace hx::ekonomika
