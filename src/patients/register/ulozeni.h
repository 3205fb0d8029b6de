// Saving a patient from the detail window: the patient row, his card at the workplace, and the changes of his
// insurance and registration histories that the form asks for, in one transaction.
#pragma once

#include "core/data/records_patients.h"
#include "core/session/kontrola.h"
#include "core/types/HX_U_FCE_Typy.h"

#include <QtSql/QSqlDatabase>

class EHX_Databaze;

namespace hx::registr {

using hx::session::ChybaZadani;

/// What the detail window held when it was loaded.
struct StavDetailu {
  TTypOperace TypOperace = OperaceNovy;
  /// The stored patient (correction); a new patient has id 0.
  TRec_Kartoteka Akt_Rec_Kartoteka;
  /// The card at the current workplace as loaded (id 0 when the patient has none there).
  TRec_KartotekaEvidence Rec_KartotekaEvidence;
  /// The patient has an insurance row; the one with the latest start, open-ended or not.
  bool StavPojisteni = false;
  TRec_KartotekaPojisteni Akt_Rec_KartotekaPojisteni;
  /// The newest registration of the chosen registrar function is open-ended.
  bool StavRegistrace = false;
  TRec_KartotekaRegistrace Akt_Rec_KartotekaRegistrace;
  /// The current workplace; empty without one (no card is touched then).
  QString pracoviste;
  /// The user may change addresses and contacts (update right on "REG_Bydliste"); without it they keep their
  /// stored values.
  bool zmenaAdres = true;
  /// The day of the save.
  TDateTime dnes = TDateTime::today();
};

/// What the form holds, read for the save.
struct FormularDetailu {
  TRec_Kartoteka pacient;
  TRec_KartotekaEvidence karta;
  /// Only with an insured number; with none but `StavPojisteni`, only `datz` (the end being given).
  TRec_KartotekaPojisteni pojisteni;
  /// "Zaregistrován" is checked and an insured number is typed.
  bool NovyStavRegistrace = false;
  TRec_KartotekaRegistrace registrace;
};

/// What the history rules make of the form. The mended ones: clearing the fields with an unchanged start ends
/// the row instead of deleting it (`Ukonceni`), and a change the rules would silently drop refuses the save
/// (`Odmitnuto`).
enum class ZmenaHistorie { Nic, OpravaNaMiste, Zruseni, Ukonceni, UkonceniANovy, Novy, Odmitnuto };

/// The first insurance rule that applies.
ZmenaHistorie PravidloPojisteni(const StavDetailu &stav, const FormularDetailu &form);
/// The first registration rule that applies.
ZmenaHistorie PravidloRegistrace(const StavDetailu &stav, const FormularDetailu &form);
/// The day a row ends on when the form ends it as of `od`: the day before, never later than it ended already.
/// A row cleared with its start unchanged ends on the day before the save's day.
TDateTime KonecPredchozihoRadku(TDateTime od, TDateTime dosavadniKonec);

/// The save keeps a card at the workplace: a new patient's card by its fields, a corrected one also by its date.
bool KartaSeZapise(const TRec_KartotekaEvidence &karta, bool novy);

/// The checks that only the write can tell: the history rules that refuse, an appended registration that would
/// share days with another one of its function, and texts longer than their columns. Reads on `db`.
ChybaZadani KontrolaZapisu(const QSqlDatabase &db, const StavDetailu &stav, const FormularDetailu &form);

/// Writes the save on `db`, inside the transaction its caller holds (the one that locked the patient when
/// correcting), and returns the row as stored. Server errors are thrown; a birth number that another patient
/// took meanwhile fails with the unique index (see `jeDuplicitniRodneCislo`).
TRec_Kartoteka ZapisPacienta(const QSqlDatabase &db, const StavDetailu &stav, const FormularDetailu &form);

/// The error is the unique index of the birth numbers.
bool jeDuplicitniRodneCislo(const EHX_Databaze &chyba);

/// The control of a patient field: "E_Prijmeni", "CB_Pohlavi", "E_Rozeny" … (the field's name otherwise).
QString OvladacPole(const QString &pole);

} // namespace hx::registr
