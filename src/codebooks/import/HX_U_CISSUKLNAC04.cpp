// The shared instance and the registry helpers of THX_F_CISSUKLNAC04.
#include "codebooks/import/HX_U_CISSUKLNAC04.h"

HX_FORMULAR(THX_F_CISSUKLNAC04, HX_F_CISSUKLNAC04)
