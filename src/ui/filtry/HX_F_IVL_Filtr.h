// The list filter of the insurer's individually prepared drugs codebook (`CisVZP_IVLP`): valid rows, a row limit.
#pragma once

#include "ui/filtry/filtry_ciselniku.h"

class THX_F_IVL_Filtr : public hx::ui::filtr::FiltrCiselnikuSPoctem {};
