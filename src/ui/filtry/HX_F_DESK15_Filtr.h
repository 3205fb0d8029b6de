// The list filter of the patient card's statistics page (`Statistika`): records not older than some days, valid
// records.
#pragma once

#include "ui/filtry/filtry_karty.h"

class THX_F_DESK15_Filtr : public hx::ui::filtr::FiltrStari {
public:
  QString SestavFiltrSQL() const { return sestav(QStringLiteral("datStat"), QStringLiteral("neplatny")); }
};
