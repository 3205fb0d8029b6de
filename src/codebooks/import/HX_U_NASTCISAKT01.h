// The insurer update settings "Nastavení aktualizace číselníků VZP".
#pragma once

#include "codebooks/import/okno_aktualizace.h"
#include "ui/katalog/katalog_oken.h"

// Ties the general update settings window to the insurer family under its own form name, with no
// state or behaviour added here.
class THX_F_NASTCISAKT01 : public hx::ciselniky::OknoNastaveniAktualizace {
  Q_OBJECT
public:
  explicit THX_F_NASTCISAKT01(QWidget *parent = nullptr) : OknoNastaveniAktualizace(hx::ciselniky::TRodina::VZP, QStringLiteral("HX_F_NASTCISAKT01"), parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_NASTCISAKT01, HX_F_NASTCISAKT01)
