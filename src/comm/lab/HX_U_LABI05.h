// The window "Import výsledků vyšetření (DASTA MZČR)": the import of one DASTA result file.
#pragma once

#include "comm/lab/okno_importu.h"
#include "ui/katalog/katalog_oken.h"

class TDastaXml;

class THX_F_LABI05 : public TOknoImportu {
  Q_OBJECT
public:
  explicit THX_F_LABI05(QWidget *parent = nullptr);
  /// The file as the import window loaded it; it must live until the import ends.
  void NastavXml(const TDastaXml *xml) { m_xml = xml; }

protected:
  hx::lab::TVysledekImportu proved(const hx::lab::TKontextImportu &kontext, const hx::lab::TSouborImportu &soubor) override;

private:
  const TDastaXml *m_xml = nullptr;
};

HX_FORMULAR_DEKLARACE(THX_F_LABI05, HX_F_LABI05)
