// The registration of the appointments', waiting rooms', vaccinations' and checks' windows.
#include "desk/flow/okna_objednavek.h"

#include "desk/flow/HX_U_CEK01.h"
#include "desk/flow/HX_U_CEK11.h"
#include "desk/flow/HX_U_CEK13.h"
#include "desk/flow/HX_U_DESK01B.h"
#include "desk/flow/HX_U_DESK01D.h"
#include "desk/flow/HX_U_DESK01E.h"
#include "desk/flow/HX_U_DESK01F.h"
#include "desk/flow/HX_U_OBJ03.h"
#include "desk/flow/HX_U_OBJ04.h"
#include "desk/flow/HX_U_OBJ05.h"
#include "desk/flow/HX_U_OBJ06.h"
#include "desk/flow/HX_U_POZVANKY01.h"

#include "desk/sluzby_desky.h"

#include "core/data/HX_U_DM.h"

namespace hx::objednavky {

namespace {

// Only stores callbacks; no window is created until one of them runs. Those that open a window
// create it first and then test its global pointer, so a creation that leaves it null ends
// quietly.
void RegistrujObjednavky() {
  using hx::session::KatalogOken;
  KatalogOken &k = KatalogOken::instance();
  k.zapis(Zapis_HX_F_DESK01D(), [](const QString &) {
    Vytvor_HX_F_DESK01D();
    if (HX_F_DESK01D)
      HX_F_DESK01D->UkazObjednavky();
  });
  // The lookup works on the entry written just above, so it has to follow that call. The hook does
  // not create the window: a changed assignment refreshes one that exists and must not open
  // another.
  if (hx::session::TOknoKatalogu *r = k.najdi(QStringLiteral("HX_F_DESK01D")))
    r->zmenaPrirazeni = [] {
      if (HX_F_DESK01D)
        HX_F_DESK01D->ZmenaPrirazeni();
    };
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
  // Shares the single HX_F_DESK01D window with the catalogue entry and the other two services, and
  // differs only in the method called on it.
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

// Follows the pattern of RegistrujObjednavky, but the services below also release the window they
// used as soon as its call returns.
void RegistrujCekarny() {
  using hx::session::KatalogOken;
  KatalogOken &k = KatalogOken::instance();
  k.zapis(Zapis_HX_F_CEK01(), [](const QString &) {
    Vytvor_HX_F_CEK01();
    if (HX_F_CEK01)
      HX_F_CEK01->ZobrazCiselnik();
  });
  k.zapis(Zapis_HX_F_CEK03());
  k.zapis(Zapis_HX_F_CEK11(), [](const QString &) {
    Vytvor_HX_F_CEK11();
    if (HX_F_CEK11)
      HX_F_CEK11->ZobrazCekarnu();
  });
  // As with the appointments, an assignment change reaches only an existing window.
  if (hx::session::TOknoKatalogu *r = k.najdi(QStringLiteral("HX_F_CEK11")))
    r->zmenaPrirazeni = [] {
      if (HX_F_CEK11)
        HX_F_CEK11->ZmenaPrirazeni();
    };
  k.zapis(Zapis_HX_F_CEK12());
  k.zapis(Zapis_HX_F_CEK13());
  k.zapis(Zapis_HX_F_CEK14());
  hx::desk::SluzbyDesky &s = hx::desk::sluzbyDesky();
  // The result is kept in `ok` because the window has to be released before returning. Without a
  // window the && gives false and `rec` is not passed on.
  s.vyberCekarna = [](TRec_Kartoteka &rec) {
    Vytvor_HX_F_CEK11();
    const bool ok = HX_F_CEK11 && HX_F_CEK11->VyberCekarna(rec);
    Uvolni_HX_F_CEK11();
    return ok;
  };
  s.pridejPacientaNaTermin = [](const TRec_Kartoteka &rec) {
    Vytvor_HX_F_CEK13();
    if (HX_F_CEK13)
      HX_F_CEK13->PridejPacientaNaTermin(rec);
    Uvolni_HX_F_CEK13();
  };
  // This entry gets only an id, so the patient is read first. An unknown patient or a database
  // error returns before the window is created, and the exception does not reach the caller.
  hx::session::vstupyOken().pridejDoCekarny = [](qint32 pacId) {
    TRec_Kartoteka p;
    try {
      if (!NactiRec_Kartoteka_Id(pacId, p))
        return;
    } catch (const EHX_Databaze &) {
      return;
    }
    Vytvor_HX_F_CEK13();
    if (HX_F_CEK13)
      HX_F_CEK13->PridejPacienta(p);
    Uvolni_HX_F_CEK13();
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
  // The pointer is read at each call, not at registration, when the window need not exist yet. The
  // caller gets null while there is none; the services for vaccinations and checks below work
  // alike.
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
  k.zapis(Zapis_HX_F_POZVANKY01(), [](const QString &) {
    Vytvor_HX_F_POZVANKY01();
    if (HX_F_POZVANKY01)
      HX_F_POZVANKY01->Pozvanky();
  });
  // Answers false when the window does not exist, otherwise what the window's own method returns.
  if (hx::session::TOknoKatalogu *r = k.najdi(QStringLiteral("HX_F_POZVANKY01")))
    r->zmenaPracoviste = [] { return HX_F_POZVANKY01 && HX_F_POZVANKY01->ZmenaPracoviste(); };
  RegistrujCekarny();
}

} // namespace hx::objednavky
