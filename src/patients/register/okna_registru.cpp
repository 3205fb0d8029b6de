// The patient register's windows in the window catalogue.
#include "patients/register/okna_registru.h"

#include "patients/register/HX_F_HISPOJ01.h"
#include "patients/register/HX_F_HISREG01.h"
#include "patients/register/HX_U_REG01.h"
#include "patients/register/HX_U_REG02.h"
#include "patients/register/HX_U_REG03.h"

namespace hx::registr {

void RegistrujOknaRegistru() {
  using hx::session::KatalogOken;
  KatalogOken &k = KatalogOken::instance();
  k.zapis(Zapis_HX_F_REG01(), [](const QString &) {
    Vytvor_HX_F_REG01();
    if (HX_F_REG01)
      HX_F_REG01->ZobrazKartoteku();
  });
  if (hx::session::TOknoKatalogu *r = k.najdi(QStringLiteral("HX_F_REG01")))
    r->zmenaPracoviste = [] { return HX_F_REG01 && HX_F_REG01->ZmenaPracoviste(); };
  k.zapis(Zapis_HX_F_REG02());
  k.zapis(Zapis_HX_F_REG03());
  k.zapis(Zapis_HX_F_HISPOJ01());
  k.zapis(Zapis_HX_F_HISREG01());
}

} // namespace hx::registr
