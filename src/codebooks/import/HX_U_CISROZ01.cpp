// The shared instance and the registry helpers of THX_F_CISROZ01.
#include "codebooks/import/HX_U_CISROZ01.h"

HX_FORMULAR(THX_F_CISROZ01, HX_F_CISROZ01)
