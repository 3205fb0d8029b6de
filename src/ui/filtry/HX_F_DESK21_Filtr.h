// The list filter of the text templates window (`TextoveVzory` as `Vzory`): own or default templates, scope.
#pragma once

#include "ui/filtry/filtry_karty.h"

/// `Typ`: 1 all; 2 own templates only ("Pouze vlastní vzory"); 3 default templates only ("Pouze výchozí vzory").
class THX_F_DESK21_Filtr : public hx::ui::filtr::FiltrRozsahuVzoru {
public:
  void NactiParametry(const QString &FormName);
  void UlozParametry(const QString &FormName) const;
  QString SestavFiltrSQL() const;
};
