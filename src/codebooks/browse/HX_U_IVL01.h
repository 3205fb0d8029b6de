// The insurer's codebook of individually prepared drugs: the list "Číselník individuálně připravovaných
// léčivých přípravků" and its selection settings.
#pragma once

#include "codebooks/browse/dialog_vyberu.h"
#include "codebooks/browse/prohlizec.h"
#include "core/data/records_vzp.h"
#include "ui/filtry/HX_F_IVL_Filtr.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_IVL02 : public hx::prohlizece::TDialogFiltru<THX_F_IVL_Filtr> {
public:
  explicit THX_F_IVL02(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_IVL02, HX_F_IVL02)

class THX_F_IVL01 : public hx::prohlizece::TProhlizecZaznamu<TRec_CisIVL, THX_F_IVL_Filtr, THX_F_IVL02> {
  Q_OBJECT
public:
  explicit THX_F_IVL01(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_IVL01, HX_F_IVL01)
