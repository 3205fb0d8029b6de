// The drug-agency version drop dialog "Rušení číselníku SÚKL".
#pragma once

#include "codebooks/import/okno_volby_ruseni.h"
#include "ui/katalog/katalog_oken.h"

// Opens the general version drop dialog for the drug-agency family; the constructor's two fixed
// arguments are all that sets it apart.
class THX_F_CISSUKLZRU01 : public hx::ciselniky::OknoVolbyRuseni {
  Q_OBJECT
public:
  explicit THX_F_CISSUKLZRU01(QWidget *parent = nullptr)
      : OknoVolbyRuseni(hx::ciselniky::TRodina::SUKL, QStringLiteral("HX_F_CISSUKLZRU01"), parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_CISSUKLZRU01, HX_F_CISSUKLZRU01)
