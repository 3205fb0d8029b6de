// The list filter of the insurer's procedures codebook (`CisVZP_Vykony`): valid rows, specialties, a row limit.
#pragma once

#include "ui/filtry/filtry_ciselniku.h"

class THX_F_VYK_Filtr : public hx::ui::filtr::FiltrCiselnikuSPoctem {
public:
  QString Odbornosti; ///< range list of specialty codes

  void NactiParametry(const QString &FormName);
  void UlozParametry(const QString &FormName) const;
  TPodminka SestavFiltrSQL() const;
};
