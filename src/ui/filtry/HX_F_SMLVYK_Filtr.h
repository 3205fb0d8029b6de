// The list filter of the contracted procedure values (`CisSmluvniVykony`): valid rows of chosen insurers.
#pragma once

#include "ui/filtry/filtry.h"

class THX_F_SMLVYK_Filtr : public hx::ui::filtr::Platnost {
public:
  QString Pojistovny; ///< range list of insurer codes

  void NactiParametry(const QString &FormName);
  void UlozParametry(const QString &FormName) const;
  /// `prefix` is written directly before each column, so an alias comes with its '.'.
  TPodminka SestavFiltrSQL(const QString &prefix) const;
};
