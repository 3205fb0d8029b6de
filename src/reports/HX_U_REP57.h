// The conditions dialog of the results of procedure, transport and material codes.
#pragma once

#include "reports/HX_U_REP58.h"

// Declares the dialog that gathers the conditions of the code results report. Its controls are
// created in the constructor and stay reachable through public pointers, while the chosen values
// travel in one settings structure that is passed to the generation window. Controls and structure
// are brought into line by a pair of private methods, one for each direction.
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTreeWidget;
class TVkComboEdit;
namespace hx::ui {
class RadioGroup;
}

namespace hx::sestavy {
struct TObdobiMesicu;
}

class THX_F_REP57 : public TDialogSestavy {
  Q_OBJECT
public:
  explicit THX_F_REP57(QWidget *parent = nullptr);
  ~THX_F_REP57() override;

  // Rewritten from the controls on each run before the checks, so it also holds input that was
  // refused.
  THX_F_REP58_Nastaveni HX_F_REP57_Nastaveni;

  QRadioButton *RB_Obdobi = nullptr;
  QRadioButton *RB_Datum = nullptr;
  QSpinBox *E_Rok = nullptr;
  QSpinBox *E_MesicOd = nullptr;
  QSpinBox *E_MesicDo = nullptr;
  QDateEdit *E_DatumOd = nullptr;
  QDateEdit *E_DatumDo = nullptr;
  QTreeWidget *LV_DokladyPoj = nullptr;
  QTreeWidget *LV_DruhyPojisteni = nullptr;
  TVkComboEdit *E_Pojistovny = nullptr;
  TVkComboEdit *E_Lekari = nullptr;
  TVkComboEdit *E_Strediska = nullptr;
  TVkComboEdit *E_PSymboly = nullptr;
  TVkComboEdit *E_Odbornosti = nullptr;
  QCheckBox *CB_PouzeNevyuctovane = nullptr;
  QLineEdit *E_Davky = nullptr;
  hx::ui::RadioGroup *RG_Trideni = nullptr;
  QCheckBox *CB_SestavaSKody = nullptr;
  QCheckBox *CB_PouzeOznaceneDoklady = nullptr;
  QCheckBox *CB_TiskVyberu = nullptr;

protected:
  QWidget *prvniOvladac() override;
  void vytvorSestavu() override;

private:
  void zobrazNastaveni();
  void prectiNastaveni();
  void nastavObdobi();
  /// The period box's controls, as the shared period functions take them.
  hx::sestavy::TObdobiMesicu obdobi() const;
};

HX_FORMULAR_DEKLARACE(THX_F_REP57, HX_F_REP57)
