// The list filter of the insurer's health-technology aids codebook (`CisVZP_PZT`): valid rows, a row limit.
#pragma once

#include "ui/filtry/filtry_ciselniku.h"

class THX_F_PZT_Filtr : public hx::ui::filtr::FiltrCiselnikuSPoctem {};
