// Numeric edit with up/down buttons of the own control set.
#pragma once

#include "ui/infra/vkovladani.h"

#include <QtWidgets/QSpinBox>

class TVkSpinEdit : public hx::ui::VkOvladani<QSpinBox, true> {
  Q_OBJECT
public:
  explicit TVkSpinEdit(QWidget *parent = nullptr) : VkOvladani(parent) { setRange(0, 1000000); }
};
