// The import of one DASTA result file into the lab tables, the consult reports and the received files.
#pragma once

#include "comm/lab/import_spolecne.h"

class TDastaXml;

namespace hx::lab {

/// The data-standard version as one number ("03.01.01" gives 30101); false when a part is not a number.
bool CisloVerzeDS(const QString &verze, qint32 &cislo);

/// Imports the parsed file: the version and duplicate checks, every patient not yet imported from it
/// (unknown ones asked about or skipped), their result groups and reports, all in one transaction that a
/// failure rolls back whole (the protocol then names the file and the reason); a result or a report whose value
/// or date does not read, or that carries what is not stored (an unknown correction code, a kind of value the
/// tables do not hold), is left out alone, named with its reason in the patient's lines and counted; then, when
/// every patient of the file was dealt with, the archive/delete step. A file with patients left (skipped, or the
/// import aborted) stays where it is and is marked incomplete: a later import takes only the patients left. A
/// source the settings would archive or delete and that stays, or gets no archive copy, has a line saying why.
TVysledekImportu ImportDastaSouboru(const TKontextImportu &kontext, const TSouborImportu &soubor,
                                    const TDastaXml &xml);

} // namespace hx::lab
