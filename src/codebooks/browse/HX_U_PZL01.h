// The practice's own positive list: the list "Pozitivní list" of the preferred drugs of each ATC group in
// their order, named from a drug codebook, and the picker of the preferred drugs of one group.
#pragma once

#include "codebooks/browse/prohlizec.h"
#include "core/data/records_prescriptions.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_PZL01 : public hx::prohlizece::TProhlizecCiselniku {
  Q_OBJECT
public:
  explicit THX_F_PZL01(QWidget *parent = nullptr);

  /// The picker over all groups; the names come from the drug agency's lists when `typCisLec` is "SUKL",
  /// else from the insurer's mass-produced drugs.
  bool VyberCiselnikModal(const QString &typCisLec, TRec_PozitivniListy &Rec);
  /// The picker over the entries of one ATC group.
  bool VyberCiselnikModal(const QString &typCisLec, const QString &atc, TRec_PozitivniListy &Rec);

  TRec_PozitivniListy Rec_PozitivniListy;
  QString TypCisLec;
  QString Atc;

protected:
  void sestavDotaz(hx::prohlizece::TDotaz &d) const override;
  QString hodnotaDoplneni(const QString &napsano) const override;
  QColor pozadiBunky(int radek, int sloupec) const override;
};

HX_FORMULAR_DEKLARACE(THX_F_PZL01, HX_F_PZL01)
