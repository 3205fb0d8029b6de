// The number series: the insurer documents' next free number of a year, drawn under the year's lock, and the draw
// and proposal of the program's other series.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>

#include <memory>

class EHX_Databaze;

namespace hx::data {

/// The next free number of the series in the year, on the connection's open transaction. Two workstations never
/// draw the same number: the year's numbering is held by a lock of the transaction until it ends, and the unique
/// index of (year, number) stands behind it. False when the series is exhausted.
bool DalsiCisloDokladu(const QSqlDatabase &db, qint16 rok, const TRec_CisRada &rada, qint32 &cislo);

/// The number of a new header, on the connection's open transaction under the same lock: `dokl` itself when it lies
/// in the series and no document of the year has it, else the next free number. False, with `dokl` as it was, when
/// it is taken or outside the series and the series is exhausted.
bool PrideleneCisloDokladu(const QSqlDatabase &db, qint16 rok, const TRec_CisRada &rada, qint32 &dokl);

/// The number of a new header as `PrideleneCisloDokladu` gives it (`vlastni` a number or a `CisloTransakce`), drawn
/// by the server with the statements held after it rather than at once: they use it as `CisloTransakce{poradi}`,
/// and the caller reads it from the value given back once they went (the commit), so that the year's lock is never
/// held while the workstation works. A series with no number left fails the draw (`jeVycerpanaRada`) and nothing
/// sent after it runs.
std::shared_ptr<const QVariant> PrideleneCisloDokladuPozdeji(const QSqlDatabase &db, qint16 rok, const TRec_CisRada &rada,
                                                             const QVariant &vlastni, int poradi);

/// The error of a draw that found the series exhausted.
bool jeVycerpanaRada(const EHX_Databaze &chyba);

/// The next number of the series `rada` (with its key, empty for none) in [od, do] on the connection's open
/// transaction, whose lock of the series the caller holds: the lowest above the last the series handed out in
/// the range that no row holds, `vlastni` first when free and reached. A row written with a number of its own
/// outside the draw neither takes nor pushes it. False when the series has none left.
bool VydejCisloRady(const QSqlDatabase &db, const QString &rada, const QString &klic, qint64 od, qint64 do_, qint64 &cislo,
                    qint64 vlastni = 0);
/// The number the series would hand out next, without drawing it: a proposal for a form; false when none is left.
bool NavrhCislaRady(const QSqlDatabase &db, const QString &rada, const QString &klic, qint64 od, qint64 do_, qint64 &cislo);

} // namespace hx::data
