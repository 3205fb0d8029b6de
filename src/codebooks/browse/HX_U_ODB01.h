// The insurer's codebook of contracted specialties: the list "Číselník smluvních odborností pracovišť" and its
// selection settings.
#pragma once

#include "codebooks/browse/dialog_vyberu.h"
#include "codebooks/browse/prohlizec.h"
#include "core/data/records_vzp.h"
#include "ui/filtry/HX_F_ODB_Filtr.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_ODB02 : public hx::prohlizece::TDialogFiltru<THX_F_ODB_Filtr> {
public:
  explicit THX_F_ODB02(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_ODB02, HX_F_ODB02)

class THX_F_ODB01 : public hx::prohlizece::TProhlizecZaznamu<TRec_CisODB, THX_F_ODB_Filtr, THX_F_ODB02> {
  Q_OBJECT
public:
  explicit THX_F_ODB01(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_ODB01, HX_F_ODB01)
