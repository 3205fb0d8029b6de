// The list filter of the insurer's codebook of drugs not paid (`CisVZP_NLEKY`): validity, ATC ranges, a row limit.
#pragma once

#include "ui/filtry/filtry_ciselniku.h"

class THX_F_NLEKY_Filtr : public hx::ui::filtr::FiltrATC {
public:
  TPodminka SestavFiltrSQL() const { return sestav({}, QStringLiteral("atc"), QStringLiteral("atc3")); }
};
