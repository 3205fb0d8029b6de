// The registration documents "Sestavení registračních dokladů": the conditions dialog and the modal progress window
// that builds the documents; the billing run calls the progress window with its own conditions.
#pragma once

#include "patients/register/dialog_souboru.h"
#include "ui/infra/okno_prubehu.h"
#include "patients/register/registracni_doklady.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QCheckBox;
class QTimer;
class TVkComboEdit;
class TVkDateEdit;
class TVkSpinEdit;

using hx::registr::THX_F_KAP04_Nastaveni;

class THX_F_KAP03 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_KAP03(QWidget *parent = nullptr);
  ~THX_F_KAP03() override;

  /// The view right on "KAP03", then the dialog.
  void PodminkySestaveniDokladu();
  /// "Vytvořit registrační doklady".
  void Vytvorit();

  TVkSpinEdit *E_Rok = nullptr;
  TVkSpinEdit *E_Mesic = nullptr;
  TVkDateEdit *E_DatumOd = nullptr;
  TVkDateEdit *E_DatumDo = nullptr;
  QCheckBox *CB_Prijate = nullptr;
  QCheckBox *CB_Nevyzadane = nullptr;
  QCheckBox *CB_Vyzadane = nullptr;
  QCheckBox *CB_Zamitnute = nullptr;
  TVkComboEdit *E_Pojistovny = nullptr;
  TVkComboEdit *E_Lekari = nullptr;
  QAction *Act_Vytvorit = nullptr;
  QAction *Act_Zavrit = nullptr;
};

class THX_F_KAP04 : public hx::ui::TOknoPrubehu {
  Q_OBJECT
public:
  QLabel *L_Stav = nullptr;
  QProgressBar *PB_Strpeni = nullptr;

  explicit THX_F_KAP04(QWidget *parent = nullptr);
  ~THX_F_KAP04() override;

  /// Builds the documents while the window is shown modally; the window closes itself at the end.
  void VytvorDokladyRegistraci(const THX_F_KAP04_Nastaveni &Nastaveni);

  THX_F_KAP04_Nastaveni Nastaveni;
  hx::registr::TVysledekSestaveni Vysledek;

  QTimer *Timer1 = nullptr;

private:
  void sestav();
};

HX_FORMULAR_DEKLARACE(THX_F_KAP03, HX_F_KAP03)
HX_FORMULAR_DEKLARACE(THX_F_KAP04, HX_F_KAP04)
