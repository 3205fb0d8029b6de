// The list filter of the insurer documents overview (`PojDoklady` as `Doklady`).
#pragma once

#include "ui/filtry/filtry_uctovani.h"

class THX_F_DOK_Filtr : public hx::ui::filtr::VyberObdobi, public hx::ui::filtr::OmezeniPoctu {
public:
  qint32 Platnost = 0;  ///< 1 all; 2 only valid documents
  qint32 Charakter = 0; ///< 0 all; 1 primary ("Původní"); 2 corrective ("Opravné")
  QString Pojistovny;   ///< range lists of insurers, workplaces, doctors (ICP) and cost centres
  QString Pracoviste;
  QString Lekari;
  QString Strediska;
  bool PouzeNevyuctovane = false; ///< only documents not yet in a batch
  QString Davky;                  ///< range list of batch numbers, used when the above is off

  void NactiParametry(const QString &FormName);
  void UlozParametry(const QString &FormName) const;
  TPodminka SestavFiltrSQL() const;
};
