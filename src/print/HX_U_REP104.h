// The patient's registration sheet and identification data, printed straight to the printer page by
// page: the first page, then after the user has inserted the form, the second.
#pragma once

#include "print/HX_U_REP81.h"

namespace hx::tisk {

/// The patient's newest registration, when the patient has a card at the current workplace; otherwise
/// the message "Pacient není zaregistrován!". True when the run ended without error.
bool TiskRegistracnihoListu(const THX_F_REP104_Nastaveni &nastaveni);
/// The patient with the card of the current workplace, when there is one.
bool TiskIdentifikacnichUdaju(const THX_F_REP110_Nastaveni &nastaveni, qint32 pacId);

} // namespace hx::tisk
