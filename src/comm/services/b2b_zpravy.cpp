// The insurer's B2B messages: their wire tables.
#include "comm/services/b2b_zpravy.h"

namespace hx::b2b {

// Ties the message structs of the three insurer services to their wire element names and
// translates the enum values that callers need as text or from text. Members with a trailing
// underscore name their element explicitly, since the C++ name differs from the wire name. The
// registration types carry the types namespace in their tables, while RozhraniB2B gives the
// namespace of the service itself. TextStavu and KodOdbornosti use an enum value as the index into
// its name table, so both depend on the two being in the same order.
HX_SOAP_TABULKA(prubehPojisteniDruhB2BPozadavek, "prubehPojisteniDruhB2BPozadavek", void, HX_CLEN(cisloPojistence),
                HX_CLEN(prijmeni), HX_CLEN(kDatu))
HX_SOAP_TABULKA(prubehPojisteni, "prubehPojisteni", void, HX_CLEN(stav), HX_CLEN(kodPojistovny), HX_CLEN(nazevPojistovny),
                HX_CLEN(druhPojisteni))
HX_SOAP_TABULKA(prubehPojisteniDruhB2BOdpoved, "prubehPojisteniDruhB2BOdpoved", void,
                ::hx::soap::clen<&S::prubehPojisteni_>("prubehPojisteni"),
                ::hx::soap::clen<&S::stavVyrizeniPozadavku>("stavVyrizeniPozadavku"))

HX_SOAP_TABULKA(stavSmlouvyICPICPPB2BZadost, "stavSmlouvyICPICPPB2BZadost", void, HX_CLEN(ICP_ICPP), HX_CLEN(kDatu))
HX_SOAP_TABULKA(stavSmlouvyPZP, "stavSmlouvyPZP", void, HX_CLEN(ICP), HX_CLEN(odbornost), HX_CLEN(datumOd),
                HX_CLEN(datumDo), HX_CLEN(nazevZZ), HX_CLEN(nazevP), HX_CLEN(ulice), HX_CLEN(misto), HX_CLEN(psc),
                HX_CLEN(prijmeniJmeno))
HX_SOAP_TABULKA(stavSmlouvyICPICPPB2BOdpoved, "stavSmlouvyICPICPPB2BOdpoved", void,
                ::hx::soap::clen<&S::stavSmlouvyPZP_>("stavSmlouvyPZP"),
                ::hx::soap::clen<&S::stavVyrizeniPozadavku>("stavVyrizeniPozadavku"))

HX_SOAP_TABULKA_NS(registracePojistencePZSB2B, "registracePojistencePZSB2B", kNsRegistraceTypy, void,
                   HX_CLEN(idZpravy), HX_CLEN(subjektKonzumenta), HX_CLEN(duvodVolani), HX_CLEN(cisloPojistence),
                   HX_CLEN(kDatu), HX_OBALENY(seznamOdbornosti, "kodOdbornosti"))
HX_SOAP_TABULKA_NS(kodZkratkaTyp, "kodZkratkaTyp", kNsRegistraceTypy, void, HX_CLEN(kod), HX_CLEN(zkratka))
HX_SOAP_TABULKA_NS(kodNazevTyp, "kodNazevTyp", kNsRegistraceTypy, void, HX_CLEN(kod), HX_CLEN(nazev))
HX_SOAP_TABULKA_NS(polozkaOdbornostiTyp, "polozkaOdbornostiTyp", kNsRegistraceTypy, void, HX_CLEN(ICZ), HX_CLEN(ICP),
                   HX_CLEN(nazevICP), HX_CLEN(nazevSZZ), HX_CLEN(zdravotniPojistovna), HX_CLEN(odbornost),
                   HX_CLEN(datumRegistrace), HX_CLEN(datumZahajeni), HX_CLEN(datumUkonceni))
HX_SOAP_TABULKA_NS(registracePojistencePZSB2BOdpoved, "registracePojistencePZSB2BOdpoved", kNsRegistraceTypy, void,
                   HX_CLEN(idZpravy), HX_CLEN(cisloPojistence), HX_OBALENY(seznamOdbornosti, "odbornost"),
                   HX_CLEN(stavVyrizeniPozadavku))

QString TextStavu(TStavVyrizeni s) { return QString::fromLatin1(hx::soap::TVycet<TStavVyrizeni>::nazvy.at(size_t(s))); }

// Compares the whole text with each wire name and turns the matching position into the enum value:
// "014" is found at index 2, which is _014. A code without its leading zeros, such as "14",
// matches nothing.
std::optional<TKodOdbornosti> KodOdbornosti(const QString &kod) {
  const auto &n = hx::soap::TVycet<TKodOdbornosti>::nazvy;
  for (size_t i = 0; i < n.size(); ++i)
    if (kod == QLatin1String(n[i]))
      return TKodOdbornosti(i);
  return std::nullopt;
}

// The table is built on the first call and lives to the end of the program, so the reference may
// be kept. The index is not checked: it must be 0, 1 or 2.
const hx::soap::TRozhrani &RozhraniB2B(int i) {
  static const hx::soap::TRozhrani r[3] = {{kNsPrubehPojisteni}, {kNsStavSmlouvy}, {kNsRegistrace}};
  return r[i];
}

} // namespace hx::b2b
