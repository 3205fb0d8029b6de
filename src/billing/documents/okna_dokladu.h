// The entry through which the program enters the insurer documents' windows and the desk's documents page.
#pragma once

namespace hx::doklady {
/// Enters the documents page into the desk's page factories and the overview, its filter and the standalone
/// document window into the window catalogue.
void RegistrujOknaDokladu();
} // namespace hx::doklady
