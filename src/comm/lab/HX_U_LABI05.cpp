// The import window of one DASTA result file.
#include "comm/lab/HX_U_LABI05.h"

#include "comm/lab/HX_U_FCE_DASTA.h"
#include "comm/lab/import_dasta.h"

// Imports one DASTA file inside the shared import window, using the document set beforehand
// through NastavXml.
HX_FORMULAR(THX_F_LABI05, HX_F_LABI05)

THX_F_LABI05::THX_F_LABI05(QWidget *parent)
    : TOknoImportu(parent, QStringLiteral("HX_F_LABI05"), QStringLiteral("Import výsledků vyšetření (DASTA MZČR)")) {}

hx::lab::TVysledekImportu THX_F_LABI05::proved(const hx::lab::TKontextImportu &kontext,
                                               const hx::lab::TSouborImportu &soubor) {
  // Without a document nothing is imported and a default-constructed result is returned.
  if (!m_xml)
    return {};
  return hx::lab::ImportDastaSouboru(kontext, soubor, *m_xml);
}
