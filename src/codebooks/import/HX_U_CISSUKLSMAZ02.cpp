// The shared instance and the registry helpers of THX_F_CISSUKLSMAZ02.
#include "codebooks/import/HX_U_CISSUKLSMAZ02.h"

HX_FORMULAR(THX_F_CISSUKLSMAZ02, HX_F_CISSUKLSMAZ02)
