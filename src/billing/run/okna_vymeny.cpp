// The insurer data exchange windows in the window catalogue.
#include "billing/run/okna_vymeny.h"

#include "billing/run/HX_F_CHY01.h"
#include "billing/run/HX_F_DAVNAC01.h"
#include "billing/run/HX_F_DOK04.h"
#include "billing/run/HX_F_POD01.h"
#include "billing/run/HX_F_ZPKOM01.h"
#include "billing/run/tisky_vymeny.h"

namespace hx::billing {

// Fills the shared window catalogue with the exchange windows, after registering their reports.
// Entries that can be started directly carry a function, which either creates its window and calls
// the starting method or calls a free function; the others are entered with their record alone.
void RegistrujOknaVymeny() {
  RegistrujSestavyVymeny();
  hx::session::KatalogOken &k = hx::session::KatalogOken::instance();
  k.zapis(Zapis_HX_F_CHY01(), [](const QString &) {
    Vytvor_HX_F_CHY01();
    // The global pointer is tested after the create call, so a window that was not created is
    // passed over quietly.
    if (HX_F_CHY01)
      HX_F_CHY01->ZobrazPrehled();
  });
  k.zapis(Zapis_HX_F_CHY02());
  k.zapis(Zapis_HX_F_CHY03());
  k.zapis(Zapis_HX_F_DOK04(), [](const QString &) { ExportCiselPojistencu(); });
  k.zapis(Zapis_HX_F_DOK05());
  k.zapis(Zapis_HX_F_DOK06(), [](const QString &) { ImportPrubehuPojisteni(); });
  k.zapis(Zapis_HX_F_DOK07());
  k.zapis(Zapis_HX_F_DAVNAC01(), [](const QString &) {
    Vytvor_HX_F_DAVNAC01();
    if (HX_F_DAVNAC01)
      HX_F_DAVNAC01->ZadaniNacteniDavek();
  });
  k.zapis(Zapis_HX_F_DAVNAC02());
  k.zapis(Zapis_HX_F_POD01(), [](const QString &) {
    Vytvor_HX_F_POD01();
    if (HX_F_POD01)
      HX_F_POD01->ZobrazPrehled();
  });
  k.zapis(Zapis_HX_F_POD02());
  k.zapis(Zapis_HX_F_ZPKOM01());
  k.zapis(Zapis_HX_F_ZPKOM02());
  k.zapis(Zapis_HX_F_ZPKOM03());
}

} // namespace hx::billing
