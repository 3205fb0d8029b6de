// The shared instance and the registry helpers of THX_F_CISSUKLINF01.
#include "codebooks/import/HX_U_CISSUKLINF01.h"

HX_FORMULAR(THX_F_CISSUKLINF01, HX_F_CISSUKLINF01)
