// Numbers in words (Czech, Latin, Roman), weekday names, names, addresses and their splitters.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QString>

/// Roman numeral, or with `latinsky` the Latin cardinal words glued together (25 → vigintiquinque).
/// 0 and negative numbers give an empty text.
QString PrevedCisloNaRimske(qint32 cislo, bool latinsky = false);
/// Latin multiplicative adverbs glued together (3 → ter, 12 → duodecies).
QString PrevedCisloNaLatinskyPocetKrat(qint32 cislo);
/// Czech words without blanks (2001 → dvatisícejedna); `muzsky` chooses "jeden" over "jedna".
QString PrevedCisloNaSlova(qint32 cislo, bool muzsky);
/// Which of the three Czech forms a count takes: 0 for 1 and −1 ("řádek"), 1 for 2 to 4 ("řádky"),
/// 2 for 0 and 5 on ("řádků"; Czech takes the whole number, so 22 řádků as well).
int CeskyTvarPoctu(qint64 pocet);
/// The count, a blank and the noun in the form the count takes: 1 řádek, 3 řádky, 5 řádků.
QString PocetSlovem(qint64 pocet, const QString &jeden, const QString &dvaAzCtyri, const QString &pet);
/// "pondělí" … "neděle".
QString ZjistiNazevDne(TDateTime datum);

/// How the user orders names and addresses (user options `PoradiJmenoPrijmeni` and `PoradiAdresa`).
struct TPoradiUdaju {
  qint32 PoradiJmenoPrijmeni = 0; ///< 1: surname before first name
  qint32 PoradiAdresa = 0;        ///< 1: postcode before municipality
};

/// Title, names in the user's order, title after; empty parts skipped, single blanks between.
QString SestavJmeno(const QString &titul, const QString &prijmeni, const QString &jmeno, const QString &titulZa,
                    const TPoradiUdaju &poradi);
/// Street, then municipality and postcode in the user's order; empty parts skipped, ", " between.
QString SestavAdresu(const QString &ulice, const QString &obec, const QString &psc, const TPoradiUdaju &poradi);

/// Splits a street text ("Nádražní 1234/5a") and, for villages without streets, the municipality text
/// ("Horní Lhota 25") into the street, the house numbers and the municipality.
TRec_PodrobnaAdresa RozdelAdresu(const QString &ulice, const QString &obec, const QString &psc);
/// "123-4567890123/0100" into the prefix, the account number and the bank code.
void RozdelCisloUctu(const QString &ucet, QString &predcisli, QString &cisloUctu, QString &kodBanky);
