// The dialog "Aktualizace hodnot kódů" of the recomputation of code values.
#pragma once

#include "codebooks/import/okno_zadani_hodnot_kodu.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_AKTKODY01 : public hx::ciselniky::OknoZadaniHodnotKodu {
  Q_OBJECT
public:
  explicit THX_F_AKTKODY01(QWidget *parent = nullptr) : OknoZadaniHodnotKodu(QStringLiteral("HX_F_AKTKODY01"), parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_AKTKODY01, HX_F_AKTKODY01)
