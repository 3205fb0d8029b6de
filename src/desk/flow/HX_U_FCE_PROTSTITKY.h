// The prosthetic label: the label object the labels frame stores, the numbering of labels within a year, the
// checks of a label's header and items, and the label's reading, storing and deleting.
#pragma once

#include "core/common/podminky.h"
#include "desk/dispenzarizace.h"

#include "core/data/records_contract.h"
#include "core/data/records_lab.h"
#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QList>
#include <QtSql/QSqlDatabase>

/// A label as the frame writes it: the header and its items in the order they were added.
class TProtStitek {
public:
  TProtStitek() { Clear(); }
  void Clear();
  void SetZahlavi(const TRec_ProtetickeStitky &Rec_ProtetickeStitky) { Zahlavi = Rec_ProtetickeStitky; }
  /// Appends a copy, makes it current and ties it to the header's `id`.
  void AddProtetika(const TRec_ProtetickeStitkyProtetika &Rec_ProtetickeStitkyProtetika);

  TRec_ProtetickeStitky Zahlavi;
  qint32 ProtetikaPocet = 0;
  qint32 ProtetikaInd = -1;
  QList<TRec_ProtetickeStitkyProtetika> Protetika;
};

namespace hx::objednavky {

/// Label numbers of a year lie from 1 to this.
inline constexpr qint32 MaxCisloProtStitku = 9999999;
/// Items of one label.
inline constexpr qint32 MaxPolozekProtStitku = 99;

/// "Přidělení čísla protetického štítku": the year's series is used up.
QString TextVycerpaneRadyProtStitku();

/// The next number of the year: the lowest above the highest the series handed out within the bounds, over all
/// patients' labels, that no label holds (1 for a year without a label); false when that would pass
/// `MaxCisloProtStitku`. A proposal: the save draws it.
bool DalsiCisloProtStitku(const QSqlDatabase &db, qint16 rok, qint32 &cislo);

// The checks of a label, each with its message and the field that gets the focus; the header's run in this order.
hx::desk::ChybaUdaju KontrolaLekareProtStitku(const TRec_ProtetickeStitky &rec);
hx::desk::ChybaUdaju KontrolaOrdinaceProtStitku(const TRec_ProtetickeStitky &rec);
hx::desk::ChybaUdaju KontrolaLaboratoreProtStitku(const TRec_ProtetickeStitky &rec);
hx::desk::ChybaUdaju KontrolaDatumuObjednaniProtStitku(const TRec_ProtetickeStitky &rec, const TRec_CasoveTolerance &tol,
                                                       TDateTime dnes = TDateTime::today());
hx::desk::ChybaUdaju KontrolaPolozkyProtStitku(const TRec_ProtetickeStitky &rec,
                                               const TRec_ProtetickeStitkyProtetika &polozka);
/// The four header checks; the first failing one answers.
hx::desk::ChybaUdaju KontrolaZahlaviProtStitku(const TRec_ProtetickeStitky &rec, const TRec_CasoveTolerance &tol,
                                               TDateTime dnes = TDateTime::today());

/// The only price-list item of an empty type or "4" with the code and variant valid on the day (an empty variant
/// matches an empty or missing one); false when there is none or more than one.
bool DohledejCenikovouPolozku(const QSqlDatabase &db, const QString &kod, const QString &varianta, TDateTime den,
                              TRec_Cenik &cenik);

/// The patient's labels under the extra condition (empty for none), by year and number.
QList<TRec_ProtetickeStitky> NactiSeznamProtStitku(const QSqlDatabase &db, qint32 pacId, const TPodminka &podminka);
bool NactiProtStitek(const QSqlDatabase &db, const QUuid &id, TRec_ProtetickeStitky &rec);
/// The label's items by code.
QList<TRec_ProtetickeStitkyProtetika> NactiProtetiku(const QSqlDatabase &db, const QUuid &stitekId);
/// Locks the label's row for the open transaction: false when it is gone or another session holds it.
bool ZamkniProtStitek(const QSqlDatabase &db, const QUuid &id, TRec_ProtetickeStitky &rec);

/// Stores the label whole in the transaction the caller holds: the header (`rok` the year of the order date) and
/// every item, the stored items replaced. A new label, or a stored one moved to another year, takes the year's
/// next number unless its own is free there; the numbers are drawn under the series' lock. False, with nothing
/// written, when the year has no number left. The stored header is read back into the label.
bool UlozProtStitek(const QSqlDatabase &db, TProtStitek &stitek, bool novy);
/// Deletes the label's items and then the label, in the transaction the caller holds.
void ZrusProtStitek(const QSqlDatabase &db, const QUuid &id);

} // namespace hx::objednavky
