// The daily overview of direct payments' generation window: the rows per day, patient and item handed to the
// named report, with each day group's totals of every currency as the report engine reaches the group.
#pragma once

#include "reports/prime_uhrady.h"
#include "reports/ramec_sestav.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_REP84 : public TOknoGenerovani {
  Q_OBJECT
public:
  explicit THX_F_REP84(QWidget *parent = nullptr);
  ~THX_F_REP84() override;

  /// Runs the generation of the conditions modally; returns when the window has closed.
  void VytvorSestavu(const THX_F_REP84_Nastaveni &nastaveni);

  THX_F_REP84_Nastaveni Nastaveni;
  /// `DS_REP84_Sestava` and the current day group's totals `DS_REP84_MenyDny` of the report.
  hx::tisk::TPametovyDataset Q_Sestava;
  hx::tisk::TPametovyDataset MD_MenyDny;

protected:
  void kroky() override;

private:
  hx::sestavy::TSouctyMenSkupin m_soucty;
};

HX_FORMULAR_DEKLARACE(THX_F_REP84, HX_F_REP84)
