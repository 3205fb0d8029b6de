// The filter dialog of the desk's laboratory page "Přehled laboratorních výsledků - výběr": workplaces and the
// date-only view of the results.
#pragma once

#include "ui/filtry/HX_F_DESK19_Filtr.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QCheckBox;
class TVkComboEdit;

class THX_F_DESK191 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK191(QWidget *parent = nullptr);
  ~THX_F_DESK191() override;
  /// Shows the filter modally; on "OK" the three values are stored into it and the answer is true.
  bool FiltrVysledky(THX_F_DESK19_Filtr &filtr);

  QCheckBox *CB_AktualniPracoviste = nullptr;
  TVkComboEdit *E_Pracoviste = nullptr;
  QCheckBox *CB_NerozlisovatCas = nullptr;

private:
  THX_F_DESK19_Filtr *m_filtr = nullptr;
  bool m_vysledek = false;
};

HX_FORMULAR_DEKLARACE(THX_F_DESK191, HX_F_DESK191)
