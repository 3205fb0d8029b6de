// The list filter of the patient card's dispensary care page (`Dispenzarizace`): all records or those valid on a day.
#pragma once

#include "ui/filtry/filtry.h"

class THX_F_DESK18_Filtr : public hx::ui::filtr::Platnost {
public:
  /// Without stored settings all records.
  void NactiParametry(const QString &FormName) { nacti(hx::ui::filtr::Cteni(FormName), 1); }
  void UlozParametry(const QString &FormName) const { uloz(hx::ui::filtr::Zapis(FormName)); }
  QString SestavFiltrSQL() const { return hx::ui::filtr::spojNeprazdne({podminka()}); }
};
