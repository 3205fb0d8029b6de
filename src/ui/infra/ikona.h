// The program's own icon, on every window and MDI child in place of the toolkit's, icons of pictures read
// when first drawn, and the style's standard icons read once.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QStyle>

class QIcon;

namespace hx::ui {

/// The icon: a white cross with the letters HX on a green rounded square, at the usual sizes.
QIcon IkonaAplikace();

/// An icon of square pictures, one file for each size (in pixels), each read the first time a window
/// draws or asks for a picture of about that size. The toolkit's own file icons read every file when
/// they are made, which a window with dozens of actions would pay before it first shows. A file named
/// `….argb` holds the picture's pixels as the build wrote them (the main window's pictures).
QIcon OdlozenaIkona(const QList<std::pair<int, QString>> &souboryPodleVelikosti);

/// The application style's standard icon, made the first time it is asked for. The style reads and decodes the
/// icon's picture files on every call, which a list of signed records would pay once a row.
QIcon IkonaStylu(QStyle::StandardPixmap ikona);

} // namespace hx::ui
