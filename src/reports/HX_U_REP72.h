// The diagnosis statistics' generation window: groups with their counts, and each group's diagnoses filled as the report
// engine reaches the group.
#pragma once

#include "reports/dialog_statistiky.h"

class THX_F_REP72 : public TOknoStatistikySkupin {
  Q_OBJECT
public:
  explicit THX_F_REP72(QWidget *parent = nullptr);
  ~THX_F_REP72() override;

  /// `DS_REP72_Skupiny` is `MD_Skupiny`; this is `DS_REP72_TiskDiagnozy` of the report.
  hx::tisk::TPametovyDataset MD_TiskDiagnozy;
  /// Refills `MD_TiskDiagnozy` for the group row the report engine reached.
  void DS_REP72_SkupinyValidateRow(int radek) { presunSkupiny(radek); }

protected:
  qint32 spocitej(const hx::sestavy::TSkupinaStatistiky &s) override;
  void naplnDetail(const hx::sestavy::TSkupinaStatistiky &s) override;
};

HX_FORMULAR_DEKLARACE(THX_F_REP72, HX_F_REP72)
