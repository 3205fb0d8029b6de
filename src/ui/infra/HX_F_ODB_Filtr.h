// The list filter of the insurer's specialties codebook (`CisVZP_Odbornosti`): valid rows, a row limit.
#pragma once

#include "ui/infra/filtry_ciselniku.h"

class THX_F_ODB_Filtr : public hx::ui::filtr::FiltrCiselnikuSPoctem {};
