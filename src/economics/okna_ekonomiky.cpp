// The registration of the patient accounts', price plans' and travel logs' windows.
#include "economics/okna_ekonomiky.h"

#include "billing/run/doklady_cest.h"
#include "codebooks/practice/sluzby_ciselniku.h"
#include "economics/HX_U_DESK0A.h"
#include "economics/HX_U_JIZDY01.h"
#include "economics/HX_U_JIZDY02.h"
#include "economics/HX_U_JIZDY04.h"
#include "economics/HX_U_KALK01.h"
#include "economics/HX_U_UCT01.h"
#include "economics/HX_U_VYKAZYJIZD02.h"
#include "economics/HX_U_MAGMA01.h"
#include "economics/HX_U_MAGMA02.h"
#include "print/HX_U_REP01.h"

#include <QtCore/QFile>

namespace hx::ekonomika {

// Hooks the module's windows into the rest of the program through the shared window catalogue and
// sets two callbacks that other modules call, one for a price calculation and one for the billing
// run. The openers and callbacks run later: each creates its form, then works through that form's
// global pointer. The print template of the invoice split is registered last, from the program's
// resources.
void RegistrujOknaEkonomiky() {
  hx::ucty::RegistrujStranuUctu();
  hx::session::KatalogOken &k = hx::session::KatalogOken::instance();
  k.zapis(Zapis_HX_F_KALK01());
  hx::ciselniky::sluzbyCiselniku().zobrazKalkulaci = [](const TRec_CisOrd &ordinace) {
    Vytvor_HX_F_KALK01();
    // While the global pointer is null the request ends without a window.
    if (HX_F_KALK01)
      HX_F_KALK01->ZobrazKalkulaci(ordinace);
  };
  k.zapis(Zapis_HX_F_UCT01(), [](const QString &) {
    Vytvor_HX_F_UCT01();
    if (HX_F_UCT01)
      HX_F_UCT01->ZobrazPrehled();
  });
  k.zapis(Zapis_HX_F_MAGMA01(), [](const QString &) {
    Vytvor_HX_F_MAGMA01();
    if (HX_F_MAGMA01)
      HX_F_MAGMA01->PodminkyExportu();
  });
  k.zapis(Zapis_HX_F_MAGMA02());
  k.zapis(Zapis_HX_F_JIZDY04());
  k.zapis(Zapis_HX_F_JIZDY01(), [](const QString &) {
    Vytvor_HX_F_JIZDY01();
    if (HX_F_JIZDY01)
      HX_F_JIZDY01->ZobrazPrehled();
  });
  k.zapis(Zapis_HX_F_JIZDY02());
  k.zapis(Zapis_HX_F_VYKAZYJIZD02());
  // The billing run's silent step: the period's travel logs become trip documents before the batches.
  hx::billing::ZpracujVykazyJizd() = [](const THX_F_JIZDY04_Nastaveni &n) {
    hx::billing::TVysledekDokladuCest v;
    // Stands as the answer when the form was not created, so the billing run sees a failure rather
    // than an empty success.
    v.ok = false;
    Vytvor_HX_F_JIZDY04();
    if (HX_F_JIZDY04)
      v = HX_F_JIZDY04->VytvorDokladyCest(n);
    // The form serves this one step only; the result is already held in `v`.
    Uvolni_HX_F_JIZDY04();
    return v;
  };
  QFile sestava(QStringLiteral(":/ekonomika/MAGMA02_RozuctovaniFaktur.hxs"));
  // A resource that does not open leaves the template unregistered, and the start goes on.
  if (sestava.open(QIODevice::ReadOnly))
    hx::tisk::ZapisSestavu(QStringLiteral("MAGMA02_RozuctovaniFaktur"), sestava.readAll());
}

} // namespace hx::ekonomika
