// The shared instance and the registry helpers of THX_F_CISROZ02.
#include "codebooks/import/HX_U_CISROZ02.h"

HX_FORMULAR(THX_F_CISROZ02, HX_F_CISROZ02)
