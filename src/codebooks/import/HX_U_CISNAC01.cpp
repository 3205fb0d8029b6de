// The shared instance and the registry helpers of THX_F_CISNAC01.
#include "codebooks/import/HX_U_CISNAC01.h"

HX_FORMULAR(THX_F_CISNAC01, HX_F_CISNAC01)
