// Folder edit with a browse button of the own control set.
#pragma once

#include "ui/infra/vkedittlacitko.h"
#include "ui/infra/vkovladani.h"

#include <functional>

class TVkDirectoryEdit : public hx::ui::VkOvladani<hx::ui::VkEditSTlacitkem, true> {
  Q_OBJECT
public:
  explicit TVkDirectoryEdit(QWidget *parent = nullptr);

  QString DialogTitle;
  /// The folder dialog; tests replace it. Gets the current text, returns the chosen folder or nothing.
  std::function<QString(const QString &aktualni)> vyberAdresar;
};
