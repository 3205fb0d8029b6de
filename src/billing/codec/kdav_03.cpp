// Layouts of the drug documents 03 and 03s.
#include "billing/codec/kdav_03.h"

#include "billing/codec/rozlozeni.h"

using namespace hx::billing::kdav;

namespace {

#define HX_DOKLAD_03                                                                                    \
  HX_POLE(typ, Vlevo, JakJe), HX_POLE(hcid, Cislo, Cislo), HX_POLE(hstr, Cislo, Cislo),                 \
      HX_POLE(hpoc, Cislo, Cislo), HX_POLE(hpor, Cislo, Cislo), HX_POLE(hico, Vlevo, JakJe),            \
      HX_POLE(hvar, Vlevo, JakJe), HX_POLE(hodb, Vlevo, JakJe), HX_POLE(hrod, Vlevo, JakJe),            \
      HX_POLE(hzdg, Vlevo, JakJe), HX_POLE(hrez, Vlevo, JakJe), HX_POLE(hccel, Desetinne2, Desetinne),  \
      HX_POLE(htyp, Vlevo, JakJe)

HX_ROZLOZENI(Doklad_03, Doklad_03, HX_DOKLAD_03)
HX_ROZLOZENI(Doklad_03s, Doklad_03s, HX_DOKLAD_03)

// The item code: in the oldest layout the last five characters of the seven-character code, later
// the code zero-filled to seven.
#define HX_LECIVO(kod)                                                                                  \
  HX_POLE(typ, Vlevo, JakJe), HX_POLE(ldat, Datum, Datum), HX_POLE(ltpr, Vlevo, JakJe),                 \
      HX_POLE(lzvl, Vlevo, JakJe), HX_POLE(lkod, kod, Orizni), HX_POLE(lmno, Desetinne3, Desetinne),    \
      HX_POLE(lfin, Desetinne2, Desetinne)

HX_ROZLOZENI(Lecivo_03_DR6, Lecivo_03, HX_LECIVO(KodPosledni5), HX_POLE(ltyp, Vlevo, JakJe))
HX_ROZLOZENI(Lecivo_03_DR6_072006, Lecivo_03, HX_LECIVO(KodNulami7), HX_POLE(ltyp, Vlevo, JakJe))
HX_ROZLOZENI(Lecivo_03_DR62_042012, Lecivo_03_DR62_042012, HX_LECIVO(KodNulami7), HX_POLE(lvdg, Vlevo, JakJe),
             HX_POLE(ltyp, Vlevo, JakJe))

// In the oldest 03s layout the quadrant and the tooth lose their blanks on reading; later they stay.
#define HX_LECIVO_03S(kod, zub)                                                                         \
  HX_LECIVO(kod), HX_POLE(lkva, Vlevo, zub), HX_POLE(lzub, Vlevo, zub), HX_POLE(lr1, Vlevo, JakJe),     \
      HX_POLE(lr2, Vlevo, JakJe), HX_POLE(ltyp, Vlevo, JakJe)

HX_ROZLOZENI(Lecivo_03s_DR6, Lecivo_03s, HX_LECIVO_03S(KodPosledni5, Orizni))
HX_ROZLOZENI(Lecivo_03s_DR6_072006, Lecivo_03s, HX_LECIVO_03S(KodNulami7, JakJe))

} // namespace

HX_KDAV_DEF_CTE_I_PISE(Doklad_03, Doklad_03)
HX_KDAV_DEF_CTE_I_PISE(Doklad_03s, Doklad_03s)
HX_KDAV_DEF_CTE_I_PISE(Lecivo_03_DR6, Lecivo_03)
HX_KDAV_DEF_CTE_I_PISE(Lecivo_03_DR6_072006, Lecivo_03)
HX_KDAV_DEF_CTE_I_PISE(Lecivo_03_DR62_042012, Lecivo_03_DR62_042012)
HX_KDAV_DEF_CTE_I_PISE(Lecivo_03s_DR6, Lecivo_03s)
HX_KDAV_DEF_CTE_I_PISE(Lecivo_03s_DR6_072006, Lecivo_03s)

TRec_KDAVTXT SestavVetuKDAVTXT_Lecivo_03_DR62_072009(const TRec_KDAVTXT_Lecivo_03_DR6_072006 &txt) {
  return SestavVetuKDAVTXT_Lecivo_03_DR6_072006(txt);
}

namespace hx::billing::kdav {

std::span<const Rozlozeni *const> rozlozeni03() {
  static const Rozlozeni *const vse[] = {
      &rozlozeni_Doklad_03(),            &rozlozeni_Doklad_03s(),            &rozlozeni_Lecivo_03_DR6(),
      &rozlozeni_Lecivo_03_DR6_072006(), &rozlozeni_Lecivo_03_DR62_042012(), &rozlozeni_Lecivo_03s_DR6(),
      &rozlozeni_Lecivo_03s_DR6_072006()};
  return vse;
}

} // namespace hx::billing::kdav
