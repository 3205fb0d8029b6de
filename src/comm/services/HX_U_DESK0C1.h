// "Přehled neschopenek - výběr": the list filter of the desk's sick-leave page. The filter has no settings, so the
// dialog offers only its confirmation.
#pragma once

#include "ui/filtry/HX_F_DESK0C_Filtr.h"
#include "ui/infra/VkForm.h"

class THX_F_DESK0C1 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK0C1(QWidget *parent = nullptr);
  ~THX_F_DESK0C1() override;

  /// Shows the dialog modally; true for "OK".
  bool FiltrVysledky(THX_F_DESK0C_Filtr &filtr);
};
