// The conditions dialog of the treatment statistics: the statistics' shared dialog.
#pragma once

#include "reports/HX_U_REP68.h"
#include "reports/dialog_statistiky.h"

class THX_F_REP67 : public TDialogStatistiky {
  Q_OBJECT
public:
  explicit THX_F_REP67(QWidget *parent = nullptr);
  ~THX_F_REP67() override;

protected:
  void vytvorSestavu() override;
};

HX_FORMULAR_DEKLARACE(THX_F_REP67, HX_F_REP67)
