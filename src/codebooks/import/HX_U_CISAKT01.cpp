// The shared instance and the registry helpers of THX_F_CISAKT01.
#include "codebooks/import/HX_U_CISAKT01.h"

HX_FORMULAR(THX_F_CISAKT01, HX_F_CISAKT01)
