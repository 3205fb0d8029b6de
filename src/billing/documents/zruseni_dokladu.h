// The edit guard of a stored insurer document, the document-number allocator and cancelling a document with its
// rows in the order its type stores them.
#pragma once

#include "billing/documents/model_dokladu.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_practice.h"

#include <QtCore/QPair>
#include <QtSql/QSqlDatabase>

namespace hx::doklady {

/// The answer of the edit guard.
enum class StavZmeny { Povolena, Uzavren, Neplatny, Zamcen, Smazan };

/// The box of a refusal (caption, text); empty for `Povolena`. `Zamcen` is the data module's locked-row box.
QPair<QString, QString> textStavuZmeny(StavZmeny stav);

/// Refuses a billed or invalid header, else locks its stored row in `zamek`'s transaction (`FOR UPDATE NOWAIT`).
/// A row held elsewhere answers `Zamcen`; a row another user has deleted meanwhile answers `Smazan`. Server
/// errors other than the lock are thrown.
StavZmeny ZahajZmenuDokladu(const QSqlDatabase &db, const TRec_PojDoklady &hlavicka, hx::data::ZamekRadku &zamek);

/// The next number of the series in the year: one above the highest the series handed out in the range (drug
/// documents count, other ranges and numbers written outside the program's draw do not), or `hranice_od` for an empty
/// range; a proposal, which the save draws anew when a document has it meanwhile. Unless `aktDokl` is 0, the candidate is also raised above
/// `aktDokl` and above the `dokl` of every row of `leciva` (the shown document and its drug documents in memory).
/// False, with `dokl` 0, when the candidate lies outside the series.
bool PridelCisloDokladu(const QSqlDatabase &db, qint16 rok, const TRec_CisRada &rada, qint32 &dokl, qint32 aktDokl = 0,
                        const TPametovaTabulka *leciva = nullptr);

/// One statement of a cancellation with its bound values.
struct PrikazZruseni {
  QString sql;
  QVariantList hodnoty;
};
/// The deletes below the header of a document of its type, in their order; empty for an unknown type.
QList<PrikazZruseni> prikazyZruseni(const TRec_PojDoklady &hlavicka);

/// Cancels the stored document whose row `zamek` holds: the type's deletes, then the header, all in the lock's
/// transaction, committed. On any failure everything is rolled back, the lock ends and the error is thrown.
void ZruseniDokladu(const QSqlDatabase &db, const TRec_PojDoklady &hlavicka, hx::data::ZamekRadku &zamek);

/// The box of a failed cancellation with the server's message.
QString textChybyZruseni(const QString &zprava);

} // namespace hx::doklady
