// The wire tables of the EET v3 messages.
#include "comm/services/HX_U_EET_3_1.h"

namespace hx::eet {

// Turns a time into the text form the messages carry and ties the members of each message struct
// to their place in the XML. The tables separate attributes, child elements and the text inside an
// element, so the structs stay plain data. RozhraniEET supplies the schema namespace these
// messages belong to.
QString TextDataCasuEET(const QDateTime &d) {
  // The standard wants whole seconds and the offset written out, never "Z".
  const QDateTime m = d.toLocalTime();
  // Seconds east of UTC for this very moment, so summer and winter dates of one zone give
  // different offsets.
  const int posun = m.offsetFromUtc();
  // The sign is written separately, so the division and remainder below work on a non-negative
  // number: 7200 s gives 120 minutes and "+02:00", -12600 s gives 210 minutes and "-03:30".
  const int minut = std::abs(posun) / 60;
  return m.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + (posun < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
         QStringLiteral("%1:%2").arg(minut / 60, 2, 10, QLatin1Char('0')).arg(minut % 60, 2, 10, QLatin1Char('0'));
}

// The header and the sale data consist of attributes alone; the two control codes differ, with
// their value as the element's text and the algorithm names as attributes.
HX_SOAP_TABULKA(TrzbaHlavickaType, "TrzbaHlavickaType", void, HX_ATRIBUT(uuid_zpravy), HX_ATRIBUT(dat_odesl),
                HX_ATRIBUT(prvni_zaslani), HX_ATRIBUT(overeni))
HX_SOAP_TABULKA(TrzbaDataType, "TrzbaDataType", void, HX_ATRIBUT(dic_popl), HX_ATRIBUT(dic_poverujiciho),
                HX_ATRIBUT(id_provoz), HX_ATRIBUT(id_pokl), HX_ATRIBUT(porad_cis), HX_ATRIBUT(dat_trzby),
                HX_ATRIBUT(celk_trzba), HX_ATRIBUT(zakl_nepodl_dph), HX_ATRIBUT(zakl_dan1), HX_ATRIBUT(dan1),
                HX_ATRIBUT(zakl_dan2), HX_ATRIBUT(dan2), HX_ATRIBUT(zakl_dan3), HX_ATRIBUT(dan3), HX_ATRIBUT(cest_sluz),
                HX_ATRIBUT(pouzit_zboz1), HX_ATRIBUT(pouzit_zboz2), HX_ATRIBUT(pouzit_zboz3),
                HX_ATRIBUT(urceno_cerp_zuct), HX_ATRIBUT(cerp_zuct), HX_ATRIBUT(rezim))
HX_SOAP_TABULKA(PkpElementType, "PkpElementType", void, HX_ATRIBUT(digest), HX_ATRIBUT(cipher), HX_ATRIBUT(encoding),
                HX_OBSAH(hodnota))
HX_SOAP_TABULKA(BkpElementType, "BkpElementType", void, HX_ATRIBUT(digest), HX_ATRIBUT(encoding), HX_OBSAH(hodnota))
HX_SOAP_TABULKA(TrzbaKontrolniKodyType, "TrzbaKontrolniKodyType", void, HX_CLEN(pkp), HX_CLEN(bkp))
HX_SOAP_TABULKA(Trzba, "Trzba", void, HX_CLEN(Hlavicka), HX_CLEN(Data), HX_CLEN(KontrolniKody))

HX_SOAP_TABULKA(OdpovedHlavickaType, "OdpovedHlavickaType", void, HX_ATRIBUT(uuid_zpravy), HX_ATRIBUT(bkp),
                HX_ATRIBUT(dat_prij), HX_ATRIBUT(dat_odmit))
HX_SOAP_TABULKA(OdpovedPotvrzeniType, "OdpovedPotvrzeniType", void, HX_ATRIBUT(fik), HX_ATRIBUT(test))
HX_SOAP_TABULKA(OdpovedChybaType, "OdpovedChybaType", void, HX_ATRIBUT(kod), HX_ATRIBUT(test), HX_OBSAH(text))
HX_SOAP_TABULKA(OdpovedVarovaniType, "OdpovedVarovaniType", void, HX_ATRIBUT(kod_varov), HX_OBSAH(text))
HX_SOAP_TABULKA(Odpoved, "Odpoved", void, HX_CLEN(Hlavicka), HX_CLEN(Potvrzeni), HX_CLEN(Chyba), HX_CLEN(Varovani))

const ::hx::soap::TRozhrani &RozhraniEET() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const ::hx::soap::TRozhrani r{kNsEET};
  return r;
}

} // namespace hx::eet
