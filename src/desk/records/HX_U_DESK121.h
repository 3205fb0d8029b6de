// The list filter dialog of the daily notes page: all notes, notes not older than some days, or the newest ones
// up to a count; all notes or valid ones only.
#pragma once

#include "ui/filtry/HX_F_DESK12_Filtr.h"
#include "ui/infra/VkForm.h"

class QPushButton;
class QRadioButton;
class QSpinBox;

class THX_F_DESK121 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK121(QWidget *parent = nullptr);

  /// Shows the dialog over the filter; true when OK changed it.
  bool NastaveniFiltru(THX_F_DESK12_Filtr &Filtr);

  /// The smallest count the filter keeps from one start to the next, so the count shown is the count stored.
  static constexpr int kNejmensiPocet = 30;

  QRadioButton *RB_StariVse = nullptr, *RB_StariDni = nullptr, *RB_StariPocet = nullptr;
  QSpinBox *E_StariDni = nullptr, *E_StariPocet = nullptr;
  QRadioButton *RB_PlatnostPlatna = nullptr, *RB_PlatnostVse = nullptr;
  QPushButton *B_OK = nullptr, *B_Zavrit = nullptr;

private:
  void nastavPovoleni();
  THX_F_DESK12_Filtr *m_filtr = nullptr;
  bool m_vysledek = false;
};
