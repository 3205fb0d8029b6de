// The registration of the management reports' windows.
#include "reports/okna_sestav.h"

#include "print/HX_U_REP01.h"
#include "reports/HX_U_ANA01.h"
#include "reports/HX_U_REP53.h"
#include "reports/HX_U_REP54.h"
#include "reports/HX_U_REP55.h"
#include "reports/HX_U_REP56.h"
#include "reports/HX_U_REP57.h"
#include "reports/HX_U_REP58.h"
#include "reports/HX_U_REP59.h"
#include "reports/HX_U_REP60.h"
#include "reports/HX_U_REP61.h"
#include "reports/HX_U_REP62.h"
#include "reports/HX_U_REP63.h"
#include "reports/HX_U_REP64.h"
#include "reports/HX_U_REP65.h"
#include "reports/HX_U_REP66.h"
#include "reports/HX_U_REP67.h"
#include "reports/HX_U_REP68.h"
#include "reports/HX_U_REP69.h"
#include "reports/HX_U_REP70.h"
#include "reports/HX_U_REP71.h"
#include "reports/HX_U_REP72.h"
#include "reports/HX_U_REP73.h"
#include "reports/HX_U_REP74.h"
#include "reports/HX_U_REP75.h"
#include "reports/HX_U_REP76.h"
#include "reports/HX_U_REP79.h"
#include "reports/HX_U_REP80.h"
#include "reports/HX_U_REP83.h"
#include "reports/HX_U_REP84.h"
#include "reports/HX_U_REP85.h"
#include "reports/HX_U_REP86.h"
#include "reports/HX_U_REP87.h"
#include "reports/HX_U_REP88.h"
#include "reports/HX_U_REP97.h"
#include "reports/HX_U_REP98.h"
#include "reports/HX_U_REP107.h"
#include "reports/HX_U_REP108.h"
#include "reports/HX_U_REP111.h"
#include "reports/HX_U_REP112.h"

#include <QtCore/QFile>

