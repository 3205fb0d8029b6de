// The selection settings of the patient card's vaccinations frame; the frame builds its list itself.
#pragma once

#include "core/types/datetime.h"

#include <QtCore/QString>

class THX_F_DESK0E_Filtr {
public:
  qint32 TypHraniceOckovani = 0; ///< 1 the coming year ("Očkování v budoucím roce"); 9 up to `HraniceOckovani`
  TDateTime HraniceOckovani;
  bool ZobrazovatZmeskanaOckovani = false; ///< also missed vaccinations, from `DobaZmeskanychOckovani` days back
  qint32 DobaZmeskanychOckovani = 0;

  void NactiParametry(const QString &FormName);
  void UlozParametry(const QString &FormName) const;
};
