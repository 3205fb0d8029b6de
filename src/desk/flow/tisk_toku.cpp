// The printouts of the labels and checks windows.
#include "desk/flow/tisk_toku.h"

#include "print/HX_U_REP102.h"
#include "print/HX_U_REP81.h"
#include "print/HX_U_REP92.h"

namespace hx::objednavky {

// The function-local static is built on the first call and returned by reference, so assigning to
// the result changes the printout for later callers too.
std::function<void(QWidget *, const QUuid &)> &tiskProtStitku() {
  static std::function<void(QWidget *, const QUuid &)> tisk = [](QWidget *, const QUuid &id) {
    THX_F_REP92_Nastaveni nastaveni;
    Vytvor_HX_F_REP91();
    // The answer is kept in ok because the dialog is released before printing; a missing dialog or
    // a false answer prints nothing.
    const bool ok = HX_F_REP91 && HX_F_REP91->ZadejParametry(nastaveni);
    Uvolni_HX_F_REP91();
    if (ok)
      hx::tisk::TiskProtetickehoStitku(id, nastaveni);
  };
  return tisk;
}

std::function<void(QWidget *, const TRec_Prohlidky &)> &tiskProhlidky() {
  static std::function<void(QWidget *, const TRec_Prohlidky &)> tisk = [](QWidget *, const TRec_Prohlidky &p) {
    THX_F_REP106_Nastaveni nastaveni;
    // Set before ZadejParametry, which receives these settings.
    nastaveni.TypFormulareProhlidky = p.typFormulareProhlidky;
    Vytvor_HX_F_REP105();
    const bool ok = HX_F_REP105 && HX_F_REP105->ZadejParametry(nastaveni);
    Uvolni_HX_F_REP105();
    if (ok)
      hx::tisk::TiskProhlidky(p.id, nastaveni);
  };
  return tisk;
}

} // namespace hx::objednavky
