// The access rights codebook: the list "Číselník oprávnění" of the right codes and their detail.
#pragma once

#include "codebooks/practice/detail_ciselniku.h"
#include "codebooks/practice/seznam_ciselniku.h"
#include "core/data/records_practice.h"
#include "ui/katalog/katalog_oken.h"

// Declares the list of access rights and its detail window, both built on the shared codebook base
// classes. The list passes a record by reference to the detail's OpravaOpravneni or NoveOpravneni,
// and a saved result comes back in that same record.
class TVkComboBox;
class TVkEdit;

class THX_F_CISOPR01 : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
public:
  explicit THX_F_CISOPR01(QWidget *parent = nullptr);

  bool VyberCiselnikModal(TRec_CisOpravneni &Rec);
  // Holds the last right picked, opened for editing or newly saved; its id positions the first
  // load.
  TRec_CisOpravneni Rec_CisOpravneni;

protected:
  void podminky(hx::ciselniky::Podminky &p) const override;
  void prvniNaplneni(bool modalni) override;
  void aktivace() override;
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;
  QStringList zavislosti(const QSqlDatabase &db, const QSqlRecord &radek) override;
  bool potvrdZruseni(const QSqlRecord &radek) override;
};

class THX_F_CISOPR03 : public hx::ciselniky::TDetailCiselniku {
  Q_OBJECT
public:
  explicit THX_F_CISOPR03(QWidget *parent = nullptr);

  bool OpravaOpravneni(TRec_CisOpravneni &Rec);
  bool NoveOpravneni(TRec_CisOpravneni &Rec);

  // The candidate for saving: kontroluj builds it from the controls and zapis stores it.
  TRec_CisOpravneni Rec_CisOpravneni;
  // The loaded or last saved state; rejected input never reaches it, because only poUlozeni takes
  // over the saved row.
  TRec_CisOpravneni Akt_Rec_CisOpravneni;
  TVkEdit *E_kod = nullptr;
  TVkEdit *E_nazev = nullptr;
  TVkComboBox *ECB_typopr = nullptr;

protected:
  void naplnZeZaznamu(const QSqlRecord &radek) override;
  void naplnNovy() override;
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
  void poUlozeni(const QSqlRecord &radek) override;
};

HX_FORMULAR_DEKLARACE(THX_F_CISOPR01, HX_F_CISOPR01)
HX_FORMULAR_DEKLARACE(THX_F_CISOPR03, HX_F_CISOPR03)
