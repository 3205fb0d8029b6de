// The list filter of the diagnoses codebook (`CisVZP_Diagnozy`): valid rows, a row limit.
#pragma once

#include "ui/filtry/filtry_ciselniku.h"

class THX_F_MKN_Filtr : public hx::ui::filtr::FiltrCiselnikuSPoctem {};
