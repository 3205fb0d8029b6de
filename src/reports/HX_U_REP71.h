// The conditions dialog of the diagnosis statistics: the statistics' shared dialog.
#pragma once

#include "reports/HX_U_REP72.h"
#include "reports/dialog_statistiky.h"

class THX_F_REP71 : public TDialogStatistiky {
  Q_OBJECT
public:
  explicit THX_F_REP71(QWidget *parent = nullptr);
  ~THX_F_REP71() override;

protected:
  void vytvorSestavu() override;
};

HX_FORMULAR_DEKLARACE(THX_F_REP71, HX_F_REP71)
