// The list filter of the patient card's sick-leave frame: no settings; it stores nothing and selects everything.
#pragma once

#include "ui/filtry/filtry.h"

class THX_F_DESK0C_Filtr : public hx::ui::filtr::PrazdnyFiltr {};
