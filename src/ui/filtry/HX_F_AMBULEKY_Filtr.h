// The list filter of the insurer's ambulatory drugs codebook (`CisVZP_AMBULEKY`): valid rows, a row limit.
#pragma once

#include "ui/filtry/filtry_ciselniku.h"

class THX_F_AMBULEKY_Filtr : public hx::ui::filtr::FiltrCiselnikuSPoctem {};
