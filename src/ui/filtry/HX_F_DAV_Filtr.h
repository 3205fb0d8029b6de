// The list filter of the billing batches overview (`PojDavky`, columns unqualified).
#pragma once

#include "ui/filtry/filtry_uctovani.h"

class THX_F_DAV_Filtr : public hx::ui::filtr::VyberObdobi, public hx::ui::filtr::OmezeniPoctu {
public:
  qint32 Charakter = 0; ///< 0 all; 1 primary ("Původní"); 2 corrective ("Opravné")
  QString Pojistovny;   ///< range lists of insurers and of facility codes (IČZ)
  QString Zarizeni;

  void NactiParametry(const QString &FormName);
  void UlozParametry(const QString &FormName) const;
  TPodminka SestavFiltrSQL() const;
};
