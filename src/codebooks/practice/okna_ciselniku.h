// The practice codebooks' entry into the program: their windows in the window catalogue, their pickers in
// the session's slots.
#pragma once

namespace hx::ciselniky {

/// Enters every list, selection-settings dialog and detail of the practice codebooks in the window
/// catalogue (the main menu's entries open the lists) and installs the pickers; called once at start.
void RegistrujOkna();

} // namespace hx::ciselniky
