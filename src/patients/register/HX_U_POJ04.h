// The rate detail "Nastavení zpracování, bodové a kapitační hodnoty - detail": a rate row corrected, created or
// changed (the old row ended and a new one started), with its enabling rules and the five checks.
#pragma once

#include "codebooks/practice/detail_ciselniku.h"
#include "core/data/records_practice.h"
#include "ui/katalog/katalog_oken.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QSpinBox;
class TVkComboBox;
class TVkComboEdit;
class TVkDateEdit;
class TVkEdit;
class TVkMaskEdit;
class TVkValidateEdit;

class THX_F_POJ04 : public hx::ciselniky::TDetailCiselniku {
  Q_OBJECT
public:
  explicit THX_F_POJ04(QWidget *parent = nullptr);

  /// The three modes over the list's current row (all zero on an empty list) and the insurer; true and the row as
  /// stored after a save.
  bool OpravaSazby(TRec_CisSaz &Rec_CisSaz, const TRec_CisPoj &Rec_CisPoj);
  bool NovaSazba(TRec_CisSaz &Rec_CisSaz, const TRec_CisPoj &Rec_CisPoj);
  bool ZmenaSazby(TRec_CisSaz &Rec_CisSaz, const TRec_CisPoj &Rec_CisPoj);

  TRec_CisSaz Rec_CisSaz;       ///< the values being saved
  TRec_CisSaz Rec_CisSazZmena;  ///< a change: the old row
  TRec_CisSaz Akt_Rec_CisSaz;   ///< the row corrected, or a change's new values with the old row's id
  TRec_CisPoj Akt_Rec_CisPoj;
  bool PlneniPoli_InProgress = false;

  TVkDateEdit *E_PlatnostOd = nullptr;
  TVkDateEdit *E_PlatnostDo = nullptr;
  TVkComboEdit *E_Lekar = nullptr;
  TVkComboEdit *E_Odbornost = nullptr;
  TVkComboEdit *E_VydFond = nullptr;
  TVkComboEdit *E_DruhPece = nullptr;
  TVkMaskEdit *E_Pobocka = nullptr;
  TVkMaskEdit *E_ICZ = nullptr;
  TVkComboBox *CB_DruhUhrady = nullptr;
  QGroupBox *GB_TypSaz = nullptr;
  QRadioButton *RB_TypSaz1 = nullptr;
  QRadioButton *RB_TypSaz2 = nullptr;
  TVkValidateEdit *E_MesPau = nullptr;
  QCheckBox *CB_NefakOprDav = nullptr;
  QCheckBox *CB_AutFakObdZP = nullptr;
  QCheckBox *CB_NeexpAutFakObdZP = nullptr;
  QSpinBox *E_PoradiZprac = nullptr;
  TVkValidateEdit *E_SazBod = nullptr;
  TVkValidateEdit *E_SazBodDoprava = nullptr;
  TVkValidateEdit *E_SazBodProvize = nullptr;
  TVkComboBox *CB_Registrator = nullptr;
  TVkValidateEdit *E_SazKap = nullptr;
  TVkEdit *E_Poznamka = nullptr;
  QCheckBox *CB_PovIcpZadDok36 = nullptr;

  /// The enabling rules of the registrator, the capitation rate and the period invoice's options.
  void NastavPristupnost();

protected:
  void naplnZeZaznamu(const QSqlRecord &radek) override;
  void naplnNovy() override;
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
  void poUlozeni(const QSqlRecord &radek) override;
  void poOtevreni() override;

private:
  void napln(const TRec_CisSaz &r);
  void cti(TRec_CisSaz &r) const;
};

HX_FORMULAR_DEKLARACE(THX_F_POJ04, HX_F_POJ04)
