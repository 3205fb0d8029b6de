// The drug agency's codebook of reimbursed individually prepared products: the list "Číselník hrazených
// individuálně připravovaných léčivých přípravků" and its selection settings with the ATC groups.
#pragma once

#include "codebooks/browse/dialog_vyberu.h"
#include "codebooks/browse/prohlizec.h"
#include "core/data/records_sukl.h"
#include "ui/filtry/HX_F_SIPLP_Filtr.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_SIPLP02 : public hx::prohlizece::TDialogFiltru<THX_F_SIPLP_Filtr> {
public:
  explicit THX_F_SIPLP02(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_SIPLP02, HX_F_SIPLP02)

class THX_F_SIPLP01 : public hx::prohlizece::TProhlizecZaznamu<TRec_CisSIPLP, THX_F_SIPLP_Filtr, THX_F_SIPLP02> {
  Q_OBJECT
public:
  explicit THX_F_SIPLP01(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_SIPLP01, HX_F_SIPLP01)
