// The conditions dialog of the results of direct payments.
#pragma once

#include "reports/HX_U_REP86.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QRadioButton;
class QSpinBox;
class TVkComboEdit;
namespace hx::ui {
class RadioGroup;
}

class THX_F_REP85 : public TDialogSestavy {
  Q_OBJECT
public:
  explicit THX_F_REP85(QWidget *parent = nullptr);
  ~THX_F_REP85() override;

  THX_F_REP86_Nastaveni HX_F_REP85_Nastaveni;

  QGroupBox *GB_Obdobi = nullptr;
  QRadioButton *RB_Obdobi = nullptr;
  QRadioButton *RB_DatumVystaveni = nullptr;
  QRadioButton *RB_Datum = nullptr;
  QSpinBox *E_Rok = nullptr;
  QSpinBox *E_MesicOd = nullptr;
  QSpinBox *E_MesicDo = nullptr;
  QDateEdit *E_DatumVystaveniOd = nullptr;
  QDateEdit *E_DatumVystaveniDo = nullptr;
  QDateEdit *E_DatumOd = nullptr;
  QDateEdit *E_DatumDo = nullptr;
  hx::ui::RadioGroup *RG_Trideni = nullptr;
  QCheckBox *CB_SestavaSPolozkami = nullptr;
  QCheckBox *CB_TiskVyberu = nullptr;
  TVkComboEdit *E_Pracoviste = nullptr;
  TVkComboEdit *E_Ordinace = nullptr;
  TVkComboEdit *E_Lekari = nullptr;
  TVkComboEdit *E_Strediska = nullptr;
  QComboBox *CB_CenikovaSkupina = nullptr;

protected:
  QWidget *prvniOvladac() override;
  void vytvorSestavu() override;
  bool eventFilter(QObject *o, QEvent *e) override;

private:
  void nastavObdobi();
};

HX_FORMULAR_DEKLARACE(THX_F_REP85, HX_F_REP85)
