// The dispensary groups codebook: the list "Číselník dispenzárních skupin" with a search field per sort
// order, and its detail with the group's typical diagnosis and period.
#pragma once

#include "codebooks/practice/detail_ciselniku.h"
#include "codebooks/practice/seznam_ciselniku.h"
#include "core/data/records_practice.h"
#include "ui/katalog/katalog_oken.h"

// Declares a codebook list window and the detail dialog for one of its records. The list overrides
// the two hooks that open a detail, one for an edit and one for a new entry, and can also hand a
// chosen record back through a modal selection. The detail has one entry point per operation and
// overrides the base class's steps of filling, checking, writing and taking over the saved row.
class QPlainTextEdit;
class QSpinBox;
class TVkComboEdit;
class TVkEdit;
class TVkMaskEdit;

class THX_F_DIS01 : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
public:
  explicit THX_F_DIS01(QWidget *parent = nullptr);

  bool VyberCiselnikModal(TRec_CisDispSkup &Rec);
  TRec_CisDispSkup Rec_CisDispSkup;

protected:
  // The row is read-only input, while klic is a non-const reference through which a key can go
  // back beside the bool.
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;
};

class THX_F_DIS03 : public hx::ciselniky::TDetailCiselniku {
  Q_OBJECT
public:
  explicit THX_F_DIS03(QWidget *parent = nullptr);

  bool OpravaDispSkupiny(TRec_CisDispSkup &Rec);
  bool NovaDispSkupina(TRec_CisDispSkup &Rec);

  TRec_CisDispSkup Rec_CisDispSkup;
  TRec_CisDispSkup Akt_Rec_CisDispSkup;
  TVkMaskEdit *E_Kod = nullptr;
  TVkEdit *E_Naz = nullptr;
  TVkComboEdit *E_Dia = nullptr;
  QSpinBox *E_Perioda = nullptr;
  QPlainTextEdit *E_Poznamka = nullptr;

protected:
  void naplnZeZaznamu(const QSqlRecord &radek) override;
  void naplnNovy() override;
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
  void poUlozeni(const QSqlRecord &radek) override;
};

HX_FORMULAR_DEKLARACE(THX_F_DIS01, HX_F_DIS01)
HX_FORMULAR_DEKLARACE(THX_F_DIS03, HX_F_DIS03)
