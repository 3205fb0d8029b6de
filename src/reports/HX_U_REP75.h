// The conditions dialog of the selected billed procedures and material: the conditions page and the page of
// code kinds with their code lists.
#pragma once

#include "reports/HX_U_REP76.h"

// Declares a dialog whose controls are public pointers, null until the constructor creates them,
// next to the record that vytvorSestavu fills from them and passes to the generation window.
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

class THX_F_REP75 : public TDialogSestavy {
  Q_OBJECT
public:
  explicit THX_F_REP75(QWidget *parent = nullptr);
  ~THX_F_REP75() override;

  // Its dates, grouping and print flag seed the controls in the constructor. vytvorSestavu
  // overwrites it before checking, so after a refused attempt it holds the refused values.
  THX_F_REP76_Nastaveni HX_F_REP75_Nastaveni;

  QTabWidget *PC_Podminky = nullptr;
  QDateEdit *E_DatumOd = nullptr;
  QDateEdit *E_DatumDo = nullptr;
  // Set by predej of m_volby together with CB_TiskVyberu, not created by the dialog directly.
  hx::ui::RadioGroup *RG_Trideni = nullptr;
  QCheckBox *CB_TiskVyberu = nullptr;
  TVkComboEdit *E_Pojistovny = nullptr;
  TVkComboEdit *E_Pracoviste = nullptr;
  TVkComboEdit *E_Lekari = nullptr;
  TVkComboEdit *E_Strediska = nullptr;
  TVkComboEdit *E_PSymboly = nullptr;
  // From here on each checkbox belongs to the code field below it; a new pair must also be added
  // to the constructor, nastavKody and vytvorSestavu.
  QCheckBox *CB_Vykony = nullptr;
  TVkComboEdit *E_KodyVykony = nullptr;
  QCheckBox *CB_Doprava = nullptr;
  TVkComboEdit *E_KodyDoprava = nullptr;
  QCheckBox *CB_HVLP = nullptr;
  TVkComboEdit *E_KodyHVLP = nullptr;
  QCheckBox *CB_IVLP = nullptr;
  TVkComboEdit *E_KodyIVLP = nullptr;
  QCheckBox *CB_PZT = nullptr;
  TVkComboEdit *E_KodyPZT = nullptr;
  QCheckBox *CB_STO = nullptr;
  TVkComboEdit *E_KodySTO = nullptr;

protected:
  QWidget *prvniOvladac() override;
  void predZobrazenim() override;
  void vytvorSestavu() override;

private:
  hx::sestavy::TVolbyTrideni *m_volby = nullptr;
  void nastavKody();
};

HX_FORMULAR_DEKLARACE(THX_F_REP75, HX_F_REP75)
