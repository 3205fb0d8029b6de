// The windows of the drug repository's services, registered with the program's window registry.
#include "desk/prescriptions/okna_erp.h"

#include "desk/prescriptions/HX_U_ERPDIAG01.h"
#include "desk/prescriptions/HX_U_ERPPAR01.h"
#include "desk/prescriptions/HX_U_LEKZAZ01.h"
#include "desk/prescriptions/HX_U_LOGERP01.h"

namespace hx::recepty {

void RegistrujOknaErp() {
  auto &k = hx::session::KatalogOken::instance();
  // The help menu's diagnostics: a dialog made for the one showing.
  k.zapis(Zapis_HX_F_ERPDIAG01(), [](const QString &) {
    Vytvor_HX_F_ERPDIAG01();
    if (HX_F_ERPDIAG01)
      HX_F_ERPDIAG01->ZobrazDiagnostikuErp();
    Uvolni_HX_F_ERPDIAG01();
  });
  k.zapis(Zapis_HX_F_ERPPAR01());
  k.zapis(Zapis_HX_F_LEKZAZ01());
  k.zapis(Zapis_HX_F_LOGERP01());
}

} // namespace hx::recepty
