// Layouts of the aid vouchers 12 and 14.
#include "billing/codec/kdav_12_14.h"

#include "billing/codec/rozlozeni.h"

using namespace hx::billing::kdav;

namespace {

// A voucher without a request date leaves `bdne` and `fdatvy` blank.
HX_ROZLOZENI(Doklad_12, Doklad_12, HX_POLE(typ, Vlevo, JakJe), HX_POLE(bpor, Cislo, Cislo),
             HX_POLE(brod, Vlevo, JakJe), HX_POLE(bdat, Datum, Datum), HX_POLE(blek, Vlevo, JakJe),
             HX_POLE(bpri, Vlevo, JakJe), HX_POLE(bhra, Vlevo, JakJe), HX_POLE(bzvl, Vlevo, JakJe),
             HX_POLE(bdg1, Vlevo, JakJe), HX_POLE(dtyp, Vlevo, JakJe), HX_POLE(bdne, DatumNepovinne, Datum))

#define HX_POMUCKA HX_POLE(typ, Vlevo, JakJe), HX_POLE(mko1, Vlevo, JakJe), HX_POLE(mfi1, Desetinne2, Desetinne)

HX_ROZLOZENI(Pomucka_12, Pomucka_12, HX_POMUCKA, HX_POLE(mtyp, Vlevo, JakJe))

// Positions 1 to 45 of every document 14 header; from DR62_012017 on the payment kind is left blank.
#define HX_DOKLAD_14(uhrada)                                                                            \
  HX_POLE(typ, Vlevo, JakJe), HX_POLE(fpor, Cislo, Cislo), HX_POLE(frod, Vlevo, JakJe),                 \
      HX_POLE(fdat, Datum, Datum), HX_POLE(flek, Vlevo, JakJe), HX_POLE(fpri, Vlevo, JakJe),            \
      HX_POLE(fhra, uhrada, JakJe), HX_POLE(fzvl, Vlevo, JakJe), HX_POLE(mko2, Vlevo, JakJe),           \
      HX_POLE(fdg1, Vlevo, JakJe)
#define HX_DOKLAD_14_SDATEM(uhrada)                                                                     \
  HX_DOKLAD_14(uhrada), HX_POLE(fdatvy, DatumNepovinne, Datum), HX_POLE(dtyp, Vlevo, JakJe)

HX_ROZLOZENI(Doklad_14, Doklad_14, HX_DOKLAD_14(Vlevo), HX_POLE(dtyp, Vlevo, JakJe))
HX_ROZLOZENI(Doklad_14_DR62_062013, Doklad_14_DR62_062013, HX_DOKLAD_14_SDATEM(Vlevo))
HX_ROZLOZENI(Doklad_14_DR62_012017, Doklad_14_DR62_012017, HX_DOKLAD_14_SDATEM(Mezery))
HX_ROZLOZENI(Doklad_14_DR62_092021, Doklad_14_DR62_092021, HX_DOKLAD_14_SDATEM(Mezery), HX_POLE(fvyd, Datum, Datum),
             HX_POLE(eide, Vlevo, JakJe), HX_POLE(eidv, Vlevo, JakJe))

HX_ROZLOZENI(Pomucka_14, Pomucka_14, HX_POMUCKA, HX_POLE(mtyp, Vlevo, JakJe))
HX_ROZLOZENI(Pomucka_14_DR62_012015, Pomucka_14, HX_POMUCKA, HX_POLE(mtyp, Vlevo, JakJe))
HX_ROZLOZENI(Pomucka_14_DR62_102019, Pomucka_14, HX_POMUCKA, HX_POLE(mtyp, Vlevo, JakJe), HX_POLE(rpzu1, Vlevo, JakJe))

} // namespace

HX_KDAV_DEF_PISE_A_PREVADI(Doklad_12, Doklad_12)
HX_KDAV_DEF_PISE_A_PREVADI(Pomucka_12, Pomucka_12)
HX_KDAV_DEF_PISE_A_PREVADI(Doklad_14, Doklad_14)
HX_KDAV_DEF_PISE_A_PREVADI(Doklad_14_DR62_062013, Doklad_14_DR62_062013)
HX_KDAV_DEF_PISE(Doklad_14_DR62_012017, Doklad_14_DR62_012017)
HX_KDAV_DEF_PISE(Doklad_14_DR62_092021, Doklad_14_DR62_092021)
HX_KDAV_DEF_PISE_A_PREVADI(Pomucka_14, Pomucka_14)
HX_KDAV_DEF_PISE(Pomucka_14_DR62_012015, Pomucka_14)
HX_KDAV_DEF_PISE(Pomucka_14_DR62_102019, Pomucka_14)

namespace hx::billing::kdav {

std::span<const Rozlozeni *const> rozlozeni12a14() {
  static const Rozlozeni *const vse[] = {
      &rozlozeni_Doklad_12(),             &rozlozeni_Pomucka_12(),             &rozlozeni_Doklad_14(),
      &rozlozeni_Doklad_14_DR62_062013(), &rozlozeni_Doklad_14_DR62_012017(),  &rozlozeni_Doklad_14_DR62_092021(),
      &rozlozeni_Pomucka_14(),            &rozlozeni_Pomucka_14_DR62_012015(), &rozlozeni_Pomucka_14_DR62_102019()};
  return vse;
}

} // namespace hx::billing::kdav
