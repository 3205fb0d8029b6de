// The list filter of the materials codebook (`CisMaterial`): rows valid on a day.
#pragma once

#include "ui/filtry/filtry_ciselniku.h"

class THX_F_MAT_Filtr : public hx::ui::filtr::FiltrCiselniku {};
