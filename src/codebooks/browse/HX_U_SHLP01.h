// The drug agency's reimbursed products: the list "Číselník hrazených léčivých přípravků a potravin pro zvláštní
// lékařské účely" with both ratings, and its selection settings.
#pragma once

#include "codebooks/browse/dialog_vyberu.h"
#include "codebooks/browse/prohlizec.h"
#include "core/data/records_sukl.h"
#include "ui/filtry/HX_F_SLP_Filtr.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_SHLP02 : public hx::prohlizece::TDialogFiltru<THX_F_SLP_Filtr> {
public:
  explicit THX_F_SHLP02(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_SHLP02, HX_F_SHLP02)

class THX_F_SHLP01 : public hx::prohlizece::TProhlizecZaznamu<TRec_CisSLP, THX_F_SLP_Filtr, THX_F_SHLP02> {
  Q_OBJECT
public:
  explicit THX_F_SHLP01(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_SHLP01, HX_F_SHLP01)
