// The program's own icon, on every window and MDI child in place of the toolkit's.
#pragma once

class QIcon;

namespace hx::ui {

/// The icon: a white cross with the letters HX on a green rounded square, at the usual sizes.
QIcon IkonaAplikace();

} // namespace hx::ui
