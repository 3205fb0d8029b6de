// The billing windows in the window catalogue: the wizard, the run, the file export windows, the invoices and the
// batch overviews.
#pragma once

namespace hx::billing {
/// Enters the billing windows into the window catalogue.
void RegistrujOknaVyuctovani();
} // namespace hx::billing
