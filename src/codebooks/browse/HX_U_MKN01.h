// The insurer's codebook of diagnoses: the list "Číselník diagnóz", whose picker opens on the code typed so far,
// and its selection settings.
#pragma once

#include "codebooks/browse/dialog_vyberu.h"
#include "codebooks/browse/prohlizec.h"
#include "core/data/records_vzp.h"
#include "ui/filtry/HX_F_MKN_Filtr.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_MKN02 : public hx::prohlizece::TDialogFiltru<THX_F_MKN_Filtr> {
public:
  explicit THX_F_MKN02(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_MKN02, HX_F_MKN02)

class THX_F_MKN01 : public hx::prohlizece::TProhlizecZaznamu<TRec_CisMKN, THX_F_MKN_Filtr, THX_F_MKN02> {
  Q_OBJECT
public:
  explicit THX_F_MKN01(QWidget *parent = nullptr);
  using TProhlizecZaznamu::VyberCiselnikModal;
  /// The picker opened on an initial search text: the list ordered by code, the text searched and completed.
  bool VyberCiselnikModal(TRec_CisMKN &Rec, const QString &text);

  /// The initial search text of the picker; empty when the caller gives none.
  QString TextVyber;

protected:
  void prvniNaplneni(bool modalni) override;
};

HX_FORMULAR_DEKLARACE(THX_F_MKN01, HX_F_MKN01)
