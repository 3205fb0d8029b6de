// The journeys of a travel log as the editor holds them: their order by day and the user's order key, the
// order numbers, the chain of start addresses, the log's period and the kilometres; and the log's rows read,
// written whole and deleted.
#pragma once

#include "economics/HX_U_FCE_VYKAZYJIZD.h"

#include <QtCore/QList>
#include <QtSql/QSqlDatabase>

/// One journey in the editor's table.
struct TJizdaMD {
  bool novy = false;
  TRec_VykazyJizdJizdy r;
  qint32 pomPorPol = 0;
  QString pacient;
  bool jsouVykony = false;
};

/// The practice's address, the start of the first journey and of every journey after a returning one.
struct TAdresaPraxe {
  QString ulice, obec, psc;
};

namespace hx::ekonomika {

/// By day and time, then by the order key.
void SeradJizdy(QList<TJizdaMD> &jizdy);
/// Order numbers 1..n and order keys 10, 20, ...
void PrecislujJizdy(QList<TJizdaMD> &jizdy);
/// Each start from the journey before, or the practice after a returning journey or for the first.
void NastavOdkudJizd(QList<TJizdaMD> &jizdy, const TAdresaPraxe &praxe);
/// Sort, renumber, chain: what every change of the journeys ends with.
void UsporadejJizdy(QList<TJizdaMD> &jizdy, const TAdresaPraxe &praxe);
/// The earliest and latest day of the journeys other than `bezId`; false (both 0) when there are none.
bool RozsahDnuJizd(const QList<TJizdaMD> &jizdy, const QUuid &bezId, TDateTime &min, TDateTime &max);
int KmCelkem(const QList<TJizdaMD> &jizdy);
/// The order key of a new journey beside the current one (`aktualni` -1 in an empty table).
qint32 KlicNoveJizdy(const QList<TJizdaMD> &jizdy, int aktualni, bool pred);
/// Index of the journey with the id, or -1.
int IndexJizdy(const QList<TJizdaMD> &jizdy, const QUuid &id);

/// The log's journeys with the patient's name and whether a valid procedure of the patient at the log's
/// workplace and doctor exists on the day; `kopie` makes them new journeys with new ids and no procedure test.
QList<TJizdaMD> NactiJizdyVykazu(const QSqlDatabase &db, const QUuid &vykazId, bool kopie);
/// A valid procedure of the journey's patient at the log's workplace and doctor on the journey's day.
bool ExistujiVykony(const QSqlDatabase &db, const TRec_VykazyJizd &vykaz, const TRec_VykazyJizdJizdy &jizda);
/// Writes the log whole on `db` inside the transaction open there: a new log (null id) gets its id; a
/// stored one has its journeys replaced, without their requesters: those are the trip documents' run's, taken
/// afresh from the patient's documents of the day each time it runs. The header's period comes from the
/// journeys. Server errors thrown.
void ZapisVykazJizd(const QSqlDatabase &db, TRec_VykazyJizd &zahlavi, const QList<TJizdaMD> &jizdy);
/// Deletes the log and its journeys inside the transaction open on `db`.
void SmazVykazJizd(const QSqlDatabase &db, const QUuid &id);

} // namespace hx::ekonomika
