// The register's filter dialog "Přehled pacientů - nastavení výběru": which patients the list shows and how many.
#pragma once

#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class THX_F_REG_Filtr;
class TVkComboEdit;
class TVkDateEdit;

namespace hx::ui {
class RadioGroup;
}

class THX_F_REG02 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_REG02(QWidget *parent = nullptr);

  /// Shows the filter modally; true only after "OK" with valid values, the filter then holds them. The filter
  /// is the caller's.
  bool FiltrKartoteka(THX_F_REG_Filtr &filtr);

  THX_F_REG_Filtr *HX_F_REG02_Filtr = nullptr;
  bool vysledekNastaveniFiltru = false;
  bool ProcesNastaveni = false;

  QGroupBox *GB_Osetreni = nullptr;
  QCheckBox *CB_OsetreniPac = nullptr;
  QRadioButton *RB_OsetreniPacDen = nullptr;
  QCheckBox *CB_OsetreniPacDnes = nullptr;
  TVkDateEdit *E_OsetreniPacDne = nullptr;
  QRadioButton *RB_OsetreniPacObdobi = nullptr;
  TVkDateEdit *E_OsetreniPacObdobiOd = nullptr;
  TVkDateEdit *E_OsetreniPacObdobiDo = nullptr;
  QCheckBox *CB_OsetreniNevykazaniPac = nullptr;
  hx::ui::RadioGroup *RG_Registrace = nullptr;
  hx::ui::RadioGroup *RG_Evidence = nullptr;
  hx::ui::RadioGroup *RG_Platnost = nullptr;
  hx::ui::RadioGroup *RG_PlatnostPojisteni = nullptr;
  TVkComboEdit *E_Pojistovny = nullptr;
  hx::ui::RadioGroup *RG_Pohlavi = nullptr;
  QCheckBox *CB_OmezenyPocetVet = nullptr;
  QSpinBox *E_PocetVet = nullptr;
  QPushButton *B_OK = nullptr;
  QPushButton *B_Zavrit = nullptr;

private:
  void NaplnOvladace();
  void NastavOsetreni();
  void OK();

  /// The sexes' codebook holds "Z": women are stored under it instead of "F".
  bool m_pohlaviZ = false;
};

HX_FORMULAR_DEKLARACE(THX_F_REG02, HX_F_REG02)
