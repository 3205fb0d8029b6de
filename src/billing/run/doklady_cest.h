// The billing run's silent step that turns the period's travel logs into trip documents before the batches
// are assembled; the travel-log module fills it.
#pragma once

#include "core/types/datetime.h"

#include <QtCore/QString>

#include <functional>

/// The logs of a year's months (and doctors) to build into trip documents.
struct THX_F_JIZDY04_Nastaveni {
  qint16 rok = 0;
  qint8 mesicOd = 0;
  qint8 mesicDo = 0;
  /// ICP codes and ranges ("a,b-c"); empty for all.
  QString lekari;
  TDateTime datCasGen;
  /// No summary box at the end.
  bool tichyRezim = false;
};

namespace hx::billing {

/// What the step did: false when it stopped on a failure, which it has shown.
struct TVysledekDokladuCest {
  bool ok = true;
  qint32 vykazu = 0;
  qint32 dokladu = 0;
};

/// The step; empty while no module fills it, and then the run's box for it stays off.
std::function<TVysledekDokladuCest(const THX_F_JIZDY04_Nastaveni &)> &ZpracujVykazyJizd();

} // namespace hx::billing
