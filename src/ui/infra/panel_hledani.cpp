// The search panel below a list.
#include "ui/infra/panel_hledani.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>

bool UdalostPaneluHledani(bool vPanelu, QEvent *event, QAction *detail) {
  if (!vPanelu)
    return false;
  if (event->type() == QEvent::FocusIn)
    detail->setEnabled(false);
  else if (event->type() == QEvent::FocusOut)
    detail->setEnabled(true);
  else if (event->type() == QEvent::ShortcutOverride) {
    const int klavesa = static_cast<QKeyEvent *>(event)->key();
    if (klavesa == Qt::Key_Escape || klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
      event->accept();
      return true;
    }
  }
  return false;
}
