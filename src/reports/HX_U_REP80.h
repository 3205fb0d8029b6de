// The billed dental material's generation window: the ordered lines handed to the named report, the progress
// following the report engine through them.
#pragma once

#include "reports/ramec_sestav.h"
#include "reports/vybrane_kody.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_REP80 : public TOknoGenerovani {
  Q_OBJECT
public:
  explicit THX_F_REP80(QWidget *parent = nullptr);
  ~THX_F_REP80() override;

  /// Runs the generation of the conditions modally; returns when the window has closed.
  void VytvorSestavu(const THX_F_REP80_Nastaveni &nastaveni);

  THX_F_REP80_Nastaveni Nastaveni;
  /// `DS_REP80_Sestava` of the report.
  hx::tisk::TPametovyDataset Q_Sestava;

protected:
  void kroky() override;
};

HX_FORMULAR_DEKLARACE(THX_F_REP80, HX_F_REP80)
