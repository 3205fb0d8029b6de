// The daily overview's generation window: the groups, then the named report with each group's rows by day,
// patient and code filled as the report engine reaches the group.
#pragma once

#include "reports/denni_prehled.h"
#include "reports/ramec_sestav.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_REP60 : public TOknoGenerovani {
  Q_OBJECT
public:
  explicit THX_F_REP60(QWidget *parent = nullptr);
  ~THX_F_REP60() override;

  void VytvorSestavu(const THX_F_REP60_Nastaveni &nastaveni);

  THX_F_REP60_Nastaveni Nastaveni;
  /// `RvDS_REP60_Skupiny` and `RvDS_REP60_Pacienti` of the report.
  hx::tisk::TPametovyDataset MD_Skupiny;
  hx::tisk::TPametovyDataset MD_Pacienti;
  QList<hx::sestavy::TSkupinaPrehledu> Skupiny;
  void RvDS_REP60_SkupinyValidateRow(int radek);

protected:
  void kroky() override;

private:
  bool m_pripravaSestavy = false;
};

HX_FORMULAR_DEKLARACE(THX_F_REP60, HX_F_REP60)
