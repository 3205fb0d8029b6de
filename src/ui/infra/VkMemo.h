// Multi-line plain text of the own control set; it keeps Enter for line breaks.
#pragma once

#include "ui/infra/vkovladani.h"

#include <QtWidgets/QPlainTextEdit>

class TVkMemo : public hx::ui::VkOvladaniCteni<QPlainTextEdit> {
  Q_OBJECT
  Q_PROPERTY(bool Cteni READ Cteni WRITE setCteni)
public:
  explicit TVkMemo(QWidget *parent = nullptr) : VkOvladaniCteni(parent) { setTabChangesFocus(true); }
};
