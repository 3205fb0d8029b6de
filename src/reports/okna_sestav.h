// The registration of the management reports' windows.
#pragma once

namespace hx::sestavy {
/// Enters the report windows into the window catalogue and their named reports into the report host.
void RegistrujOknaSestav();
} // namespace hx::sestavy
