// The automatic codebook update window "Aktualizace číselníků".
#pragma once

#include "codebooks/import/okno_aktualizace.h"
#include "ui/katalog/katalog_oken.h"

// All behaviour comes from OknoAktualizace, which takes no codebook family here, only the window's
// name, spelled as in the macro below.
class THX_F_CISAKT01 : public hx::ciselniky::OknoAktualizace {
  Q_OBJECT
public:
  explicit THX_F_CISAKT01(QWidget *parent = nullptr) : OknoAktualizace(QStringLiteral("HX_F_CISAKT01"), parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_CISAKT01, HX_F_CISAKT01)
