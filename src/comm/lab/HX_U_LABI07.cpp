// The import window of one text report.
#include "comm/lab/HX_U_LABI07.h"

#include "comm/lab/import_textu.h"

// Runs the import of a text report inside the shared import window: the base class gets the
// window's name and title, and proved() passes its context and file straight on.
HX_FORMULAR(THX_F_LABI07, HX_F_LABI07)

THX_F_LABI07::THX_F_LABI07(QWidget *parent)
    : TOknoImportu(parent, QStringLiteral("HX_F_LABI07"), QStringLiteral("Import textových výsledků vyšetření")) {}

hx::lab::TVysledekImportu THX_F_LABI07::proved(const hx::lab::TKontextImportu &kontext,
                                               const hx::lab::TSouborImportu &soubor) {
  return hx::lab::ImportTextovehoSouboru(kontext, soubor);
}
