// The window "Import textových výsledků vyšetření": the import of one text report.
#pragma once

#include "comm/lab/okno_importu.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_LABI07 : public TOknoImportu {
  Q_OBJECT
public:
  explicit THX_F_LABI07(QWidget *parent = nullptr);

protected:
  hx::lab::TVysledekImportu proved(const hx::lab::TKontextImportu &kontext, const hx::lab::TSouborImportu &soubor) override;
};

HX_FORMULAR_DEKLARACE(THX_F_LABI07, HX_F_LABI07)
