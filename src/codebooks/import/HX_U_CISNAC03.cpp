// The shared instance and the registry helpers of THX_F_CISNAC03.
#include "codebooks/import/HX_U_CISNAC03.h"

HX_FORMULAR(THX_F_CISNAC03, HX_F_CISNAC03)
