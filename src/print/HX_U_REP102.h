// The patient-flow printouts: the day's appointment schedule of one book and the record of one periodic
// check-up, which can continue on a sheet already partly printed.
#pragma once

#include "print/HX_U_REP81.h"

#include <QtCore/QUuid>

namespace hx::tisk {

/// The check-up form types and the printout keys their templates are kept under.
QString FormularProhlidky(const QUuid &typFormulareProhlidky);

/// True when the run ended without error; a template that cannot be loaded prints nothing.
bool TiskRozpisuObjednavek(const THX_F_REP102_Nastaveni &nastaveni);
bool TiskProhlidky(const QUuid &prohlidkaId, const THX_F_REP106_Nastaveni &nastaveni);

} // namespace hx::tisk
