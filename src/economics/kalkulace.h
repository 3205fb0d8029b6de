// The per-minute cost calculation of a surgery without windows: the minutes of a year, the price of a minute, the
// checks of a calculation and of its items, the overlap of periods, and reading, storing and deleting
// calculations with their items in one transaction.
#pragma once

#include "core/data/records_contract.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

namespace hx::kalkulace {

/// Minutes of a year: the holiday days are added to the working days, as the practice has always counted them.
double MinutRok(qint32 pracDny, qint32 dovolena, double pracDoba);
/// The total cost over the minutes of the year, to four decimals and then to the haléř, halves to even; 0 for no
/// minutes.
Currency VypocitejCenuMinuty(Currency celkem, qint32 pracDny, qint32 dovolena, double pracDoba);
/// The exact sum of the items' values.
Currency SectiPolozky(const QList<TRec_KPolozky> &polozky);

/// A fault: its message (an error box "Chyba zadaných údajů") and the control to focus.
struct TChybaKalkulace {
  QString zprava;
  QString pole;
  bool ok() const { return zprava.isEmpty(); }
};

/// The first stored calculation whose period meets the new one (both ends inclusive), its message; in a
/// correction the calculation with the edited start is the edited one and is skipped.
TChybaKalkulace KontrolaPrekryvuObdobi(const QList<TRec_Kalkulace> &ulozene, const TRec_Kalkulace &rec, bool oprava);
/// The checks before a save after the "Platná" question, in their order; `rec.cenaMin` becomes the computed price
/// when the items have a total.
TChybaKalkulace KontrolaKalkulace(TRec_Kalkulace &rec, Currency celkem, const QList<TRec_Kalkulace> &ulozene, bool oprava);
/// An item before it joins the list: number, text, value, and a number not yet used by a new item.
TChybaKalkulace KontrolaPolozky(const QList<TRec_KPolozky> &polozky, const TRec_KPolozky &p, bool nova);

/// The surgery's calculations by start of period.
QList<TRec_Kalkulace> NactiKalkulace(const QSqlDatabase &db, const QString &kodOrd);
/// A calculation's items ordered by number or by text.
QList<TRec_KPolozky> NactiPolozky(const QSqlDatabase &db, const QUuid &kalkId, bool podleTextu);
/// Writes the calculation with its items in the transaction open on `db`: a new one gets a new id, a stored one
/// is rewritten with its items. False, with nothing written, when the stored one is gone.
bool UlozKalkulaci(const QSqlDatabase &db, TRec_Kalkulace &rec, const QList<TRec_KPolozky> &polozky, bool nova);
/// Deletes the calculation with its items in the open transaction.
void ZrusKalkulaci(const QSqlDatabase &db, const QUuid &id);

} // namespace hx::kalkulace
