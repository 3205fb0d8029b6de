// The prosthetic label, the price list valid on a day, and the driving logs of home-visit trips.
#pragma once

#include "print/HX_U_REP81.h"

#include <QtCore/QList>
#include <QtCore/QUuid>

namespace hx::tisk {

/// A trip's time text: both times of day as "hh:nn" joined by " - " when both ends carry a time, else
/// empty.
QString CasJizdy(const QDateTime &od, const QDateTime &do_);
/// The printer the driving-log settings keep for this computer (when its own scope is on) or for the
/// user; the default printer when none is kept.
QString TiskarnaVykazuJizd();

/// True when the run ended without error; a template that cannot be loaded prints nothing.
bool TiskProtetickehoStitku(const QUuid &stitekId, const THX_F_REP92_Nastaveni &nastaveni);
bool TiskCeniku(const THX_F_REP96_Nastaveni &nastaveni);
/// The logs of those ids (at least one), in the order of their first trip.
bool TiskVykazuJizd(const QList<QUuid> &vykazy);

} // namespace hx::tisk
