// The insurer codebook load dialog "Načtení číselníku VZP".
#pragma once

#include "codebooks/import/okno_zadani.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_CISNAC01 : public hx::ciselniky::OknoZadaniNacteni {
  Q_OBJECT
public:
  explicit THX_F_CISNAC01(QWidget *parent = nullptr)
      : OknoZadaniNacteni(hx::ciselniky::TRodina::VZP, QStringLiteral("HX_F_CISNAC01"), parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_CISNAC01, HX_F_CISNAC01)
