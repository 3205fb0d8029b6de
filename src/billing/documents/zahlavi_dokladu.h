// The header edit cycle's rules: what the lines take over from an accepted header, the indication group's price,
// and the fields that get the focus when a header or a line is opened.
#pragma once

#include "billing/documents/model_dokladu.h"

#include "core/types/HX_U_FCE_Typy.h"

#include <functional>

namespace hx::doklady {

/// After a header was taken over: the lines of 05, 36 and 80 get its insured number (when the document has
/// lines and the number was or is now filled), the 36 lines its transport code, the 34 lines its transport date
/// and the aids of 12 and 14 the voucher's date. The current row stays where it was.
void prevezmiZahlaviDoRadku(TDokladEditoru &d, const QString &typdok, const QString &cisPojistPred);

/// The indication group's price against the codebook price: an equal price clears the own-price flag; a different
/// one is kept, with the flag, only when own prices are allowed and `zachovat` says so.
void urciCenuIndSkupiny(TRec_PojDoklady14 &h, Currency cenik, bool vlastniCenyLeciv, const std::function<bool()> &zachovat);
/// The group's codebook price at the voucher's date decided against the header's as `urciCenuIndSkupiny` does.
void ocenIndSkupinu14(TRec_PojDoklady14 &h, bool vlastniCenyLeciv, const std::function<bool()> &zachovat);
/// A refused header: its records and other diagnoses as they were before it was read; the lines stay.
void vratZahlavi(TDokladEditoru &d, const TDokladEditoru &ulozeny);
/// The question of a different group or aid price.
QString textVlastniCeny();

/// The header field focused after a document was created; `upravitelne` tells whether a box may be typed into.
QString poleFokusuZalozeni(const QString &typdok, bool samostatny, const TRec_PojDoklady &h, TDatoveRozhrani dr,
                           bool vzdyZastavitNaICP, const std::function<bool(const QString &)> &upravitelne);

/// The header field focused when a header is opened for correction; empty for none.
QString polePrvniZahlavi(const QString &typdok, TDatoveRozhrani dr);

} // namespace hx::doklady
