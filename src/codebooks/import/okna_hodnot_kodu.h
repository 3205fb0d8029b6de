// The recomputation of code values: the dialog "Aktualizace hodnot kódů" that collects the settings and
// the engine window that runs the groups.
#pragma once

#include "codebooks/import/hodnoty_kodu.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkForm.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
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

class OknoHodnotKodu : public TVkForm {
  Q_OBJECT
public:
  explicit OknoHodnotKodu(const QString &nazev, QWidget *parent);

  /// Runs the recomputation while the window is shown, then reports how it ended.
  void AktualizujKody(const THX_F_AKTKODY02_Nastaveni &nastaveni);

  THX_F_AKTKODY02_Nastaveni Nastaveni;
  QLabel *L_Strpeni = nullptr;
  QTimer *T_Aktualizace = nullptr;
  /// What the last run did; empty after a failure.
  TVysledekAktualizaceKodu Vysledek;
  bool Dokonceno = false;

protected:
  bool FormCloseQuery() override { return !m_bezi; }

private:
  void AktualizujHodnotyVykonu();

  THX_Spojeni ADO_SpojeniUpdate;
  bool m_bezi = false;
};

/// The closing text of a finished recomputation: the success and, when lines kept their values for want
/// of a valid codebook row, how many and the first of them.
QString TextVysledkuAktualizaceKodu(const TVysledekAktualizaceKodu &vysledek);

} // namespace hx::ciselniky
