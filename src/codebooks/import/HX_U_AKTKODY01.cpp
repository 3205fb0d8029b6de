// The shared instance and the registry helpers of THX_F_AKTKODY01.
#include "codebooks/import/HX_U_AKTKODY01.h"

HX_FORMULAR(THX_F_AKTKODY01, HX_F_AKTKODY01)
