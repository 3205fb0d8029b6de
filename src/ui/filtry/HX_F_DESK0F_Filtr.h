// The selection settings of the patient card's periodic checks frame; the frame builds its list itself.
#pragma once

#include "core/types/datetime.h"

#include <QtCore/QString>

class THX_F_DESK0F_Filtr {
public:
  qint32 TypHraniceProhlidek = 0; ///< 1 the coming year ("Prohlídky v budoucím roce"); 9 up to `HraniceProhlidek`
  TDateTime HraniceProhlidek;
  bool ZobrazovatZmeskaneProhlidky = false; ///< also missed checks, from `DobaZmeskanychProhlidek` days back
  qint32 DobaZmeskanychProhlidek = 0;

  void NactiParametry(const QString &FormName);
  void UlozParametry(const QString &FormName) const;
};
