// The materials codebook: the list "Číselník materiálů" with its validity filter and its detail of unit and price.
#pragma once

#include "codebooks/practice/detail_ciselniku.h"
#include "codebooks/practice/nastaveni_vyberu.h"
#include "codebooks/practice/seznam_ciselniku.h"
#include "core/data/records_contract.h"
#include "ui/filtry/HX_F_MAT_Filtr.h"
#include "ui/katalog/katalog_oken.h"

// Declares the materials list, the form that sets its filter and the detail of one material. The
// list owns the flow: its hooks open the detail or the settings, and its record remembers the last
// material chosen or edited. The detail keeps two records, one for the row it shows and one for
// the values about to be saved, and its public methods pass the result back by reference.
class QDoubleSpinBox;
class TVkComboBox;
class TVkDateEdit;
class TVkEdit;
class TVkMaskEdit;

class THX_F_MAT01 : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
public:
  explicit THX_F_MAT01(QWidget *parent = nullptr);

  bool VyberCiselnikModal(TRec_CisMaterial &Rec);
  TRec_CisMaterial Rec_CisMaterial;
  // The same filter object serves the list and the settings form, so the choice made there applies
  // to this list.
  THX_F_MAT_Filtr *HX_F_MAT01_Filtr = nullptr;

protected:
  void naplnMenu(QMenu *menu, bool popup) override;
  void zmenaHledani(QLineEdit *pole) override;
  void prvniNaplneni(bool modalni) override;
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNastaveniVyberu() override;
};

class THX_F_MAT02 : public hx::ciselniky::TNastaveniVyberu {
  Q_OBJECT
public:
  explicit THX_F_MAT02(QWidget *parent = nullptr);
};

class THX_F_MAT03 : public hx::ciselniky::TDetailCiselniku {
  Q_OBJECT
public:
  explicit THX_F_MAT03(QWidget *parent = nullptr);

  bool OpravaPolozky(TRec_CisMaterial &Rec);
  bool NovaPolozka(TRec_CisMaterial &Rec);

  // Filled by kontroluj() and written by zapis(); it is not meaningful before the check has run.
  TRec_CisMaterial Rec_CisMaterial;
  // The record the form is filled from, and after a save the row as stored.
  TRec_CisMaterial Akt_Rec_CisMaterial;
  TVkMaskEdit *E_Kod = nullptr;
  TVkEdit *E_naz = nullptr;
  TVkComboBox *CB_Mjd = nullptr;
  TVkDateEdit *E_Datz = nullptr;
  TVkDateEdit *E_Datu = nullptr;
  QDoubleSpinBox *E_Cena = nullptr;

protected:
  void naplnZeZaznamu(const QSqlRecord &radek) override;
  void naplnNovy() override;
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
  void poUlozeni(const QSqlRecord &radek) override;

private:
  // Shared by the edit and the new item; expects Akt_Rec_CisMaterial to be set beforehand.
  void napln();
};

HX_FORMULAR_DEKLARACE(THX_F_MAT01, HX_F_MAT01)
HX_FORMULAR_DEKLARACE(THX_F_MAT02, HX_F_MAT02)
HX_FORMULAR_DEKLARACE(THX_F_MAT03, HX_F_MAT03)
