// The list filter dialog of the prescriptions page: the age and the validity of the prescriptions listed.
#pragma once

#include "ui/filtry/HX_F_DESK13_Filtr.h"
#include "ui/infra/VkForm.h"

class QRadioButton;
class QSpinBox;

namespace hx::ui {
class RadioGroup;
}

class THX_F_DESK131 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK131(QWidget *parent = nullptr);
  ~THX_F_DESK131() override;

  /// Shows the filter modally; on "OK" the controls are written back into it and the answer is true.
  bool FiltrRecepty(THX_F_DESK13_Filtr &filtr);

  QRadioButton *RB_VsechnyRecepty = nullptr;
  QRadioButton *RB_NeStarsi = nullptr;
  QSpinBox *E_StariDni = nullptr;
  hx::ui::RadioGroup *RG_Platnost = nullptr;

private:
  THX_F_DESK13_Filtr *m_filtr = nullptr;
  bool m_vysledek = false;
};
