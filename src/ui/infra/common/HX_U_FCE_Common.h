// All common functions of the forms infrastructure that need no window, for units that use many of them.
#pragma once

#include "ui/infra/common/HX_U_FCE_Cisla.h"
#include "ui/infra/common/HX_U_FCE_RC.h"
#include "ui/infra/common/HX_U_FCE_SQL.h"
#include "ui/infra/common/HX_U_FCE_Sifra.h"
#include "ui/infra/common/HX_U_FCE_Slova.h"
#include "ui/infra/common/HX_U_FCE_System.h"
#include "ui/infra/common/HX_U_FCE_Text.h"
