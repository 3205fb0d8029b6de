// The drug-agency codebook load dialog "Načtení číselníku SÚKL".
#pragma once

#include "codebooks/import/okno_zadani.h"
#include "ui/katalog/katalog_oken.h"

// The SÚKL counterpart of THX_F_CISNAC01: both derive from OknoZadaniNacteni and differ only in
// the family and window name they pass.
class THX_F_CISSUKLNAC01 : public hx::ciselniky::OknoZadaniNacteni {
  Q_OBJECT
public:
  explicit THX_F_CISSUKLNAC01(QWidget *parent = nullptr)
      : OknoZadaniNacteni(hx::ciselniky::TRodina::SUKL, QStringLiteral("HX_F_CISSUKLNAC01"), parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_CISSUKLNAC01, HX_F_CISSUKLNAC01)
