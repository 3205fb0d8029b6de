// Rich text edit of the own control set.
#pragma once

#include "ui/infra/vkovladani.h"

#include <QtWidgets/QTextEdit>

class TVkRichEdit : public hx::ui::VkOvladani<QTextEdit, true> {
  Q_OBJECT
public:
  explicit TVkRichEdit(QWidget *parent = nullptr) : VkOvladani(parent) { setTabChangesFocus(true); }
};
