// SQL literals and WHERE-condition builders in PostgreSQL's dialect.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"
#include "core/common/HX_U_FCE_Cisla.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

// Every value written into SQL text goes through these functions. Texts are escaped as the QPSQL
// driver escapes them on a server with standard_conforming_strings on (only the apostrophe is
// special); dates are ISO literals, so neither the server's date order nor its language matter.
// Every connection of the program sets standard_conforming_strings on; where a session says otherwise,
// a backslash would end the literal, so no text literal is built (see `KontrolaLiteralu`).

/// The literal formats: `FormatSQL` for numbers ('.' decimals), and the date, date-time and time
/// patterns of the server ("yyyy-mm-dd", "yyyy-mm-dd HH:MM:SS", "HH:MM:SS").
extern TFormatNastaveni FormatSQL;
extern QString FormatDataServeru;
extern QString FormatDatumCasServeru;
extern QString FormatCasuServeru;

/// Sets the literal formats after login.
void NastavFormatSQL();
/// Fills the server's date patterns. PostgreSQL reads ISO dates whatever its DateStyle, so the
/// answer is fixed and no query is sent.
void ZjistiFormatDataServeru();

/// 'text' with every apostrophe doubled; NUL characters, which PostgreSQL texts cannot hold, are dropped.
/// Throws what `KontrolaLiteralu` throws when the session does not read the literal as written.
QString FormatujSQLRetezec(const QString &text);
/// Typed text for a LIKE pattern, bound as a value: its own `%`, `_` and backslash match themselves.
QString TextProLike(const QString &text);
/// Typed text for a LIKE pattern, bound as a value, whose own `%` and `_` keep their wildcard meaning; a backslash
/// matches itself (the server would take it for its escape character).
QString VzorProLike(const QString &text);
/// The check that the session reads text literals as written (standard_conforming_strings on); it throws
/// to refuse the literal. The data module installs it; without one, literals are built.
std::function<void()> &KontrolaLiteralu();
/// '2024-03-05': the date part only.
QString FormatujSQLDatum(TDateTime datum);
/// '2024-03-05 14:07:09': without milliseconds.
QString FormatujSQLDatumCas(TDateTime datum);
/// '2024-03-05 14:07:09.045'.
QString FormatujSQLDatumCasMs(TDateTime datum);
/// '14:07:09': the time of day.
QString FormatujSQLCas(TDateTime datum);
/// 1234.50: two decimals rounded half away from zero, '.' decimals, no apostrophes. A value that is
/// no finite number is written as NULL.
QString FormatujSQLCislo(double cislo);
/// The amount rounded half away from zero to two decimals, as FormatujSQLCislo writes it.
QString FormatujSQLCastka(Currency castka);
/// '{00000000-0000-0000-0000-000000000000}'.
QString FormatujSQLGuid(const TGUID &guid);

// Range texts are what users type: items separated by ',', an item of two parts separated by '-' a range.
// Their conditions bind every value (`core/common/podminky.h`); no typed text is written into a statement.

/// Checks a range text for `PodminkaRozsahuCislo` before a query is built: whole numbers
/// separated by ',' and '-'. False with a Czech message naming the wrong item.
bool ZkontrolujRozsahCisel(const QString &rozsah, QString &chyba);
/// (c1 and c2 ...) for kind 0, (c1 or c2 ...) for kind 1; empty for no condition.
QString SpojPodminky(const QStringList &podminky, int typSpojeni = 0);

/// Appends a picked value to a range text: directly after a trailing ',' or '-', else after a ','.
QString PridejDoCarkovehoSeznamu(const QString &rozsah, const QString &hodnota);
/// True when the value lies in the range text; ordinal, case-sensitive text comparison (10 lies in 1-5).
bool JeVRozsahu(const QString &hodnota, const QString &rozsah);
