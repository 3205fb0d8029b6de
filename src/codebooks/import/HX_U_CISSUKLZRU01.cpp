// The shared instance and the registry helpers of THX_F_CISSUKLZRU01.
#include "codebooks/import/HX_U_CISSUKLZRU01.h"

HX_FORMULAR(THX_F_CISSUKLZRU01, HX_F_CISSUKLZRU01)
