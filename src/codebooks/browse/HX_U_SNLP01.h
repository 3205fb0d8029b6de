// The drug agency's non-reimbursed products: the list "Číselník nehrazených léčivých přípravků a potravin pro
// zvláštní lékařské účely" with the practice's rating, and its selection settings.
#pragma once

#include "codebooks/browse/dialog_vyberu.h"
#include "codebooks/browse/prohlizec.h"
#include "core/data/records_sukl.h"
#include "ui/filtry/HX_F_SLP_Filtr.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_SNLP02 : public hx::prohlizece::TDialogFiltru<THX_F_SLP_Filtr> {
public:
  explicit THX_F_SNLP02(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_SNLP02, HX_F_SNLP02)

class THX_F_SNLP01 : public hx::prohlizece::TProhlizecZaznamu<TRec_CisSLP, THX_F_SLP_Filtr, THX_F_SNLP02> {
  Q_OBJECT
public:
  explicit THX_F_SNLP01(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_SNLP01, HX_F_SNLP01)
