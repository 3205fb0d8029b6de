// The text summaries of the requests that the clinical records put beside a daily note or a finding: one line
// per filled field, a fixed label and the value with its line feeds turned to blanks, joined by line feeds.
#pragma once

#include "core/types/datetime.h"

#include <QtCore/QString>

namespace hx::desk::zadanky {

// Each summary reads the document (and throws EHX_Zadanka as its reader does). With `bezTitulku` the summary
// lines stand alone; without it the document's title and a line feed come first.
QString SestavTextZadanky_DESK16_K(const QString &dokument, bool bezTitulku);
QString SestavTextZadanky_DESK16_FT(const QString &dokument, bool bezTitulku);
QString SestavTextZadanky_DESK16_RTG(const QString &dokument, bool bezTitulku);
/// The stored title, whatever the flag.
QString SestavTextZadanky_DESK16_OKB(const QString &dokument, bool bezTitulku);
/// Always empty.
QString SestavTextZadanky_DESK16_OKBEUC(const QString &dokument, bool bezTitulku);
QString SestavTextZadanky_DESK16_TRANS(const QString &dokument, bool bezTitulku);
QString SestavTextZadanky_DESK16_SCHV(const QString &dokument, bool bezTitulku);
QString SestavTextZadanky_DESK16_ORT(const QString &dokument, bool bezTitulku);
QString SestavTextZadanky_DESK16_VYM(const QString &dokument, bool bezTitulku);
QString SestavTextZadanky_DESK16_BAK(const QString &dokument, bool bezTitulku);
QString SestavTextZadanky_DESK16_LAZ(const QString &dokument, bool bezTitulku);
/// No lines of its own: empty, or the title and a line feed.
QString SestavTextZadanky_DESK16_OPT(const QString &dokument, bool bezTitulku);
QString SestavTextZadanky_DESK16_OP(const QString &dokument, bool bezTitulku);
QString SestavTextZadanky_DESK16_DP(const QString &dokument, bool bezTitulku);

/// One procedure line of the physiotherapy summary: code " - " name, then "; " description, empty parts left out.
QString SestavRadekVykonuFT(const QString &kod, const QString &naz, const QString &popis);
/// The item line of the approval request: group name and code, " - " name, "; " the last non-zero count.
QString SestavRadekPolozkySCHV(const QString &skupina, const QString &kod, const QString &naz, qint32 pocProvedeni,
                               qint32 pocBaleni, qint32 pocKs, qint32 pocKm);

/// The summary of a request of that type; empty for the types that have none and for an unknown type.
QString SestavTextZadanky(const QString &typ, const QString &dokument, bool bezTitulku);
/// What the daily notes show for a request: its summary without the title, or for a document that cannot be
/// read the Czech message naming the request by its type and date.
QString TextZadankyKZaznamu(const QString &typ, TDateTime datZad, const QString &dokument);

} // namespace hx::desk::zadanky
