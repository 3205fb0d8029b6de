// The list filter of the accounts and direct payments overview (`Ucty`).
#pragma once

#include "ui/filtry/filtry_uctovani.h"

class THX_F_UCT_Filtr : public hx::ui::filtr::VyberObdobi, public hx::ui::filtr::OmezeniPoctu {
public:
  qint32 Platnost = 0; ///< 1 all; 2 only valid accounts
  QString Pracoviste;  ///< range lists of workplaces, doctors (ICP) and cost centres
  QString Lekari;
  QString Strediska;

  void NactiParametry(const QString &FormName);
  void UlozParametry(const QString &FormName) const;
  /// The selection as one condition with every typed value bound; empty when it selects everything.
  TPodminka SestavFiltr() const;
  /// The message of the first list that cannot be read (years and months whole numbers, codes one or two
  /// per item); empty when all can.
  QString ChybaRozsahu() const;
};
