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

// Doctors.
/// The sixteen checks of a doctor's row in their order; a facility's own row (IČZ equal to IČL/IČP) needs
/// neither cost centre nor specialty.
ChybaZadani KontrolaLekare(const QSqlDatabase &db, const TRec_CisLek &rec);
/// Every column but the telephone; the workload only while capitation is on and it is above 0.
QSqlRecord UlozLekare(const QSqlDatabase &db, const TRec_CisLek &rec, bool novy);

// Codebooks of a unique code, a name and a description, keyed by a GUID (surgeries, laboratories).
/// The texts of the uniqueness check.
struct TextyKodu {
  QString prazdnyKod;
  QString existuje;
  QString prazdnyNazev;
};
/// The code, no other row of the code (the edited row excluded), the name; controls `E_Kod`, `E_Naz`.
ChybaZadani KontrolaKoduANazvu(const QSqlDatabase &db, const QString &tabulka, const QString &kod, const QString &nazev,
                               const QVariant &krome, const TextyKodu &texty, const char *poleNazvu = "E_Naz");
/// A correction writes name and description, a new row its new GUID, code, name and description.
QSqlRecord UlozKodNazevPopis(const QSqlDatabase &db, const QString &tabulka, const TRec_CisOrd &rec, bool novy);

/// A surgery's own number series of patient accounts.
struct TUctyOrdinace {
  bool samostatnaRada = false;
  qint32 od = 1;
  qint32 do_ = 9999999;
  bool bezhotovostni = false;
};
/// The stored series: a missing switch reads unchecked, one that is not a Boolean text checked; missing or
/// unreadable bounds 1 and 9999999.
TUctyOrdinace NactiUctyOrdinace(const QSqlDatabase &db, const QString &kod);
ChybaZadani KontrolaOrdinace(const QSqlDatabase &db, const TRec_CisOrd &rec, const TUctyOrdinace &ucty);
/// The surgery and its four series rows in the caller's transaction; rows a surgery of that code left
/// before are replaced.
QSqlRecord UlozOrdinaci(const QSqlDatabase &db, const TRec_CisOrd &rec, const TUctyOrdinace &ucty, bool novy);

// Municipalities, dispensary groups, statistical groups, appointment books.
ChybaZadani KontrolaObce(const TRec_CisObce &rec);
QSqlRecord UlozObec(const QSqlDatabase &db, const TRec_CisObce &rec, bool novy);
ChybaZadani KontrolaDispSkupiny(const QSqlDatabase &db, const TRec_CisDispSkup &rec);
/// Every column, the code too; a period of 0 as NULL.
QSqlRecord UlozDispSkupinu(const QSqlDatabase &db, const TRec_CisDispSkup &rec, bool novy);
ChybaZadani KontrolaStatSkupiny(const QSqlDatabase &db, const TRec_CisStatSkup &rec);
QSqlRecord UlozStatSkupinu(const QSqlDatabase &db, const TRec_CisStatSkup &rec, bool novy);
ChybaZadani KontrolaObjednaciKnihy(const QSqlDatabase &db, const TRec_CisObjednaciKnihy &rec);
QSqlRecord UlozObjednaciKnihu(const QSqlDatabase &db, const TRec_CisObjednaciKnihy &rec, bool novy);

// Care requesters.
/// The checks before the insurer's contract check, in their order (`E_Kod`, `E_Var`, `E_PlatnostOd`, `E_Naz`,
/// `E_Odbornost`, `E_KomEmail`, `E_IcpZad`).
ChybaZadani KontrolaZadatele(const QSqlDatabase &db, const TRec_CisZad &rec);
/// Whether the save checks the requester's contract: the workplace asks for it, the requester does not refuse
/// it, and today lies within its validity.
bool KontrolovatSmlouvuZadatele(const TRec_CisZad &rec, bool nastaveniPracoviste, const QDate &dnes);
QSqlRecord UlozZadatele(const QSqlDatabase &db, const TRec_CisZad &rec, bool novy);

// Materials and patient groups.
/// The overlap before the dates themselves, then name, dates, unit and price (`E_Kod`, `E_naz`, `E_Datz`,
/// `E_Datu`, `CB_Mjd`, `E_Cena`).
ChybaZadani KontrolaMaterialu(const QSqlDatabase &db, const TRec_CisMaterial &rec);
/// Every column, the code too; a zero price as NULL.
QSqlRecord UlozMaterial(const QSqlDatabase &db, const TRec_CisMaterial &rec, bool novy);
ChybaZadani KontrolaSkupinyPacientu(const QSqlDatabase &db, const TRec_CisSkupPac &rec);
QSqlRecord UlozSkupinuPacientu(const QSqlDatabase &db, const TRec_CisSkupPac &rec, bool novy);

} // namespace hx::ciselniky
