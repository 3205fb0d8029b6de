// The conditions dialog of the selected direct-payment codes: the conditions page and the page of code types.
#pragma once

#include "reports/HX_U_REP98.h"

// Declares a modal-style conditions page whose choices end up in one settings record, which the
// generation window then takes whole. The shared report dialog reaches it through three overrides:
// the first control, the preparation before showing and the creation of the report.
class QCheckBox;
class QDateEdit;
class QTabWidget;
class TVkComboEdit;
namespace hx::ui {
class RadioGroup;
}
namespace hx::sestavy {
class TVolbyTrideni;
}

class THX_F_REP97 : public TDialogSestavy {
  Q_OBJECT
public:
  explicit THX_F_REP97(QWidget *parent = nullptr);
  ~THX_F_REP97() override;

  // THX_F_REP98::VytvorSestavu takes this same type and keeps its own copy, so a later change here
  // does not reach a report already handed over.
  THX_F_REP98_Nastaveni HX_F_REP97_Nastaveni;

  // The control pointers start as null and may be used only once they have been assigned.
  QTabWidget *PC_Podminky = nullptr;
  QDateEdit *E_DatumOd = nullptr;
  QDateEdit *E_DatumDo = nullptr;
  hx::ui::RadioGroup *RG_Trideni = nullptr;
  QCheckBox *CB_TiskVyberu = nullptr;
  TVkComboEdit *E_Ordinace = nullptr;
  TVkComboEdit *E_Pracoviste = nullptr;
  TVkComboEdit *E_Strediska = nullptr;
  TVkComboEdit *E_Lekari = nullptr;
  QCheckBox *CB_StomatologickeVyrobky = nullptr;
  TVkComboEdit *E_KodyStomatologickeVyrobky = nullptr;
  QCheckBox *CB_VlastniCenikovePolozky = nullptr;
  TVkComboEdit *E_KodyVlastniCenikovePolozky = nullptr;
  QCheckBox *CB_Vykony = nullptr;
  TVkComboEdit *E_KodyVykony = nullptr;

protected:
  QWidget *prvniOvladac() override;
  void predZobrazenim() override;
  void vytvorSestavu() override;

private:
  hx::sestavy::TVolbyTrideni *m_volby = nullptr;
  void nastavKody();
};

HX_FORMULAR_DEKLARACE(THX_F_REP97, HX_F_REP97)
