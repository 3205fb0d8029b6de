// The forms infrastructure's windows in the window catalogue.
#include "ui/infra/okna_infra.h"

#include "ui/infra/HX_U_PRIL01.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/HX_U_SYS05.h"

namespace hx::ui {

void RegistrujOkna() {
  hx::session::KatalogOken &k = hx::session::KatalogOken::instance();
  k.zapis(Zapis_HX_F_SYS01());
  k.zapis(Zapis_HX_F_SYS05());
  k.zapis(Zapis_HX_F_PRIL01());
}

} // namespace hx::ui
