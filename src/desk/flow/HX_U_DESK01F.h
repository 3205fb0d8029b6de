// The side window "Periodické prohlídky": the periodic checks frame for the desk's patient.
#pragma once

#include "desk/flow/bocni_okno.h"

#include "ui/katalog/katalog_oken.h"

class THX_F_DESK0F;

class THX_F_DESK01F : public TBocniOknoDesky {
  Q_OBJECT
public:
  explicit THX_F_DESK01F(QWidget *parent = nullptr);

  /// The desk's action "Periodické prohlídky".
  void ZobrazProhlidky() { ZobrazOkno(); }

  THX_F_DESK0F *HX_FR_DESK0F = nullptr;
};

HX_FORMULAR_DEKLARACE(THX_F_DESK01F, HX_F_DESK01F)
