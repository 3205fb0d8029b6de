// The list filter of the contract codes (`V_CisSmluvniKody`): kinds of code, validity, insurers, doctors,
// specialties and cost centres.
#pragma once

#include "ui/filtry/filtry.h"

class THX_F_SML_Filtr : public hx::ui::filtr::Platnost {
public:
  /// The kinds of code listed: procedures, transport, mass-produced drugs, individually prepared drugs,
  /// health-technology aids, dental products. The window's dialog keeps at least one on.
  bool VYK = false;
  bool DOP = false;
  bool HVL = false;
  bool IVL = false;
  bool PZT = false;
  bool STO = false;
  QString Pojistovny; ///< range lists of insurer, doctor (ICP), specialty and cost-centre codes
  QString Lekari;
  QString Odbornosti;
  QString Strediska;

  void NactiParametry(const QString &FormName);
  void UlozParametry(const QString &FormName) const;
  /// `prefix` is written directly before each column, so an alias comes with its '.'.
  TPodminka SestavFiltrSQL(const QString &prefix) const;
};
