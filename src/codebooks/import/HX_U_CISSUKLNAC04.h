// The drug-agency difference import window.
#pragma once

#include "codebooks/import/okno_importu.h"
#include "ui/katalog/katalog_oken.h"

// Fixes OknoImportu to the SÚKL family under this window's name; the import itself is wholly
// inherited, so changes belong in the base.
class THX_F_CISSUKLNAC04 : public hx::ciselniky::OknoImportu {
  Q_OBJECT
public:
  explicit THX_F_CISSUKLNAC04(QWidget *parent = nullptr)
      : OknoImportu(hx::ciselniky::TRodina::SUKL, QStringLiteral("HX_F_CISSUKLNAC04"), parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_CISSUKLNAC04, HX_F_CISSUKLNAC04)
