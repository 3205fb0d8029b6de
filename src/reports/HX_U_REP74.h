// The code statistics' generation window: groups with their counts, and each group's codes filled as the report
// engine reaches the group.
#pragma once

#include "reports/dialog_statistiky.h"

class THX_F_REP74 : public TOknoStatistikySkupin {
  Q_OBJECT
public:
  explicit THX_F_REP74(QWidget *parent = nullptr);
  ~THX_F_REP74() override;

  /// `DS_REP74_Skupiny` is `MD_Skupiny`; this is `DS_REP74_TiskKody` of the report.
  hx::tisk::TPametovyDataset MD_TiskKody;
  /// Refills `MD_TiskKody` for the group row the report engine reached.
  void DS_REP74_SkupinyValidateRow(int radek) { presunSkupiny(radek); }

protected:
  /// The groups with their counts and codes, read in one pass.
  QList<hx::sestavy::TSkupinaStatistiky> nactiSkupiny() override;
  qint32 spocitej(const hx::sestavy::TSkupinaStatistiky &s) override;
  void naplnDetail(const hx::sestavy::TSkupinaStatistiky &s) override;

private:
  hx::sestavy::TKodyStatistiky m_kody;
};

HX_FORMULAR_DEKLARACE(THX_F_REP74, HX_F_REP74)
