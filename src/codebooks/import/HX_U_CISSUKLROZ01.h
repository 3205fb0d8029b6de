// The drug-agency difference export dialog "Export rozdílového souboru číselníku SÚKL".
#pragma once

#include "codebooks/import/okno_zadani_exportu.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_CISSUKLROZ01 : public hx::ciselniky::OknoZadaniExportu {
  Q_OBJECT
public:
  explicit THX_F_CISSUKLROZ01(QWidget *parent = nullptr)
      : OknoZadaniExportu(hx::ciselniky::TRodina::SUKL, QStringLiteral("HX_F_CISSUKLROZ01"), parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_CISSUKLROZ01, HX_F_CISSUKLROZ01)
