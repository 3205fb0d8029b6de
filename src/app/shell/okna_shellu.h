// The shell's own windows in the window catalogue, and every module's.
#pragma once

namespace hx::shell {

/// Enters the shell's windows in the catalogue.
void RegistrujOkna();

/// Every module's windows in the catalogue, the shell's last; once, before any window opens. A new
/// module's registration goes here, so that the program and its tests enter the same windows.
void RegistrujOknaModulu();

} // namespace hx::shell
