// Consult reports of other providers as the laboratory page shows and prints them: the row of one report, its
// line in the page's overview, and the user's print defaults.
#pragma once

#include "core/data/records_lab.h"

struct TRec_Param_TiskDokum;

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>

namespace hx::lab {

/// The condition (on a row of `KonzZpravy` named so in the statement) that the report is a text report of the
/// X-ray provider: its received file is one of the plain-text files, not a DASTA file.
inline constexpr const char kPodminkaZpravyRtg[] =
    "exists (select 1 from ElKomIn E where E.id = KonzZpravy.souborId and lower(E.jmSoubor) like '%.txt')";

/// The overview's description of a report: "RTG" (with " - " and the title when it has one) for the X-ray
/// provider's text reports, the title for the others ("Konziliární zpráva" when it has none).
QString PopisKonzZpravy(const QString &nazevZpravy, bool zpravaRtg);
/// Whether the report with that received file is an X-ray text report.
bool JeZpravaRtg(const QSqlDatabase &db, const QUuid &souborId);

/// The stored row of the report; false when it no longer exists.
bool NactiKonzZpravu(const QSqlDatabase &db, const QUuid &id, TRec_KonzZpravy &rec);

/// The print settings made from the user's defaults: A5 only for a stored "A5".
TRec_KONZVYS02 VychoziTiskKonzultace(const TRec_Param_TiskDokum &p);
/// Stores the settings as the user's defaults (preview, default printer, printer, format), replacing the
/// earlier rows in one transaction; server errors are thrown.
void UlozVychoziTiskKonzultace(const QSqlDatabase &db, const QString &userName, const TRec_KONZVYS02 &rec);
/// The named report of the format: "KONZVYS_A5" for 2, else "KONZVYS_A4".
QString NazevSestavyKonzultace(qint32 format);

} // namespace hx::lab
