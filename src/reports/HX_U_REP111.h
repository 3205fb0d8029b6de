// The conditions dialog of the regulatory fees.
#pragma once

#include "reports/HX_U_REP112.h"
#include "reports/obdobi_sestav.h"

// Declares a report dialog that inherits its period controls and adds sorting choices and five
// code lists. The settings member carries the conditions between the controls and the generation
// window.
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QRadioButton;
class QSpinBox;
class TVkComboEdit;
namespace hx::ui {
class RadioGroup;
}
namespace hx::sestavy {
class TVolbyTrideni;
}

/// The period box is its base: the controls stand under their names.
class THX_F_REP111 : public TDialogSestavy, public hx::sestavy::TObdobiMesicu {
  Q_OBJECT
public:
  explicit THX_F_REP111(QWidget *parent = nullptr);
  ~THX_F_REP111() override;

  THX_F_REP112_Nastaveni HX_F_REP111_Nastaveni;

  // This pointer and the three check boxes below are set through m_volby, which builds the
  // controls; the members only give them names.
  hx::ui::RadioGroup *RG_Trideni = nullptr;
  QCheckBox *CB_SestavaSPolozkami = nullptr;
  QCheckBox *CB_TiskVyberu = nullptr;
  QCheckBox *CB_ZaSkupinamiNestrankovat = nullptr;
  TVkComboEdit *E_Pojistovny = nullptr;
  TVkComboEdit *E_Lekari = nullptr;
  TVkComboEdit *E_Strediska = nullptr;
  TVkComboEdit *E_PSymboly = nullptr;
  TVkComboEdit *E_Odbornosti = nullptr;

protected:
  QWidget *prvniOvladac() override;
  void vytvorSestavu() override;

private:
  // Shows the sorting, item, selection and paging choices in one call and returns them in one
  // structure.
  hx::sestavy::TVolbyTrideni *m_volby = nullptr;
  void nastavObdobi();
};

HX_FORMULAR_DEKLARACE(THX_F_REP111, HX_F_REP111)
