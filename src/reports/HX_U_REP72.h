// The diagnosis statistics' generation window: groups with their counts, and each group's diagnoses filled as the report
// engine reaches the group.
#pragma once

#include "reports/ramec_sestav.h"
#include "reports/statistiky.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_REP72 : public TOknoGenerovani {
  Q_OBJECT
public:
  explicit THX_F_REP72(QWidget *parent = nullptr);
  ~THX_F_REP72() override;

  /// Runs the generation of the conditions modally; returns when the window has closed.
  void VytvorSestavu(const THX_F_REP72_Nastaveni &nastaveni);

  THX_F_REP72_Nastaveni Nastaveni;
  /// `DS_REP72_Skupiny` and `DS_REP72_TiskDiagnozy` of the report.
  hx::tisk::TPametovyDataset MD_Skupiny;
  hx::tisk::TPametovyDataset MD_TiskDiagnozy;
  QList<hx::sestavy::TSkupinaStatistiky> Skupiny;
  /// Refills `MD_TiskDiagnozy` for the group row the report engine reached.
  void DS_REP72_SkupinyValidateRow(int radek);

protected:
  void kroky() override;

private:
  bool m_pripravaSestavy = false;
  bool m_konecSestavy = false;
};

HX_FORMULAR_DEKLARACE(THX_F_REP72, HX_F_REP72)
