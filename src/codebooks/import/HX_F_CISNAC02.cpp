// The shared instance and the registry helpers of THX_F_CISNAC02.
#include "codebooks/import/HX_F_CISNAC02.h"

HX_FORMULAR(THX_F_CISNAC02, HX_F_CISNAC02)
