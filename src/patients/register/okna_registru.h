// The patient register's windows in the window catalogue.
#pragma once

namespace hx::registr {

/// Enters the register, its filter, the patient detail, the histories, the insurers and their rates, the birth-number
/// and registration check files, the online registration check, capitation, registration documents and the
/// insurance repair in the window catalogue with the main menu's entries, fills the register's pickers and online
/// check for the other modules, and gives the report of wrong birth numbers to the older reports' host; called once
/// from the program's start.
void RegistrujOknaRegistru();

} // namespace hx::registr
