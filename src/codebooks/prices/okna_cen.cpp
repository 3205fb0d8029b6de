// The price, contract and capitation codebooks in the window catalogue, and the price list's pickers.
#include "codebooks/prices/okna_cen.h"

#include "codebooks/prices/HX_U_CEN01.h"
#include "codebooks/prices/HX_U_CEN03.h"
#include "codebooks/prices/HX_U_CEN04.h"
#include "codebooks/prices/HX_U_CENSKUP01.h"
#include "codebooks/prices/HX_U_DEGKOEF01.h"
#include "codebooks/prices/HX_U_OFR01.h"
#include "codebooks/prices/HX_U_PRO01.h"
#include "codebooks/prices/HX_U_SAZDOP01.h"
#include "codebooks/prices/HX_U_SML01.h"
#include "codebooks/prices/HX_U_SMLVYK01.h"
#include "codebooks/prices/HX_U_VEKIND01.h"
#include "codebooks/practice/okna_ciselniku.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "ui/katalog/katalog_oken.h"

namespace hx::ceny {

// Enters the windows of these codebooks in the shared catalogue and offers the price list as a
// picker. Each window is entered through its own record; those that also pass a creating function
// get an entry made by vstupSeznamu. The pickers build on each other: PridejKodCenik_ComboEdit
// obtains a row from VyberCenik and hands its code to the edit.
void RegistrujOkna() {
  using hx::session::KatalogOken;
  KatalogOken &k = KatalogOken::instance();
  k.zapis(Zapis_HX_F_CEN01(), hx::ciselniky::vstupSeznamu(HX_F_CEN01, &Vytvor_HX_F_CEN01));
  k.zapis(Zapis_HX_F_CEN02());
  k.zapis(Zapis_HX_F_CEN03());
  k.zapis(Zapis_HX_F_CEN04());
  // Unlike the other windows numbered 01, this one is entered by its record alone, without a
  // creating function.
  k.zapis(Zapis_HX_F_CENSKUP01());
  k.zapis(Zapis_HX_F_CENSKUP03());
  k.zapis(Zapis_HX_F_SMLVYK01(), hx::ciselniky::vstupSeznamu(HX_F_SMLVYK01, &Vytvor_HX_F_SMLVYK01));
  k.zapis(Zapis_HX_F_SMLVYK02());
  k.zapis(Zapis_HX_F_SMLVYK03());
  k.zapis(Zapis_HX_F_SML01(), hx::ciselniky::vstupSeznamu(HX_F_SML01, &Vytvor_HX_F_SML01));
  k.zapis(Zapis_HX_F_SML02());
  k.zapis(Zapis_HX_F_SML03());
  k.zapis(Zapis_HX_F_SAZDOP01(), hx::ciselniky::vstupSeznamu(HX_F_SAZDOP01, &Vytvor_HX_F_SAZDOP01));
  k.zapis(Zapis_HX_F_SAZDOP02());
  k.zapis(Zapis_HX_F_SAZDOP03());
  k.zapis(Zapis_HX_F_OFR01(), hx::ciselniky::vstupSeznamu(HX_F_OFR01, &Vytvor_HX_F_OFR01));
  k.zapis(Zapis_HX_F_OFR02());
  k.zapis(Zapis_HX_F_OFR03());
  k.zapis(Zapis_HX_F_PRO01(), hx::ciselniky::vstupSeznamu(HX_F_PRO01, &Vytvor_HX_F_PRO01));
  k.zapis(Zapis_HX_F_PRO02());
  k.zapis(Zapis_HX_F_PRO03());
  k.zapis(Zapis_HX_F_PRO04());
  k.zapis(Zapis_HX_F_VEKIND01(), hx::ciselniky::vstupSeznamu(HX_F_VEKIND01, &Vytvor_HX_F_VEKIND01));
  k.zapis(Zapis_HX_F_VEKIND02());
  k.zapis(Zapis_HX_F_VEKIND03());
  k.zapis(Zapis_HX_F_DEGKOEF01(), hx::ciselniky::vstupSeznamu(HX_F_DEGKOEF01, &Vytvor_HX_F_DEGKOEF01));
  k.zapis(Zapis_HX_F_DEGKOEF02());
  k.zapis(Zapis_HX_F_DEGKOEF03());
}

// spustDetail gets the functions that create and release the window together with the member to
// call on it, so the window's lifetime is not handled here. The chosen row comes back in rec,
// which callers should read only after true.
bool VyberCenik(TRec_Cenik &rec) {
  return hx::ciselniky::spustDetail(HX_F_CEN01, &Vytvor_HX_F_CEN01, &Uvolni_HX_F_CEN01, &THX_F_CEN01::VyberCenikModal, rec);
}

bool PridejKodCenik_ComboEdit(QLineEdit *edit) {
  TRec_Cenik r;
  // Without a chosen row the edit keeps its text, and false tells the caller that nothing was
  // added.
  if (!VyberCenik(r))
    return false;
  hx::ciselniky::PridejKod_ComboEdit(edit, r.kod);
  return true;
}

} // namespace hx::ceny
