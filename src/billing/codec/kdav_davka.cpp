// Layouts of the batch header and of the invoice-file lines.
#include "billing/codec/kdav_davka.h"

#include "billing/codec/rozlozeni.h"

using namespace hx::billing::kdav;

namespace {

#define HX_DAVKA_ZACATEK                                                                                \
  HX_POLE(typ, Vlevo, JakJe), HX_POLE_N(char_, "char", Vlevo, JakJe), HX_POLE(dtyp, Vlevo, JakJe),      \
      HX_POLE(dico, Vlevo, JakJe), HX_POLE(dpob, Vlevo, JakJe), HX_POLE(drok, Cislo4, Cislo),           \
      HX_POLE(dmes, Cislo2, Cislo), HX_POLE(dcid, Cislo, Cislo), HX_POLE(dpoc, Cislo, Cislo),           \
      HX_POLE(dbody, Cislo, Cislo), HX_POLE(dfin, Desetinne2, Desetinne), HX_POLE(ddpp, Vlevo, JakJe)

HX_ROZLOZENI(Davka, Davka, HX_DAVKA_ZACATEK, HX_POLE(ddtyp, Vlevo, JakJe))
HX_ROZLOZENI(Davka_DR62_012012, Davka_DR62_012012, HX_DAVKA_ZACATEK, HX_POLE(dvdr1, Vlevo, JakJe),
             HX_POLE(dvdr2, Vlevo, JakJe), HX_POLE(ddtyp, Vlevo, JakJe))

// The invoice lines are only written.
HX_ROZLOZENI(Faktura_Zahlavi, Faktura_Zahlavi, HX_POLE(typ, Vlevo, Necist), HX_POLE(fverze, Desetinne2, Necist),
             HX_POLE(ficz, Vlevo, Necist), HX_POLE(fico, Vlevo, Necist), HX_POLE(ficox, Vlevo, Necist),
             HX_POLE(fplatce, Vlevo, Necist), HX_POLE(fpob, Vlevo, Necist), HX_POLE(fpocv, Cislo, Necist),
             HX_POLE(fpocz, Cislo, Necist), HX_POLE(fbnkod, Vlevo, Necist), HX_POLE(fspec, Vlevo, Necist),
             HX_POLE(fbnpred, VpravoNula, Necist), HX_POLE(fbnucet, Vpravo, Necist), HX_POLE(rtyp, Vlevo, Necist),
             HX_POLE(ntyp, Vlevo, Necist))

HX_ROZLOZENI(Faktura_ZadostOVyuctovani, Faktura_ZadostOVyuctovani, HX_POLE(typ, Vlevo, Necist),
             HX_POLE(vcis, Cislo, Necist), HX_POLE(vvyst, Datum, Necist), HX_POLE(vsplat, Datum, Necist),
             HX_POLE(vmes, Cislo2, Necist), HX_POLE(vrok, Cislo4, Necist), HX_POLE(vfinc, Desetinne2, Necist),
             HX_POLE(vfinbod, Cislo, Necist), HX_POLE(vfinkc, Desetinne2, Necist), HX_POLE(vpdav, Cislo, Necist),
             HX_POLE(vdpoj, Vpravo, Necist), HX_POLE(vdpece, Vlevo, Necist), HX_POLE(vpoz, VlevoZkratit, Necist))

HX_ROZLOZENI(Faktura_Davka, Faktura_Davka, HX_POLE(typ, Vlevo, Necist), HX_POLE(dcis, Cislo, Necist),
             HX_POLE(dmes, Cislo2, Necist), HX_POLE(drok, Cislo4, Necist), HX_POLE(duhr, Vlevo, Necist),
             HX_POLE(dbody, Cislo, Necist), HX_POLE(dkc, Desetinne2, Necist))

HX_ROZLOZENI(Faktura_ZadostOPredbeznouUhradu, Faktura_ZadostOPredbeznouUhradu, HX_POLE(typ, Vlevo, Necist),
             HX_POLE(zcis, Cislo, Necist), HX_POLE(zvyst, Datum, Necist), HX_POLE(zsplat, Datum, Necist),
             HX_POLE(zmes, Cislo2, Necist), HX_POLE(zrok, Cislo4, Necist), HX_POLE(zfinc, Desetinne2, Necist),
             HX_POLE(zpoj, Vpravo, Necist), HX_POLE(zuhr, Vlevo, Necist), HX_POLE(ztpece, Vlevo, Necist),
             HX_POLE(zpece, Vlevo, Necist), HX_POLE(zpoz, VlevoZkratit, Necist))

} // namespace

HX_KDAV_DEF_CTE_I_PISE(Davka, Davka)
HX_KDAV_DEF_CTE_I_PISE(Davka_DR62_012012, Davka_DR62_012012)
HX_KDAV_DEF_PISE(Faktura_Zahlavi, Faktura_Zahlavi)
HX_KDAV_DEF_PISE(Faktura_ZadostOVyuctovani, Faktura_ZadostOVyuctovani)
HX_KDAV_DEF_PISE(Faktura_Davka, Faktura_Davka)
HX_KDAV_DEF_PISE(Faktura_ZadostOPredbeznouUhradu, Faktura_ZadostOPredbeznouUhradu)

TRec_KDAV_CommDavka PrevedKDAVNaCommDavka_Davka(const TRec_KDAV_Davka &rec) {
  TRec_KDAV_CommDavka c;
  static_cast<TRec_KDAV_Davka &>(c) = rec;
  return c;
}

TRec_KDAV_CommDavka PrevedKDAVNaCommDavka_Davka_DR62_012012(const TRec_KDAV_Davka_DR62_012012 &rec) {
  TRec_KDAV_CommDavka c;
  static_cast<TRec_KDAV_Davka_DR62_012012 &>(c) = rec;
  return c;
}

namespace hx::billing::kdav {

std::span<const Rozlozeni *const> rozlozeniDavky() {
  static const Rozlozeni *const vse[] = {&rozlozeni_Davka(), &rozlozeni_Davka_DR62_012012(),
                                         &rozlozeni_Faktura_Zahlavi(), &rozlozeni_Faktura_ZadostOVyuctovani(),
                                         &rozlozeni_Faktura_Davka(), &rozlozeni_Faktura_ZadostOPredbeznouUhradu()};
  return vse;
}

} // namespace hx::billing::kdav
