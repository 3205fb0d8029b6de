// The insurer codebook wipe engine.
#pragma once

#include "codebooks/import/okno_vymazu.h"
#include "ui/katalog/katalog_oken.h"

// Ties the shared wipe window to the VZP family; the class adds only its name and its own Qt
// meta-object.
class THX_F_CISSMAZ02 : public hx::ciselniky::OknoVymazu {
  Q_OBJECT
public:
  explicit THX_F_CISSMAZ02(QWidget *parent = nullptr)
      : OknoVymazu(hx::ciselniky::TRodina::VZP, QStringLiteral("HX_F_CISSMAZ02"), parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_CISSMAZ02, HX_F_CISSMAZ02)
