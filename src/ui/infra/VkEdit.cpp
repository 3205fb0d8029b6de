// Single-line text edit of the own control set, with the password reveal on Shift+Ctrl+click.
#include "ui/infra/VkEdit.h"

#include <QtGui/QMouseEvent>

TVkEdit::TVkEdit(QWidget *parent) : VkOvladaniCteni(parent) {}

void TVkEdit::mousePressEvent(QMouseEvent *event) {
  const Qt::KeyboardModifiers obe = Qt::ShiftModifier | Qt::ControlModifier;
  if ((event->modifiers() & obe) == obe && !zmenaViditelnostiHesla && echoMode() != QLineEdit::Normal) {
    puvodniPasswordChar = echoMode();
    setEchoMode(QLineEdit::Normal);
    zmenaViditelnostiHesla = true;
  }
  VkOvladaniCteni::mousePressEvent(event);
}

void TVkEdit::skryjHeslo() {
  if (!zmenaViditelnostiHesla)
    return;
  setEchoMode(puvodniPasswordChar);
  zmenaViditelnostiHesla = false;
}

void TVkEdit::mouseReleaseEvent(QMouseEvent *event) {
  skryjHeslo();
  VkOvladaniCteni::mouseReleaseEvent(event);
}

void TVkEdit::leaveEvent(QEvent *event) {
  skryjHeslo();
  VkOvladaniCteni::leaveEvent(event);
}
