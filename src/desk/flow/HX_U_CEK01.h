// The waiting rooms codebook: the list "Číselník čekáren" and the detail "Číselník čekáren - detail".
#pragma once

#include "codebooks/practice/detail_ciselniku.h"
#include "codebooks/practice/seznam_ciselniku.h"
#include "core/data/records_practice.h"
#include "ui/katalog/katalog_oken.h"

class QCheckBox;
class TVkEdit;
class TVkMaskEdit;

class THX_F_CEK01 : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
public:
  explicit THX_F_CEK01(QWidget *parent = nullptr);
  TRec_CisCek Rec_CisCek;

protected:
  void naplnMenu(QMenu *menu, bool popup) override;
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;
  QStringList zavislosti(const QSqlDatabase &db, const QSqlRecord &radek) override;
};

class THX_F_CEK03 : public hx::ciselniky::TDetailCiselniku {
  Q_OBJECT
public:
  explicit THX_F_CEK03(QWidget *parent = nullptr);

  bool OpravaCekarny(TRec_CisCek &Rec);
  /// A new room preset from the record (its code and name cleared by the caller).
  bool NovaCekarna(TRec_CisCek &Rec);

  TRec_CisCek Rec_CisCek;
  TRec_CisCek Akt_Rec_CisCek;
  TVkMaskEdit *E_Kod = nullptr;
  TVkEdit *E_Naz = nullptr;
  QCheckBox *CB_HlidatOdchod = nullptr;

protected:
  void naplnZeZaznamu(const QSqlRecord &radek) override;
  void naplnNovy() override;
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
  void poUlozeni(const QSqlRecord &radek) override;
};

HX_FORMULAR_DEKLARACE(THX_F_CEK01, HX_F_CEK01)
HX_FORMULAR_DEKLARACE(THX_F_CEK03, HX_F_CEK03)
