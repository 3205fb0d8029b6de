// Entering the request forms library into the program.
#pragma once

namespace hx::desk::zadanky {
/// Installs the request summaries into the clinical records' day summary.
void RegistrujZadanky();
} // namespace hx::desk::zadanky
