// The list filter of the insurer's performing funds codebook (`CisVZP_VydFondy`): valid rows, a row limit.
#pragma once

#include "ui/filtry/filtry_ciselniku.h"

class THX_F_FON_Filtr : public hx::ui::filtr::FiltrCiselnikuSPoctem {};
