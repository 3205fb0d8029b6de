// The list filter of the waiting room (`V_CekarnaKartoteka`): one day or all, untreated patients, a row limit.
#pragma once

#include "ui/filtry/filtry.h"

/// `TypPlatnosti` 1 is all days ("Všechny dny"), 2 one day ("Pouze jeden den").
class THX_F_CEK11_Filtr : public hx::ui::filtr::Platnost, public hx::ui::filtr::OmezeniPoctu {
public:
  bool PouzeNeosetreni = false; ///< only patients without a departure

  void NactiParametry(const QString &FormName);
  void UlozParametry(const QString &FormName) const;
  QString SestavFiltrSQL() const;
};
