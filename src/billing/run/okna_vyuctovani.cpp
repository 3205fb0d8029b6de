// The billing windows entered in the window catalogue.
#include "billing/run/okna_vyuctovani.h"

#include "billing/run/HX_F_DAV01.h"
#include "billing/run/HX_F_FAK01.h"
#include "billing/run/HX_F_FAK03.h"
#include "billing/run/HX_F_VYUC01.h"
#include "billing/run/HX_F_VYUC02.h"
#include "billing/run/HX_F_VYUC04.h"
#include "billing/run/HX_F_VYUC06.h"

namespace hx::billing {

// Fills the shared window catalogue with the billing windows. The wizard and the invoice and batch
// overviews carry a function that creates the window, tests its global pointer and calls the
// starting method, ignoring the text argument. The other windows are entered with their record
// alone and get no starting function here.
void RegistrujOknaVyuctovani() {
  using hx::session::KatalogOken;
  KatalogOken &k = KatalogOken::instance();
  k.zapis(Zapis_HX_F_VYUC01(), [](const QString &) {
    Vytvor_HX_F_VYUC01();
    if (HX_F_VYUC01)
      HX_F_VYUC01->PodminkyVyuctovani();
  });
  k.zapis(Zapis_HX_F_VYUC02());
  k.zapis(Zapis_HX_F_VYUC04());
  k.zapis(Zapis_HX_F_VYUC06());
  k.zapis(Zapis_HX_F_VYUC07());
  k.zapis(Zapis_HX_F_VYUC08());
  k.zapis(Zapis_HX_F_FAK03());
  k.zapis(Zapis_HX_F_FAK01(), [](const QString &) {
    Vytvor_HX_F_FAK01();
    if (HX_F_FAK01)
      HX_F_FAK01->ZobrazPrehled();
  });
  k.zapis(Zapis_HX_F_FAK02());
  k.zapis(Zapis_HX_F_DAV01(), [](const QString &) {
    Vytvor_HX_F_DAV01();
    if (HX_F_DAV01)
      HX_F_DAV01->ZobrazPrehled();
  });
  k.zapis(Zapis_HX_F_DAV02());
}

} // namespace hx::billing
