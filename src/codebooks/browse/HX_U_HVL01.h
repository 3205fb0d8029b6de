// The insurer's codebook of mass-produced drugs: the list "Číselník hromadně vyráběných léčivých přípravků" with
// the positive-list ratings, and its selection settings with the ATC groups.
#pragma once

#include "codebooks/browse/dialog_vyberu.h"
#include "codebooks/browse/prohlizec.h"
#include "core/data/records_vzp.h"
#include "ui/filtry/HX_F_HVL_Filtr.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_HVL02 : public hx::prohlizece::TDialogFiltru<THX_F_HVL_Filtr> {
public:
  explicit THX_F_HVL02(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_HVL02, HX_F_HVL02)

class THX_F_HVL01 : public hx::prohlizece::TProhlizecZaznamu<TRec_CisHVL, THX_F_HVL_Filtr, THX_F_HVL02> {
  Q_OBJECT
public:
  explicit THX_F_HVL01(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_HVL01, HX_F_HVL01)
