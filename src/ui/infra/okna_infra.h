// The forms infrastructure's windows in the window catalogue.
#pragma once

namespace hx::ui {

/// Enters the grid-columns and page-tabs dialogs and the attachment dialog in the catalogue; called once
/// from the program's start.
void RegistrujOkna();

} // namespace hx::ui
