// The selected direct-payment codes' generation window: the rows of the report datasets module and the template
// "REP98_TiskVybranychKoduPrimychUhradPacientu".
#pragma once

#include "reports/ramec_sestav.h"
#include "reports/ucty_sestavy.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_REP98 : public TOknoGenerovani {
  Q_OBJECT
public:
  explicit THX_F_REP98(QWidget *parent = nullptr);
  ~THX_F_REP98() override;

  /// Runs the generation of the conditions modally; returns when the window has closed.
  void VytvorSestavu(const THX_F_REP98_Nastaveni &nastaveni);

  THX_F_REP98_Nastaveni Nastaveni;

protected:
  void kroky() override;
};

HX_FORMULAR_DEKLARACE(THX_F_REP98, HX_F_REP98)
