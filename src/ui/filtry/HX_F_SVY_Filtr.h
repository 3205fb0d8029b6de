// The list filter of the codebook of procedures with a required tooth (`CisVZP_Stomagvy`): valid rows, a row limit.
#pragma once

#include "ui/filtry/filtry_ciselniku.h"

class THX_F_SVY_Filtr : public hx::ui::filtr::FiltrCiselnikuSPoctem {};
