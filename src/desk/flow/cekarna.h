// The waiting rooms without a window: the user's rooms, the one entry of a room, patient and day, the writes of an
// arrival, the overview's statement with its filter, search, sort and row limit, and the removal of entries.
#pragma once

#include "core/data/records_patients.h"
#include "core/data/records_practice.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

class THX_F_CEK11_Filtr;
class THX_F_Ciselnik;

namespace hx::objednavky {

/// The user's waiting rooms: codes of the user's "CEK" settings, names from the codebook, in code order.
void NactiCekarnyUzivatele(const QSqlDatabase &db, const QString &userName, THX_F_Ciselnik &cis);

/// The first entry of the room and patient whose arrival falls on the day; false without one.
bool NajdiZaznamDne(const QSqlDatabase &db, const QString &cekarna, qint32 pacId, QDate den, TRec_Cekarna &rec);
/// Writes the entry: a new one (empty id) under a new id, else the existing row's room, arrival and, with
/// `smazatOdchod`, an empty departure. The row as stored.
TRec_Cekarna ZapisZaznamCekarny(const QSqlDatabase &db, TRec_Cekarna rec, bool smazatOdchod);

/// How the overview sorts (the stored parameter "trideni" is one more: "1" … "3").
enum TTrideniCekarny { TrideniRC = 0, TrideniPriJm = 1, TrideniPrichod = 2 };
/// The overview's search: by birth number (digits only, the empty text too) or by name.
enum TTypHledaniCekarny { HledaniRC = 0, HledaniPriJm = 1 };
/// The search kind of a typed text.
TTypHledaniCekarny TypHledani(const QString &text);

/// The overview's rows of the user's rooms (`kody`; none: every room) under the filter and the search, sorted. With
/// the row limit on, the latest arrivals are the ones kept. `vyber` tells whether a condition narrowed the list.
QList<TRec_CekarnaKartoteka> NactiCekarnu(const QSqlDatabase &db, const QStringList &kody,
                                         const THX_F_CEK11_Filtr &filtr, TTypHledaniCekarny typ, const QString &text,
                                         TTrideniCekarny trideni, bool *vyber = nullptr);
/// Deletes the entries of the rooms that arrived before `den`; refused (false, nothing deleted) without rooms.
bool OdstranStareZaznamy(const QSqlDatabase &db, const QStringList &kody, QDate den);

/// Another room than `krome` (0: any) has the code.
bool ExistujeKodCekarny(const QSqlDatabase &db, const QString &kod, qint32 krome);
/// The room's code is kept by entries or by users' settings.
bool CekarnaPouzita(const QSqlDatabase &db, const QString &kod);

} // namespace hx::objednavky
