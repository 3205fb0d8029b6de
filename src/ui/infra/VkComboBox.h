// Drop-down list of the own control set.
#pragma once

#include "ui/infra/vkcombo.h"
#include "ui/infra/vkovladani.h"

class TVkComboBox : public hx::ui::VkOvladaniCteni<hx::ui::VkComboBase> {
  Q_OBJECT
  Q_PROPERTY(bool Cteni READ Cteni WRITE setCteni)
public:
  explicit TVkComboBox(QWidget *parent = nullptr) : VkOvladaniCteni(parent, {QPalette::Base, QPalette::Button}) {}
};
