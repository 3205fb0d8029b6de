// The list filter of the e-prescription message log (`LogErp`): no settings; it stores nothing and selects everything.
#pragma once

#include "ui/infra/filtry.h"

class THX_F_LOGERP_Filtr : public hx::ui::filtr::PrazdnyFiltr {};
