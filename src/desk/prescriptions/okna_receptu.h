// The entry through which the program enters the prescriptions' page, windows and services.
#pragma once

namespace hx::recepty {
/// Enters the prescriptions page into the desk's page factories and installs the e-prescription check of the
/// patient's data that the register and the desk call.
void RegistrujOknaReceptu();
} // namespace hx::recepty
