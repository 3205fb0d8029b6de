// The list filter of the e-prescription message log (`LogErp`): no settings; it stores nothing and selects everything.
#pragma once

#include "ui/filtry/filtry.h"

class THX_F_LOGERP_Filtr : public hx::ui::filtr::PrazdnyFiltr {};
