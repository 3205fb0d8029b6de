// The insurer difference export dialog "Export rozdílového souboru číselníku VZP".
#pragma once

#include "codebooks/import/okno_zadani_exportu.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_CISROZ01 : public hx::ciselniky::OknoZadaniExportu {
  Q_OBJECT
public:
  explicit THX_F_CISROZ01(QWidget *parent = nullptr)
      : OknoZadaniExportu(hx::ciselniky::TRodina::VZP, QStringLiteral("HX_F_CISROZ01"), parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_CISROZ01, HX_F_CISROZ01)
