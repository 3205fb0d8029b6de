// The dialog "Aktualizace hodnot kódů" that collects the settings of the recomputation of code values.
#pragma once

#include "codebooks/import/hodnoty_kodu.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkForm.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TVkDateEdit;
class TVkComboEdit;

namespace hx::ciselniky {

class OknoZadaniHodnotKodu : public TVkForm {
  Q_OBJECT
public:
  explicit OknoZadaniHodnotKodu(const QString &nazev, QWidget *parent);

  /// Needs the update right on AKTKODY; true with the checked settings when the user confirmed.
  bool ZadaniAktualizaceKodu(THX_F_AKTKODY02_Nastaveni &nastaveni);

  THX_F_AKTKODY02_Nastaveni Nastaveni;
  bool Aktualizovat = false;

  QCheckBox *CB_Vykony = nullptr;
  QCheckBox *CB_Leciva = nullptr;
  QCheckBox *CB_Recepty = nullptr;
  TVkDateEdit *E_DatumOd = nullptr;
  TVkDateEdit *E_DatumDo = nullptr;
  TVkComboEdit *E_Pojistovny = nullptr;
  TVkComboEdit *E_Lekari = nullptr;
  TVkComboEdit *E_Strediska = nullptr;
  TVkComboEdit *E_PSymboly = nullptr;
  TVkComboEdit *E_Odbornosti = nullptr;
  QLabel *L_Upozorneni = nullptr;
  QCheckBox *CB_VyuctovaneDoklady = nullptr;
  QPushButton *B_Aktualizovat = nullptr;
  QPushButton *B_Zavrit = nullptr;

private:
  void FormShow();
  void B_AktualizovatClick();
};

} // namespace hx::ciselniky
