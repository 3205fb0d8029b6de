// Single-line text edit of the own control set, with the password reveal on Shift+Ctrl+click.
#pragma once

#include "ui/infra/vkovladani.h"

#include <QtWidgets/QLineEdit>

class TVkEdit : public hx::ui::VkOvladaniCteni<QLineEdit> {
  Q_OBJECT
  Q_PROPERTY(bool Cteni READ Cteni WRITE setCteni)
public:
  explicit TVkEdit(QWidget *parent = nullptr);

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void leaveEvent(QEvent *event) override;

private:
  void skryjHeslo();

  QLineEdit::EchoMode puvodniPasswordChar = QLineEdit::Normal;
  bool zmenaViditelnostiHesla = false;
};
