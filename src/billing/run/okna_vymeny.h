// The insurer data exchange windows in the window catalogue.
#pragma once

namespace hx::billing {

/// Enters the error protocol and the insured-number check file windows in the window catalogue with the main
/// menu's entries; called once from the program's start.
void RegistrujOknaVymeny();

} // namespace hx::billing
