// Layouts of the transport documents 34 and 36.
#include "billing/codec/kdav_34_36.h"

#include "billing/codec/rozlozeni.h"

using namespace hx::billing::kdav;

namespace {

#define HX_DOKLAD_34                                                                                    \
  HX_POLE(typ, Vlevo, JakJe), HX_POLE(tcid, Cislo, Cislo), HX_POLE(tstr, Cislo, Cislo),                 \
      HX_POLE(tpoc, Cislo, Cislo), HX_POLE(tpor, Cislo, Cislo), HX_POLE(tcpo, Vlevo, JakJe),            \
      HX_POLE(ttpp, Vlevo, JakJe), HX_POLE(tico, Vlevo, JakJe), HX_POLE(tvar, Vlevo, JakJe),            \
      HX_POLE(todb, Vlevo, JakJe), HX_POLE(trod, Vlevo, JakJe), HX_POLE(tzdg, Vlevo, JakJe),            \
      HX_POLE(tkon, Vlevo, JakJe), HX_POLE(ticz, Vlevo, JakJe), HX_POLE(tcdz, Cislo, Cislo),            \
      HX_POLE(tccel, Desetinne2, Desetinne), HX_POLE(tcbod, Cislo, Cislo), HX_POLE(tspz, Vlevo, JakJe), \
      HX_POLE(tdut, Datum, Datum)

// Departure and destination as the later headers carry them; street and municipality names longer
// than their 30 characters are shortened, the codes and the address types must fit.
#define HX_DOKLAD_34_ADRESY                                                                             \
  HX_DOKLAD_34, HX_POLE(todj, Cas, Cas), HX_POLE(tpri, Cas, Cas), HX_POLE(oidadr, Vlevo, JakJe),        \
      HX_POLE(otypadr, TypAdresy, TypAdresy), HX_POLE(odk1, VlevoZkratit, JakJe),                       \
      HX_POLE(odk2, VlevoZkratit, JakJe), HX_POLE(opsc, Vlevo, JakJe), HX_POLE(tidadr, Vlevo, JakJe),   \
      HX_POLE(ttypadr, TypAdresy, TypAdresy), HX_POLE(tadr1, VlevoZkratit, JakJe),                      \
      HX_POLE(tadr2, VlevoZkratit, JakJe), HX_POLE(tpsc, Vlevo, JakJe), HX_POLE(tdopr, Priznak, Priznak)

// The base layout carries blanks for the postcodes whatever the document holds.
HX_ROZLOZENI(Doklad_34_DR6, Doklad_34_DR6, HX_DOKLAD_34, HX_POLE(todk, VlevoZkratit, JakJe),
             HX_POLE(tkam, VlevoZkratit, JakJe), HX_POLE(tdopr, Priznak, Priznak), HX_POLE(tpsco, Mezery, JakJe),
             HX_POLE(tpsck, Mezery, JakJe), HX_POLE(dtyp, Vlevo, JakJe))
HX_ROZLOZENI(Doklad_34_DR62_072009, Doklad_34_DR62_072009, HX_DOKLAD_34_ADRESY, HX_POLE(dtyp, Vlevo, JakJe))
HX_ROZLOZENI(Doklad_34_DR62_042018, Doklad_34_DR62_042018, HX_DOKLAD_34_ADRESY, HX_POLE(ipac, Priznak, Priznak))

HX_ROZLOZENI(Vykon_34, Vykon_34, HX_POLE(typ, Vlevo, JakJe), HX_POLE(vkod, Vlevo, JakJe), HX_POLE(vpoc, Cislo, Cislo),
             HX_POLE(vbod, Cislo, Cislo), HX_POLE(vtyp, Vlevo, JakJe))

#define HX_DOKLAD_36                                                                                    \
  HX_POLE(typ, Vlevo, JakJe), HX_POLE(hcid, Cislo, Cislo), HX_POLE(hcpo, Vlevo, JakJe),                 \
      HX_POLE(hico, Vlevo, JakJe), HX_POLE(hvar, Vlevo, JakJe), HX_POLE(hodb, Vlevo, JakJe),            \
      HX_POLE(hcel, Desetinne2, Desetinne), HX_POLE(hbod, Cislo, Cislo), HX_POLE(hpor, Cislo, Cislo),   \
      HX_POLE(hkod, Vlevo, JakJe), HX_POLE(dtyp, Vlevo, JakJe)

HX_ROZLOZENI(Doklad_36_DR6, Doklad_36_DR6, HX_DOKLAD_36)
HX_ROZLOZENI(Doklad_36_DR62, Doklad_36_DR62, HX_DOKLAD_36, HX_POLE(hicp, Vlevo, JakJe))
HX_ROZLOZENI(Doklad_36_DR62_012010, Doklad_36_DR62_012010, HX_DOKLAD_36, HX_POLE(hicp, Vlevo, JakJe),
             HX_POLE(vkc, Desetinne2, Desetinne))

#define HX_VYKON_36                                                                                     \
  HX_POLE(typ, Vlevo, JakJe), HX_POLE(vdat, Datum, Datum), HX_POLE(vrod, Vlevo, JakJe),                 \
      HX_POLE(vkm, Cislo, Cislo), HX_POLE(vkc, Desetinne2, Desetinne), HX_POLE(vdia, Vlevo, JakJe),     \
      HX_POLE(vkn, Vlevo, JakJe), HX_POLE(vodj, Cas, Cas), HX_POLE(vpri, Cas, Cas)

HX_ROZLOZENI(Vykon_36_DR6, Vykon_36_DR6, HX_VYKON_36, HX_POLE(vcil, VlevoZkratit, JakJe), HX_POLE(vtyp, Vlevo, JakJe))
// The destination's identifier and type go out as blanks and "0" whatever the line holds.
HX_ROZLOZENI(Vykon_36_DR62_072009, Vykon_36_DR62_072009, HX_VYKON_36, HX_POLE(idadr, Mezery, JakJe),
             HX_POLE(typadr, Nula, TypAdresy), HX_POLE(vcil, VlevoZkratit, JakJe), HX_POLE(vadr, VlevoZkratit, JakJe),
             HX_POLE(vpsc, Vlevo, JakJe), HX_POLE(vtyp, Vlevo, JakJe))

// Both addresses, with blanks and "0" for their identifiers and types; the amount and the diagnosis
// of the internal record are not written.
#define HX_VYKON_36_ADRESY                                                                              \
  HX_POLE(typ, Vlevo, JakJe), HX_POLE(vdat, Datum, Datum), HX_POLE(vrod, Vlevo, JakJe),                 \
      HX_POLE(vkm, Cislo, Cislo), HX_POLE(vkn, Vlevo, JakJe), HX_POLE(oidadr, Mezery, JakJe),           \
      HX_POLE(otypadr, Nula, JakJe), HX_POLE(odkud1, VlevoZkratit, JakJe),                              \
      HX_POLE(odkud2, VlevoZkratit, JakJe), HX_POLE(opsc, Vlevo, JakJe), HX_POLE(kidadr, Mezery, JakJe), \
      HX_POLE(ktypadr, Nula, JakJe), HX_POLE(kam1, VlevoZkratit, JakJe), HX_POLE(kam2, VlevoZkratit, JakJe), \
      HX_POLE(kpsc, Vlevo, JakJe), HX_POLE(vtyp, Vlevo, JakJe), HX_POLE(vcpo, Vlevo, JakJe)

HX_ROZLOZENI(Vykon_36_DR62_012010, Vykon_36_DR62_012010, HX_VYKON_36_ADRESY)
HX_ROZLOZENI(Vykon_36_DR62_072024, Vykon_36_DR62_072024, HX_VYKON_36_ADRESY)

} // namespace

