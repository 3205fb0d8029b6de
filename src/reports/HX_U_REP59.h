// The conditions dialog of the daily overview of procedure, transport and material codes.
#pragma once

#include "reports/HX_U_REP60.h"

// Declares the conditions dialog of the daily overview. The public pointers give access to the
// controls built in the constructor, and the settings structure carries their values to the
// generation window when a report is requested.
class QCheckBox;
class QDateEdit;
class QTreeWidget;
class TVkComboEdit;
namespace hx::ui {
class RadioGroup;
}
namespace hx::sestavy {
class TVolbyTrideni;
}

class THX_F_REP59 : public TDialogSestavy {
  Q_OBJECT
public:
  explicit THX_F_REP59(QWidget *parent = nullptr);
  ~THX_F_REP59() override;

  THX_F_REP60_Nastaveni HX_F_REP59_Nastaveni;

  QDateEdit *E_DatumOd = nullptr;
  QDateEdit *E_DatumDo = nullptr;
  QTreeWidget *LV_DokladyPoj = nullptr;
  hx::ui::RadioGroup *RG_Trideni = nullptr;
  QCheckBox *CB_SestavaSKody = nullptr;
  QCheckBox *CB_TiskVyberu = nullptr;
  TVkComboEdit *E_Pracoviste = nullptr;
  TVkComboEdit *E_Pojistovny = nullptr;
  TVkComboEdit *E_Lekari = nullptr;
  TVkComboEdit *E_Strediska = nullptr;
  TVkComboEdit *E_Odbornosti = nullptr;

protected:
  QWidget *prvniOvladac() override;
  void vytvorSestavu() override;

private:
  // Works on the same controls as RG_Trideni, CB_SestavaSKody and CB_TiskVyberu, which it supplies
  // in the constructor.
  hx::sestavy::TVolbyTrideni *m_volby = nullptr;
};

HX_FORMULAR_DEKLARACE(THX_F_REP59, HX_F_REP59)
