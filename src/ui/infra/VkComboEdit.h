// Edit with a button of the own control set, used for codebook picks.
#pragma once

#include "ui/infra/vkedittlacitko.h"
#include "ui/infra/vkovladani.h"

class TVkComboEdit : public hx::ui::VkOvladaniCteni<hx::ui::VkEditSTlacitkem> {
  Q_OBJECT
  Q_PROPERTY(bool Cteni READ Cteni WRITE setCteni)
public:
  explicit TVkComboEdit(QWidget *parent = nullptr) : VkOvladaniCteni(parent) {}
};