HX_KDAV_DEF_PISE_A_PREVADI(Doklad_34_DR6, Doklad_34_DR6)
HX_KDAV_DEF_PISE_A_PREVADI(Doklad_34_DR62_072009, Doklad_34_DR62_072009)
HX_KDAV_DEF_PISE_A_PREVADI(Doklad_34_DR62_042018, Doklad_34_DR62_042018)
HX_KDAV_DEF_PISE_A_PREVADI(Vykon_34, Vykon_34)
HX_KDAV_DEF_PISE_A_PREVADI(Doklad_36_DR6, Doklad_36_DR6)
HX_KDAV_DEF_PISE_A_PREVADI(Doklad_36_DR62, Doklad_36_DR62)
HX_KDAV_DEF_PISE_A_PREVADI(Doklad_36_DR62_012010, Doklad_36_DR62_012010)
HX_KDAV_DEF_PISE_A_PREVADI(Vykon_36_DR6, Vykon_36_DR6)
HX_KDAV_DEF_PISE_A_PREVADI(Vykon_36_DR62_072009, Vykon_36_DR62_072009)
HX_KDAV_DEF_PISE_A_PREVADI(Vykon_36_DR62_012010, Vykon_36_DR62_012010)
HX_KDAV_DEF_PISE_A_PREVADI(Vykon_36_DR62_072024, Vykon_36_DR62_072024)

namespace hx::billing::kdav {

std::span<const Rozlozeni *const> rozlozeni34a36() {
  static const Rozlozeni *const vse[] = {
      &rozlozeni_Doklad_34_DR6(),         &rozlozeni_Doklad_34_DR62_072009(), &rozlozeni_Doklad_34_DR62_042018(),
      &rozlozeni_Vykon_34(),              &rozlozeni_Doklad_36_DR6(),         &rozlozeni_Doklad_36_DR62(),
      &rozlozeni_Doklad_36_DR62_012010(), &rozlozeni_Vykon_36_DR6(),          &rozlozeni_Vykon_36_DR62_072009(),
      &rozlozeni_Vykon_36_DR62_012010(),  &rozlozeni_Vykon_36_DR62_072024()};
  return vse;
}

} // namespace hx::billing::kdav
