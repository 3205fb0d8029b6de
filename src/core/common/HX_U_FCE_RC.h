// Birth numbers and insured persons' numbers: decoding, sex, ages, age texts, checks and display forms.
#pragma once

#include "core/types/datetime.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

/// The date of birth that the first six digits give (yymmdd; month + 50 for women, + 20 or + 70 in
/// ten-digit numbers issued since 2004; day + 50 is read as well). False when they give no date.
bool ZjistiDatumNarozeni(const QString &rodneCislo, TDateTime &datumNarozeni);
/// "M", "F", or empty when the month pair is no man's or woman's month.
QString ZjistiPohlaviRC(const QString &rodneCislo);
/// Age in whole years at the reference date; 0 when the number gives no date or the person is not
/// yet born. The birthday itself counts the new year.
qint32 ZjistiVekRC(const QString &rodneCislo, TDateTime kDatu);
/// Age in whole years; the birthday counts the new year, and 29 February is reached on 1 March in
/// common years. 0 when the date of birth is not earlier than the reference date.
qint32 SpocitejVek(TDateTime datumNarozeni, TDateTime kDatu);
/// Whole years plus the days since the last birthday divided by 365.
double SpocitejVekPresne(TDateTime datumNarozeni, TDateTime kDatu);
/// "3 roky 2 měsíce", "1 rok", "5 dnů"; days are shown only to babies below one month. Empty when
/// the date of birth is not earlier than the reference date, and on the day of birth.
QString SestavTextVeku(TDateTime datumNarozeni, TDateTime kDatu);

/// Checks a birth number; `zpravy` is cleared and gets one line per finding. True without findings.
bool ZkontrolujRodneCislo(const QString &rodneCislo, QStringList &zpravy);
/// Checks an insured person's number, and that it equals the person's birth number when one is given.
bool ZkontrolujCisloPojistence(const QString &cisloPojistence, const QString &rodneCislo, QStringList &zpravy);

/// "850305-1234": the birth number as the lists show it and the edit masks take it (six digits, a dash, the
/// rest); a number of six digits or fewer stands as it is.
QString RodneCisloSeznamu(const QString &rodneCislo);
/// "85 03 05/1234"; shorter texts give as many pieces as they have.
QString FormatujRodneCislo(const QString &rodneCislo);
/// "85 03 05 / 1234".
QString FormatujRodneCisloMezery(const QString &rodneCislo);
