// Colour pick list of the own control set; items carry their colour in the Windows encoding.
#pragma once

#include "ui/infra/barvy.h"
#include "ui/infra/vkcombo.h"
#include "ui/infra/vkovladani.h"

class TVkColorComboBox : public hx::ui::VkOvladani<hx::ui::VkComboBase, true> {
  Q_OBJECT
public:
  explicit TVkColorComboBox(QWidget *parent = nullptr);

  /// The chosen colour; clNone when nothing is chosen.
  hx::ui::TColor ColorValue() const;
  /// Chooses the colour, adding it as "$…" when it is not in the list.
  void setColorValue(hx::ui::TColor barva);
};
