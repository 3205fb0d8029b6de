// Layouts of document 80 and of the shared other-diagnosis and compensation lines.
#include "billing/codec/kdav_80.h"

#include "billing/codec/rozlozeni.h"

using namespace hx::billing::kdav;

namespace {

HX_ROZLOZENI(Doklad_80, Doklad_80, HX_POLE(typ, Vlevo, JakJe), HX_POLE(hcpo, Vlevo, JakJe),
             HX_POLE(hicp, Vlevo, JakJe), HX_POLE(hcid, Cislo, Cislo), HX_POLE(hrok, Cislo, Cislo),
             HX_POLE(hmes, Cislo2, Cislo), HX_POLE(hodb, Vlevo, JakJe), HX_POLE(dtyp, Vlevo, JakJe))

// Names longer than their fields keep their beginning, as the registration has always sent them.
HX_ROZLOZENI(Vykon_80, Vykon_80, HX_POLE(typ, Vlevo, JakJe), HX_POLE(ipor, Cislo, Cislo),
             HX_POLE(ipri, VlevoZkratit, JakJe), HX_POLE(ijme, VlevoZkratit, JakJe), HX_POLE(icip, Vlevo, JakJe),
             HX_POLE(idat, Datum, Datum), HX_POLE(ityp, Vlevo, JakJe))

HX_ROZLOZENI(ODiagnoza, ODiagnoza, HX_POLE(typ, Vlevo, JakJe), HX_POLE(gcis, Vlevo, JakJe),
             HX_POLE(gtyp, Vlevo, JakJe))

HX_ROZLOZENI(Nahrada, Nahrada, HX_POLE(typ, Vlevo, JakJe), HX_POLE(ntyp, Vlevo, JakJe), HX_POLE(typn, Vlevo, JakJe))

} // namespace

HX_KDAV_DEF_PISE_A_PREVADI(Doklad_80, Doklad_80)
HX_KDAV_DEF_PISE_A_PREVADI(Vykon_80, Vykon_80)
HX_KDAV_DEF_CTE_I_PISE(ODiagnoza, ODiagnoza)
HX_KDAV_DEF_CTE_I_PISE(Nahrada, Nahrada)

namespace hx::billing::kdav {

std::span<const Rozlozeni *const> rozlozeni80() {
  static const Rozlozeni *const vse[] = {&rozlozeni_Doklad_80(), &rozlozeni_Vykon_80(), &rozlozeni_ODiagnoza(),
                                         &rozlozeni_Nahrada()};
  return vse;
}

} // namespace hx::billing::kdav
