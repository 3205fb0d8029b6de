// The conditions dialog of the daily overview of direct payments.
#pragma once

#include "reports/HX_U_REP84.h"

// Declares a dialog whose controls edit one settings object, which is then passed on to the report
// window. The control pointers start null and are filled while the constructor lays out the form.
class QCheckBox;
class QDateEdit;
class TVkComboEdit;
namespace hx::ui {
class RadioGroup;
}
namespace hx::sestavy {
class TVolbyTrideni;
}

class THX_F_REP83 : public TDialogSestavy {
  Q_OBJECT
public:
  explicit THX_F_REP83(QWidget *parent = nullptr);
  ~THX_F_REP83() override;

  // Lives as long as the dialog, so it holds the values of the last attempt, including one refused
  // by the date check.
  THX_F_REP84_Nastaveni HX_F_REP83_Nastaveni;

  QDateEdit *E_DatumOd = nullptr;
  QDateEdit *E_DatumDo = nullptr;
  hx::ui::RadioGroup *RG_Trideni = nullptr;
  QCheckBox *CB_SestavaSPolozkami = nullptr;
  QCheckBox *CB_TiskVyberu = nullptr;
  TVkComboEdit *E_Pracoviste = nullptr;
  TVkComboEdit *E_Ordinace = nullptr;
  TVkComboEdit *E_Lekari = nullptr;
  TVkComboEdit *E_Strediska = nullptr;

protected:
  QWidget *prvniOvladac() override;
  void vytvorSestavu() override;

private:
  hx::sestavy::TVolbyTrideni *m_volby = nullptr;
};

HX_FORMULAR_DEKLARACE(THX_F_REP83, HX_F_REP83)
