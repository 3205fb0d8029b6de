// The print framework's windows in the window catalogue and its long-lived modules.
#include "print/okna_tisku.h"

#include "codebooks/browse/sluzby_prohlizecu.h"
#include "core/data/HX_U_DM.h"
#include "print/HX_U_DM_REP.h"
#include "print/HX_U_FastRep.h"
#include "print/HX_U_FastRep01.h"
#include "print/HX_U_FastRep02.h"
#include "print/HX_U_FastRep03.h"
#include "print/HX_U_FastRep04.h"
#include "print/HX_U_REP01.h"
#include "print/HX_U_REP104.h"
#include "print/HX_U_REP119.h"
#include "print/HX_U_REP81.h"
#include "print/HX_U_REP92.h"
#include "print/HX_U_SABLONY01.h"
#include "print/katalog_sablon.h"
#include "ui/katalog/katalog_oken.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::tisk {

namespace {

/// "Opis číselníku" of a codebook browser: its rows into the named report's dataset, the report previewed.
/// A report the project lacks shows nothing.
void opisCiselniku(QWidget *, const QSqlDatabase &db, const hx::prohlizece::TOpisCiselniku &opis) {
  QSqlQuery q = hx::data::spust(db, opis.sql, opis.hodnoty);
  const QSqlRecord r = q.record();
  QStringList pole;
  for (int i = 0; i < r.count(); ++i)
    pole << r.fieldName(i);
  TPametovyDataset radky(pole);
  while (q.next()) {
    QVariantList v;
    for (int i = 0; i < r.count(); ++i)
      v << q.value(i);
    radky.pridej(v);
  }
  TZdrojDat zdroj;
  zdroj.pridej(opis.dataset, &radky);
  Vytvor_HX_F_REP01();
  if (HX_F_REP01 && HX_F_REP01->VyberSestavu(opis.report)) {
    HX_F_REP01->Parametry.insert(QStringLiteral("NadpisSestavy"), opis.nadpis);
    HX_F_REP01->ZdrojDat = &zdroj;
    HX_F_REP01->VytvorSestavu(AkceSestavaProhlizeni, false, QString(), 0, false);
    if (HX_F_REP01) {
      HX_F_REP01->ZdrojDat = nullptr;
      HX_F_REP01->Parametry.clear();
    }
  }
  Uvolni_HX_F_REP01();
}

} // namespace

void RegistrujOkna() {
  using hx::session::KatalogOken;
  KatalogOken &k = KatalogOken::instance();
  k.zapis(Zapis_HX_F_FastRep01());
  k.zapis(Zapis_HX_F_FastRep02());
  k.zapis(Zapis_HX_F_FastRep03());
  k.zapis(Zapis_HX_F_FastRep04());
  k.zapis(Zapis_HX_F_REP01());
  k.zapis(Zapis_HX_F_REP02());
  k.zapis(Zapis_HX_F_REP03());
  k.zapis(Zapis_HX_F_REP81());
  k.zapis(Zapis_HX_F_REP89());
  k.zapis(Zapis_HX_F_REP91());
  k.zapis(Zapis_HX_F_REP93());
  k.zapis(Zapis_HX_F_REP95());
  // The price list's printout: its settings dialog, then the print.
  hx::session::vstupyOken().tiskCeniku = [] {
    THX_F_REP96_Nastaveni n;
    Vytvor_HX_F_REP95();
    const bool ok = HX_F_REP95 && HX_F_REP95->ZadejParametry(n);
    Uvolni_HX_F_REP95();
    if (ok)
      TiskCeniku(n);
  };
  k.zapis(Zapis_HX_F_REP101());
  k.zapis(Zapis_HX_F_REP103());
  k.zapis(Zapis_HX_F_REP105());
  k.zapis(Zapis_HX_F_REP109());
  k.zapis(Zapis_HX_F_REP117());
  k.zapis(Zapis_HX_F_REP119());
  k.zapis(Zapis_HX_F_REP121());
  // The registration sheet of the desk and the register: its settings dialog, then the print.
  hx::session::vstupyOken().tiskRegistracnihoListu = [](qint32 pacId) {
    THX_F_REP104_Nastaveni n;
    Vytvor_HX_F_REP103();
    const bool ok = HX_F_REP103 && HX_F_REP103->ZadejParametry(n);
    Uvolni_HX_F_REP103();
    if (!ok)
      return;
    n.Rec_Kartoteka.id = pacId;
    TiskRegistracnihoListu(n);
  };
  k.zapis(Zapis_HX_F_SABLONY01(), [](const QString &) {
    Vytvor_HX_F_SABLONY01();
    if (HX_F_SABLONY01)
      HX_F_SABLONY01->ZobrazCiselnik();
  });

  // The codebook browsers print their codebooks as named reports of the older engine.
  for (const auto &[nazev, sablona] : hx::prohlizece::SestavyCiselniku().asKeyValueRange())
    ZapisSestavu(nazev, sablona);
  hx::prohlizece::sluzbyProhlizecu().opisCiselniku = &opisCiselniku;
}

std::unique_ptr<QObject> VytvorDatovyModulSestav() {
  auto m = std::make_unique<THX_F_DM_REP>();
  HX_F_DM_REP = m.get();
  return m;
}

std::unique_ptr<QObject> VytvorHostitelSestav() {
  auto h = std::make_unique<THX_F_FastRep>();
  HX_F_FastRep = h.get();
  return h;
}

void ObnovKatalogSablon() { NactiTiskoveSablony(); }

void NastavLadeni(bool ladeni) {
  zdrojKatalogu().ladeni = [ladeni] { return ladeni; };
}

} // namespace hx::tisk
