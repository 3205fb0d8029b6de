// The drug-agency codebook wipe dialog "Výmaz obsahu číselníku SÚKL".
#pragma once

#include "codebooks/import/okno_volby_vymazu.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_CISSUKLSMAZ01 : public hx::ciselniky::OknoVolbyVymazu {
  Q_OBJECT
public:
  explicit THX_F_CISSUKLSMAZ01(QWidget *parent = nullptr)
      : OknoVolbyVymazu(hx::ciselniky::TRodina::SUKL, QStringLiteral("HX_F_CISSUKLSMAZ01"), parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_CISSUKLSMAZ01, HX_F_CISSUKLSMAZ01)
