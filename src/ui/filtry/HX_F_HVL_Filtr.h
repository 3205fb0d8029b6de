// The list filter of the insurer's mass-produced drugs codebook (`CisVZP_HVLP`, read under an alias).
#pragma once

#include "ui/filtry/filtry_ciselniku.h"

class THX_F_HVL_Filtr : public hx::ui::filtr::FiltrATC {
public:
  /// `prefix` is the list's alias of the table, written with a '.' before the columns.
  TPodminka SestavFiltrSQL(const QString &prefix) const {
    const QString p = prefix + QLatin1Char('.');
    return sestav(p, p + QLatin1String("atc"), p + QLatin1String("atc3"));
  }
};
