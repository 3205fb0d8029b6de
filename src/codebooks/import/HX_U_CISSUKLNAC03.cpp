// The shared instance and the registry helpers of THX_F_CISSUKLNAC03.
#include "codebooks/import/HX_U_CISSUKLNAC03.h"

HX_FORMULAR(THX_F_CISSUKLNAC03, HX_F_CISSUKLNAC03)
