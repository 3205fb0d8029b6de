// The statistical groups codebook: the list "Číselník statistických skupin" with a search field per sort
// order, and its detail with the daily-duplicate flag.
#pragma once

#include "codebooks/practice/detail_ciselniku.h"
#include "codebooks/practice/seznam_ciselniku.h"
#include "core/data/records_practice.h"
#include "ui/katalog/katalog_oken.h"

// Declares the list and the detail of statistical groups as two windows that exchange a
// TRec_CisStatSkup by reference.
class QCheckBox;
class TVkEdit;
class TVkMaskEdit;

class THX_F_STATSK01 : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
public:
  explicit THX_F_STATSK01(QWidget *parent = nullptr);

  bool VyberCiselnikModal(TRec_CisStatSkup &Rec);
  // Filled by a pick and from the row opened for an edit; a new group does not pass through it.
  TRec_CisStatSkup Rec_CisStatSkup;

protected:
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;
};

class THX_F_STATSK03 : public hx::ciselniky::TDetailCiselniku {
  Q_OBJECT
public:
  explicit THX_F_STATSK03(QWidget *parent = nullptr);

  // True comes back only when otevri succeeded, and only then is Rec overwritten; the same holds
  // for NovaStatSkupina.
  bool OpravaStatSkupiny(TRec_CisStatSkup &Rec);
  bool NovaStatSkupina(TRec_CisStatSkup &Rec);

  // The values read by kontroluj, which zapis then writes.
  TRec_CisStatSkup Rec_CisStatSkup;
  // The row as handed in, and after a save as stored.
  TRec_CisStatSkup Akt_Rec_CisStatSkup;
  TVkMaskEdit *E_Kod = nullptr;
  TVkEdit *E_Nazev = nullptr;
  QCheckBox *CB_MoznostDenniDuplicity = nullptr;

protected:
  void naplnZeZaznamu(const QSqlRecord &radek) override;
  void naplnNovy() override;
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
  void poUlozeni(const QSqlRecord &radek) override;
};

HX_FORMULAR_DEKLARACE(THX_F_STATSK01, HX_F_STATSK01)
HX_FORMULAR_DEKLARACE(THX_F_STATSK03, HX_F_STATSK03)
