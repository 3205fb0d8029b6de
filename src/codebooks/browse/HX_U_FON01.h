// The insurer's codebook of expenditure funds: the list "Číselník výdajových fondů", its print and its
// selection settings.
#pragma once

#include "codebooks/browse/dialog_vyberu.h"
#include "codebooks/browse/prohlizec.h"
#include "core/data/records_vzp.h"
#include "ui/filtry/HX_F_FON_Filtr.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_FON02 : public hx::prohlizece::TDialogFiltru<THX_F_FON_Filtr> {
public:
  explicit THX_F_FON02(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_FON02, HX_F_FON02)

class THX_F_FON01 : public hx::prohlizece::TProhlizecZaznamu<TRec_CisFON, THX_F_FON_Filtr, THX_F_FON02> {
  Q_OBJECT
public:
  explicit THX_F_FON01(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_FON01, HX_F_FON01)
