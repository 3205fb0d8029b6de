// The frequency limits: the list "Číselník omezení frekvence" with the codes' names, its selection of code
// kinds, and the detail of one code's limits in years, months and days.
#pragma once

#include "codebooks/practice/detail_ciselniku.h"
#include "codebooks/practice/nastaveni_vyberu.h"
#include "codebooks/prices/ovladace_cen.h"
#include "core/data/records_contract.h"
#include "ui/filtry/HX_F_OFR_Filtr.h"
#include "ui/katalog/katalog_oken.h"

// Declares the list of frequency limits, the window that selects kinds of code and the detail of
// one limit. The list owns the filter and lends it to the selection window, and it exchanges limit
// records with the detail by reference.
class QCheckBox;
class QSpinBox;
class TVkComboBox;
class TVkComboEdit;

class THX_F_OFR01 : public hx::ceny::TSeznamSmluv {
  Q_OBJECT
public:
  explicit THX_F_OFR01(QWidget *parent = nullptr);
  ~THX_F_OFR01() override;

  // Used for edits only; adding a limit works on a local record and leaves this one alone.
  TRec_CisOmezeniFrekvence Rec_CisOmezeniFrekvence;
  // Owned by the list: created in its constructor and deleted in its destructor, and null while
  // the base part is being built.
  THX_F_OFR_Filtr *HX_F_OFR01_Filtr = nullptr;

protected:
  void podminky(hx::ciselniky::Podminky &p) const override;
  QString poradi() const override;
  hx::ciselniky::DotazSeznamu dotazSeznamu(const hx::ciselniky::Podminky &p) const override;
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNastaveniVyberu() override;
};

class THX_F_OFR02 : public hx::ciselniky::TNastaveniVyberu {
  Q_OBJECT
public:
  explicit THX_F_OFR02(QWidget *parent = nullptr);
  // Shows the flags of Filtr as ticks and changes them only when the choice is accepted.
  bool FiltrCiselnik(THX_F_OFR_Filtr &Filtr);

  QCheckBox *CB_VYK = nullptr;
  QCheckBox *CB_HVL = nullptr;
  QCheckBox *CB_IVL = nullptr;
  QCheckBox *CB_PZT = nullptr;
  QCheckBox *CB_STO = nullptr;

protected:
  bool prijmiVyber() override;

private:
  // Set only while FiltrCiselnik runs, and prijmiVyber relies on it without a test.
  THX_F_OFR_Filtr *m_filtr = nullptr;
};

class THX_F_OFR03 : public hx::ceny::TDetailSmluv {
  Q_OBJECT
public:
  explicit THX_F_OFR03(QWidget *parent = nullptr);

  bool OpravaCisOmezeniFrekvence(TRec_CisOmezeniFrekvence &Rec);
  bool NovyCisOmezeniFrekvence(TRec_CisOmezeniFrekvence &Rec);

  // The edited and normalized values, valid for zapis once kontroluj has filled them.
  TRec_CisOmezeniFrekvence Rec_CisOmezeniFrekvence;
  // The limit as loaded or last stored, from which each check starts afresh.
  TRec_CisOmezeniFrekvence Akt_Rec_CisOmezeniFrekvence;
  TVkComboBox *CB_TypKodu = nullptr;
  TVkComboEdit *E_Kod = nullptr;
  QSpinBox *E_PocRoky = nullptr;
  // Disabled while CB_KalendarniRoky is ticked; E_Mesice follows CB_KalendarniMesice in the same
  // way, and E_Dny has no such switch.
  QSpinBox *E_Roky = nullptr;
  QCheckBox *CB_KalendarniRoky = nullptr;
  QSpinBox *E_PocMesice = nullptr;
  QSpinBox *E_Mesice = nullptr;
  QCheckBox *CB_KalendarniMesice = nullptr;
  QSpinBox *E_PocDny = nullptr;
  QSpinBox *E_Dny = nullptr;
  QCheckBox *CB_RozlisovatLekare = nullptr;

protected:
  void naplnZeZaznamu(const QSqlRecord &radek) override;
  void naplnNovy() override;
  void poOtevreni() override;
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
  void poUlozeni(const QSqlRecord &radek) override;

private:
  // Shared by the edit and the new record, so both set the kind of code before the remaining
  // fields.
  void napln(const TRec_CisOmezeniFrekvence &rec);
};

HX_FORMULAR_DEKLARACE(THX_F_OFR01, HX_F_OFR01)
HX_FORMULAR_DEKLARACE(THX_F_OFR02, HX_F_OFR02)
HX_FORMULAR_DEKLARACE(THX_F_OFR03, HX_F_OFR03)
