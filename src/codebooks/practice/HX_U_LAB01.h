// The laboratories codebook: the list "Číselník laboratoří" and its detail, in the surgeries' variant.
#pragma once

#include "codebooks/practice/HX_U_ORD01.h"

// Offers a laboratory list that can return a chosen record, and a detail that edits or creates
// one. Both take the record by reference and report success as a bool.
class THX_F_LAB01 : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
public:
  explicit THX_F_LAB01(QWidget *parent = nullptr);

  bool VyberCiselnikModal(TRec_CisLab &Rec);
  TRec_CisLab Rec_CisLab;

protected:
  void naplnMenu(QMenu *menu, bool popup) override;
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;
};

// Inherits its working records from the code, name and description detail, so it declares no
// record or controls of its own.
class THX_F_LAB03 : public hx::ciselniky::TDetailKodNazevPopis {
  Q_OBJECT
public:
  explicit THX_F_LAB03(QWidget *parent = nullptr);

  bool OpravaLaboratore(TRec_CisLab &Rec);
  bool NovaLaborator(TRec_CisLab &Rec);

protected:
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
};

HX_FORMULAR_DEKLARACE(THX_F_LAB01, HX_F_LAB01)
HX_FORMULAR_DEKLARACE(THX_F_LAB03, HX_F_LAB03)
