// The list filter of the insurer's dental products codebook (`CisVZP_STO`): valid rows, a row limit.
#pragma once

#include "ui/filtry/filtry_ciselniku.h"

class THX_F_STO_Filtr : public hx::ui::filtr::FiltrCiselnikuSPoctem {};
