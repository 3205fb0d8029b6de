// The insurer codebook version information "Informace o verzích číselníku VZP".
#pragma once

#include "codebooks/import/okno_verzi.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_CISINF01 : public hx::ciselniky::OknoVerzi {
  Q_OBJECT
public:
  explicit THX_F_CISINF01(QWidget *parent = nullptr)
      : OknoVerzi(hx::ciselniky::TRodina::VZP, QStringLiteral("HX_F_CISINF01"), parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_CISINF01, HX_F_CISINF01)
