// The list filter of the patient lists (register and patient search): registration, archive, evidence,
// insurer, insurance, sex and care given at the current workplace on a day or in a period.
#pragma once

#include "ui/filtry/filtry.h"

/// The condition is written for a list that reads `Kartoteka` as `Kar`, with the current workplace's
/// row of `KartotekaEvidence` joined as `KarEvi`.
class THX_F_REG_Filtr : public hx::ui::filtr::OmezeniPoctu {
public:
  QString Registrace;        ///< empty all; "1" registered; another text (the dialog writes "0") not registered
  bool Evidence = false;     ///< only patients in the current workplace's evidence
  QString Platnost;          ///< empty all; "1" current; "0" archived
  QString PlatnostPojisteni; ///< empty all; "1" with insurance valid today; "0" without
  QString Pojistovny;        ///< range list of insurer codes
  QString Pohlavi;           ///< empty both; "M" men; "Z" or "F" women
  bool OsetreniPac = false;  ///< select by care given at the current workplace
  bool OsetreniPacDen = false;
  bool OsetreniPacDnes = false;
  TDateTime OsetreniPacDne;
  bool OsetreniPacObdobi = false;
  TDateTime OsetreniPacObdobiOd;
  TDateTime OsetreniPacObdobiDo; ///< the last day, included
  /// Only care on a day for which nothing was billed to an insurer.
  bool OsetreniNevykazaniPac = false;

  void NactiParametry(const QString &FormName);
  void UlozParametry(const QString &FormName) const;
  TPodminka SestavFiltrSQL() const;
};
