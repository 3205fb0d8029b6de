// The contract codes: the list "Číselník smluvních kódů" with its three sorts, its selection settings of
// validity, code kinds and range texts, and the detail of one contracted code and its binding.
#pragma once

#include "codebooks/practice/detail_ciselniku.h"
#include "codebooks/practice/nastaveni_vyberu.h"
#include "codebooks/prices/ovladace_cen.h"
#include "core/data/records_contract.h"
#include "ui/filtry/HX_F_SML_Filtr.h"
#include "ui/katalog/katalog_oken.h"

// Declares the three windows for contract codes and the state that links them. The list owns the
// filter and the sort number, which its query overrides read. The selection dialog borrows that
// filter while it is open, and the detail works on records passed in by reference. The list's
// otevri overrides are where control passes from one window to another.
class QCheckBox;
class TVkComboBox;
class TVkComboEdit;
class TVkDateEdit;

class THX_F_SML01 : public hx::ceny::TSeznamSmluv {
  Q_OBJECT
public:
  // The numbers are stored as user settings and, less one, index the table of sort columns.
  // Renumbering them would give saved settings another meaning.
  enum { TrideniICP = 1, TrideniOdb = 2, TrideniStred = 3 };
  explicit THX_F_SML01(QWidget *parent = nullptr);
  ~THX_F_SML01() override;

  /// Sorts by provider number, specialty or centre (then kind, then code or name as the quick search goes).
  void NastavTrideniSML(int trideni);
  int TrideniSML() const { return m_trideniSml; }

  TRec_CisSmluvniKody Rec_CisSmluvniKody;
  // Owned by the list: created in its constructor, stored and deleted in its destructor.
  THX_F_SML_Filtr *HX_F_SML01_Filtr = nullptr;
  QAction *Act_CisSmluvniKody_TriICP = nullptr;
  QAction *Act_CisSmluvniKody_TriOdb = nullptr;
  QAction *Act_CisSmluvniKody_TriStred = nullptr;

protected:
  void naplnMenu(QMenu *menu, bool popup) override;
  void podminky(hx::ciselniky::Podminky &p) const override;
  QString poradi() const override;
  hx::ciselniky::DotazSeznamu dotazSeznamu(const hx::ciselniky::Podminky &p) const override;
  void zmenaHledani(QLineEdit *pole) override;
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNastaveniVyberu() override;

private:
  int m_trideniSml = TrideniICP;
};

class THX_F_SML02 : public hx::ciselniky::TNastaveniVyberu {
  Q_OBJECT
public:
  explicit THX_F_SML02(QWidget *parent = nullptr);
  // Returns the base dialog's result. The caller's filter takes the kind flags and range texts
  // only when prijmiVyber finds at least one kind checked.
  bool FiltrCiselnik(THX_F_SML_Filtr &Filtr);

  QCheckBox *CB_VYK = nullptr;
  QCheckBox *CB_HVL = nullptr;
  QCheckBox *CB_IVL = nullptr;
  QCheckBox *CB_PZT = nullptr;
  QCheckBox *CB_STO = nullptr;
  QCheckBox *CB_DOP = nullptr;
  TVkComboEdit *E_Pojistovny = nullptr;
  TVkComboEdit *E_Strediska = nullptr;
  TVkComboEdit *E_Lekari = nullptr;
  TVkComboEdit *E_Odbornosti = nullptr;

protected:
  bool prijmiVyber() override;

private:
  // Borrowed and non-null only while FiltrCiselnik runs, so prijmiVyber must not be called at
  // other times.
  THX_F_SML_Filtr *m_filtr = nullptr;
};

class THX_F_SML03 : public hx::ceny::TDetailSmluv {
  Q_OBJECT
public:
  explicit THX_F_SML03(QWidget *parent = nullptr);

  bool OpravaSmluvnihoKodu(TRec_CisSmluvniKody &Rec);
  bool NovySmluvniKod(TRec_CisSmluvniKody &Rec);

  // Candidate for saving, rebuilt by kontroluj from the record below and the controls; a failed
  // check leaves the loaded record unchanged.
  TRec_CisSmluvniKody Rec_CisSmluvniKody;
  TRec_CisSmluvniKody Akt_Rec_CisSmluvniKody;
  TVkComboEdit *E_KodPoj = nullptr;
  TVkComboEdit *E_ICP = nullptr;
  TVkComboEdit *E_Odbornost = nullptr;
  TVkComboEdit *E_Stred = nullptr;
  TVkDateEdit *E_PlatnostOd = nullptr;
  TVkDateEdit *E_PlatnostDo = nullptr;
  // Lists the code kinds, and the choice also governs E_Kod, which is created for this combo.
  TVkComboBox *CB_TypKodu = nullptr;
  TVkComboEdit *E_Kod = nullptr;

protected:
  void naplnZeZaznamu(const QSqlRecord &radek) override;
  void naplnNovy() override;
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
  void poUlozeni(const QSqlRecord &radek) override;

private:
  void napln(const TRec_CisSmluvniKody &rec);
};

HX_FORMULAR_DEKLARACE(THX_F_SML01, HX_F_SML01)
HX_FORMULAR_DEKLARACE(THX_F_SML02, HX_F_SML02)
HX_FORMULAR_DEKLARACE(THX_F_SML03, HX_F_SML03)
