// Dropping the oldest or the newest version of a codebook kind and wiping a kind, each atomic: every
// statement of one operation runs in one transaction, whatever the user's transaction option says.
#pragma once

#include "codebooks/import/druhy.h"

class QSqlDatabase;

namespace hx::ciselniky {

/// Which part of the kind's chain of versions a drop removes.
enum class TRozsahRuseni : quint8 {
  Zadny,   ///< the version is neither the oldest nor the newest: nothing is dropped
  Zacatek, ///< the oldest version: items valid only in it go, the others start with the next version
  Konec,   ///< the newest version: the codebook returns to the state before it was loaded
  Cely,    ///< the only version: the codebook is empty afterwards
};

/// Where the version lies in the kind's register; its validity in `verzeRegistru` unless `Zadny`.
TRozsahRuseni RozsahRuseni(const QSqlDatabase &db, TRodina rodina, const QString &typ, qint32 verze,
                           TVerzeRegistru *verzeRegistru = nullptr);

/// Drops the version inside the caller's transaction and says what it dropped. Server errors are thrown.
TRozsahRuseni ZrusVerzi(const QSqlDatabase &db, TRodina rodina, const QString &typ, qint32 verze);
/// Deletes every row of the kind's table and its register rows inside the caller's transaction.
void VymazObsah(const QSqlDatabase &db, TRodina rodina, const QString &typ);

/// The kind's table locked against other writers for the caller's transaction; a table another
/// workstation holds gives EHX_NacteniCiselniku with a message naming the kind.
void ZamkniCiselnik(const QSqlDatabase &db, TRodina rodina, const QString &typ);

/// The drop in a transaction of its own; `Zadny` leaves everything as it was. Errors roll back and are thrown.
TRozsahRuseni ZrusVerziCiselniku(const QSqlDatabase &db, TRodina rodina, const QString &typ, qint32 verze);
/// The wipe in a transaction of its own. Errors roll back and are thrown.
void VymazCiselnikDB(const QSqlDatabase &db, TRodina rodina, const QString &typ);

} // namespace hx::ciselniky
