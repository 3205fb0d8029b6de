// List view of the own control set: rows with columns, as the codebook lists fill it.
#pragma once

#include "ui/infra/vkovladani.h"

#include <QtWidgets/QTreeWidget>

class TVkListView : public hx::ui::VkOvladani<QTreeWidget, false> {
  Q_OBJECT
public:
  explicit TVkListView(QWidget *parent = nullptr) : VkOvladani(parent) {
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
  }
};
