// The insurer version drop dialog "Rušení číselníku VZP".
#pragma once

#include "codebooks/import/okno_volby_ruseni.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_CISZRU01 : public hx::ciselniky::OknoVolbyRuseni {
  Q_OBJECT
public:
  explicit THX_F_CISZRU01(QWidget *parent = nullptr)
      : OknoVolbyRuseni(hx::ciselniky::TRodina::VZP, QStringLiteral("HX_F_CISZRU01"), parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_CISZRU01, HX_F_CISZRU01)
