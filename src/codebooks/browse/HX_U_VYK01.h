// The insurer's codebook of health procedures: the list "Číselník zdravotních výkonů" and its selection
// settings with the specialty list.
#pragma once

#include "codebooks/browse/dialog_vyberu.h"
#include "codebooks/browse/prohlizec.h"
#include "core/data/records_vzp.h"
#include "ui/filtry/HX_F_VYK_Filtr.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_VYK02 : public hx::prohlizece::TDialogFiltru<THX_F_VYK_Filtr> {
public:
  explicit THX_F_VYK02(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_VYK02, HX_F_VYK02)

class THX_F_VYK01 : public hx::prohlizece::TProhlizecZaznamu<TRec_CisVYK, THX_F_VYK_Filtr, THX_F_VYK02> {
  Q_OBJECT
public:
  explicit THX_F_VYK01(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_VYK01, HX_F_VYK01)
