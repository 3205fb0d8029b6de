// Layouts of documents 05 and 06.
#include "billing/codec/kdav_05_06.h"

#include "billing/codec/rozlozeni.h"

using namespace hx::billing::kdav;

namespace {

HX_ROZLOZENI(Doklad_05, Doklad_05, HX_POLE(typ, Vlevo, JakJe), HX_POLE(pcid, Cislo, Cislo),
             HX_POLE(pcpo, Vlevo, JakJe), HX_POLE(pico, Vlevo, JakJe), HX_POLE(pvar, Vlevo, JakJe),
             HX_POLE(podb, Vlevo, JakJe), HX_POLE(phcel, Desetinne2, Desetinne), HX_POLE(pcbod, Cislo, Cislo),
             HX_POLE(ppor, Cislo, Cislo), HX_POLE(dtyp, Vlevo, JakJe))

HX_ROZLOZENI(Vykon_05, Vykon_05, HX_POLE(typ, Vlevo, JakJe), HX_POLE(vdat, Datum, Datum),
             HX_POLE(vrod, Vlevo, JakJe), HX_POLE(vkod, Vlevo, JakJe), HX_POLE(vdia, Vlevo, JakJe),
             HX_POLE(vtyp, Vlevo, JakJe))

HX_ROZLOZENI(Nahrada_05, Nahrada_05, HX_POLE(typ, Vlevo, JakJe), HX_POLE(nrod, Vlevo, JakJe),
             HX_POLE(ntyp, Vlevo, JakJe), HX_POLE(typn, Vlevo, JakJe))

// A referral without a date leaves `edat` blank.
HX_ROZLOZENI(Doklad_06, Doklad_06, HX_POLE(typ, Vlevo, JakJe), HX_POLE(ecid, Cislo, Cislo),
             HX_POLE(estr, Cislo, Cislo), HX_POLE(epoc, Cislo, Cislo), HX_POLE(epor, Cislo, Cislo),
             HX_POLE(ecpo, Vlevo, JakJe), HX_POLE(etpp, Vlevo, JakJe), HX_POLE(eico, Vlevo, JakJe),
             HX_POLE(evar, Vlevo, JakJe), HX_POLE(eodb, Vlevo, JakJe), HX_POLE(erod, Vlevo, JakJe),
             HX_POLE(ezdg, Vlevo, JakJe), HX_POLE(ekon, Vlevo, JakJe), HX_POLE(eicz, Vlevo, JakJe),
             HX_POLE(ecdz, Cislo, Cislo), HX_POLE(edat, DatumNepovinne, Datum), HX_POLE(eccel, Desetinne2, Desetinne),
             HX_POLE(ecbod, Cislo, Cislo), HX_POLE(eodz, Vlevo, JakJe), HX_POLE(evarz, Vlevo, Orizni),
             HX_POLE(dtyp, Vlevo, JakJe))

HX_ROZLOZENI(Vykon_06, Vykon_06, HX_POLE(typ, Vlevo, JakJe), HX_POLE(vdat, Datum, Datum),
             HX_POLE(vkod, Vlevo, JakJe), HX_POLE(vpoc, Cislo, Cislo), HX_POLE(vtyp, Vlevo, JakJe))

} // namespace

HX_KDAV_DEF_CTE_I_PISE(Doklad_05, Doklad_05)
HX_KDAV_DEF_CTE_I_PISE(Vykon_05, Vykon_05)
HX_KDAV_DEF_CTE_I_PISE(Nahrada_05, Nahrada_05)
HX_KDAV_DEF_CTE_I_PISE(Doklad_06, Doklad_06)
HX_KDAV_DEF_CTE_I_PISE(Vykon_06, Vykon_06)

namespace hx::billing::kdav {

std::span<const Rozlozeni *const> rozlozeni05a06() {
  static const Rozlozeni *const vse[] = {&rozlozeni_Doklad_05(), &rozlozeni_Vykon_05(), &rozlozeni_Nahrada_05(),
                                         &rozlozeni_Doklad_06(), &rozlozeni_Vykon_06()};
  return vse;
}

} // namespace hx::billing::kdav
