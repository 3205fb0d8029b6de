// The list filter of the insurer invoices overview (`Faktury`): year, months, paying insurers.
#pragma once

#include "ui/filtry/filtry_uctovani.h"

class THX_F_FAK_Filtr : public hx::ui::filtr::VyberObdobi, public hx::ui::filtr::OmezeniPoctu {
public:
  QString Pojistovny; ///< range list of the paying insurers

  void NactiParametry(const QString &FormName);
  void UlozParametry(const QString &FormName) const;
  TPodminka SestavFiltrSQL() const;
};
