// The auxiliary symbols codebook: the list "Číselník pomocných symbolů", its selection settings and detail.
#pragma once

#include "codebooks/practice/HX_U_VAR01.h"
#include "ui/filtry/HX_F_PSYM_Filtr.h"

class THX_F_PSYM01 : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
public:
  explicit THX_F_PSYM01(QWidget *parent = nullptr);

  bool VyberCiselnikModal(TRec_CisPSym &Rec);
  TRec_CisPSym Rec_CisPSym;
  THX_F_PSYM_Filtr *HX_F_PSYM01_Filtr = nullptr;

protected:
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNastaveniVyberu() override;
};

class THX_F_PSYM02 : public hx::ciselniky::TNastaveniVyberu {
  Q_OBJECT
public:
  explicit THX_F_PSYM02(QWidget *parent = nullptr);
};

class THX_F_PSYM03 : public hx::ciselniky::TDetailKodPlatnosti {
  Q_OBJECT
public:
  explicit THX_F_PSYM03(QWidget *parent = nullptr);

  // The frame's pair keeps the cost centres' names here.
  bool OpravaStrediska(TRec_CisPSym &Rec_CisPSym);
  bool NoveStredisko(TRec_CisPSym &Rec_CisPSym);

protected:
  hx::ciselniky::ChybaZadani kontroluj() override;
};

HX_FORMULAR_DEKLARACE(THX_F_PSYM01, HX_F_PSYM01)
HX_FORMULAR_DEKLARACE(THX_F_PSYM02, HX_F_PSYM02)
HX_FORMULAR_DEKLARACE(THX_F_PSYM03, HX_F_PSYM03)
