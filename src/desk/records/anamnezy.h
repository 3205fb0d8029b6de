// The anamneses' database work: the history rule of a change, storing an anamnesis with its diagnoses, cancelling
// it with them, signing a stored one, and the anamnesis valid on a day.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/Obj_Anamneza.h"
#include "desk/records/zaznamy.h"

#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

class QWidget;

namespace hx::desk::anamnezy {

/// Only an unsigned anamnesis of today is corrected in place; any other change is saved as a new row, so that the
/// history keeps what was signed or written on another day.
bool OpravitNaMiste(const TRec_Anamnezy &rec, TDateTime dnes = TDateTime::today());

/// The rules of an anamnesis before it is stored: the doctor, the date and the ten diagnosis fields (empty ones
/// skipped), whose first wrong one gets the focus.
zaznamy::TChybaZaznamu KontrolaAnamnezy(const TRec_Anamnezy &rec, const QStringList &sloty, qint32 toleranceVpred,
                                        TDateTime dnes = TDateTime::today());

/// The skeleton of the first anamnesis without a default template.
QString KostraAnamnezy();

/// Writes the anamnesis and its diagnoses (the non-empty ones, numbered 1, 2, 3 … in order) in the open transaction
/// of `db`: a new row when `id` is 0 (the `id` is then set), else the row of its `id` with its diagnoses replaced.
void ZapisAnamnezu(const QSqlDatabase &db, TRec_Anamnezy &rec, const QStringList &diagnozy, qint32 pacId,
                   const QString &pracoviste, const QString &userName, const QString &podpis);

/// What cancelling an anamnesis may do.
enum class TZruseni { Smazat, Neplatna, Nelze };
TZruseni ZpusobZruseni(const TRec_Anamnezy &rec, qint32 toleranceVzad, TDateTime dnes = TDateTime::today());
/// Deletes the anamnesis with its diagnoses.
void SmazAnamnezu(const QSqlDatabase &db, qint32 id);
void OznacNeplatnou(const QSqlDatabase &db, qint32 id);

/// The newest valid anamnesis of the patient at the workplace up to the end of the day, with its diagnoses.
bool NactiAnamnezuDne(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime den,
                      TObj_Anamneza &anamneza);

/// Signs the stored anamnesis of `id` under its lock (the "Digitální podpis" action): true when a signature was
/// stored. A failure is shown once and ends the signing; the row stays as it was.
bool PodepisUlozenouAnamnezu(QWidget *rodic, const QSqlDatabase &db, qint32 id);

} // namespace hx::desk::anamnezy
