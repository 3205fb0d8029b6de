// A single-line edit with a button at its right end, under the own pick and browse edits.
#include "ui/infra/vkedittlacitko.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

namespace hx::ui {

namespace {

// One icon for every pick button: a window with a dozen of them would otherwise decode the picture a dozen times.
const QIcon &ikonaVyberu() {
  static const QIcon ikona = QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView);
  return ikona;
}

} // namespace

VkEditSTlacitkem::VkEditSTlacitkem(QWidget *parent) : QLineEdit(parent) {
  m_tlacitko = addAction(ikonaVyberu(), QLineEdit::TrailingPosition);
  m_tlacitko->setObjectName(QStringLiteral("Tlacitko"));
  connect(m_tlacitko, &QAction::triggered, this, &VkEditSTlacitkem::ButtonClick);
}

void VkEditSTlacitkem::StiskniTlacitko() {
  if (m_tlacitko->isEnabled())
    m_tlacitko->trigger();
}

void VkEditSTlacitkem::prevezmiVyber(const std::function<QString(const QString &)> &vyber) {
  const QString cesta = vyber ? vyber(text()) : QString();
  if (!cesta.isEmpty())
    setText(cesta);
}

void VkEditSTlacitkem::changeEvent(QEvent *event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ReadOnlyChange)
    m_tlacitko->setEnabled(isEnabled() && !isReadOnly());
}

// Ctrl+Enter presses the button from the keyboard, as the pick edits always allowed.
void VkEditSTlacitkem::keyPressEvent(QKeyEvent *event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::ControlModifier) {
    StiskniTlacitko();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

} // namespace hx::ui
