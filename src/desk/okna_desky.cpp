// The desk's windows in the window catalogue.
#include "desk/okna_desky.h"

#include "desk/HX_U_DESK01.h"
#include "desk/HX_U_DESK01G.h"
#include "desk/HX_U_DESK02.h"
#include "desk/HX_U_DESK03.h"
#include "desk/HX_U_DESK04.h"
#include "desk/HX_U_DESK05.h"
#include "desk/HX_U_DESK07.h"
#include "desk/HX_U_DESK15.h"
#include "desk/HX_U_DESK17.h"
#include "desk/HX_U_DESK18.h"
#include "desk/HX_U_DESK20.h"
#include "desk/most_pristroju.h"
#include "desk/HX_U_DESK21.h"
#include "desk/HX_U_DESK23.h"

#include "core/data/HX_U_DM.h"
#include "ui/multimedia/HX_U_IMG01.h"

namespace hx::desk {

void RegistrujOknaDesky() {
  using hx::session::KatalogOken;
  KatalogOken &k = KatalogOken::instance();
  k.zapis(Zapis_HX_F_DESK01(), [](const QString &) {
    Vytvor_HX_F_DESK01();
    if (HX_F_DESK01)
      HX_F_DESK01->ShowDesk();
  });
  if (hx::session::TOknoKatalogu *r = k.najdi(QStringLiteral("HX_F_DESK01"))) {
    r->pripravaZmenaPracoviste = [] { return !HX_F_DESK01 || HX_F_DESK01->Priprava_ZmenaPracoviste(); };
    r->zmenaPracoviste = [] { return HX_F_DESK01 && HX_F_DESK01->ZmenaPracoviste(); };
    r->zmenaPrirazeni = [] {
      if (HX_F_DESK01)
        HX_F_DESK01->ZmenaPrirazeni();
    };
  }
  k.zapis(Zapis_HX_F_DESK01G());
  k.zapis(Zapis_HX_F_DESK02());
  k.zapis(Zapis_HX_F_DESK03());
  k.zapis(Zapis_HX_F_DESK04());
  sluzbyDesky().tiskStitku = [](const TRec_Kartoteka &pacient, const TRec_KartotekaEvidence &karta) {
    Vytvor_HX_F_DESK04();
    if (HX_F_DESK04)
      HX_F_DESK04->TiskStitku(pacient, karta);
    Uvolni_HX_F_DESK04();
  };
  k.zapis(Zapis_HX_F_DESK05());
  k.zapis(Zapis_HX_F_DESK07());
  RegistrujMostPristroju();
  RegistrujStranuDispenzarizace();
  RegistrujStranuMultimedii();
  RegistrujStranuStatistiky();
  RegistrujStranuZpravyLekare();
  k.zapis(Zapis_HX_F_DESK21(), [](const QString &) {
    Vytvor_HX_F_DESK21();
    if (HX_F_DESK21)
      HX_F_DESK21->PrehledVzoru(TRec_Vzory{});
  });
  k.zapis(Zapis_HX_F_DESK23(), [](const QString &) {
    Vytvor_HX_F_DESK23();
    if (HX_F_DESK23)
      HX_F_DESK23->PrehledMagistr(TRec_Magistr{});
  });
  // The record editors' template pick: the window is created by the caller, which releases it after the pick.
  hx::ui::vyberVzoru() = [](std::function<void(TRec_Vzory &)> vybran) {
    Vytvor_HX_F_DESK21();
    if (HX_F_DESK21)
      HX_F_DESK21->VyberVzor(std::move(vybran));
  };
  // Every window's "Karta pacienta" goes through the opening splash; the desk reads the patient's row itself,
  // once, and says so when he is not in the card file.
  hx::session::vstupyOken().kartaPacienta = [](qint32 pacId) {
    TRec_Kartoteka p;
    p.id = pacId;
    Vytvor_HX_F_DESK03();
    if (HX_F_DESK03)
      HX_F_DESK03->KartaPacienta(p);
    Uvolni_HX_F_DESK03();
  };
}

} // namespace hx::desk
