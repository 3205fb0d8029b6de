// The side window "Očkování": the vaccinations frame for the desk's patient.
#pragma once

#include "desk/flow/bocni_okno.h"

#include "ui/katalog/katalog_oken.h"

class THX_F_DESK0E;

class THX_F_DESK01E : public TBocniOknoDesky {
  Q_OBJECT
public:
  explicit THX_F_DESK01E(QWidget *parent = nullptr);

  /// The desk's action "Očkování".
  void ZobrazOckovani() { ZobrazOkno(); }

  THX_F_DESK0E *HX_FR_DESK0E = nullptr;
};

HX_FORMULAR_DEKLARACE(THX_F_DESK01E, HX_F_DESK01E)
