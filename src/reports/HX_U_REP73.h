// The conditions dialog of the code statistics: the statistics' shared dialog.
#pragma once

#include "reports/HX_U_REP74.h"
#include "reports/dialog_statistiky.h"

class THX_F_REP73 : public TDialogStatistiky {
  Q_OBJECT
public:
  explicit THX_F_REP73(QWidget *parent = nullptr);
  ~THX_F_REP73() override;

protected:
  void vytvorSestavu() override;
};

HX_FORMULAR_DEKLARACE(THX_F_REP73, HX_F_REP73)
