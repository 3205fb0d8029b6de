// The shared instance and the registry helpers of THX_F_CISSUKLZRU02.
#include "codebooks/import/HX_U_CISSUKLZRU02.h"

HX_FORMULAR(THX_F_CISSUKLZRU02, HX_F_CISSUKLZRU02)
