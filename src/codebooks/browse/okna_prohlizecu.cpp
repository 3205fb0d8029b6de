// The codebook browsers in the window catalogue and the pickers they lend to earlier modules.
#include "codebooks/browse/okna_prohlizecu.h"

#include "codebooks/browse/HX_U_AMBULEKY01.h"
#include "codebooks/browse/HX_U_DOP01.h"
#include "codebooks/browse/HX_U_DPECE01.h"
#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/browse/HX_U_FON01.h"
#include "codebooks/browse/HX_U_HVL01.h"
#include "codebooks/browse/HX_U_IVL01.h"
#include "codebooks/browse/HX_U_MKN01.h"
#include "codebooks/browse/HX_U_NLEKY01.h"
#include "codebooks/browse/HX_U_ODB01.h"
#include "codebooks/browse/HX_U_PZL01.h"
#include "codebooks/browse/HX_U_PZT01.h"
#include "codebooks/browse/HX_U_SHLP01.h"
#include "codebooks/browse/HX_U_SIPLP01.h"
#include "codebooks/browse/HX_U_SLP01.h"
#include "codebooks/browse/HX_U_SNLP01.h"
#include "codebooks/browse/HX_U_STO01.h"
#include "codebooks/browse/HX_U_SVY01.h"
#include "codebooks/browse/HX_U_VYK01.h"
#include "codebooks/practice/sluzby_ciselniku.h"

namespace hx::prohlizece {

namespace {

/// The main menu's entry of a list: created unless open, then shown in the MDI area.
template <class Okno> std::function<void(const QString &)> zobraz(Okno *&okno, void (*vytvor)()) {
  // The window pointer is captured by reference and the creating function by value. The pointer is
  // therefore read when the menu entry runs, not when it is registered, and it must live as long
  // as the catalogue entry does; the global window pointers passed below fulfil that.
  return [&okno, vytvor](const QString &) {
    // Creation comes first, because the pointer may still be null or the window may have been
    // closed since the last use. The test that follows covers a creation that left no window.
    vytvor();
    if (okno)
      okno->ZobrazCiselnik();
  };
}

} // namespace

// A list is entered together with a function that opens it. The selection dialogs, whose names end
// in 02, are entered without one, because a list opens its own dialog. A new browser needs its
// entry here, and its list also the zobraz argument, or the catalogue gets no way to open it.
void RegistrujOknaProhlizecu() {
  hx::session::KatalogOken &k = hx::session::KatalogOken::instance();
  k.zapis(Zapis_HX_F_VYK01(), zobraz(HX_F_VYK01, &Vytvor_HX_F_VYK01));
  k.zapis(Zapis_HX_F_VYK02());
  k.zapis(Zapis_HX_F_ODB01(), zobraz(HX_F_ODB01, &Vytvor_HX_F_ODB01));
  k.zapis(Zapis_HX_F_ODB02());
  k.zapis(Zapis_HX_F_DOP01(), zobraz(HX_F_DOP01, &Vytvor_HX_F_DOP01));
  k.zapis(Zapis_HX_F_DOP02());
  k.zapis(Zapis_HX_F_FON01(), zobraz(HX_F_FON01, &Vytvor_HX_F_FON01));
  k.zapis(Zapis_HX_F_FON02());
  k.zapis(Zapis_HX_F_DPECE01(), zobraz(HX_F_DPECE01, &Vytvor_HX_F_DPECE01));
  k.zapis(Zapis_HX_F_DPECE02());
  k.zapis(Zapis_HX_F_SVY01(), zobraz(HX_F_SVY01, &Vytvor_HX_F_SVY01));
  k.zapis(Zapis_HX_F_SVY02());
  k.zapis(Zapis_HX_F_MKN01(), zobraz(HX_F_MKN01, &Vytvor_HX_F_MKN01));
  k.zapis(Zapis_HX_F_MKN02());
  k.zapis(Zapis_HX_F_HVL01(), zobraz(HX_F_HVL01, &Vytvor_HX_F_HVL01));
  k.zapis(Zapis_HX_F_HVL02());
  k.zapis(Zapis_HX_F_NLEKY01(), zobraz(HX_F_NLEKY01, &Vytvor_HX_F_NLEKY01));
  k.zapis(Zapis_HX_F_NLEKY02());
  k.zapis(Zapis_HX_F_IVL01(), zobraz(HX_F_IVL01, &Vytvor_HX_F_IVL01));
  k.zapis(Zapis_HX_F_IVL02());
  k.zapis(Zapis_HX_F_PZT01(), zobraz(HX_F_PZT01, &Vytvor_HX_F_PZT01));
  k.zapis(Zapis_HX_F_PZT02());
  k.zapis(Zapis_HX_F_STO01(), zobraz(HX_F_STO01, &Vytvor_HX_F_STO01));
  k.zapis(Zapis_HX_F_STO02());
  k.zapis(Zapis_HX_F_SHLP01(), zobraz(HX_F_SHLP01, &Vytvor_HX_F_SHLP01));
  k.zapis(Zapis_HX_F_SHLP02());
  k.zapis(Zapis_HX_F_SNLP01(), zobraz(HX_F_SNLP01, &Vytvor_HX_F_SNLP01));
  k.zapis(Zapis_HX_F_SNLP02());
  k.zapis(Zapis_HX_F_SLP01(), zobraz(HX_F_SLP01, &Vytvor_HX_F_SLP01));
  k.zapis(Zapis_HX_F_SLP02());
  k.zapis(Zapis_HX_F_SIPLP01(), zobraz(HX_F_SIPLP01, &Vytvor_HX_F_SIPLP01));
  k.zapis(Zapis_HX_F_SIPLP02());
  k.zapis(Zapis_HX_F_AMBULEKY01(), zobraz(HX_F_AMBULEKY01, &Vytvor_HX_F_AMBULEKY01));
  k.zapis(Zapis_HX_F_AMBULEKY02());
  // This list has a single entry, with no 02 dialog beside it.
  k.zapis(Zapis_HX_F_PZL01(), zobraz(HX_F_PZL01, &Vytvor_HX_F_PZL01));

  // The practice codebooks' details pick from the insurer's lists; their slots answered "nothing chosen"
  // until now. A code already in the record is the diagnoses' initial search.
  hx::ciselniky::SluzbyCiselniku &s = hx::ciselniky::sluzbyCiselniku();
  // Each assignment replaces what the slot held, so this has to run before a detail window asks
  // for a picker. The record is passed by reference and the picker's answer is returned unchanged.
  s.vyberCisODB = [](TRec_CisODB &r) { return hx::ciselniky::VyberCisODB(r); };
  s.vyberCisDOP = [](TRec_CisDOP &r) { return hx::ciselniky::VyberCisDOP(r); };
  // The search text is a trimmed copy, so a code stored as "J06  " searches for "J06", and the
  // text stays the same even when the picker writes to the record.
  s.vyberCisMKN = [](TRec_CisMKN &r) { return hx::ciselniky::VyberCisMKN(r, r.kod.trimmed()); };
}

} // namespace hx::prohlizece
