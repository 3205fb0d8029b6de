// The drug-agency difference import dialog "Import rozdílového souboru číselníku SÚKL".
#pragma once

#include "codebooks/import/okno_zadani_importu.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_CISSUKLNAC03 : public hx::ciselniky::OknoZadaniImportu {
  Q_OBJECT
public:
  explicit THX_F_CISSUKLNAC03(QWidget *parent = nullptr)
      : OknoZadaniImportu(hx::ciselniky::TRodina::SUKL, QStringLiteral("HX_F_CISSUKLNAC03"), parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_CISSUKLNAC03, HX_F_CISSUKLNAC03)
