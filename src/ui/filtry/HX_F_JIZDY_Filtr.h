// The list filter of the trip records overview (`VykazyJizd`): year and months or the days of the trips,
// processing, trips without a billed procedure, workplaces, doctors, cost centres.
#pragma once

#include "ui/filtry/filtry_uctovani.h"

class THX_F_JIZDY_Filtr : public hx::ui::filtr::VyberObdobi, public hx::ui::filtr::OmezeniPoctu {
public:
  bool VyberDleData = false; ///< by the days of the trips instead of year and month
  TDateTime DatumOd;
  TDateTime DatumDo;                    ///< the last day, included
  bool PouzeNezpracovane = false;       ///< only records not yet processed
  bool JizdySChybejicimVykonem = false; ///< only records with a trip for which no procedure was billed
  QString Pracoviste;                   ///< range lists of workplaces, doctors (ICP) and cost centres
  QString Lekari;
  QString Strediska;

  void NactiParametry(const QString &FormName);
  void UlozParametry(const QString &FormName) const;
  TPodminka SestavFiltrSQL() const;
};
