// The commission groups of the requesters and their amount levels without their windows: checks, saves, the
// usage of a group and its deletion with its levels.
#pragma once

#include "codebooks/practice/ciselnik_data.h"
#include "core/data/records_practice.h"

#include <QtCore/QStringList>

namespace hx::ceny {

using hx::ciselniky::ChybaZadani;

/// The code, unique among the groups (the edited one excluded), and the name.
ChybaZadani KontrolaProvizniSkupiny(const QSqlDatabase &db, const TRec_CisProvize &rec);
/// A renamed group takes its levels and the requesters computed by it along (the structure's trigger).
QSqlRecord UlozProvizniSkupinu(const QSqlDatabase &db, const TRec_CisProvize &rec, bool novy);
/// The titles of the tables whose rows carry the group's code: the requesters.
QStringList ZavislostiProvizniSkupiny(const QSqlDatabase &db, const QString &kod);
/// The group's levels, then the group, in the caller's transaction.
void SmazProvizniSkupinu(const QSqlDatabase &db, const TRec_CisProvize &rec);

/// The range in order, and no other level of the group (the edited one excluded) that shares an amount with
/// it, both ends included.
ChybaZadani KontrolaProviznihoStupne(const QSqlDatabase &db, const TRec_CisProvizniStupne &rec);
/// The level of the group, in the caller's transaction, while the group is held so that it cannot go away
/// under it; a group that is gone is thrown.
QSqlRecord UlozProviznistupen(const QSqlDatabase &db, const TRec_CisProvizniStupne &rec, bool novy);

} // namespace hx::ceny
