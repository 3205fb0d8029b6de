// The session module's windows entered in the window catalogue.
#include "core/session/okna_relace.h"

#include "core/session/HX_U_DB01.h"
#include "core/session/HX_U_DMOPR.h"

HX_FORMULAR(THX_F_DB01, HX_F_DB01)
HX_FORMULAR_POMOCNICI(THX_F_DMOPR, HX_F_DMOPR)

namespace hx::session {

void RegistrujOkna() {
  KatalogOken &k = KatalogOken::instance();
  k.zapis(Zapis_HX_F_DMOPR());
  k.zapis(Zapis_HX_F_DB01());
  vstupyOken().upgradeDB = [](const QString &userName, const QString &password, bool &nabidnoutObnovu) {
    Vytvor_HX_F_DB01();
    bool ok = false;
    nabidnoutObnovu = false;
    if (HX_F_DB01)
      ok = HX_F_DB01->SpustUpgradeDB(userName, password, nabidnoutObnovu);
    Uvolni_HX_F_DB01();
    return ok;
  };
}

} // namespace hx::session
