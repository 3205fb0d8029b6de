// The insurer's codebook of health-care devices: the list "Číselník prostředků zdravotnické techniky" and its
// selection settings.
#pragma once

#include "codebooks/browse/dialog_vyberu.h"
#include "codebooks/browse/prohlizec.h"
#include "core/data/records_vzp.h"
#include "ui/filtry/HX_F_PZT_Filtr.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_PZT02 : public hx::prohlizece::TDialogFiltru<THX_F_PZT_Filtr> {
public:
  explicit THX_F_PZT02(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_PZT02, HX_F_PZT02)

class THX_F_PZT01 : public hx::prohlizece::TProhlizecZaznamu<TRec_CisPZT, THX_F_PZT_Filtr, THX_F_PZT02> {
  Q_OBJECT
public:
  explicit THX_F_PZT01(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_PZT01, HX_F_PZT01)
