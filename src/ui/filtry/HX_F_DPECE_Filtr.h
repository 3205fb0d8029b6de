// The list filter of the insurer's kinds of care codebook (`CisVZP_DruhyPece`): valid rows, a row limit.
#pragma once

#include "ui/filtry/filtry_ciselniku.h"

class THX_F_DPECE_Filtr : public hx::ui::filtr::FiltrCiselnikuSPoctem {};
