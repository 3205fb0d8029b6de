// Edit with an input mask of the own control set.
#pragma once

#include "ui/infra/vkovladani.h"

#include <QtWidgets/QLineEdit>

class TVkMaskEdit : public hx::ui::VkOvladani<QLineEdit, true> {
  Q_OBJECT
public:
  explicit TVkMaskEdit(QWidget *parent = nullptr) : VkOvladani(parent) {}
};
