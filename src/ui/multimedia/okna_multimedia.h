// The multimedia documentation's windows in the window catalogue.
#pragma once

namespace hx::ui {

/// Enters the video capture window in the catalogue; called once from the program's start.
void RegistrujOknaMultimedia();

} // namespace hx::ui
