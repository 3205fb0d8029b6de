// The side window "Protetické štítky": the prosthetic labels frame for the desk's patient.
#pragma once

#include "desk/flow/bocni_okno.h"

#include "ui/katalog/katalog_oken.h"

class THX_F_DESK0B;

class THX_F_DESK01B : public TBocniOknoDesky {
  Q_OBJECT
public:
  explicit THX_F_DESK01B(QWidget *parent = nullptr);

  /// The desk's action "Protetické štítky".
  void ZobrazProtStitky() { ZobrazOkno(); }

  THX_F_DESK0B *HX_FR_DESK0B = nullptr;
};

HX_FORMULAR_DEKLARACE(THX_F_DESK01B, HX_F_DESK01B)
