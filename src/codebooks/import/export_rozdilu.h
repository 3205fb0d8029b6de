// The difference export of a codebook kind: the versions to write, the document they go into and the
// writing of one version's Table with its sections.
#pragma once

#include "codebooks/import/nacteni.h"
#include "codebooks/import/rozdily.h"

class QSqlDatabase;

namespace hx::ciselniky {

/// The versions an export writes, ascending: the chosen one only (`typExport` 1) or it and every later
/// one (0). Server errors are thrown.
QList<TVerzeRegistru> VerzeExportu(const QSqlDatabase &db, TRodina rodina, const QString &typ, qint32 verze,
                                   int typExport);

/// The document the export fills: a new one when the file does not exist or is to be overwritten,
/// otherwise the file with the family's document element kept and the kind's Tables removed. False with
/// the XML layer's message when the file cannot be read or belongs to the other family.
bool PripravDokumentExportu(TXmlDokument &dokument, TRodina rodina, const QString &typ, const QString &soubor,
                            bool prepsatSoubor, QString &chyba);

/// What one Table carries.
struct TTabulkaExportu {
  TRodina rodina = TRodina::VZP;
  QString typ;
  TVerzeRegistru verze; ///< its number and first day
  bool plna = false;    ///< the version in full (`Items`), without `PreviousVersion`
};

/// Appends the Table of the version to the document element: the ended, changed and new items against
/// the version before it, or every valid item when full. False when stopped (the Table is then left
/// unfinished and the caller discards the document). Server errors are thrown.
bool ExportujVerzi(const QSqlDatabase &db, TXmlUzel koren, const TTabulkaExportu &tabulka, TPrubehNacteni &prubeh);

} // namespace hx::ciselniky
