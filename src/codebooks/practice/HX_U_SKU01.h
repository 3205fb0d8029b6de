// The patient groups codebook: the list "Číselník skupin pacientů" searched by workplace and group, a pick
// restricted to one workplace, and the detail of a group of a workplace.
#pragma once

#include "codebooks/practice/detail_ciselniku.h"
#include "codebooks/practice/seznam_ciselniku.h"
#include "core/data/records_practice.h"
#include "ui/katalog/katalog_oken.h"

class TVkComboEdit;
class TVkEdit;

class THX_F_SKU01 : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
public:
  explicit THX_F_SKU01(QWidget *parent = nullptr);

  /// The pick; a workplace code restricts the list to that workplace, which the list then cannot change.
  bool VyberCiselnikModal(TRec_CisSkupPac &Rec, const QString &FiltrPracoviste = {});

  TRec_CisSkupPac Rec_CisSkupPac;
  QString FiltrPracoviste;
  bool VyberSkupinyPracoviste = false;
  TVkComboEdit *E_VyberPracovisteKod = nullptr;
  TVkComboEdit *E_VyberPracovisteNaz = nullptr;

protected:
  void vytvorHledani(QVBoxLayout *layout) override;
  QLineEdit *poleHledaniGridu() const override;
  void podminky(hx::ciselniky::Podminky &p) const override;
  void zmenaHledani(QLineEdit *pole) override;
  void zmenaTrideni() override;
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;

private:
  void nastavPracoviste(const QString &kod);
  void vyberPracoviste();
};

class THX_F_SKU03 : public hx::ciselniky::TDetailCiselniku {
  Q_OBJECT
public:
  explicit THX_F_SKU03(QWidget *parent = nullptr);

  bool OpravaSkupinyPac(TRec_CisSkupPac &Rec);
  bool NovaSkupinaPac(TRec_CisSkupPac &Rec);

  TRec_CisSkupPac Rec_CisSkupPac;
  TRec_CisSkupPac Akt_Rec_CisSkupPac;
  TVkComboEdit *E_Pracoviste = nullptr;
  TVkEdit *E_Kod = nullptr;
  TVkEdit *E_Naz = nullptr;

protected:
  void naplnZeZaznamu(const QSqlRecord &radek) override;
  void naplnNovy() override;
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
  void poUlozeni(const QSqlRecord &radek) override;
};

HX_FORMULAR_DEKLARACE(THX_F_SKU01, HX_F_SKU01)
HX_FORMULAR_DEKLARACE(THX_F_SKU03, HX_F_SKU03)
