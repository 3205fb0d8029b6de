// The shared instance and the registry helpers of THX_F_NASTCISAKT01.
#include "codebooks/import/HX_U_NASTCISAKT01.h"

HX_FORMULAR(THX_F_NASTCISAKT01, HX_F_NASTCISAKT01)
