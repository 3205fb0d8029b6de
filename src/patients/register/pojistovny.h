// The insurers codebook without its windows: the checks of an insurer, the tables that keep its code, and the
// writes of an insurer with its rates.
#pragma once

#include "core/data/records_practice.h"
#include "core/session/kontrola.h"

#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlRecord>

namespace hx::registr {

using hx::session::ChybaZadani;

/// The titles of the tables whose rows carry the insurer's code (patients, their histories, documents, batches,
/// invoices, portal submissions), in a fixed order; empty when none does. The rates are not among them: they go
/// with the insurer.
QStringList ZavislostiPojistovny(const QSqlDatabase &db, const QString &kodPoj);

/// The checks before the address question: the code, its uniqueness (`idOpravovane` is the corrected row, 0 for a
/// new insurer), a code change of an insurer whose code other tables carry, and the name.
ChybaZadani KontrolaPojistovny(const QSqlDatabase &db, const TRec_CisPoj &rec, qint32 idOpravovane,
                               const QString &puvodniKod);
/// One of the address lines the invoices need is empty.
bool JeNeuplnaAdresaPojistovny(const TRec_CisPoj &rec);
/// The checks after the address question: the default transport code valid today and the portal settings.
ChybaZadani KontrolaPojistovnyDalsi(const TRec_CisPoj &rec);

/// The stored form: the address, bank and contact texts trimmed on the right.
void UpravPojistovnuProUlozeni(TRec_CisPoj &rec);
/// Writes the insurer in the caller's transaction: a correction when `rec.id` is set (every column but the id and
/// `nevyzadujeStomRegistrace`; a changed code moves the insurer's rates along), else a new row. Empty texts are
/// stored as NULL, as are a zero number of due days and a zero address number. The row as stored.
QSqlRecord UlozPojistovnu(const QSqlDatabase &db, const TRec_CisPoj &rec, const QString &puvodniKod);
/// Deletes the insurer and its rates in the caller's transaction.
void SmazPojistovnu(const QSqlDatabase &db, qint32 id, const QString &kodPoj);

/// The insurer by id on the connection given; false when it is gone.
bool NactiPojistovnu(const QSqlDatabase &db, qint32 id, TRec_CisPoj &rec);

} // namespace hx::registr
