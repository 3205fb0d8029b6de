// The doctors codebook: the list "Číselník lékařů", its selection settings and the detail with the sixteen
// checks of a facility's or a doctor's row.
#pragma once

#include "codebooks/practice/detail_ciselniku.h"
#include "codebooks/practice/nastaveni_vyberu.h"
#include "codebooks/practice/seznam_ciselniku.h"
#include "core/data/records_practice.h"
#include "ui/filtry/HX_F_LEK_Filtr.h"
#include "ui/katalog/katalog_oken.h"

class QCheckBox;
class QLabel;
class QDoubleSpinBox;
class QGroupBox;
class TVkComboBox;
class TVkComboEdit;
class TVkDateEdit;
class TVkEdit;
class TVkMaskEdit;

class THX_F_LEK01 : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
public:
  explicit THX_F_LEK01(QWidget *parent = nullptr);

  bool VyberCiselnikModal(TRec_CisLek &Rec);
  /// The last chosen or edited row, on which the list stands when it opens.
  TRec_CisLek Rec_CisLek;
  THX_F_LEK_Filtr *HX_F_LEK01_Filtr = nullptr;

protected:
  void prvniNaplneni(bool modalni) override;
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNastaveniVyberu() override;
};

class THX_F_LEK02 : public hx::ciselniky::TNastaveniVyberu {
  Q_OBJECT
public:
  explicit THX_F_LEK02(QWidget *parent = nullptr);
};

class THX_F_LEK03 : public hx::ciselniky::TDetailCiselniku {
  Q_OBJECT
public:
  explicit THX_F_LEK03(QWidget *parent = nullptr);

  bool OpravaLekare(TRec_CisLek &Rec_CisLek);
  /// A new doctor that starts as a copy of the record handed in, valid from today.
  bool NovyLekar(TRec_CisLek &Rec_CisLek);

  TRec_CisLek Rec_CisLek;     ///< the values read at the save
  TRec_CisLek Akt_Rec_CisLek; ///< the row handed in, and after a save the row as stored

  TVkMaskEdit *E_Kod = nullptr;
  TVkDateEdit *E_PlatnostOd = nullptr;
  TVkDateEdit *E_PlatnostDo = nullptr;
  /// Under the validity of a new doctor copied from another: the copied one's validity, which the new one does not take.
  QLabel *L_PlatnostKopie = nullptr;
  TVkMaskEdit *E_ICZ = nullptr;
  TVkEdit *E_Naz = nullptr;
  TVkComboEdit *E_Stredisko = nullptr;
  TVkComboEdit *E_Odbornost = nullptr;
  TVkComboBox *CB_Registrator = nullptr;
  QCheckBox *CB_Kapitace = nullptr;
  QDoubleSpinBox *E_Uvazek = nullptr;
  TVkComboEdit *E_VychoziKodDop = nullptr;
  TVkComboEdit *E_Pracoviste = nullptr;
  TVkComboEdit *E_Ordinace = nullptr;
  TVkComboEdit *E_PSymbol = nullptr;
  TVkComboEdit *E_SpecPreOme = nullptr;
  QGroupBox *GB_eRecept = nullptr;
  TVkEdit *E_ErpPrijmeni = nullptr;
  TVkEdit *E_ErpJmena = nullptr;
  TVkEdit *E_ErpTitulPred = nullptr;
  TVkEdit *E_ErpTitulZa = nullptr;
  TVkEdit *E_ErpTelefon = nullptr;

protected:
  void naplnZeZaznamu(const QSqlRecord &radek) override;
  void naplnNovy() override;
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
  void poUlozeni(const QSqlRecord &radek) override;

private:
  void napln();
};

HX_FORMULAR_DEKLARACE(THX_F_LEK01, HX_F_LEK01)
HX_FORMULAR_DEKLARACE(THX_F_LEK02, HX_F_LEK02)
HX_FORMULAR_DEKLARACE(THX_F_LEK03, HX_F_LEK03)
