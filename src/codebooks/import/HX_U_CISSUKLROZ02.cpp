// The shared instance and the registry helpers of THX_F_CISSUKLROZ02.
#include "codebooks/import/HX_U_CISSUKLROZ02.h"

HX_FORMULAR(THX_F_CISSUKLROZ02, HX_F_CISSUKLROZ02)
