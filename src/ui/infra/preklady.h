// The toolkit's own Czech texts: the buttons of message boxes, the file dialog, the context menus.
#pragma once

namespace hx::ui {

/// Installs Qt's Czech translations in the application (once); false when none was found, and the
/// toolkit then keeps its English texts.
bool NactiCeskePreklady();

} // namespace hx::ui
