// The conditions dialog of the selected prescribed medicines.
#pragma once

#include "reports/HX_U_REP66.h"

// Declares the dialog that gathers the conditions into its settings and passes them to the
// generation window; the widget classes are only declared by name, since just pointers to them are
// held.
class QCheckBox;
class QDateEdit;
class QGroupBox;
class TVkComboEdit;
namespace hx::ui {
class RadioGroup;
}
namespace hx::sestavy {
class TVolbyTrideni;
}

class THX_F_REP65 : public TDialogSestavy {
  Q_OBJECT
public:
  explicit THX_F_REP65(QWidget *parent = nullptr);
  ~THX_F_REP65() override;

  // Overwritten from the controls on each run, before the checks.
  THX_F_REP66_Nastaveni HX_F_REP65_Nastaveni;

  QDateEdit *E_DatumOd = nullptr;
  QDateEdit *E_DatumDo = nullptr;
  hx::ui::RadioGroup *RG_Trideni = nullptr;
  QCheckBox *CB_TiskVyberu = nullptr;
  TVkComboEdit *E_Pojistovny = nullptr;
  TVkComboEdit *E_Pracoviste = nullptr;
  TVkComboEdit *E_Strediska = nullptr;
  TVkComboEdit *E_Lekari = nullptr;
  QGroupBox *GB_HVLP = nullptr;
  QCheckBox *CB_HVLP = nullptr;
  TVkComboEdit *E_KodyHVLP = nullptr;
  QGroupBox *GB_IVLP = nullptr;
  QCheckBox *CB_IVLP = nullptr;
  TVkComboEdit *E_KodyIVLP = nullptr;

protected:
  QWidget *prvniOvladac() override;
  void vytvorSestavu() override;

private:
  // Source of the values behind RG_Trideni and CB_TiskVyberu.
  hx::sestavy::TVolbyTrideni *m_volby = nullptr;
  void nastavKody();
};

HX_FORMULAR_DEKLARACE(THX_F_REP65, HX_F_REP65)
