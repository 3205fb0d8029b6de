// The shared instance and the registry helpers of THX_F_CISZRU01.
#include "codebooks/import/HX_U_CISZRU01.h"

HX_FORMULAR(THX_F_CISZRU01, HX_F_CISZRU01)
