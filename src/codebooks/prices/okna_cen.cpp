// The price, contract and capitation codebooks in the window catalogue, and the price list's pickers.
#include "codebooks/prices/okna_cen.h"

#include "codebooks/prices/HX_U_SMLVYK01.h"
#include "codebooks/practice/okna_ciselniku.h"
#include "ui/katalog/katalog_oken.h"

namespace hx::ceny {

void RegistrujOkna() {
  using hx::session::KatalogOken;
  KatalogOken &k = KatalogOken::instance();
  k.zapis(Zapis_HX_F_SMLVYK01(), hx::ciselniky::vstupSeznamu(HX_F_SMLVYK01, &Vytvor_HX_F_SMLVYK01));
  k.zapis(Zapis_HX_F_SMLVYK02());
  k.zapis(Zapis_HX_F_SMLVYK03());
}

} // namespace hx::ceny
