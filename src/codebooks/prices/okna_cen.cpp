// The price, contract and capitation codebooks in the window catalogue, and the price list's pickers.
#include "codebooks/prices/okna_cen.h"

#include "codebooks/prices/HX_U_OFR01.h"
#include "codebooks/prices/HX_U_PRO01.h"
#include "codebooks/prices/HX_U_SAZDOP01.h"
#include "codebooks/prices/HX_U_SML01.h"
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
  k.zapis(Zapis_HX_F_SML01(), hx::ciselniky::vstupSeznamu(HX_F_SML01, &Vytvor_HX_F_SML01));
  k.zapis(Zapis_HX_F_SML02());
  k.zapis(Zapis_HX_F_SML03());
  k.zapis(Zapis_HX_F_SAZDOP01(), hx::ciselniky::vstupSeznamu(HX_F_SAZDOP01, &Vytvor_HX_F_SAZDOP01));
  k.zapis(Zapis_HX_F_SAZDOP02());
  k.zapis(Zapis_HX_F_SAZDOP03());
  k.zapis(Zapis_HX_F_OFR01(), hx::ciselniky::vstupSeznamu(HX_F_OFR01, &Vytvor_HX_F_OFR01));
  k.zapis(Zapis_HX_F_OFR02());
  k.zapis(Zapis_HX_F_OFR03());
  k.zapis(Zapis_HX_F_PRO01(), hx::ciselniky::vstupSeznamu(HX_F_PRO01, &Vytvor_HX_F_PRO01));
  k.zapis(Zapis_HX_F_PRO02());
  k.zapis(Zapis_HX_F_PRO03());
  k.zapis(Zapis_HX_F_PRO04());
}

} // namespace hx::ceny
