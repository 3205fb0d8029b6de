// The list filter dialog of the findings page: all documents or those not older than some days; all or valid only.
#pragma once

#include "ui/filtry/HX_F_DESK10_Filtr.h"
#include "ui/infra/VkForm.h"

class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

class THX_F_DESK101 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK101(QWidget *parent = nullptr);

  /// Shows the dialog over the filter; true when OK changed it.
  bool FiltrNalezy(THX_F_DESK10_Filtr &Filtr);

  QGroupBox *GB_Stari = nullptr, *RG_Platnost = nullptr;
  QRadioButton *RB_StariVsechny = nullptr, *RB_StariVybrane = nullptr;
  QSpinBox *E_StariDni = nullptr;
  QRadioButton *RB_PlatnostPlatne = nullptr, *RB_PlatnostVse = nullptr;
  QPushButton *Button1 = nullptr, *Button2 = nullptr;

private:
  THX_F_DESK10_Filtr *m_filtr = nullptr;
  bool m_vysledek = false;
};
