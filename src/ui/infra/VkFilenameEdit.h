// File-name edit with a browse button of the own control set.
#pragma once

#include "ui/infra/vkedittlacitko.h"
#include "ui/infra/vkovladani.h"

#include <functional>

class TVkFilenameEdit : public hx::ui::VkOvladani<hx::ui::VkEditSTlacitkem, true> {
  Q_OBJECT
public:
  explicit TVkFilenameEdit(QWidget *parent = nullptr);

  /// The file types offered, in the file dialog's form ("Dávky (*.txt);;Vše (*)").
  QString Filter;
  QString DialogTitle;
  /// The file dialog; tests replace it. Gets the current text, returns the chosen path or nothing.
  std::function<QString(const QString &aktualni)> vyberSoubor;
};
