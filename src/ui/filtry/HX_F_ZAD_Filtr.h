// The list filter of the requesters codebook (`CisZadatele`): rows valid on a day.
#pragma once

#include "ui/filtry/filtry_ciselniku.h"

class THX_F_ZAD_Filtr : public hx::ui::filtr::FiltrCiselniku {};
