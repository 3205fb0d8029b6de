// The shared instance and the registry helpers of THX_F_AKTKODY02.
#include "codebooks/import/HX_U_AKTKODY02.h"

HX_FORMULAR(THX_F_AKTKODY02, HX_F_AKTKODY02)
