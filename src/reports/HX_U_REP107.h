// The conditions dialog of the issued treatment accounts.
#pragma once

#include "reports/HX_U_REP108.h"
#include "reports/obdobi_sestav.h"

// Declares a report dialog that joins the common dialog base with a set of period controls and
// keeps its conditions in the settings structure the generation window HX_F_REP108 takes. The
// control pointers start as null, so they may be used only once they have been set.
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
class THX_F_REP107 : public TDialogSestavy, public hx::sestavy::TObdobiMesicu {
  Q_OBJECT
public:
  explicit THX_F_REP107(QWidget *parent = nullptr);
  ~THX_F_REP107() override;

  // Same type as the parameter of THX_F_REP108::VytvorSestavu, so the conditions can be handed
  // over whole.
  THX_F_REP108_Nastaveni HX_F_REP107_Nastaveni;

  hx::ui::RadioGroup *RG_Trideni = nullptr;
  QCheckBox *CB_SestavaSPolozkami = nullptr;
  QCheckBox *CB_TiskVyberu = nullptr;
  QCheckBox *CB_ZaSkupinamiNestrankovat = nullptr;
  TVkComboEdit *E_Pracoviste = nullptr;
  TVkComboEdit *E_Ordinace = nullptr;
  TVkComboEdit *E_Lekari = nullptr;
  TVkComboEdit *E_Strediska = nullptr;
  QCheckBox *CB_HotovostniDoklady = nullptr;
  QCheckBox *CB_BezhotovostniDoklady = nullptr;

protected:
  QWidget *prvniOvladac() override;
  void vytvorSestavu() override;

private:
  hx::sestavy::TVolbyTrideni *m_volby = nullptr;
  void nastavObdobi();
};

HX_FORMULAR_DEKLARACE(THX_F_REP107, HX_F_REP107)
