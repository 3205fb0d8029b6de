// The conditions dialog of the volume of requested care: one billing month, the performing doctors, the kind
// of requesters and the breakdown by code.
#pragma once

#include "reports/HX_U_REP56.h"

class QCheckBox;
class QSpinBox;
class TVkComboEdit;
namespace hx::ui {
class RadioGroup;
}

class THX_F_REP55 : public TDialogSestavy {
  Q_OBJECT
public:
  explicit THX_F_REP55(QWidget *parent = nullptr);
  ~THX_F_REP55() override;

  QSpinBox *E_Rok = nullptr;
  QSpinBox *E_Mesic = nullptr;
  QCheckBox *CB_SKody = nullptr;
  hx::ui::RadioGroup *RG_TypZad = nullptr;
  TVkComboEdit *E_Lekari = nullptr;

protected:
  QWidget *prvniOvladac() override;
  void vytvorSestavu() override;
  void predZobrazenim() override;
};

HX_FORMULAR_DEKLARACE(THX_F_REP55, HX_F_REP55)
