// The insurer's codebook of dental products: the list "Číselník stomatologických výrobků" and its selection
// settings.
#pragma once

#include "codebooks/browse/dialog_vyberu.h"
#include "codebooks/browse/prohlizec.h"
#include "core/data/records_vzp.h"
#include "ui/filtry/HX_F_STO_Filtr.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_STO02 : public hx::prohlizece::TDialogFiltru<THX_F_STO_Filtr> {
public:
  explicit THX_F_STO02(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_STO02, HX_F_STO02)

class THX_F_STO01 : public hx::prohlizece::TProhlizecZaznamu<TRec_CisSTO, THX_F_STO_Filtr, THX_F_STO02> {
  Q_OBJECT
public:
  explicit THX_F_STO01(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_STO01, HX_F_STO01)
