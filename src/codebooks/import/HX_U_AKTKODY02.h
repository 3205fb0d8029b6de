// The engine window of the recomputation of code values.
#pragma once

#include "codebooks/import/okno_hodnot_kodu.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_AKTKODY02 : public hx::ciselniky::OknoHodnotKodu {
  Q_OBJECT
public:
  explicit THX_F_AKTKODY02(QWidget *parent = nullptr) : OknoHodnotKodu(QStringLiteral("HX_F_AKTKODY02"), parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_AKTKODY02, HX_F_AKTKODY02)
