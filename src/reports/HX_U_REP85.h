// The conditions dialog of the results of direct payments.
#pragma once

#include "reports/HX_U_REP86.h"
#include "reports/obdobi_sestav.h"

// Declares the dialog that edits the conditions of the results report, taking its period controls
// from a second base class, TObdobiMesicu.
class QCheckBox;
class QComboBox;
class TVkComboEdit;
namespace hx::ui {
class RadioGroup;
}

class THX_F_REP85 : public TDialogSestavy, public hx::sestavy::TObdobiMesicu {
  Q_OBJECT
public:
  explicit THX_F_REP85(QWidget *parent = nullptr);
  ~THX_F_REP85() override;

  // Filled again from the controls on each attempt, before the period is checked, and handed to
  // the report window when the check passes.
  THX_F_REP86_Nastaveni HX_F_REP85_Nastaveni;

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
  // Receives the events of CB_CenikovaSkupina, on which the constructor installs this dialog as a
  // filter; other events go on to the base class.
  bool eventFilter(QObject *o, QEvent *e) override;
};

HX_FORMULAR_DEKLARACE(THX_F_REP85, HX_F_REP85)
