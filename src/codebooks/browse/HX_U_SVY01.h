// The insurer's codebook of dental procedures with their obligatory tooth location: the list "Číselník výkonů
// s povinnou lokalizací zubu", with check images in two columns, and its selection settings.
#pragma once

#include "codebooks/browse/dialog_vyberu.h"
#include "codebooks/browse/prohlizec.h"
#include "core/data/records_vzp.h"
#include "ui/filtry/HX_F_SVY_Filtr.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_SVY02 : public hx::prohlizece::TDialogFiltru<THX_F_SVY_Filtr> {
public:
  explicit THX_F_SVY02(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_SVY02, HX_F_SVY02)

class THX_F_SVY01 : public hx::prohlizece::TProhlizecZaznamu<TRec_CisSVY, THX_F_SVY_Filtr, THX_F_SVY02> {
  Q_OBJECT
public:
  explicit THX_F_SVY01(QWidget *parent = nullptr);

protected:
  void poNastaveniVyberu(bool zmeneno) override;
  void dokresliBunku(QPainter *painter, const QStyleOptionViewItem &option, int radek, int sloupec) const override;
};

HX_FORMULAR_DEKLARACE(THX_F_SVY01, HX_F_SVY01)
