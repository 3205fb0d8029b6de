// The drug-agency update settings "Nastavení aktualizace číselníků SÚKL".
#pragma once

#include "codebooks/import/okno_aktualizace.h"
#include "ui/katalog/katalog_oken.h"

// Binds the general update settings window to the drug-agency family and to its form name;
// everything the window does comes from the base class.
class THX_F_CISSUKLNASTAKT01 : public hx::ciselniky::OknoNastaveniAktualizace {
  Q_OBJECT
public:
  explicit THX_F_CISSUKLNASTAKT01(QWidget *parent = nullptr) : OknoNastaveniAktualizace(hx::ciselniky::TRodina::SUKL, QStringLiteral("HX_F_CISSUKLNASTAKT01"), parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_CISSUKLNASTAKT01, HX_F_CISSUKLNASTAKT01)
