// The program's own icon, on every window and MDI child in place of the toolkit's.
#include "ui/infra/ikona.h"

#include <QtGui/QIcon>

namespace hx::ui {

QIcon IkonaAplikace() {
  // Pictures of each size, read only when a window system asks for one: painting them at every start
  // set up a font and drew the letters before the first window could stand.
  QIcon ikona;
  for (const int s : {16, 24, 32, 48, 64, 128})
    ikona.addFile(QStringLiteral(":/hx-ikona/hx-%1.png").arg(s), QSize(s, s));
  return ikona;
}

} // namespace hx::ui
