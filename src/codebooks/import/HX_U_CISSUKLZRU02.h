// The drug-agency version drop engine "Rušení části číselníku SÚKL".
#pragma once

#include "codebooks/import/okno_ruseni.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_CISSUKLZRU02 : public hx::ciselniky::OknoRuseni {
  Q_OBJECT
public:
  explicit THX_F_CISSUKLZRU02(QWidget *parent = nullptr)
      : OknoRuseni(hx::ciselniky::TRodina::SUKL, QStringLiteral("HX_F_CISSUKLZRU02"), parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_CISSUKLZRU02, HX_F_CISSUKLZRU02)
