// What the header and line checks of the insurer documents share: the settings they read, the dates they
// compare with, the diagnosis rules and the insured-number question.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/types/HX_U_FCE_Typy.h"
#include "core/types/datetime.h"

#include <QtCore/QString>

namespace hx::doklady::kontroly {

/// The last day of the document's period.
TDateTime konecMesice(int rok, int mesic);
/// Today plus the forward tolerance: the latest date a record may carry.
TDateTime nejvyssiDatum();
/// The practice's data-interface release.
TDatoveRozhrani rozhrani();
/// False after the error box.
bool chyba(const QString &text);
/// The diagnosis rules at the date: existence, billing use (with `KontrolaDia5`), the double scheme.
bool kontrolaDiagnozy(const QString &dia, TDateTime den, bool dvojiSchema = true);
/// The insured number: shorter than 9 characters is an error, birth-number errors ask; false to refuse.
bool kontrolaCislaPojistence(const QString &cislo);
/// The contracted code of the workplace for the insurer, provider, specialty and centre.
bool smluvniKod(const QString &kodpoj, const QString &icp, const QString &odb, const QString &stred, const QString &typKod,
                const QString &kod, TDateTime den);

} // namespace hx::doklady::kontroly
