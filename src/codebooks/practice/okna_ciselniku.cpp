// The practice codebooks in the window catalogue and the session's pickers.
#include "codebooks/practice/okna_ciselniku.h"

#include "codebooks/practice/HX_U_LAB01.h"
#include "codebooks/practice/HX_U_LEK01.h"
#include "codebooks/practice/HX_U_ORD01.h"
#include "codebooks/practice/HX_U_PRC01.h"
#include "codebooks/practice/HX_U_PSYM01.h"
#include "codebooks/practice/HX_U_VAR01.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "ui/katalog/katalog_oken.h"
#include "ui/session/vybery.h"

namespace hx::ciselniky {

namespace {

/// The list's main-menu entry: create it unless open, then open it in the MDI area.
template <class Okno> std::function<void(const QString &)> zobraz(Okno *&okno, void (*vytvor)()) {
  return [&okno, vytvor](const QString &) {
    vytvor();
    if (okno)
      okno->ZobrazCiselnik();
  };
}

} // namespace

void RegistrujOkna() {
  using hx::session::KatalogOken;
  KatalogOken &k = KatalogOken::instance();
  k.zapis(Zapis_HX_F_VAR01(), zobraz(HX_F_VAR01, &Vytvor_HX_F_VAR01));
  k.zapis(Zapis_HX_F_VAR02());
  k.zapis(Zapis_HX_F_VAR03());
  k.zapis(Zapis_HX_F_PSYM01(), zobraz(HX_F_PSYM01, &Vytvor_HX_F_PSYM01));
  k.zapis(Zapis_HX_F_PSYM02());
  k.zapis(Zapis_HX_F_PSYM03());
  k.zapis(Zapis_HX_F_LEK01(), zobraz(HX_F_LEK01, &Vytvor_HX_F_LEK01));
  k.zapis(Zapis_HX_F_LEK02());
  k.zapis(Zapis_HX_F_LEK03());
  k.zapis(Zapis_HX_F_PRC01(), zobraz(HX_F_PRC01, &Vytvor_HX_F_PRC01));
  k.zapis(Zapis_HX_F_PRC03());
  k.zapis(Zapis_HX_F_ORD01(), zobraz(HX_F_ORD01, &Vytvor_HX_F_ORD01));
  k.zapis(Zapis_HX_F_ORD03());
  k.zapis(Zapis_HX_F_LAB01(), zobraz(HX_F_LAB01, &Vytvor_HX_F_LAB01));
  k.zapis(Zapis_HX_F_LAB03());

  hx::session::SluzbyVyberu &v = hx::session::sluzbyVyberu();
  v.VyberCisVar = [](TRec_CisVar &r) { return VyberCisVar(r); };
  v.VyberCisPSym = [](TRec_CisPSym &r) { return VyberCisPSym(r); };
  v.VyberCisLek = [](TRec_CisLek &r) { return VyberCisLek(r); };
  v.VyberCisOrd = [](TRec_CisOrd &r) { return VyberCisOrd(r); };
}

} // namespace hx::ciselniky
