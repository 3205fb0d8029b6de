// The codebook browsers' entry into the program: their windows in the window catalogue, their pickers in the
// slots of the modules built before them.
#pragma once

namespace hx::prohlizece {

/// Enters every browser list and selection dialog in the window catalogue (the main menu's codebook
/// actions open the lists) and installs the pickers that earlier modules ask for; called once at start.
void RegistrujOknaProhlizecu();

} // namespace hx::prohlizece
