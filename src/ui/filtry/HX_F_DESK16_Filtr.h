// The list filter of the patient card's requests page: no settings; it stores nothing and selects everything.
#pragma once

#include "ui/filtry/filtry.h"

class THX_F_DESK16_Filtr : public hx::ui::filtr::PrazdnyFiltr {};
