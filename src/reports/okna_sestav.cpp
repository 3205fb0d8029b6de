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
void zapisSestavu(const char *nazev) {
  QFile f(QStringLiteral(":/sestavy/%1.hxs").arg(QLatin1String(nazev)));
  if (f.open(QIODevice::ReadOnly))
    hx::tisk::ZapisSestavu(QLatin1String(nazev), f.readAll());
}
} // namespace

void RegistrujOknaSestav() {
  hx::session::KatalogOken &k = hx::session::KatalogOken::instance();
  k.zapis(Zapis_HX_F_ANA01(), [](const QString &) {
    Vytvor_HX_F_ANA01();
    if (HX_F_ANA01)
      HX_F_ANA01->PodminkyAnalyzy();
  });
  k.zapis(Zapis_HX_F_REP53(), [](const QString &) {
    Vytvor_HX_F_REP53();
    if (HX_F_REP53)
      HX_F_REP53->PodminkySestavy();
  });
  k.zapis(Zapis_HX_F_REP54());
  k.zapis(Zapis_HX_F_REP55(), [](const QString &) {
    Vytvor_HX_F_REP55();
    if (HX_F_REP55)
      HX_F_REP55->PodminkySestavy();
  });
  k.zapis(Zapis_HX_F_REP56());
  k.zapis(Zapis_HX_F_REP57(), [](const QString &) {
    Vytvor_HX_F_REP57();
    if (HX_F_REP57)
      HX_F_REP57->PodminkySestavy();
  });
  k.zapis(Zapis_HX_F_REP58());
  k.zapis(Zapis_HX_F_REP59(), [](const QString &) {
    Vytvor_HX_F_REP59();
    if (HX_F_REP59)
      HX_F_REP59->PodminkySestavy();
  });
  k.zapis(Zapis_HX_F_REP60());
  k.zapis(Zapis_HX_F_REP61(), [](const QString &) {
    Vytvor_HX_F_REP61();
    if (HX_F_REP61)
      HX_F_REP61->PodminkySestavy();
  });
  k.zapis(Zapis_HX_F_REP62());
  k.zapis(Zapis_HX_F_REP63(), [](const QString &) {
    Vytvor_HX_F_REP63();
    if (HX_F_REP63)
      HX_F_REP63->PodminkySestavy();
  });
  k.zapis(Zapis_HX_F_REP64());
  k.zapis(Zapis_HX_F_REP65(), [](const QString &) {
    Vytvor_HX_F_REP65();
    if (HX_F_REP65)
      HX_F_REP65->PodminkySestavy();
  });
  k.zapis(Zapis_HX_F_REP66());
  k.zapis(Zapis_HX_F_REP69(), [](const QString &) {
    Vytvor_HX_F_REP69();
    if (HX_F_REP69)
      HX_F_REP69->PodminkySestavy();
  });
  k.zapis(Zapis_HX_F_REP70());
  k.zapis(Zapis_HX_F_REP67(), [](const QString &) {
    Vytvor_HX_F_REP67();
    if (HX_F_REP67)
      HX_F_REP67->PodminkySestavy();
  });
  k.zapis(Zapis_HX_F_REP68());
  k.zapis(Zapis_HX_F_REP71(), [](const QString &) {
    Vytvor_HX_F_REP71();
    if (HX_F_REP71)
      HX_F_REP71->PodminkySestavy();
  });
  k.zapis(Zapis_HX_F_REP72());
  k.zapis(Zapis_HX_F_REP73(), [](const QString &) {
    Vytvor_HX_F_REP73();
    if (HX_F_REP73)
      HX_F_REP73->PodminkySestavy();
  });
  k.zapis(Zapis_HX_F_REP74());
  k.zapis(Zapis_HX_F_REP75(), [](const QString &) {
    Vytvor_HX_F_REP75();
    if (HX_F_REP75)
      HX_F_REP75->PodminkySestavy();
  });
  k.zapis(Zapis_HX_F_REP76());
  k.zapis(Zapis_HX_F_REP79(), [](const QString &) {
    Vytvor_HX_F_REP79();
    if (HX_F_REP79)
      HX_F_REP79->PodminkySestavy();
  });
  k.zapis(Zapis_HX_F_REP80());
  k.zapis(Zapis_HX_F_REP83(), [](const QString &) {
    Vytvor_HX_F_REP83();
    if (HX_F_REP83)
      HX_F_REP83->PodminkySestavy();
  });
  k.zapis(Zapis_HX_F_REP84());
  k.zapis(Zapis_HX_F_REP85(), [](const QString &) {
    Vytvor_HX_F_REP85();
    if (HX_F_REP85)
      HX_F_REP85->PodminkySestavy();
  });
  k.zapis(Zapis_HX_F_REP86());
  k.zapis(Zapis_HX_F_REP87(), [](const QString &) {
    Vytvor_HX_F_REP87();
    if (HX_F_REP87)
      HX_F_REP87->PodminkySestavy();
  });
  k.zapis(Zapis_HX_F_REP88());
  k.zapis(Zapis_HX_F_REP97(), [](const QString &) {
    Vytvor_HX_F_REP97();
    if (HX_F_REP97)
      HX_F_REP97->PodminkySestavy();
  });
  k.zapis(Zapis_HX_F_REP98());
  k.zapis(Zapis_HX_F_REP107(), [](const QString &) {
    Vytvor_HX_F_REP107();
    if (HX_F_REP107)
      HX_F_REP107->PodminkySestavy();
  });
  k.zapis(Zapis_HX_F_REP108());
  k.zapis(Zapis_HX_F_REP111(), [](const QString &) {
    Vytvor_HX_F_REP111();
    if (HX_F_REP111)
      HX_F_REP111->PodminkySestavy();
  });
  k.zapis(Zapis_HX_F_REP112());
  for (const char *s : {"REP56_VyzadanaPece", "REP56_VyzadanaPeceSKody", "REP58_Vysledky", "REP58_VysledkySKody", "REP60_DenniPrehled", "REP60_DenniPrehledSKody"})
    zapisSestavu(s);
  for (const char *s : {"REP62_VysledkyRec", "REP62_VysledkyRecSKody", "REP66_VybraneLeky", "REP68_Osetreni",
                        "REP72_StatistikaDiagnoz", "REP74_StatistikaKodu", "REP76_VybraneKody", "REP80_UctovaneStomZUM",
                        "REP88_RozuctovaniFaktur", "REP84_DenniPrehledUhrad", "REP84_DenniPrehledUhradSKody",
                        "REP86_VysledkyUhrad", "REP86_VysledkyUhradSKody"})
    zapisSestavu(s);
}

} // namespace hx::sestavy
