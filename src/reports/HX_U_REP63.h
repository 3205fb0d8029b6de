// The conditions dialog of the patient registrations overview: the day, the insurers and doctors, the states
// of the registrations, the grouping, the patients' order and which patients.
#pragma once

#include "reports/HX_U_REP64.h"

class QCheckBox;
class TVkComboEdit;
class TVkDateEdit;
namespace hx::ui {
class RadioGroup;
}

class THX_F_REP63 : public TDialogSestavy {
  Q_OBJECT
public:
  explicit THX_F_REP63(QWidget *parent = nullptr);
  ~THX_F_REP63() override;

  TVkDateEdit *E_KeDni = nullptr;
  QCheckBox *CB_NevypisovatPac = nullptr;
  hx::ui::RadioGroup *RG_TrideniPac = nullptr;
  TVkComboEdit *E_Pojistovny = nullptr;
  TVkComboEdit *E_Lekari = nullptr;
  QCheckBox *CB_StavPrijate = nullptr;
  QCheckBox *CB_StavNevyzadane = nullptr;
  QCheckBox *CB_StavVyzadane = nullptr;
  QCheckBox *CB_StavZamitnute = nullptr;
  QCheckBox *CB_SeskupeniPojistovny = nullptr;
  QCheckBox *CB_SeskupeniLekari = nullptr;
  hx::ui::RadioGroup *RG_VyberPac = nullptr;

  THX_F_REP64_Nastaveni HX_F_REP63_Nastaveni;
  /// The print step of the generation; unset, the template's (tests replace it).
  std::function<void(THX_F_REP64 &)> tiskRegistraci;

protected:
  QWidget *prvniOvladac() override;
  void vytvorSestavu() override;

private:
  void nactiOvladace();
  void ulozOvladace();
};

HX_FORMULAR_DEKLARACE(THX_F_REP63, HX_F_REP63)
