// The registration of the lab import's windows in the window catalogue.
#pragma once

namespace hx::lab {

/// Enters the import window, the settings and the dialogs of one file's import; called once at start.
void RegistrujOknaLaboratore();

} // namespace hx::lab
