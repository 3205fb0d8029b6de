// The list filter of the electronic submissions overview (`Podani`): creation day or period, state,
// facilities, insurers.
#pragma once

#include "ui/filtry/filtry.h"

class THX_F_POD_Filtr : public hx::ui::filtr::OmezeniPoctu {
public:
  bool PodaniDleVzniku = false; ///< select by the day or period of creation
  bool PodaniDleVznikuDen = false;
  bool PodaniDleVznikuDnes = false;
  TDateTime PodaniDleVznikuDne;
  bool PodaniDleVznikuObdobi = false;
  TDateTime PodaniDleVznikuObdobiOd;
  TDateTime PodaniDleVznikuObdobiDo; ///< the last day, included
  QString Pojistovny;                ///< range list of insurer codes
  /// Range list of facility codes (IČZ): the facility of a submission is that of the batches and
  /// invoices it carries.
  QString Zarizeni;
  QString Stav; ///< "0" not sent; "1" sent; empty all

  void NactiParametry(const QString &FormName);
  void UlozParametry(const QString &FormName) const;
  TPodminka SestavFiltrSQL() const;
};
