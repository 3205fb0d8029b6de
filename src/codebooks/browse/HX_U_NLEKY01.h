// The insurer's codebook of hospital drugs: the list "Číselník nemocničních léčivých přípravků" with the
// positive-list ratings, and its selection settings with the ATC groups.
#pragma once

#include "codebooks/browse/dialog_vyberu.h"
#include "codebooks/browse/prohlizec.h"
#include "core/data/records_vzp.h"
#include "ui/filtry/HX_F_NLEKY_Filtr.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_NLEKY02 : public hx::prohlizece::TDialogFiltru<THX_F_NLEKY_Filtr> {
public:
  explicit THX_F_NLEKY02(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_NLEKY02, HX_F_NLEKY02)

class THX_F_NLEKY01 : public hx::prohlizece::TProhlizecZaznamu<TRec_CisNLEKY, THX_F_NLEKY_Filtr, THX_F_NLEKY02> {
  Q_OBJECT
public:
  explicit THX_F_NLEKY01(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_NLEKY01, HX_F_NLEKY01)
