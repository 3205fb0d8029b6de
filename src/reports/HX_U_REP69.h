// The conditions dialog of the procedure times overview: billing period or procedure dates, document types,
// grouping, code lists, and whether days, codes and the conditions are printed.
#pragma once

#include "reports/HX_U_REP70.h"
#include "reports/obdobi_sestav.h"

class QCheckBox;
class QTreeWidget;
class TVkComboEdit;
namespace hx::ui {
class RadioGroup;
}

class THX_F_REP69 : public TDialogSestavy, public hx::sestavy::TObdobiMesicu {
  Q_OBJECT
public:
  explicit THX_F_REP69(QWidget *parent = nullptr);
  ~THX_F_REP69() override;

  THX_F_REP70_Nastaveni HX_F_REP69_Nastaveni;

  QTreeWidget *LV_DokladyPoj = nullptr;
  hx::ui::RadioGroup *RG_Trideni = nullptr;
  TVkComboEdit *E_Lekari = nullptr;
  TVkComboEdit *E_Strediska = nullptr;
  TVkComboEdit *E_Odbornosti = nullptr;
  TVkComboEdit *E_Pojistovny = nullptr;
  QCheckBox *CB_SKody = nullptr;
  QCheckBox *CB_TiskPoDnech = nullptr;
  QCheckBox *CB_TiskVyberu = nullptr;
  /// The print step of the generation; unset, the template's (tests replace it).
  std::function<void(THX_F_REP70 &)> tiskCasu;

protected:
  QWidget *prvniOvladac() override;
  void vytvorSestavu() override;

private:
  void zobrazNastaveni();
  void prectiNastaveni();
};

HX_FORMULAR_DEKLARACE(THX_F_REP69, HX_F_REP69)
