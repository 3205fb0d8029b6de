// The patient card's menus: the card menu with the items of the desk's actions and the places of the pages'
// submenus, and the bookings menu of the open patient.
#pragma once

#include "desk/pacient_desky.h"

#include <QtCore/QList>
#include <QtSql/QSqlDatabase>

class QMenu;
class THX_F_DESK01;

namespace hx::desk {

/// Builds the card menu `MI_Karta` in the desk's menu bar; answers the empty submenus the pages' menus go into, in
/// menu order.
QList<QMenu *> VytvorMenuKarty(THX_F_DESK01 &d);
/// Fills the bookings menu with the open patient's bookings from today on, each opening its booking, and the new
/// booking last; answers the bookings (none without a patient or when they cannot be read, which is told).
/// With `predem`, the bookings' answer it sent ahead.
QList<ObjednavkaPacienta> NaplnMenuObjednavek(THX_F_DESK01 &d, const QSqlDatabase &db,
                                              hx::data::OdpovedPredem *predem = nullptr);

} // namespace hx::desk
