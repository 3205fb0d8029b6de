// Layouts of documents 01 and 01s.
#include "billing/codec/kdav_01.h"

#include "billing/codec/rozlozeni.h"

using namespace hx::billing::kdav;

namespace {

#define HX_DOKLAD_01                                                                                    \
  HX_POLE(typ, Vlevo, JakJe), HX_POLE(hcid, Cislo, Cislo), HX_POLE(hstr, Cislo, Cislo),                 \
      HX_POLE(hpoc, Cislo, Cislo), HX_POLE(hpor, Cislo, Cislo), HX_POLE(hcpo, Vlevo, JakJe),            \
      HX_POLE(htpp, Vlevo, JakJe), HX_POLE(hico, Vlevo, JakJe), HX_POLE(hvar, Vlevo, JakJe),            \
      HX_POLE(hodb, Vlevo, JakJe), HX_POLE(hrod, Vlevo, JakJe), HX_POLE(hzdg, Vlevo, JakJe),            \
      HX_POLE(hkon, Vlevo, JakJe), HX_POLE(hicz, Vlevo, JakJe), HX_POLE(hcdz, Cislo, Cislo),            \
      HX_POLE(hrez, Vlevo, JakJe), HX_POLE(hccel, Desetinne2, Desetinne), HX_POLE(hcbod, Cislo, Cislo), \
      HX_POLE(dtyp, Vlevo, JakJe)

HX_ROZLOZENI(Doklad_01, Doklad_01, HX_DOKLAD_01)
HX_ROZLOZENI(Doklad_01s, Doklad_01s, HX_DOKLAD_01)

#define HX_VYKON_01                                                                                     \
  HX_POLE(typ, Vlevo, JakJe), HX_POLE(vdat, Datum, Datum), HX_POLE(vkod, Vlevo, JakJe),                 \
      HX_POLE(vpoc, Cislo, Cislo), HX_POLE(vodb, Vlevo, Orizni), HX_POLE(vdia, Vlevo, Orizni),          \
      HX_POLE(vbod, Cislo, Cislo)
#define HX_VYKON_01S                                                                                    \
  HX_VYKON_01, HX_POLE(vkva, Vlevo, Orizni), HX_POLE(vzub, Vlevo, Orizni), HX_POLE(vre1, Vlevo, Necist), \
      HX_POLE(vre2, Vlevo, Necist)

HX_ROZLOZENI(Vykon_01, Vykon_01, HX_VYKON_01, HX_POLE(vtyp, Vlevo, JakJe))
HX_ROZLOZENI(Vykon_01_DR62_072018, Vykon_01_DR62_072018, HX_VYKON_01, HX_POLE(vtyp, Vlevo, JakJe))
HX_ROZLOZENI(Vykon_01s, Vykon_01s, HX_VYKON_01S, HX_POLE(vtyp, Vlevo, JakJe))
HX_ROZLOZENI(Vykon_01s_DR62_072018, Vykon_01s_DR62_072018, HX_VYKON_01S, HX_POLE(vtyp, Vlevo, JakJe))

} // namespace

HX_KDAV_DEF_CTE_I_PISE(Doklad_01, Doklad_01)
HX_KDAV_DEF_CTE_I_PISE(Doklad_01s, Doklad_01s)
HX_KDAV_DEF_CTE_I_PISE(Vykon_01, Vykon_01)
HX_KDAV_DEF_CTE_I_PISE(Vykon_01_DR62_072018, Vykon_01_DR62_072018)
HX_KDAV_DEF_CTE_I_PISE(Vykon_01s, Vykon_01s)
HX_KDAV_DEF_CTE_I_PISE(Vykon_01s_DR62_072018, Vykon_01s_DR62_072018)

namespace hx::billing::kdav {

std::span<const Rozlozeni *const> rozlozeni01() {
  static const Rozlozeni *const vse[] = {&rozlozeni_Doklad_01(),      &rozlozeni_Doklad_01s(),
                                         &rozlozeni_Vykon_01(),       &rozlozeni_Vykon_01_DR62_072018(),
                                         &rozlozeni_Vykon_01s(),      &rozlozeni_Vykon_01s_DR62_072018()};
  return vse;
}

} // namespace hx::billing::kdav
