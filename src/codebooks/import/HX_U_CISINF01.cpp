// The shared instance and the registry helpers of THX_F_CISINF01.
#include "codebooks/import/HX_U_CISINF01.h"

HX_FORMULAR(THX_F_CISINF01, HX_F_CISINF01)
