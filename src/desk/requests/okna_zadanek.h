// Entering the request forms into the program.
#pragma once

namespace hx::desk::zadanky {
/// Installs the request summaries into the clinical records' day summary, the requests page into the desk and
/// the request windows into the window catalogue.
void RegistrujZadanky();
} // namespace hx::desk::zadanky
