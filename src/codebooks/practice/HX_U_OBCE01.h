// The municipalities codebook: the list "Číselník měst a obcí", a picker of postcode and name, and its detail.
#pragma once

#include "codebooks/practice/detail_ciselniku.h"
#include "codebooks/practice/seznam_ciselniku.h"
#include "core/data/records_flow.h"
#include "ui/katalog/katalog_oken.h"

// Declares the municipalities list, which can also be used as a modal picker, and the detail
// window it opens. Callers get their result through the record passed by reference, which changes
// only when the method returns true.
class TVkEdit;

class THX_F_OBCE01 : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
public:
  explicit THX_F_OBCE01(QWidget *parent = nullptr);

  bool VyberCiselnikModal(TRec_CisObce &Rec);
  TRec_CisObce Rec_CisObce;

protected:
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;
  bool potvrdZruseni(const QSqlRecord &radek) override;
};

class THX_F_OBCE03 : public hx::ciselniky::TDetailCiselniku {
  Q_OBJECT
public:
  explicit THX_F_OBCE03(QWidget *parent = nullptr);

  bool OpravaObce(TRec_CisObce &Rec);
  bool NovaObec(TRec_CisObce &Rec);

  // The entry as read from the controls: kontroluj fills it and zapis writes it.
  TRec_CisObce Rec_CisObce;
  // The state last loaded or saved. It fills the controls and is the base on which kontroluj lays
  // the user's input.
  TRec_CisObce Akt_Rec_CisObce;
  TVkEdit *E_NazObce = nullptr;
  TVkEdit *E_PSC = nullptr;
  TVkEdit *E_NazPost = nullptr;
  TVkEdit *E_KodOkresu = nullptr;
  TVkEdit *E_NazOkresu = nullptr;

protected:
  void naplnZeZaznamu(const QSqlRecord &radek) override;
  void naplnNovy() override;
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
  void poUlozeni(const QSqlRecord &radek) override;
};

HX_FORMULAR_DEKLARACE(THX_F_OBCE01, HX_F_OBCE01)
HX_FORMULAR_DEKLARACE(THX_F_OBCE03, HX_F_OBCE03)
