// The list filter of the auxiliary symbols codebook (`CisPomocneSymboly`): rows valid on a day.
#pragma once

#include "ui/filtry/filtry_ciselniku.h"

class THX_F_PSYM_Filtr : public hx::ui::filtr::FiltrCiselniku {};
