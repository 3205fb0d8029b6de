// The shared instance and the registry helpers of THX_F_CISSMAZ01.
#include "codebooks/import/HX_U_CISSMAZ01.h"

HX_FORMULAR(THX_F_CISSMAZ01, HX_F_CISSMAZ01)
