// The travel logs overview's filter "Evidence jízd - výběr".
#pragma once

#include "ui/filtry/HX_F_JIZDY_Filtr.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TVkComboEdit;
class TVkDateEdit;

class THX_F_JIZDY02 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_JIZDY02(QWidget *parent = nullptr);
  ~THX_F_JIZDY02() override;

  /// Shows the filter's values; true, with them written back, when closed with OK.
  bool FiltrVykazyJizd(THX_F_JIZDY_Filtr &filtr);

  TVkComboEdit *E_Lekari = nullptr, *E_Strediska = nullptr, *E_Pracoviste = nullptr;
  QLineEdit *E_Roky = nullptr, *E_Mesice = nullptr;
  QCheckBox *CB_AktualniRok = nullptr, *CB_VyberDleData = nullptr, *CB_PouzeNezpracovane = nullptr,
            *CB_JizdySChybejicimVykonem = nullptr, *CB_OmezenyPocetVet = nullptr;
  TVkDateEdit *E_DatumOd = nullptr, *E_DatumDo = nullptr;
  QSpinBox *E_PocetVet = nullptr;
  QPushButton *B_OK = nullptr, *B_Zavrit = nullptr;

private:
  void nastavPovoleni();
  void ok();
  THX_F_JIZDY_Filtr *m_filtr = nullptr;
};

HX_FORMULAR_DEKLARACE(THX_F_JIZDY02, HX_F_JIZDY02)
