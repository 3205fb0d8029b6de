// The SMS control window "SMS Komunikace": start, stop, pause and continue of the SMS timer thread, send and
// receive now, the interval between cycles and the start with the program, over the main window's control.
#pragma once

#include "comm/services/HX_U_FCE_SMS.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class THX_F_SMSKOM01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_SMSKOM01(QWidget *parent = nullptr);
  ~THX_F_SMSKOM01() override;

  void ParametrySmsKomunikace();
  void AutoCreateForm() { ParametrySmsKomunikace(); }
  void Konec();
  void AktualizaceStavuSms();
  void AktualizujStavSmsKomunikace();
  void UlozeniParametru();

  QCheckBox *CB_SpustitPriStartu;
  QSpinBox *E_Prodleva;
  QComboBox *E_ProdlevaJednotky;
  QLineEdit *E_StavSms;
  QPushButton *B_UlozeniParametru, *B_Spustit, *B_Zastavit, *B_Pokracovat, *B_Pozastavit, *B_OdeslatPrijmout;
  QAction *Act_SpustitPriStartu, *Act_UlozeniParametru, *Act_Spustit, *Act_Zastavit, *Act_Pokracovat, *Act_Pozastavit,
      *Act_OdeslatPrijmout, *Act_Zavrit;
};

HX_FORMULAR_DEKLARACE(THX_F_SMSKOM01, HX_F_SMSKOM01)
