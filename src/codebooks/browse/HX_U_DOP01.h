// The insurer's codebook of transport codes: the list "Číselník kódů dopravy", its print and its selection
// settings.
#pragma once

#include "codebooks/browse/dialog_vyberu.h"
#include "codebooks/browse/prohlizec.h"
#include "core/data/records_vzp.h"
#include "ui/filtry/HX_F_DOP_Filtr.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_DOP02 : public hx::prohlizece::TDialogFiltru<THX_F_DOP_Filtr> {
public:
  explicit THX_F_DOP02(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_DOP02, HX_F_DOP02)

class THX_F_DOP01 : public hx::prohlizece::TProhlizecZaznamu<TRec_CisDOP, THX_F_DOP_Filtr, THX_F_DOP02> {
  Q_OBJECT
public:
  explicit THX_F_DOP01(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_DOP01, HX_F_DOP01)
