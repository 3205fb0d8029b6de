// The shared instance and the registry helpers of THX_F_CISSMAZ02.
#include "codebooks/import/HX_U_CISSMAZ02.h"

HX_FORMULAR(THX_F_CISSMAZ02, HX_F_CISSMAZ02)
