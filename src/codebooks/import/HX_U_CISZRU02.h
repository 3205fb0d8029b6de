// The insurer version drop engine "Rušení části číselníku VZP".
#pragma once

#include "codebooks/import/okno_ruseni.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_CISZRU02 : public hx::ciselniky::OknoRuseni {
  Q_OBJECT
public:
  explicit THX_F_CISZRU02(QWidget *parent = nullptr)
      : OknoRuseni(hx::ciselniky::TRodina::VZP, QStringLiteral("HX_F_CISZRU02"), parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_CISZRU02, HX_F_CISZRU02)
