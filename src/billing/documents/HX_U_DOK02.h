// The documents overview's filter dialog "Přehled dokladů - výběr": years, months, validity, character, insurers,
// workplaces, doctors, centres, batches and the row limit of the list, edited in the overview's filter.
#pragma once

#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QCheckBox;
class QPushButton;
class QSpinBox;
class THX_F_DOK_Filtr;
class TVkComboEdit;
class TVkEdit;

namespace hx::ui {
class RadioGroup;
}

class THX_F_DOK02 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DOK02(QWidget *parent = nullptr);
  ~THX_F_DOK02() override;

  /// Shows the filter modally; true only when the user left with "OK", the filter then holds the values.
  bool FiltrDoklady(THX_F_DOK_Filtr &filtr);

  THX_F_DOK_Filtr *HX_F_DOK02_Filtr = nullptr;
  bool vysledekNastaveniFiltru = false;

  QCheckBox *CB_AktualniRok = nullptr;
  TVkEdit *E_Roky = nullptr;
  TVkEdit *E_Mesice = nullptr;
  hx::ui::RadioGroup *RG_Platnost = nullptr;
  hx::ui::RadioGroup *RG_CharDok = nullptr;
  QCheckBox *CB_Nevyuctovane = nullptr;
  TVkEdit *E_Davky = nullptr;
  TVkComboEdit *E_Pojistovny = nullptr;
  TVkComboEdit *E_Pracoviste = nullptr;
  TVkComboEdit *E_Lekari = nullptr;
  TVkComboEdit *E_Strediska = nullptr;
  QCheckBox *CB_OmezenyPocetVet = nullptr;
  QSpinBox *E_PocetVet = nullptr;
  QPushButton *Button1 = nullptr;
  QPushButton *Button2 = nullptr;

  void NactiFiltr();
  void UlozFiltr();
  void VyberLekare();
  void VyberStrediska();
  void VyberPracoviste();
  void VyberPojistovny();
};

HX_FORMULAR_DEKLARACE(THX_F_DOK02, HX_F_DOK02)
