// The program's own icon, on every window and MDI child in place of the toolkit's, and icons of
// pictures read when first drawn.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

class QIcon;

namespace hx::ui {

/// The icon: a white cross with the letters HX on a green rounded square, at the usual sizes.
QIcon IkonaAplikace();

/// An icon of square pictures, one file for each size (in pixels), each read the first time a window
/// draws or asks for a picture of about that size. The toolkit's own file icons read every file when
/// they are made, which a window with dozens of actions would pay before it first shows.
QIcon OdlozenaIkona(const QList<std::pair<int, QString>> &souboryPodleVelikosti);

} // namespace hx::ui
