// The insurer codebook wipe dialog "Výmaz obsahu číselníku VZP".
#pragma once

#include "codebooks/import/okno_volby_vymazu.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_CISSMAZ01 : public hx::ciselniky::OknoVolbyVymazu {
  Q_OBJECT
public:
  explicit THX_F_CISSMAZ01(QWidget *parent = nullptr)
      : OknoVolbyVymazu(hx::ciselniky::TRodina::VZP, QStringLiteral("HX_F_CISSMAZ01"), parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_CISSMAZ01, HX_F_CISSMAZ01)
