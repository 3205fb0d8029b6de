// The computation dialog "Výpočet kapitační platby" of one insurer and registrator: a modal progress dialog that
// computes the payment and closes itself; the billing run calls it too.
#pragma once

#include "patients/register/kapitace.h"
#include "patients/register/dialog_souboru.h"
#include "ui/infra/okno_prubehu.h"
#include "ui/katalog/katalog_oken.h"

class QLabel;
class QTimer;

class THX_F_KAP02 : public hx::ui::TOknoPrubehu {
  Q_OBJECT
public:
  QLabel *L_Stav = nullptr;
  QProgressBar *PB_Strpeni = nullptr;

  explicit THX_F_KAP02(QWidget *parent = nullptr);
  ~THX_F_KAP02() override;

  /// Shows the dialog and computes; true with the result when the computation finished. An error closes the dialog
  /// and answers false, so that the caller leaves its row without results.
  bool ZpracujKapitaci(const hx::registr::THX_F_KAP02_Nastaveni &Nastaveni, hx::registr::THX_F_KAP02_Vysledek &Vysledek);

  hx::registr::THX_F_KAP02_Nastaveni Nastaveni;
  hx::registr::THX_F_KAP02_Vysledek Vysledek;
  bool vysledekZpracovaniKapitace = false;

  /// The insurer's code and name.
  QLabel *L_Pojistovna = nullptr;
  QTimer *TimerStart = nullptr;

protected:
  void showEvent(QShowEvent *event) override;

private:
  void zpracuj();
};

HX_FORMULAR_DEKLARACE(THX_F_KAP02, HX_F_KAP02)
