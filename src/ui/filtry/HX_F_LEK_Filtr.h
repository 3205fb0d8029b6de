// The list filter of the doctors codebook (`CisLekari`): rows valid on a day.
#pragma once

#include "ui/filtry/filtry_ciselniku.h"

class THX_F_LEK_Filtr : public hx::ui::filtr::FiltrCiselniku {};
