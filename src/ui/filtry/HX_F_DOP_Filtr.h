// The list filter of the insurer's transport codebook (`CisVZP_Doprava`): valid rows, a row limit.
#pragma once

#include "ui/filtry/filtry_ciselniku.h"

class THX_F_DOP_Filtr : public hx::ui::filtr::FiltrCiselnikuSPoctem {};
