// The list filter of the drug agency's individually prepared drugs (`CisSUKL_IPLP`): validity, ATC ranges, a row limit.
#pragma once

#include "ui/filtry/filtry_ciselniku.h"

class THX_F_SIPLP_Filtr : public hx::ui::filtr::FiltrATC {
public:
  TPodminka SestavFiltrSQL() const { return sestav({}, QStringLiteral("atc7"), QStringLiteral("atc3")); }
};
