// The results of direct payments' generation window: the rows per sort group, item and currency handed to the
// named report, with the group's and the report's totals of every currency as the report engine reaches them.
#pragma once

#include "reports/prime_uhrady.h"
#include "reports/ramec_sestav.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_REP86 : public TOknoGenerovani {
  Q_OBJECT
public:
  explicit THX_F_REP86(QWidget *parent = nullptr);
  ~THX_F_REP86() override;

  /// Runs the generation of the conditions modally; returns when the window has closed.
  void VytvorSestavu(const THX_F_REP86_Nastaveni &nastaveni);

  THX_F_REP86_Nastaveni Nastaveni;
  /// `DS_REP86_Sestava`, the sort group's `DS_REP86_MenySkupiny` and the report's `DS_REP86_MenyCelkem`.
  hx::tisk::TPametovyDataset Q_Sestava;
  hx::tisk::TPametovyDataset MD_MenySkupiny;
  hx::tisk::TPametovyDataset MD_MenyCelkem;

protected:
  void kroky() override;

private:
  hx::sestavy::TSouctyMenSkupin m_soucty;
};

HX_FORMULAR_DEKLARACE(THX_F_REP86, HX_F_REP86)
