// The checks and writes of the codebook details without their windows: each takes the row as the dialog
// read it from its controls and answers the first failed check with its message and control.
#pragma once

#include "codebooks/practice/ciselnik_data.h"
#include "core/data/records_contract.h"
#include "core/data/records_flow.h"
#include "core/data/records_practice.h"

namespace hx::ciselniky {

/// The texts of the frame's validity and uniqueness check.
struct TextyPlatnosti {
  QString prazdnyKod;   ///< "Kód střediska musí být vyplněn!"
  QString existuje;     ///< "Zadaný kód střediska již existuje!"
  QString prazdnyNazev; ///< "Název střediska musí být vyplněn!"
};

/// The frame's check of a row with validity: the code, the period, no other row of the code whose validity
/// overlaps the new one (edited row excluded), the name. Controls `E_Kod`, `E_PlatnostOd`, `E_Naz`.
ChybaZadani KontrolaKoduSPlatnosti(const QSqlDatabase &db, const QString &tabulka, const QString &sloupecKod,
                                   const QString &kod, TDateTime datz, TDateTime datu, const QString &naz,
                                   const QVariant &krome, const TextyPlatnosti &texty);

// Cost centres and auxiliary symbols.
ChybaZadani KontrolaStrediska(const QSqlDatabase &db, const TRec_CisVar &rec);
ChybaZadani KontrolaPomocnehoSymbolu(const QSqlDatabase &db, const TRec_CisPSym &rec);
/// A correction writes the validity and the name, a new row also the code.
QSqlRecord UlozStredisko(const QSqlDatabase &db, const QString &tabulka, const TRec_CisVar &rec, bool novy);

} // namespace hx::ciselniky
