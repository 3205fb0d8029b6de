// The registration of the online services' windows in the window catalogue.
#pragma once

namespace hx::sluzby {

/// Enters the sick-leave, insurer-check, sales-registration and SMS windows; called once at start.
void RegistrujOknaSluzeb();

} // namespace hx::sluzby
