// The conditions dialog of the invoice cost allocation.
#pragma once

#include "reports/HX_U_REP88.h"

// Declares the dialog for choosing invoices by date or by number, with its controls, the settings
// they edit and the switch between the two ways of choosing.
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class TVkComboEdit;
namespace hx::ui {
class RadioGroup;
}

class THX_F_REP87 : public TDialogSestavy {
  Q_OBJECT
public:
  explicit THX_F_REP87(QWidget *parent = nullptr);
  ~THX_F_REP87() override;

  // Overwritten from the controls before the checks run, so it also keeps entries that were
  // refused.
  THX_F_REP88_Nastaveni HX_F_REP87_Nastaveni;

  QGroupBox *GB_Faktury = nullptr;
  QRadioButton *RB_DatumVystaveni = nullptr;
  QRadioButton *RB_Faktury = nullptr;
  QDateEdit *E_DatumOd = nullptr;
  QDateEdit *E_DatumDo = nullptr;
  QSpinBox *E_Rok = nullptr;
  QLineEdit *E_Faktury = nullptr;
  TVkComboEdit *E_Pojistovny = nullptr;
  hx::ui::RadioGroup *RG_Trideni = nullptr;
  QCheckBox *CB_TiskVyberu = nullptr;

protected:
  QWidget *prvniOvladac() override;
  void vytvorSestavu() override;

private:
  // Must run whenever the state of RB_DatumVystaveni may have changed, as the enabled fields
  // follow from that button alone.
  void nastavVyber();
};

HX_FORMULAR_DEKLARACE(THX_F_REP87, HX_F_REP87)
