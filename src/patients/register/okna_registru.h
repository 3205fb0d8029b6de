// The patient register's windows in the window catalogue.
#pragma once

namespace hx::registr {

/// Enters the register, its filter, the patient detail and the two histories in the window catalogue, with the
/// main menu's entry and the workplace change of the register; called once from the program's start.
void RegistrujOknaRegistru();

} // namespace hx::registr
