// The list filter of the cost centres codebook (`CisStrediska`): rows valid on a day.
#pragma once

#include "ui/filtry/filtry_ciselniku.h"

class THX_F_VAR_Filtr : public hx::ui::filtr::FiltrCiselniku {};
