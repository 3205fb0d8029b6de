// The export window of a codebook difference file: one pass per version, the file saved once after the last.
#pragma once

#include "codebooks/import/okno_prubehu.h"
#include "core/data/HX_U_DM.h"

namespace hx::ciselniky {

class OknoExportu : public OknoPrubehu {
  Q_OBJECT
public:
  OknoExportu(TRodina rodina, const QString &nazev, QWidget *parent);

  /// Writes the chosen versions, one pass of the window each, and saves the file once after the last
  /// pass; a cancelled or failed export leaves the file as it was.
  void VyexportujRozdily(const QString &typ, qint32 verze, const QString &soubor, bool prepsatSoubor, int typExport,
                         bool prvniVerzePlna);

  QString TypCis;
  qint32 verze = 0;
  QString soubor;
  bool prepsatSoubor = true;
  int typExport = 0;
  bool prvniVerzePlna = false;
  bool prvniVerze = false;
  TDateTime datz;
  TDateTime datu;
  bool ExportDokoncen = false;

protected:
  QString TitulekDotazu() const override { return QStringLiteral("Ukončení exportu číselníku"); }
  QString TextDotazu() const override;
};

} // namespace hx::ciselniky
