// What a new request takes from the open patient and the practice: the patient's source (the desk, or a test's
// patient), his name and addresses, the default diagnoses and his age; and the requests right.
#pragma once

#include "core/data/records_patients.h"
#include "core/types/datetime.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class QWidget;
class TObj_Anamneza;

namespace hx::desk::zadanky {

/// Where the editors take the open patient from: the patient card desk, or a test's patient.
struct TZdrojPacienta {
  std::function<TRec_Kartoteka()> pacient;
  std::function<TRec_KartotekaEvidence()> karta;
  /// The patient's newest valid anamnesis at the workplace; false when there is none.
  std::function<bool(TObj_Anamneza *)> anamneza;
  /// The diagnosis of the patient's daily note of today; false when there is none.
  std::function<bool(QString &)> diagnozaDne;
};
/// Set to the desk's open patient at start; tests replace it.
TZdrojPacienta &zdrojPacientaZadanek();

/// The user's right on the requests at that level ('p' view, 'a' change, 'n' new, 'z' cancel); without it the
/// missing-right box with the caption is shown and false returned.
bool MaPravoZadanek(char uroven, const QString &titulek, QWidget *okno = nullptr);

/// The title, names and title after as the user orders them.
QString JmenoPacienta(const TRec_Kartoteka &p);
/// The temporary address when its street is filled, else the permanent one.
QString AdresaPrechodna(const TRec_Kartoteka &p);
/// The permanent address when its street is filled, else the temporary one.
QString AdresaTrvala(const TRec_Kartoteka &p);
/// The default diagnoses: the day's note's alone, else the first `pocet` of the last anamnesis; the card's diagnosis
/// when the first is still empty.
QStringList VychoziDiagnozyZadanky(int pocet);
/// Whole 365.25-day years from the date of birth to `dnes`, at least 1; 0 without a date of birth.
qint32 StariPacienta(TDateTime datNar, TDateTime dnes);

} // namespace hx::desk::zadanky
