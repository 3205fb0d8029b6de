// The shared instance and the registry helpers of THX_F_CISSUKLSMAZ01.
#include "codebooks/import/HX_U_CISSUKLSMAZ01.h"

HX_FORMULAR(THX_F_CISSUKLSMAZ01, HX_F_CISSUKLSMAZ01)
