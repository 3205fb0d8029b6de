// The insurer's positive list: the list "Pozitivní list VZP", each row rated at its own valid-from day, and its
// selection settings.
#pragma once

#include "codebooks/browse/dialog_vyberu.h"
#include "codebooks/browse/prohlizec.h"
#include "core/data/records_vzp.h"
#include "ui/filtry/HX_F_AMBULEKY_Filtr.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_AMBULEKY02 : public hx::prohlizece::TDialogFiltru<THX_F_AMBULEKY_Filtr> {
public:
  explicit THX_F_AMBULEKY02(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_AMBULEKY02, HX_F_AMBULEKY02)

class THX_F_AMBULEKY01 : public hx::prohlizece::TProhlizecZaznamu<TRec_CisAMBULEKY, THX_F_AMBULEKY_Filtr, THX_F_AMBULEKY02> {
  Q_OBJECT
public:
  explicit THX_F_AMBULEKY01(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_AMBULEKY01, HX_F_AMBULEKY01)
