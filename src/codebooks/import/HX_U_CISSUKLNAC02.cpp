// The shared instance and the registry helpers of THX_F_CISSUKLNAC02.
#include "codebooks/import/HX_U_CISSUKLNAC02.h"

HX_FORMULAR(THX_F_CISSUKLNAC02, HX_F_CISSUKLNAC02)
