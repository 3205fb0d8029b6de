// The list filter of the e-sick-leave message log (`LogENeschop`): no settings; it stores nothing and selects
// everything.
#pragma once

#include "ui/infra/filtry.h"

class THX_F_LOGENESCHOP_Filtr : public hx::ui::filtr::PrazdnyFiltr {};
