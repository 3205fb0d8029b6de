// The insurer contract codebooks without their windows: contract codes, contracted procedure values,
// contracted transport rates and frequency limits, each with its checks and its save; the price function of
// the transport rates; the periods in which the insurer documents count a code against its limit.
#pragma once

#include "codebooks/practice/ciselnik_data.h"
#include "core/data/records_contract.h"

#include <QtCore/QList>

namespace hx::ceny {

using hx::ciselniky::ChybaZadani;

/// The code kinds of the contract codes: key, order in the list, the filter's caption, the code's length.
struct TTypKodu {
  const char *kod;
  int poradi;
  const char *nazev;
  int delka;
};
/// VYK, HVL, IVL, PZT, STO and DOP in their list order.
const QList<TTypKodu> &TypyKodu();
/// The code's length of a kind (5 VYK, 2 DOP, 7 the others; 7 for an unknown kind).
int DelkaKodu(const QString &typKod);

/// The checks of a contract code in their order (insurer, provider number, specialty and centre over the
/// period, the period, the kind, the code, the code in the list of its kind over the period, no other row of
/// the same binding whose period overlaps).
ChybaZadani KontrolaSmluvnihoKodu(const QSqlDatabase &db, const TRec_CisSmluvniKody &rec);
/// Binding, period, kind and code; `psymbol` is left as stored (NULL in a new row).
QSqlRecord UlozSmluvniKod(const QSqlDatabase &db, const TRec_CisSmluvniKody &rec, bool novy);

/// The checks of a contracted procedure value: insurer, period, code, no overlapping row of the insurer (or
/// of all insurers) and code.
ChybaZadani KontrolaSmluvnihoVykonu(const QSqlDatabase &db, const TRec_CisSmluvniVykony &rec);
/// All nineteen columns; an empty text, a zero number and an unset date as NULL.
QSqlRecord UlozSmluvniVykon(const QSqlDatabase &db, const TRec_CisSmluvniVykony &rec, bool novy);

/// The checks of a transport rate: both days first, then insurer, provider number and centre over the
/// period, the period, the transport code over the period, no overlapping row of the same binding.
ChybaZadani KontrolaSazbyDopravy(const QSqlDatabase &db, const TRec_CisSazbyDOP &rec);
/// Binding, period, code, points and price (zeros as NULL); a new row gets its GUID.
QSqlRecord UlozSazbuDopravy(const QSqlDatabase &db, const TRec_CisSazbyDOP &rec, bool novy);
/// The server's price of a transport code: `smCena` of the most specific rate valid on the day, the
/// insurer weighing most, then the provider number, then the centre; 0 when no rate applies.
Currency GetSaz_CisSazbyDop(const QSqlDatabase &db, const QString &kodPoj, const QString &icp, const QString &stred,
                            const QString &kodDop, TDateTime den);
/// The list of the rates: each rate once, with the name of its transport code from the version valid on the
/// rate's first day, else from the latest version within its validity; at most `limit` rows when it is above 0.
hx::ciselniky::DotazSeznamu DotazSazebDopravy(const hx::ciselniky::Podminky &podminky, const QString &poradi, int limit);

/// The checks of a frequency limit: the kind and the code, the code valid today in the list of its kind, one
/// limit per kind and code.
ChybaZadani KontrolaOmezeniFrekvence(const QSqlDatabase &db, const TRec_CisOmezeniFrekvence &rec, TDateTime dnes);
/// A calendar year or month is a period of length 1.
void NormalizujOmezeniFrekvence(TRec_CisOmezeniFrekvence &rec);
/// Kind, code and the three flags always, the six numbers with 0 as NULL.
QSqlRecord UlozOmezeniFrekvence(const QSqlDatabase &db, const TRec_CisOmezeniFrekvence &rec, bool novy);

/// The periods a line of the day is counted in, in the order days, months, years; a period whose count or
/// length is 0 sets no limit.
QList<TRec_KontrolyOFR> ObdobiOmezeniFrekvence(const TRec_CisOmezeniFrekvence &rec, TDateTime den);
/// One counted line of the patient: its day and its count.
struct TPolozkaOFR {
  TDateTime den;
  double pocet = 0;
};
/// The lines of the period (from its first day to the day under test) added up in date order: the place of
/// the line with which the sum passes the limit, -1 when it never does.
int PrekroceniOmezeniFrekvence(QList<TPolozkaOFR> polozky, const TRec_KontrolyOFR &obdobi, TDateTime den);

} // namespace hx::ceny
