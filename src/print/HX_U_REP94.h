// The sick-leave printouts: the patient's part of the sick-leave decision and the confirmation that the
// sick leave lasts.
#pragma once

#include "print/HX_U_REP81.h"

#include <QtCore/QUuid>

namespace hx::tisk {

/// The sick leave of that id; True when the run ended without error.
bool TiskNeschopenky(const QUuid &neschopenkaId, const THX_F_REP94_Nastaveni &nastaveni);
/// The duration confirmation of the sick-leave event of that id, with the practice's current numbers.
bool TiskPotvrzeniTrvaniNeschopenky(const QUuid &udalostId, const THX_F_REP122_Nastaveni &nastaveni);

} // namespace hx::tisk
