// Small routines the line and header edits share: the date range of the document's lines, the header period that
// follows the latest line, the completion of a 5-digit drug or aid code, and the box a check or a new line goes to.
#pragma once

#include "billing/documents/model_dokladu.h"

#include <QtCore/QPair>

namespace hx::doklady {

/// The earliest and latest date of the document's lines (procedures, drugs, aids), leaving out the line `Id`;
/// false when no line has a date.
bool ZjistiRozsahDatRadek(const TDokladEditoru &d, const QUuid &Id, TDateTime &Nejdrivejsi, TDateTime &Nejpozdejsi);
/// The header's `rok` and `mesic` from the latest line date; unchanged without lines. A stored document keeps
/// its `rok` in memory: it is the key its save replaces the stored rows under, and the save moves it itself.
void NastavObdobiDokladu(TDokladEditoru &d, bool ulozeny = false);
/// A drug or aid code of exactly 5 characters gets two leading zeros; any other stays as typed.
QString doplnKodNa7(const QString &kod);
/// The zero tail of an 8-digit IČP that typing replaces: (start, length), or (-1, 0) for none.
QPair<int, int> nulovyKonecICP(const QString &icp);
/// The document character of the combo box ("P" for "1", "O" for "2", nothing else) and back.
QString NastavCharDok(const QString &hodnota);
QString ZjistiCharDok(const QString &vybrany);
/// The amount of a trip: the rate times the count when the transport code counts kilometres ("1"), else the rate.
Currency castkaDopravy36(const QString &vakm, int pocet, Currency smCena);
/// The box a check names by its field: the line panels name their date box E_RDat<type> for procedures and drugs
/// alike, and the insured number of a line E_RCisPojist<type>.
QString poleKontroly(const QString &nazev);
/// The box a procedure line of the type starts on: the transport code of 34, the insured number of a corrected 80
/// line, else the date.
QString polePrvniVykonu(const QString &typ, bool novy);

/// True when the document has no line of the kind (also for a type without that kind).
inline bool jeBez(const TPametovaTabulka *t) { return !t || t->prazdna(); }

} // namespace hx::doklady
