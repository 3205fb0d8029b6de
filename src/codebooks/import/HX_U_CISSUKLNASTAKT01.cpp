// The shared instance and the registry helpers of THX_F_CISSUKLNASTAKT01.
#include "codebooks/import/HX_U_CISSUKLNASTAKT01.h"

HX_FORMULAR(THX_F_CISSUKLNASTAKT01, HX_F_CISSUKLNASTAKT01)
