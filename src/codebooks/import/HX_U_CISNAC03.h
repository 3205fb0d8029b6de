// The insurer difference import dialog "Import rozdílového souboru číselníku VZP".
#pragma once

#include "codebooks/import/okno_zadani_importu.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_CISNAC03 : public hx::ciselniky::OknoZadaniImportu {
  Q_OBJECT
public:
  explicit THX_F_CISNAC03(QWidget *parent = nullptr)
      : OknoZadaniImportu(hx::ciselniky::TRodina::VZP, QStringLiteral("HX_F_CISNAC03"), parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_CISNAC03, HX_F_CISNAC03)
