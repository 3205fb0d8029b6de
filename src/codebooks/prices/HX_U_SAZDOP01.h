// The contracted transport rates: the list "Číselník smluvních sazeb za dopravu" with the names of the
// transport codes and its row limit, its selection settings, and the detail of one rate.
#pragma once

#include "codebooks/practice/detail_ciselniku.h"
#include "codebooks/practice/nastaveni_vyberu.h"
#include "codebooks/prices/ovladace_cen.h"
#include "core/data/records_contract.h"
#include "ui/filtry/HX_F_SAZDOP_Filtr.h"
#include "ui/katalog/katalog_oken.h"

// Declares a list, a selection dialog and a detail form for rates, each deriving from a shared
// base and filling in its protected overrides. The list holds a filter object and a record; the
// selection dialog receives such a filter by reference, and the detail receives such a record the
// same way. Results can therefore travel back in the caller's own objects, with a bool beside
// them.
class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;
class TVkComboEdit;
class TVkDateEdit;

class THX_F_SAZDOP01 : public hx::ceny::TSeznamSmluv {
  Q_OBJECT
public:
  explicit THX_F_SAZDOP01(QWidget *parent = nullptr);
  ~THX_F_SAZDOP01() override;

  TRec_CisSazbyDOP Rec_CisSazbyDOP;
  // Starts null and is a raw pointer, so destroying the window does not by itself free the filter.
  THX_F_SAZDOP_Filtr *HX_F_SAZDOP01_Filtr = nullptr;

protected:
  void podminky(hx::ciselniky::Podminky &p) const override;
  QString poradi() const override;
  hx::ciselniky::DotazSeznamu dotazSeznamu(const hx::ciselniky::Podminky &p) const override;
  bool omezeno() const override;
  void zmenaHledani(QLineEdit *pole) override;
  void Oprava() override;
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNastaveniVyberu() override;
};

class THX_F_SAZDOP02 : public hx::ciselniky::TNastaveniVyberu {
  Q_OBJECT
public:
  explicit THX_F_SAZDOP02(QWidget *parent = nullptr);
  // Hides the base FiltrCiselnik, so a call on this class takes a THX_F_SAZDOP_Filtr and not a
  // more general filter.
  bool FiltrCiselnik(THX_F_SAZDOP_Filtr &Filtr);

  QCheckBox *CB_OmezenyPocetVet = nullptr;
  QSpinBox *E_PocetVet = nullptr;

protected:
  bool prijmiVyber() override;

private:
  // prijmiVyber takes no arguments, so the filter given to FiltrCiselnik has to reach it through a
  // member.
  THX_F_SAZDOP_Filtr *m_filtr = nullptr;
};

class THX_F_SAZDOP03 : public hx::ceny::TDetailSmluv {
  Q_OBJECT
public:
  explicit THX_F_SAZDOP03(QWidget *parent = nullptr);

  bool OpravaSmluvnihoKodu(TRec_CisSazbyDOP &Rec);
  bool NovySmluvniKod(TRec_CisSazbyDOP &Rec);

  TRec_CisSazbyDOP Rec_CisSazbyDOP;
  // Same type as Rec_CisSazbyDOP but a separate copy, so a change to one record leaves the other
  // as it was.
  TRec_CisSazbyDOP Akt_Rec_CisSazbyDOP;
  TVkComboEdit *E_KodPoj = nullptr;
  TVkComboEdit *E_ICP = nullptr;
  TVkComboEdit *E_Stred = nullptr;
  TVkDateEdit *E_PlatnostOd = nullptr;
  TVkDateEdit *E_PlatnostDo = nullptr;
  TVkComboEdit *E_KodDop = nullptr;
  QDoubleSpinBox *E_SmBody = nullptr;
  QDoubleSpinBox *E_SmCena = nullptr;

protected:
  void naplnZeZaznamu(const QSqlRecord &radek) override;
  void naplnNovy() override;
  void poOtevreni() override;
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
  void poUlozeni(const QSqlRecord &radek) override;

private:
  void napln(const TRec_CisSazbyDOP &rec);
};

HX_FORMULAR_DEKLARACE(THX_F_SAZDOP01, HX_F_SAZDOP01)
HX_FORMULAR_DEKLARACE(THX_F_SAZDOP02, HX_F_SAZDOP02)
HX_FORMULAR_DEKLARACE(THX_F_SAZDOP03, HX_F_SAZDOP03)
