// The insurer codebook loader "Načtení číselníku VZP".
#pragma once

#include "codebooks/import/okno_nacteni.h"
#include "ui/katalog/katalog_oken.h"

// Binds the shared loader window to the VZP family and adds no behaviour; it passes "B_Konec"
// where the SÚKL loader passes "BitBtn1".
class THX_F_CISNAC02 : public hx::ciselniky::OknoNacteni {
  Q_OBJECT
public:
  explicit THX_F_CISNAC02(QWidget *parent = nullptr)
      : OknoNacteni(hx::ciselniky::TRodina::VZP, QStringLiteral("HX_F_CISNAC02"), "B_Konec", parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_CISNAC02, HX_F_CISNAC02)
