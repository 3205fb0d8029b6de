// The shell's own windows in the window catalogue.
#pragma once

namespace hx::shell {

/// Enters the shell's windows in the catalogue; called once from the program's start.
void RegistrujOkna();

} // namespace hx::shell
