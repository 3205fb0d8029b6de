// Date and time picker of the own control set.
#pragma once

#include "ui/infra/vkovladani.h"

#include <QtWidgets/QDateTimeEdit>

class TVkDateTimePicker : public hx::ui::VkOvladani<QDateTimeEdit, false> {
  Q_OBJECT
public:
  explicit TVkDateTimePicker(QWidget *parent = nullptr) : VkOvladani(parent) {
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("d.M.yyyy H:mm"));
  }
};
