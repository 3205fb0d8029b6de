// The shared instance and the registry helpers of THX_F_CISNAC04.
#include "codebooks/import/HX_U_CISNAC04.h"

HX_FORMULAR(THX_F_CISNAC04, HX_F_CISNAC04)
