// Names, addresses and one-line descriptions of patients, in the order of the user's options.
#pragma once

#include "core/data/records_patients.h"
#include "core/common/HX_U_FCE_Slova.h"

#include <QtCore/QString>

namespace hx::ui {
/// The order options of the logged-in user (a new user's before login).
TPoradiUdaju poradiUdaju();
} // namespace hx::ui

/// Title, names in the user's order, title after.
QString SestavJmeno(const QString &titul, const QString &prijmeni, const QString &jmeno, const QString &titulZa);
/// Street, then municipality and postcode in the user's order.
QString SestavAdresu(const QString &ulice, const QString &obec, const QString &psc);
QString SestavJmenoPacienta(const TRec_Kartoteka &pacient);
/// "Jan Novák, 39 let, 85 03 05/1234 (poj. 111), (Dlouhá 5, Praha, 11000), (tel. 603123456)".
QString PopisPacienta(const TRec_Kartoteka &pacient, TDateTime kDatu = TDateTime::today());
