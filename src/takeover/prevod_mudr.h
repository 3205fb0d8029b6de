// The take-over from MUDr DOS, whose data lie in Paradox tables: patients (existing ones updated), clinical notes
// as daily notes, and vaccinations and preventive examinations bound to the practice's definitions by the two mapping
// scripts; window-free, in one transaction, each row keeping its source key so that a repeated run writes nothing
// twice.
#pragma once

#include "core/types/datetime.h"
#include "takeover/prevod.h"

#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

namespace hx::prevzeti {

class SkriptPascal;

/// The mapping scripts' file names, looked up in the program's working directory.
QString SouborSkriptuOckovani();
QString SouborSkriptuProhlidek();

struct NastaveniPrevoduMudr {
  QString adresar;
  QString pracoviste, lekar, ordinace, registrator;
  QString odbLekare, stredLekare; ///< the doctor's specialty and cost centre (valid today)
  QString uzivatel;               ///< the signed-in user, written as `UserName`
  bool kartoteka = true, dekursy = true, ockovani = true, prohlidky = true;
  bool smazatKartoteku = false; ///< "Kartotéka + vše"
  bool smazatDekursy = true, smazatOckovani = false, smazatProhlidky = false;
  SkriptPascal *skriptOckovani = nullptr;  ///< compiled; needed when `ockovani` is set
  SkriptPascal *skriptProhlidky = nullptr; ///< compiled; needed when `prohlidky` is set
};

/// What the deletions chosen would take away.
PoctyMazani SpoctiMazaniMudr(const QSqlDatabase &db, const NastaveniPrevoduMudr &n);

/// Recognises the header line of a note ("Vyšetření dne: 5.3.2013, 10:30 hod. ..."): its date and time.
bool RozeberHlavickuVysetreni(const QString &radek, TDateTime &datumCas);

VysledekPrevodu ProvedPrevodMudr(const QSqlDatabase &db, const NastaveniPrevoduMudr &n, ProtokolPrevodu &protokol);

} // namespace hx::prevzeti
