// The import of one plain-text report (an X-ray provider's), named by patient and time, as a consult report.
#pragma once

#include "comm/lab/import_spolecne.h"

#include "core/types/datetime.h"

/// What the file name and the first line say of a text report.
struct TRec_PopisSouboru {
  QString idSoubor;
  QString rodcis;
  TDateTime datZpravy;
  QString pacient;
};

namespace hx::lab {

/// The digits behind the first occurrence of `tag` in the name (blanks around the rest removed), at most
/// `pocet` of them, up to the first character that is not a digit.
QString CislaZaZnackou(const QString &jmeno, const QString &tag, int pocet);

/// The description of the file: `idSoubor` the name without its extension, the birth number behind "RC",
/// the time from "RO", "ME", "DE", "HO", "MI" (0 when one is missing or the date is impossible), the name
/// between "::" and " RC:" of the first line.
TRec_PopisSouboru NactiPopisSouboru(const QString &jmenoSouboru, const QStringList &radky);

/// The file's text as lines; the provider writes Windows-1250.
QStringList RadkyTextoveZpravy(const QByteArray &obsah);

/// Imports the report: duplicate check by `idSoubor`, the patient by the birth number (unknown ones asked
/// about or skipped), the received-file row and the consult report, in one transaction, then the
/// archive/delete step when the file was stored or the patient thrown away. A name without a readable time
/// or a file of fewer than two lines stores nothing, stays and is reported.
TVysledekImportu ImportTextovehoSouboru(const TKontextImportu &kontext, const TSouborImportu &soubor);

} // namespace hx::lab
