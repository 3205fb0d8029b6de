// The shared instance and the registry helpers of THX_F_CISSUKLNAC01.
#include "codebooks/import/HX_U_CISSUKLNAC01.h"

HX_FORMULAR(THX_F_CISSUKLNAC01, HX_F_CISSUKLNAC01)
