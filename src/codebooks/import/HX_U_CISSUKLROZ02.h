// The drug-agency difference export window, one pass per version.
#pragma once

#include "codebooks/import/okno_exportu.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_CISSUKLROZ02 : public hx::ciselniky::OknoExportu {
  Q_OBJECT
public:
  explicit THX_F_CISSUKLROZ02(QWidget *parent = nullptr)
      : OknoExportu(hx::ciselniky::TRodina::SUKL, QStringLiteral("HX_F_CISSUKLROZ02"), parent) {}
};

HX_FORMULAR_DEKLARACE(THX_F_CISSUKLROZ02, HX_F_CISSUKLROZ02)
