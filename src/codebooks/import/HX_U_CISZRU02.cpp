// The shared instance and the registry helpers of THX_F_CISZRU02.
#include "codebooks/import/HX_U_CISZRU02.h"

HX_FORMULAR(THX_F_CISZRU02, HX_F_CISZRU02)
