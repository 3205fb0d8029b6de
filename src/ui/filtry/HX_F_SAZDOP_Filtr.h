// The list filter of the transport rates codebook (`CisSazbyDop`, read under an alias): valid rows, a row limit.
#pragma once

#include "ui/filtry/filtry_ciselniku.h"

class THX_F_SAZDOP_Filtr : public hx::ui::filtr::FiltrCiselnikuSPoctem {
public:
  /// `prefix` is the list's alias of the table, written with a '.' before the columns.
  QString SestavFiltrSQL(const QString &prefix) const {
    return hx::ui::filtr::spojNeprazdne({podminka(prefix + QLatin1Char('.'))});
  }
};
