// The drop-down list under the own combo boxes, with the read-only flag that Qt's combo box lacks.
#include "ui/infra/vkcombo.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>

namespace hx::ui {

void VkComboBase::setReadOnly(bool readOnly) {
  if (m_readOnly == readOnly)
    return;
  m_readOnly = readOnly;
  if (QLineEdit *edit = lineEdit())
    edit->setReadOnly(readOnly);
  QEvent zmena(QEvent::ReadOnlyChange);
  QCoreApplication::sendEvent(this, &zmena);
}

void VkComboBase::showPopup() {
  if (!m_readOnly)
    QComboBox::showPopup();
}

void VkComboBase::keyPressEvent(QKeyEvent *event) {
  if (m_readOnly) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_F4:
    case Qt::Key_Space:
      event->accept();
      return;
    default:
      // Typed letters would select a matching item; Enter, Tab and Esc go on to the window.
      if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
        event->accept();
        return;
      }
    }
  }
  QComboBox::keyPressEvent(event);
}

void VkComboBase::wheelEvent(QWheelEvent *event) {
  if (m_readOnly) {
    event->ignore();
    return;
  }
  QComboBox::wheelEvent(event);
}

} // namespace hx::ui
