// The registration of the appointments', waiting rooms', vaccinations' and checks' windows.
#include "desk/flow/okna_objednavek.h"

#include "desk/flow/HX_U_DESK01B.h"
#include "desk/flow/HX_U_DESK01D.h"
#include "desk/flow/HX_U_DESK01E.h"
#include "desk/flow/HX_U_DESK01F.h"
#include "desk/flow/HX_U_OBJ03.h"
#include "desk/flow/HX_U_OBJ04.h"
#include "desk/flow/HX_U_OBJ05.h"
#include "desk/flow/HX_U_OBJ06.h"

#include "desk/sluzby_desky.h"

namespace hx::objednavky {

namespace {

void RegistrujObjednavky() {
  using hx::session::KatalogOken;
  KatalogOken &k = KatalogOken::instance();
  k.zapis(Zapis_HX_F_DESK01D(), [](const QString &) {
    Vytvor_HX_F_DESK01D();
    if (HX_F_DESK01D)
      HX_F_DESK01D->UkazObjednavky();
  });
  k.zapis(Zapis_HX_F_OBJ03());
  k.zapis(Zapis_HX_F_OBJ04());
  k.zapis(Zapis_HX_F_OBJ05());
  k.zapis(Zapis_HX_F_OBJ06());
  hx::desk::SluzbyDesky &s = hx::desk::sluzbyDesky();
  s.ukazObjednavky = [] {
    Vytvor_HX_F_DESK01D();
    if (HX_F_DESK01D)
      HX_F_DESK01D->UkazObjednavky();
  };
  s.objednaniPacienta = [] {
    Vytvor_HX_F_DESK01D();
    if (HX_F_DESK01D)
      HX_F_DESK01D->ObjednaniPacienta();
  };
  s.zobrazObjednavku = [](const TRec_Objednavky &rec) {
    Vytvor_HX_F_DESK01D();
    if (HX_F_DESK01D)
      HX_F_DESK01D->ZobrazObjednavku(rec);
  };
}

} // namespace

void RegistrujOknaObjednavek() {
  using hx::session::KatalogOken;
  KatalogOken &k = KatalogOken::instance();
  k.zapis(Zapis_HX_F_DESK01B(), [](const QString &) {
    Vytvor_HX_F_DESK01B();
    if (HX_F_DESK01B)
      HX_F_DESK01B->ZobrazProtStitky();
  });
  hx::desk::sluzbyDesky().protetickeStitky = []() -> hx::desk::IBocniOkno * { return HX_F_DESK01B; };
  k.zapis(Zapis_HX_F_DESK01E(), [](const QString &) {
    Vytvor_HX_F_DESK01E();
    if (HX_F_DESK01E)
      HX_F_DESK01E->ZobrazOckovani();
  });
  hx::desk::sluzbyDesky().ockovani = []() -> hx::desk::IBocniOkno * { return HX_F_DESK01E; };
  k.zapis(Zapis_HX_F_DESK01F(), [](const QString &) {
    Vytvor_HX_F_DESK01F();
    if (HX_F_DESK01F)
      HX_F_DESK01F->ZobrazProhlidky();
  });
  hx::desk::sluzbyDesky().prohlidky = []() -> hx::desk::IBocniOkno * { return HX_F_DESK01F; };
  RegistrujObjednavky();
}

} // namespace hx::objednavky
