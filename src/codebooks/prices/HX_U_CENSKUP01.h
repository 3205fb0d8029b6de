// The price groups: the list "Číselník ceníkových skupin" opened from the price list, and the detail of a
// group's name.
#pragma once

#include "codebooks/practice/detail_ciselniku.h"
#include "codebooks/practice/seznam_ciselniku.h"
#include "core/data/records_contract.h"
#include "ui/katalog/katalog_oken.h"

// Declares the list window and the detail window of the price groups, which fit into shared
// codebook base classes by overriding their hooks. The list passes a group record to the detail by
// reference and gets it back updated after a save.
class TVkEdit;

class THX_F_CENSKUP01 : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
public:
  explicit THX_F_CENSKUP01(QWidget *parent = nullptr);

  /// Closes the window (its "Konec", and the price list when that closes).
  void Konec() { Zavri(); }

  // The group last opened for editing, even if that edit was cancelled, or the one last added
  // successfully.
  TRec_CenikoveSkupiny Rec_CenikoveSkupiny;

protected:
  void naplnMenu(QMenu *menu, bool popup) override;
  void vytvorHledani(QVBoxLayout *layout) override;
  void zmenaHledani(QLineEdit *pole) override;
  QString poradi() const override;
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;
  bool potvrdZruseni(const QSqlRecord &radek) override;
  void smazDalsi(const QSqlDatabase &db, const QSqlRecord &radek) override;
  void dvojklik() override;
};

class THX_F_CENSKUP03 : public hx::ciselniky::TDetailCiselniku {
  Q_OBJECT
public:
  explicit THX_F_CENSKUP03(QWidget *parent = nullptr);

  bool OpravaCenikoveSkupiny(TRec_CenikoveSkupiny &Rec);
  // Ignores the incoming contents of Rec and begins with a default record; Rec is written only on
  // success.
  bool NovaCenikovaSkupina(TRec_CenikoveSkupiny &Rec);

  // The edited values: kontroluj fills them and zapis stores them, so they mean nothing before a
  // check.
  TRec_CenikoveSkupiny Rec_CenikoveSkupiny;
  // The record as last loaded or stored; typing in the window does not change it.
  TRec_CenikoveSkupiny Akt_Rec_CenikoveSkupiny;
  TVkEdit *E_Nazev = nullptr;

protected:
  void naplnZeZaznamu(const QSqlRecord &radek) override;
  void naplnNovy() override;
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
  void poUlozeni(const QSqlRecord &radek) override;
};

HX_FORMULAR_DEKLARACE(THX_F_CENSKUP01, HX_F_CENSKUP01)
HX_FORMULAR_DEKLARACE(THX_F_CENSKUP03, HX_F_CENSKUP03)
