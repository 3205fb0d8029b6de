// The insurer documents' windows entered where the program finds them.
#include "billing/documents/okna_dokladu.h"

#include "billing/documents/HX_U_DESK14.h"
#include "billing/documents/HX_U_DOK01.h"
#include "billing/documents/HX_U_DOK02.h"
#include "billing/documents/HX_U_DOK03.h"

namespace hx::doklady {

// Fills two registries, the desk's page factories and the window catalogue; no window is created
// here, because the lambdas run only when called.
void RegistrujOknaDokladu() {
  desk::tovarnyStran().insert(QStringLiteral("THX_F_DESK14"), [](QWidget *vlastnik) { return new THX_F_DESK14(vlastnik); });
  hx::session::KatalogOken &k = hx::session::KatalogOken::instance();
  // HX_F_DOK01 is tested after Vytvor_HX_F_DOK01, so the overview is shown only if it exists.
  k.zapis(Zapis_HX_F_DOK01(), [](const QString &) {
    Vytvor_HX_F_DOK01();
    if (HX_F_DOK01)
      HX_F_DOK01->ZobrazPrehled();
  });
  k.zapis(Zapis_HX_F_DOK02());
  k.zapis(Zapis_HX_F_DOK03());
}

} // namespace hx::doklady
