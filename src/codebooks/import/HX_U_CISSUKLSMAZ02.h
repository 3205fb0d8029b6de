// The drug-agency codebook wipe engine.
#pragma once

#include "codebooks/import/okno_vymazu.h"
#include "ui/katalog/katalog_oken.h"

// Fixes the family and the form name with which the general wipe window runs; the wiping itself is
// left to the base class.
class THX_F_CISSUKLSMAZ02 : public hx::ciselniky::OknoVymazu {
  Q_OBJECT
public:
  explicit THX_F_CISSUKLSMAZ02(QWidget *parent = nullptr)
      : OknoVymazu(hx::ciselniky::TRodina::SUKL, QStringLiteral("HX_F_CISSUKLSMAZ02"), parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_CISSUKLSMAZ02, HX_F_CISSUKLSMAZ02)
