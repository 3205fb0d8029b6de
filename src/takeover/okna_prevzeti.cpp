#include "takeover/okna_prevzeti.h"

#include "takeover/HX_U_PRE01.h"
#include "takeover/hx_u_pre02.h"

namespace hx::prevzeti {

void RegistrujOknaPrevzeti() {
  hx::session::KatalogOken &k = hx::session::KatalogOken::instance();
  k.zapis(Zapis_HX_F_PRE01(), [](const QString &) {
    Vytvor_HX_F_PRE01();
    if (HX_F_PRE01)
      HX_F_PRE01->ImportDat();
    Uvolni_HX_F_PRE01();
  });
  k.zapis(Zapis_HX_F_PRE02());
}

} // namespace hx::prevzeti
