// The list filter of the drug agency's drug lists (`V_SuklLP`, `CisSUKL_HrazeneLP`, `CisSUKL_NehrazeneLP`).
#pragma once

#include "ui/filtry/filtry_ciselniku.h"

/// One class serves three windows; each stores its own object under its own name.
class THX_F_SLP_Filtr : public hx::ui::filtr::FiltrATC {
public:
  /// `prefix` is the list's alias ("slp", "shlp" or "snlp"), written with a '.' before the columns; the
  /// three-character group is the start of the full ATC code.
  TPodminka SestavFiltrSQL(const QString &prefix) const {
    const QString p = prefix + QLatin1Char('.');
    return sestav(p, p + QLatin1String("atc"), QStringLiteral("substring(%1atc, 1, 3)").arg(p));
  }
};
