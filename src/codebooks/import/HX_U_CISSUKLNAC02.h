// The drug-agency codebook loader "Načtení číselníku SÚKL".
#pragma once

#include "codebooks/import/okno_nacteni.h"
#include "ui/katalog/katalog_oken.h"

// Runs the same OknoNacteni base as THX_F_CISNAC02, so a change there reaches both loaders; only
// the three constructor arguments differ.
class THX_F_CISSUKLNAC02 : public hx::ciselniky::OknoNacteni {
  Q_OBJECT
public:
  explicit THX_F_CISSUKLNAC02(QWidget *parent = nullptr)
      : OknoNacteni(hx::ciselniky::TRodina::SUKL, QStringLiteral("HX_F_CISSUKLNAC02"), "BitBtn1", parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_CISSUKLNAC02, HX_F_CISSUKLNAC02)
