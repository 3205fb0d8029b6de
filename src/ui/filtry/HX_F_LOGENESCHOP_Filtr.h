// The list filter of the e-sick-leave message log (`LogENeschop`): no settings; it stores nothing and selects
// everything.
#pragma once

#include "ui/filtry/filtry.h"

class THX_F_LOGENESCHOP_Filtr : public hx::ui::filtr::PrazdnyFiltr {};
