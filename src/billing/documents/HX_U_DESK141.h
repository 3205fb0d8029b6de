// The list filter dialog of the desk's insurer documents page: age, validity and character of the documents,
// the doctors, cost centres, auxiliary symbols and workplaces they are kept for.
#pragma once

#include "ui/filtry/HX_F_DESK14_Filtr.h"
#include "ui/infra/VkForm.h"

class QCheckBox;
class TVkComboEdit;

namespace hx::ui {
class RadioGroup;
}

class THX_F_DESK141 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK141(QWidget *parent = nullptr);
  ~THX_F_DESK141() override;

  /// Shows the filter modally; on "OK" the controls are written back into it and the answer is true.
  bool FiltrDoklady(THX_F_DESK14_Filtr &filtr);

  hx::ui::RadioGroup *RG_Stari = nullptr;
  hx::ui::RadioGroup *RG_Platnost = nullptr;
  hx::ui::RadioGroup *RG_CharDok = nullptr;
  TVkComboEdit *E_Lekari = nullptr;
  TVkComboEdit *E_Strediska = nullptr;
  TVkComboEdit *E_PSymboly = nullptr;
  QCheckBox *CB_AktualniPracoviste = nullptr;
  TVkComboEdit *E_Pracoviste = nullptr;

private:
  void ZobrazFiltr();
  void PrevezmiFiltr();
  THX_F_DESK14_Filtr *m_filtr = nullptr;
  bool m_vysledek = false;
};
