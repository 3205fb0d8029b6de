// The billing run's travel-document step.
#include "billing/run/doklady_cest.h"

namespace hx::billing {

std::function<TVysledekDokladuCest(const THX_F_JIZDY04_Nastaveni &)> &ZpracujVykazyJizd() {
  static std::function<TVysledekDokladuCest(const THX_F_JIZDY04_Nastaveni &)> krok;
  return krok;
}

} // namespace hx::billing
