// All common functions of the forms infrastructure that need no window, for units that use many of them.
#pragma once

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_RC.h"
#include "core/common/HX_U_FCE_SQL.h"
#include "core/common/HX_U_FCE_Sifra.h"
#include "core/common/HX_U_FCE_Slova.h"
#include "core/common/HX_U_FCE_System.h"
#include "core/common/HX_U_FCE_Text.h"