namespace hx::sestavy {

namespace {
// Makes the report windows and their printed reports known to the application at start, before
// anything is opened. RegistrujOknaSestav fills the shared window catalogue with two sorts of
// entries: dialogs, which get an opener that creates the window and asks for its conditions, and
// windows entered by their record alone. It then hands the named reports to the report host
// through zapisSestavu, where one name serves both as the registered name and as the resource
// file, so REP66_VybraneLeky is read from :/sestavy/REP66_VybraneLeky.hxs. No window is created
// here; that happens when an opener runs.
void zapisSestavu(const char *nazev) {
  hx::tisk::ZapisSestavuZeSouboru(QLatin1String(nazev), QStringLiteral(":/sestavy/%1.hxs").arg(QLatin1String(nazev)));
}

// A report's selection dialog from the menus: made when first asked for, then asking its conditions.
template <class Okno>
void zapisDialog(hx::session::KatalogOken &k, const hx::session::TZapisOkna &z, void (*vytvor)(), Okno *const &okno) {
  // The creating function is copied, but the window pointer is captured by reference: it is read
  // only after vytvor() has had its chance to set it. A copy would keep the value from the time of
  // registration. The pointer variable must therefore outlive the catalogue entry, and a local
  // variable must not be passed.
  k.zapis(z, [vytvor, &okno](const QString &) {
    vytvor();
    // When creation leaves the pointer null, the opener does nothing more.
    if (okno)
      okno->PodminkySestavy();
  });
}
} // namespace

void RegistrujOknaSestav() {
  hx::session::KatalogOken &k = hx::session::KatalogOken::instance();
  // Written out by hand because this window asks through PodminkyAnalyzy, while zapisDialog calls
  // PodminkySestavy.
  k.zapis(Zapis_HX_F_ANA01(), [](const QString &) {
    Vytvor_HX_F_ANA01();
    if (HX_F_ANA01)
      HX_F_ANA01->PodminkyAnalyzy();
  });
  // The record, the creating function and the pointer must belong to the same window; the template
  // checks only that the pointer's type has PodminkySestavy.
  zapisDialog(k, Zapis_HX_F_REP53(), &Vytvor_HX_F_REP53, HX_F_REP53);
  // No opener is passed for this kind of entry, so the catalogue has just the record to go by.
  k.zapis(Zapis_HX_F_REP54());
  zapisDialog(k, Zapis_HX_F_REP55(), &Vytvor_HX_F_REP55, HX_F_REP55);
  k.zapis(Zapis_HX_F_REP56());
  zapisDialog(k, Zapis_HX_F_REP57(), &Vytvor_HX_F_REP57, HX_F_REP57);
  k.zapis(Zapis_HX_F_REP58());
  zapisDialog(k, Zapis_HX_F_REP59(), &Vytvor_HX_F_REP59, HX_F_REP59);
  k.zapis(Zapis_HX_F_REP60());
  zapisDialog(k, Zapis_HX_F_REP61(), &Vytvor_HX_F_REP61, HX_F_REP61);
  k.zapis(Zapis_HX_F_REP62());
  zapisDialog(k, Zapis_HX_F_REP63(), &Vytvor_HX_F_REP63, HX_F_REP63);
  k.zapis(Zapis_HX_F_REP64());
  zapisDialog(k, Zapis_HX_F_REP65(), &Vytvor_HX_F_REP65, HX_F_REP65);
  k.zapis(Zapis_HX_F_REP66());
  zapisDialog(k, Zapis_HX_F_REP69(), &Vytvor_HX_F_REP69, HX_F_REP69);
  k.zapis(Zapis_HX_F_REP70());
  zapisDialog(k, Zapis_HX_F_REP67(), &Vytvor_HX_F_REP67, HX_F_REP67);
  k.zapis(Zapis_HX_F_REP68());
  zapisDialog(k, Zapis_HX_F_REP71(), &Vytvor_HX_F_REP71, HX_F_REP71);
  k.zapis(Zapis_HX_F_REP72());
  zapisDialog(k, Zapis_HX_F_REP73(), &Vytvor_HX_F_REP73, HX_F_REP73);
  k.zapis(Zapis_HX_F_REP74());
  zapisDialog(k, Zapis_HX_F_REP75(), &Vytvor_HX_F_REP75, HX_F_REP75);
  k.zapis(Zapis_HX_F_REP76());
  zapisDialog(k, Zapis_HX_F_REP79(), &Vytvor_HX_F_REP79, HX_F_REP79);
  k.zapis(Zapis_HX_F_REP80());
  zapisDialog(k, Zapis_HX_F_REP83(), &Vytvor_HX_F_REP83, HX_F_REP83);
  k.zapis(Zapis_HX_F_REP84());
  zapisDialog(k, Zapis_HX_F_REP85(), &Vytvor_HX_F_REP85, HX_F_REP85);
  k.zapis(Zapis_HX_F_REP86());
  zapisDialog(k, Zapis_HX_F_REP87(), &Vytvor_HX_F_REP87, HX_F_REP87);
  k.zapis(Zapis_HX_F_REP88());
  zapisDialog(k, Zapis_HX_F_REP97(), &Vytvor_HX_F_REP97, HX_F_REP97);
  k.zapis(Zapis_HX_F_REP98());
  zapisDialog(k, Zapis_HX_F_REP107(), &Vytvor_HX_F_REP107, HX_F_REP107);
  k.zapis(Zapis_HX_F_REP108());
  zapisDialog(k, Zapis_HX_F_REP111(), &Vytvor_HX_F_REP111, HX_F_REP111);
  k.zapis(Zapis_HX_F_REP112());
  // Each name must match its .hxs resource exactly. The names ending in SKody are reports of their
  // own beside the plain ones, with their own files.
  for (const char *s : {"REP56_VyzadanaPece", "REP56_VyzadanaPeceSKody", "REP58_Vysledky", "REP58_VysledkySKody", "REP60_DenniPrehled", "REP60_DenniPrehledSKody"})
    zapisSestavu(s);
  for (const char *s : {"REP62_VysledkyRec", "REP62_VysledkyRecSKody", "REP66_VybraneLeky", "REP68_Osetreni",
                        "REP72_StatistikaDiagnoz", "REP74_StatistikaKodu", "REP76_VybraneKody", "REP80_UctovaneStomZUM",
                        "REP88_RozuctovaniFaktur", "REP84_DenniPrehledUhrad", "REP84_DenniPrehledUhradSKody",
                        "REP86_VysledkyUhrad", "REP86_VysledkyUhradSKody"})
    zapisSestavu(s);
}

} // namespace hx::sestavy
