// The list filter of the magistraliter recipes window (`Magistraliter` as `Magistr`): scope.
#pragma once

#include "ui/filtry/filtry_karty.h"

/// `Typ` is kept for the window; it is neither stored nor used.
class THX_F_DESK23_Filtr : public hx::ui::filtr::FiltrRozsahuVzoru {
public:
  void NactiParametry(const QString &FormName) { nactiRozsah(hx::ui::filtr::Cteni(FormName)); }
  void UlozParametry(const QString &FormName) const { ulozRozsah(hx::ui::filtr::Zapis(FormName)); }
  QString SestavFiltrSQL() const { return hx::ui::filtr::spojNeprazdne({podminkaRozsahu(QStringLiteral("Magistr"))}); }
};
