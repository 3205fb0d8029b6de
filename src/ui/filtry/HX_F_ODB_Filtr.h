// The list filter of the insurer's specialties codebook (`CisVZP_Odbornosti`): valid rows, a row limit.
#pragma once

#include "ui/filtry/filtry_ciselniku.h"

class THX_F_ODB_Filtr : public hx::ui::filtr::FiltrCiselnikuSPoctem {};
