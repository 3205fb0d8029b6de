// The selection-settings dialog of the codebook browsers: the validity, the row limit and, in some
// lists, the specialties or the ATC groups. Each browser's dialog is this one under its own captions.
#pragma once

#include "codebooks/practice/nastaveni_vyberu.h"
#include "ui/filtry/filtry_ciselniku.h"
#include "ui/infra/VkForm.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TVkComboEdit;
class TVkDateEdit;
class TVkEdit;
class TVkSpinEdit;

namespace hx::prohlizece {

struct TPopisDialogu {
  QString nazev;              ///< "HX_F_VYK02"
  QString titulek;
  QString skupinaPlatnosti;   ///< "Výběr platnosti výkonů"
  bool odbornosti = false;    ///< the procedures' specialty list
  bool atc = false;           ///< the drug lists' two ATC range lists
};

class TDialogVyberu : public TVkForm {
  Q_OBJECT
public:
  bool vysledekNastaveniFiltru = false;

  QGroupBox *GB_Platnost = nullptr;
  QRadioButton *RB_Platnosti1 = nullptr;
  QRadioButton *RB_Platnosti2 = nullptr;
  QCheckBox *CB_Dnes = nullptr;
  TVkDateEdit *E_Platnost = nullptr;
  QGroupBox *GB_Odbornosti = nullptr;
  TVkComboEdit *E_Odbornosti = nullptr;
  QGroupBox *GB_ATC = nullptr;
  TVkEdit *E_ATC = nullptr;
  QGroupBox *GB_ATC3 = nullptr;
  TVkEdit *E_ATC3 = nullptr;
  QGroupBox *GB_PocetVet = nullptr;
  QCheckBox *CB_OmezenyPocetVet = nullptr;
  TVkSpinEdit *E_PocetVet = nullptr;
  QPushButton *B_OK = nullptr;
  QPushButton *B_Zavrit = nullptr;

protected:
  TDialogVyberu(const TPopisDialogu &popis, QWidget *parent = nullptr);

  /// Fills the controls from the settings and shows the dialog; true when OK changed them. The text fields
  /// that the dialog does not have are passed as null.
  bool filtrCiselnik(hx::ui::filtr::FiltrCiselnikuSPoctem &filtr, QString *odbornosti, QString *atc, QString *atc3);

private:
  void potvrd();
  void vyberOdbornost();

  hx::ciselniky::TSkupinaPlatnosti m_platnost;
  hx::ui::filtr::FiltrCiselnikuSPoctem *m_filtr = nullptr;
  QString *m_odbornosti = nullptr;
  QString *m_atc = nullptr;
  QString *m_atc3 = nullptr;
};

/// The dialog of one settings class: `FiltrCiselnik` hands over the fields the class has.
template <class F> class TDialogFiltru : public TDialogVyberu {
public:
  using TDialogVyberu::TDialogVyberu;

  /// Fills the controls from the settings and shows the dialog; true when OK changed them.
  bool FiltrCiselnik(F &filtr) {
    QString *odbornosti = nullptr;
    QString *atc = nullptr;
    QString *atc3 = nullptr;
    if constexpr (requires { filtr.Odbornosti; })
      odbornosti = &filtr.Odbornosti;
    if constexpr (requires { filtr.atc; }) {
      atc = &filtr.atc;
      atc3 = &filtr.atc3;
    }
    return filtrCiselnik(filtr, odbornosti, atc, atc3);
  }
};

} // namespace hx::prohlizece
