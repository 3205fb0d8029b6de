// The contracted procedure values: the list "Číselník smluvních zdravotních výkonů", its selection settings
// of validity and insurers, and the detail of one procedure row, which may start as a copy of the insurer's.
#pragma once

#include "codebooks/practice/detail_ciselniku.h"
#include "codebooks/practice/nastaveni_vyberu.h"
#include "codebooks/prices/ovladace_cen.h"
#include "core/data/HX_F_Ciselnik.h"
#include "core/data/records_contract.h"
#include "ui/filtry/HX_F_SMLVYK_Filtr.h"
#include "ui/katalog/katalog_oken.h"

// Three windows that pass procedure records between them: a list, a dialog that narrows it and a
// detail dialog. The narrowing settings travel as a THX_F_SMLVYK_Filtr, which the list holds by
// pointer and FiltrCiselnik takes by reference. The detail works on a TRec_CisSmluvniVykony,
// handed by reference to OpravaSmluvnihoVykonu for a stored row or to NovySmluvniVykon for a new
// one. The protected overrides are the hooks through which the base classes drive the windows.
class QDoubleSpinBox;
class QSpinBox;
class TVkComboBox;
class TVkComboEdit;
class TVkDateEdit;
class TVkEdit;
class TVkMaskEdit;

class THX_F_SMLVYK01 : public hx::ceny::TSeznamSmluv {
  Q_OBJECT
public:
  explicit THX_F_SMLVYK01(QWidget *parent = nullptr);
  ~THX_F_SMLVYK01() override;

  TRec_CisSmluvniVykony Rec_CisSmluvniVykony;
  THX_F_SMLVYK_Filtr *HX_F_SMLVYK01_Filtr = nullptr;

protected:
  // Gives its result through p; being const, it cannot reassign the window's own record or filter
  // pointer.
  void podminky(hx::ciselniky::Podminky &p) const override;
  QString poradi() const override;
  // klic is a non-const reference, so the row's key can be handed back to the caller, while radek
  // stays read-only.
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNastaveniVyberu() override;
};

class THX_F_SMLVYK02 : public hx::ciselniky::TNastaveniVyberu {
  Q_OBJECT
public:
  explicit THX_F_SMLVYK02(QWidget *parent = nullptr);
  bool FiltrCiselnik(THX_F_SMLVYK_Filtr &Filtr);

  TVkComboEdit *E_Pojistovny = nullptr;

protected:
  bool prijmiVyber() override;

private:
  // Null until assigned; a plain pointer, so the object behind it must outlive its use here.
  THX_F_SMLVYK_Filtr *m_filtr = nullptr;
};

class THX_F_SMLVYK03 : public hx::ceny::TDetailSmluv {
  Q_OBJECT
public:
  explicit THX_F_SMLVYK03(QWidget *parent = nullptr);

  bool OpravaSmluvnihoVykonu(TRec_CisSmluvniVykony &Rec);
  bool NovySmluvniVykon(TRec_CisSmluvniVykony &Rec);

  // Two records held by value, so a change to one leaves the other as it was.
  TRec_CisSmluvniVykony Rec_CisSmluvniVykony;
  TRec_CisSmluvniVykony Akt_Rec_CisSmluvniVykony;
  THX_F_Ciselnik Cis_Ome;
  THX_F_Ciselnik Cis_Zum;
  THX_F_Ciselnik Cis_Pjp;

  TVkComboEdit *E_KodPoj = nullptr;
  TVkComboEdit *E_Kod = nullptr;
  TVkDateEdit *E_PlatnostOd = nullptr;
  TVkDateEdit *E_PlatnostDo = nullptr;
  TVkEdit *E_Naz = nullptr;
  TVkEdit *E_Vys = nullptr;
  TVkComboEdit *E_Odb = nullptr;
  TVkComboBox *CB_Ome = nullptr;
  TVkEdit *E_Omo = nullptr;
  TVkComboBox *CB_ZUM = nullptr;
  QDoubleSpinBox *E_Tvy = nullptr;
  QDoubleSpinBox *E_Ctn = nullptr;
  QDoubleSpinBox *E_Pmz = nullptr;
  QDoubleSpinBox *E_Pma = nullptr;
  TVkComboBox *CB_Pjp = nullptr;
  QSpinBox *E_Bod = nullptr;
  TVkMaskEdit *E_Kat = nullptr;
  QDoubleSpinBox *E_Uma = nullptr;
  QDoubleSpinBox *E_Ubo = nullptr;

  /// The button of the code: the insurer's procedure, all its values and its validity, the insurer kept.
  void KopieVykonu(const TRec_CisVYK &vykon);

protected:
  void naplnZeZaznamu(const QSqlRecord &radek) override;
  void naplnNovy() override;
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
  void poUlozeni(const QSqlRecord &radek) override;

private:
  // Takes the typed record, whereas naplnZeZaznamu starts from a raw QSqlRecord.
  void napln(const TRec_CisSmluvniVykony &rec);
};

HX_FORMULAR_DEKLARACE(THX_F_SMLVYK01, HX_F_SMLVYK01)
HX_FORMULAR_DEKLARACE(THX_F_SMLVYK02, HX_F_SMLVYK02)
HX_FORMULAR_DEKLARACE(THX_F_SMLVYK03, HX_F_SMLVYK03)
