// The procedure times' generation window: the times per group, day and code, and the template
// "REP70_TiskPrehleduCasuVykonu" over the report datasets.
#pragma once

#include "reports/casy_vykonu.h"
#include "reports/ramec_sestav.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_REP70 : public TOknoGenerovani {
  Q_OBJECT
public:
  explicit THX_F_REP70(QWidget *parent = nullptr);
  ~THX_F_REP70() override;

  void VytvorSestavu(const THX_F_REP70_Nastaveni &nastaveni);

  THX_F_REP70_Nastaveni Nastaveni;
  /// The print step; replaced by tests.
  std::function<void(THX_F_REP70 &)> tisk;

protected:
  void kroky() override;

private:
  void tiskSablony();
};

HX_FORMULAR_DEKLARACE(THX_F_REP70, HX_F_REP70)
