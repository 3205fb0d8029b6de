// The shared instance and the registry helpers of THX_F_CISSUKLROZ01.
#include "codebooks/import/HX_U_CISSUKLROZ01.h"

HX_FORMULAR(THX_F_CISSUKLROZ01, HX_F_CISSUKLROZ01)
