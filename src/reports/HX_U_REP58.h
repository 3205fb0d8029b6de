// The results report's generation window: groups, their sums, the named report with each group's
// breakdown by code filled as the report engine reaches the group.
#pragma once

#include "reports/ramec_sestav.h"
#include "reports/vysledky_kodu.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_REP58 : public TOknoGenerovani {
  Q_OBJECT
public:
  explicit THX_F_REP58(QWidget *parent = nullptr);
  ~THX_F_REP58() override;

  /// Runs the generation of the conditions modally; returns when the window has closed.
  void VytvorSestavu(const THX_F_REP58_Nastaveni &nastaveni);

  THX_F_REP58_Nastaveni Nastaveni;
  /// `DS_REP58_Skupiny` and `DS_REP58_Kody` of the report.
  hx::tisk::TPametovyDataset MD_Skupiny;
  hx::tisk::TPametovyDataset MD_Kody;
  QList<hx::sestavy::TSoucty> Skupiny;
  /// Refills `MD_Kody` for a group row the report engine reached.
  void DS_REP58_SkupinyValidateRow(int radek);

protected:
  void kroky() override;

private:
  bool m_pripravaSestavy = false;
};

HX_FORMULAR_DEKLARACE(THX_F_REP58, HX_F_REP58)
