// The drug-agency codebook version information "Informace o verzích číselníku SÚKL".
#pragma once

#include "codebooks/import/okno_verzi.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_CISSUKLINF01 : public hx::ciselniky::OknoVerzi {
  Q_OBJECT
public:
  explicit THX_F_CISSUKLINF01(QWidget *parent = nullptr)
      : OknoVerzi(hx::ciselniky::TRodina::SUKL, QStringLiteral("HX_F_CISSUKLINF01"), parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_CISSUKLINF01, HX_F_CISSUKLINF01)
