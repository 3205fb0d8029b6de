// The prescribed medicines overview's generation window: groups, their sums, the named report with each
// group's breakdown by product code filled as the report engine reaches the group.
#pragma once

#include "reports/predepsane_leky.h"
#include "reports/ramec_sestav.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_REP62 : public TOknoGenerovani {
  Q_OBJECT
public:
  explicit THX_F_REP62(QWidget *parent = nullptr);
  ~THX_F_REP62() override;

  /// Runs the generation of the conditions modally; returns when the window has closed.
  void VytvorSestavu(const THX_F_REP62_Nastaveni &nastaveni);

  THX_F_REP62_Nastaveni Nastaveni;
  /// `DS_REP62_Skupiny` and `DS_REP62_Kody` of the report.
  hx::tisk::TPametovyDataset MD_Skupiny;
  hx::tisk::TPametovyDataset MD_Kody;
  QList<hx::sestavy::TSouctyLeku> Skupiny;
  /// Refills `MD_Kody` for a group row the report engine reached.
  void DS_REP62_SkupinyValidateRow(int radek);

protected:
  void kroky() override;

private:
  bool m_pripravaSestavy = false;
};

HX_FORMULAR_DEKLARACE(THX_F_REP62, HX_F_REP62)
