// The insurer's codebook of kinds of care: the list "Číselník druhů péče" and its selection settings.
#pragma once

#include "codebooks/browse/dialog_vyberu.h"
#include "codebooks/browse/prohlizec.h"
#include "core/data/records_vzp.h"
#include "ui/filtry/HX_F_DPECE_Filtr.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_DPECE02 : public hx::prohlizece::TDialogFiltru<THX_F_DPECE_Filtr> {
public:
  explicit THX_F_DPECE02(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_DPECE02, HX_F_DPECE02)

class THX_F_DPECE01 : public hx::prohlizece::TProhlizecZaznamu<TRec_CisDPECE, THX_F_DPECE_Filtr, THX_F_DPECE02> {
  Q_OBJECT
public:
  explicit THX_F_DPECE01(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_DPECE01, HX_F_DPECE01)
