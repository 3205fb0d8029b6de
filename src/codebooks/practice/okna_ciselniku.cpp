// The practice codebooks in the window catalogue and the session's pickers.
#include "codebooks/practice/okna_ciselniku.h"

#include "codebooks/practice/HX_U_CISOCK01.h"
#include "codebooks/practice/HX_U_CISOPR01.h"
#include "codebooks/practice/HX_U_CISPROHL01.h"
#include "codebooks/practice/HX_U_CISSKOPR01.h"
#include "codebooks/practice/HX_U_DIS01.h"
#include "codebooks/practice/HX_U_LAB01.h"
#include "codebooks/practice/HX_U_LEK01.h"
#include "codebooks/practice/HX_U_MAT01.h"
#include "codebooks/practice/HX_U_OBCE01.h"
#include "codebooks/practice/HX_U_OBJKNIH01.h"
#include "codebooks/practice/HX_U_ORD01.h"
#include "codebooks/practice/HX_U_PAR01.h"
#include "codebooks/practice/HX_U_PRC01.h"
#include "codebooks/practice/HX_U_PSYM01.h"
#include "codebooks/practice/HX_U_SKU01.h"
#include "codebooks/practice/HX_U_STATSK01.h"
#include "codebooks/practice/HX_U_ZAD01.h"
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
  k.zapis(Zapis_HX_F_OBCE01(), zobraz(HX_F_OBCE01, &Vytvor_HX_F_OBCE01));
  k.zapis(Zapis_HX_F_OBCE03());
  k.zapis(Zapis_HX_F_DIS01(), zobraz(HX_F_DIS01, &Vytvor_HX_F_DIS01));
  k.zapis(Zapis_HX_F_DIS03());
  k.zapis(Zapis_HX_F_STATSK01(), zobraz(HX_F_STATSK01, &Vytvor_HX_F_STATSK01));
  k.zapis(Zapis_HX_F_STATSK03());
  k.zapis(Zapis_HX_F_OBJKNIH01(), zobraz(HX_F_OBJKNIH01, &Vytvor_HX_F_OBJKNIH01));
  k.zapis(Zapis_HX_F_OBJKNIH03());

  k.zapis(Zapis_HX_F_CISOPR01(), zobraz(HX_F_CISOPR01, &Vytvor_HX_F_CISOPR01));
  k.zapis(Zapis_HX_F_CISOPR03());
  k.zapis(Zapis_HX_F_CISSKOPR01(), zobraz(HX_F_CISSKOPR01, &Vytvor_HX_F_CISSKOPR01));
  k.zapis(Zapis_HX_F_CISSKOPR03());
  k.zapis(Zapis_HX_F_ZAD01(), zobraz(HX_F_ZAD01, &Vytvor_HX_F_ZAD01));
  k.zapis(Zapis_HX_F_ZAD02());
  k.zapis(Zapis_HX_F_ZAD03());
  k.zapis(Zapis_HX_F_MAT01(), zobraz(HX_F_MAT01, &Vytvor_HX_F_MAT01));
  k.zapis(Zapis_HX_F_MAT02());
  k.zapis(Zapis_HX_F_MAT03());
  k.zapis(Zapis_HX_F_SKU01(), zobraz(HX_F_SKU01, &Vytvor_HX_F_SKU01));
  k.zapis(Zapis_HX_F_SKU03());
  k.zapis(Zapis_HX_F_CISOCK01(), zobraz(HX_F_CISOCK01, &Vytvor_HX_F_CISOCK01));
  k.zapis(Zapis_HX_F_CISOCK02());
  k.zapis(Zapis_HX_F_CISOCK03());
  k.zapis(Zapis_HX_F_CISPROHL01(), zobraz(HX_F_CISPROHL01, &Vytvor_HX_F_CISPROHL01));
  k.zapis(Zapis_HX_F_CISPROHL03());
  k.zapis(Zapis_HX_F_PAR01(), [](const QString &) { hx::session::vstupyOken().zmenaParametru(); });
  hx::session::vstupyOken().zmenaParametru = [] {
    Vytvor_HX_F_PAR01();
    if (HX_F_PAR01)
      HX_F_PAR01->ZmenaParametru();
    Uvolni_HX_F_PAR01();
  };

  hx::session::SluzbyVyberu &v = hx::session::sluzbyVyberu();
  v.VyberCisVar = [](TRec_CisVar &r) { return VyberCisVar(r); };
  v.VyberCisPSym = [](TRec_CisPSym &r) { return VyberCisPSym(r); };
  v.VyberCisLek = [](TRec_CisLek &r) { return VyberCisLek(r); };
  v.VyberCisOrd = [](TRec_CisOrd &r) { return VyberCisOrd(r); };
}

} // namespace hx::ciselniky
