// The registration of the appointments', waiting rooms', vaccinations' and checks' windows.
#include "desk/flow/okna_objednavek.h"

#include "desk/flow/HX_U_DESK01B.h"
#include "desk/flow/HX_U_DESK01E.h"

#include "desk/sluzby_desky.h"

namespace hx::objednavky {

void RegistrujOknaObjednavek() {
  using hx::session::KatalogOken;
  KatalogOken &k = KatalogOken::instance();
  k.zapis(Zapis_HX_F_DESK01B(), [](const QString &) {
    Vytvor_HX_F_DESK01B();
    if (HX_F_DESK01B)
      HX_F_DESK01B->ZobrazProtStitky();
  });
  hx::desk::sluzbyDesky().protetickeStitky = []() -> hx::desk::IBocniOkno * { return HX_F_DESK01B; };
  k.zapis(Zapis_HX_F_DESK01E(), [](const QString &) {
    Vytvor_HX_F_DESK01E();
    if (HX_F_DESK01E)
      HX_F_DESK01E->ZobrazOckovani();
  });
  hx::desk::sluzbyDesky().ockovani = []() -> hx::desk::IBocniOkno * { return HX_F_DESK01E; };
}

} // namespace hx::objednavky
