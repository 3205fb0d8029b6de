// The wire tables of the types of this binding.
#include "comm/services/HX_U_IkreDpnPripravPodani_v1_API_1_14.h"

namespace hx::eneschop {

// Maps the submission structs to their XML elements and sends eight kinds of submission, each
// through an operation of its own. The tables build up in layers: shared parts and the submissions
// themselves in kNsZpravy, then for each kind an input data type, a request type that adds
// PozadavekData and Signature to the common request base, and the request element derived from it,
// these in kNsPripravPodani. Signature is the exception, as it belongs to the XML signature
// namespace. A call passes the filled request to Volej, and all eight return the same answer type,
// whose OdpovedData holds IdPodani and OznameniVysledku.
HX_SOAP_TABULKA_NS(PodaniAbstractType, "PodaniAbstractType", kNsZpravy, void,
    ::hx::soap::clen<&S::KodSSZ>("KodSSZ"),
    ::hx::soap::clen<&S::SpravcePojisteni>("SpravcePojisteni"),
    ::hx::soap::clen<&S::CisloRozhodnuti>("CisloRozhodnuti"))

HX_SOAP_TABULKA_NS(IdentifikaceZamestnaniType, "IdentifikaceZamestnaniType", kNsZpravy, void,
    ::hx::soap::clen<&S::IdZamestnani>("IdZamestnani"),
    ::hx::soap::clen<&S::Nazev>("Nazev"),
    ::hx::soap::clen<&S::VariabilniSymbol>("VariabilniSymbol"),
    ::hx::soap::clen<&S::Profese>("Profese"),
    ::hx::soap::clen<&S::Adresa>("Adresa"))

HX_SOAP_TABULKA_NS(UpresneniNeschopnostiType, "UpresneniNeschopnostiType", kNsZpravy, void,
    ::hx::soap::clen<&S::KodDruhuNemoci>("KodDruhuNemoci"),
    ::hx::soap::clen<&S::PracovniUraz>("PracovniUraz"),
    ::hx::soap::clen<&S::UrazJinaOsoba>("UrazJinaOsoba"),
    ::hx::soap::clen<&S::AlkoholOmamneLatky>("AlkoholOmamneLatky"))

HX_SOAP_TABULKA_NS(PracovniNeschopnostAbstractType, "PracovniNeschopnostAbstractType", kNsZpravy, void,
    ::hx::soap::clen<&S::DatumVystaveni>("DatumVystaveni"),
    ::hx::soap::clen<&S::DatumNeschopenOd>("DatumNeschopenOd"),
    ::hx::soap::clen<&S::KodDiagnozy>("KodDiagnozy"),
    ::hx::soap::clen<&S::LekarVystavil>("LekarVystavil"),
    ::hx::soap::clen<&S::UpresneniNeschopnosti>("UpresneniNeschopnosti"))

HX_SOAP_TABULKA_NS(IntervalVychazekType, "IntervalVychazekType", kNsZpravy, void,
    ::hx::soap::clen<&S::CasOd>("CasOd"),
    ::hx::soap::clen<&S::CasDo>("CasDo"))

HX_SOAP_TABULKA_NS(VychazkyType, "VychazkyType", kNsZpravy, void,
    ::hx::soap::clen<&S::DatumVychazkyOd>("DatumVychazkyOd"),
    ::hx::soap::clen<&S::DatumVychazkyDo>("DatumVychazkyDo"),
    ::hx::soap::clen<&S::IntervalVychazek>("IntervalVychazek"))

HX_SOAP_TABULKA_NS(VychazkyRozsireneType, "VychazkyRozsireneType", kNsZpravy, VychazkyType,
    ::hx::soap::clen<&S::IndividualniVychazky>("IndividualniVychazky"))

HX_SOAP_TABULKA_NS(PracovniNeschopnostZacatekType, "PracovniNeschopnostZacatekType",
    kNsZpravy, PracovniNeschopnostAbstractType,
    ::hx::soap::clen<&S::Vychazky>("Vychazky"))

HX_SOAP_TABULKA_NS(PracovniNeschopnostUkonceniType, "PracovniNeschopnostUkonceniType",
    kNsZpravy, PracovniNeschopnostAbstractType,
    ::hx::soap::clen<&S::DatumVystaveniUkonceni>("DatumVystaveniUkonceni"),
    ::hx::soap::clen<&S::DatumNeschopenDo>("DatumNeschopenDo"),
    ::hx::soap::clen<&S::KodKonecneDiagnozy>("KodKonecneDiagnozy"),
    ::hx::soap::clen<&S::LekarRozhodl>("LekarRozhodl"))

HX_SOAP_TABULKA_NS(PracovniNeschopnostTrvaniType, "PracovniNeschopnostTrvaniType", kNsZpravy, void,
    ::hx::soap::clen<&S::DatumVystaveni>("DatumVystaveni"),
    ::hx::soap::clen<&S::DatumVystaveniKeDni>("DatumVystaveniKeDni"),
    ::hx::soap::clen<&S::LekarPotvrdil>("LekarPotvrdil"))

HX_SOAP_TABULKA_NS(PodaniRdpn1Type, "PodaniRdpn1Type", kNsZpravy, PodaniAbstractType,
    ::hx::soap::clen<&S::OpravnePodani>("OpravnePodani"),
    ::hx::soap::clen<&S::Pojistenec>("Pojistenec"),
    ::hx::soap::clen<&S::AdresaMistaPobytu>("AdresaMistaPobytu"),
    ::hx::soap::clen<&S::Zamestnani>("Zamestnani"),
    ::hx::soap::clen<&S::PracovniNeschopnost>("PracovniNeschopnost"))

HX_SOAP_TABULKA_NS(PodaniRdpn3Type, "PodaniRdpn3Type", kNsZpravy, PodaniAbstractType,
    ::hx::soap::clen<&S::OpravnePodani>("OpravnePodani"),
    ::hx::soap::clen<&S::Pojistenec>("Pojistenec"),
    ::hx::soap::clen<&S::AdresaMistaPobytu>("AdresaMistaPobytu"),
    ::hx::soap::clen<&S::Zamestnani>("Zamestnani"),
    ::hx::soap::clen<&S::PracovniNeschopnost>("PracovniNeschopnost"))

HX_SOAP_TABULKA_NS(PodaniPtdpnType, "PodaniPtdpnType", kNsZpravy, PodaniAbstractType,
    ::hx::soap::clen<&S::Pojistenec>("Pojistenec"),
    ::hx::soap::clen<&S::PracovniNeschopnost>("PracovniNeschopnost"))

HX_SOAP_TABULKA_NS(AdresaDpnZahrType, "AdresaDpnZahrType", kNsZpravy, void,
    ::hx::soap::clen<&S::Ulice>("Ulice"),
    ::hx::soap::clen<&S::CisloPopisne>("CisloPopisne"),
    ::hx::soap::clen<&S::CisloOrientacni>("CisloOrientacni"),
    ::hx::soap::clen<&S::NazevObce>("NazevObce"),
    ::hx::soap::clen<&S::Dodatek>("Dodatek"),
    ::hx::soap::clen<&S::PostovniSmerovaciCislo>("PostovniSmerovaciCislo"),
    ::hx::soap::clen<&S::KodStatu>("KodStatu"))

HX_SOAP_TABULKA_NS(ZmenaMistaPobytuType, "ZmenaMistaPobytuType", kNsZpravy, AdresaDpnZahrType,
    ::hx::soap::clen<&S::PlatnostOd>("PlatnostOd"),
    ::hx::soap::clen<&S::PlatnostDo>("PlatnostDo"))

HX_SOAP_TABULKA_NS(ZmenaDiagnozyType, "ZmenaDiagnozyType", kNsZpravy, void,
    ::hx::soap::clen<&S::DatumZmeny>("DatumZmeny"),
    ::hx::soap::clen<&S::KodDiagnozy>("KodDiagnozy"))

HX_SOAP_TABULKA_NS(PoruseniLecebnehoRezimuType, "PoruseniLecebnehoRezimuType", kNsZpravy, void,
    ::hx::soap::clen<&S::PoruseniLecebnehoRezimu>("PoruseniLecebnehoRezimu"),
    ::hx::soap::clen<&S::PoznamkaPoruseniRezimu>("PoznamkaPoruseniRezimu"))

HX_SOAP_TABULKA_NS(PredaniDoPeceType, "PredaniDoPeceType", kNsZpravy, void,
    ::hx::soap::clen<&S::PredaniDoPece>("PredaniDoPece"),
    ::hx::soap::clen<&S::DatumZmeny>("DatumZmeny"))

HX_SOAP_TABULKA_NS(PrevzetiDoPeceType, "PrevzetiDoPeceType", kNsZpravy, void,
    ::hx::soap::clen<&S::PrevzetiDoPece>("PrevzetiDoPece"),
    ::hx::soap::clen<&S::DatumZmeny>("DatumZmeny"),
    ::hx::soap::clen<&S::LekarPredal>("LekarPredal"))

HX_SOAP_TABULKA_NS(ZmenaVychazekType, "ZmenaVychazekType", kNsZpravy, void,
    ::hx::soap::clen<&S::DatumVychazkyOd>("DatumVychazkyOd"),
    ::hx::soap::clen<&S::DatumVychazkyDo>("DatumVychazkyDo"),
    ::hx::soap::clen<&S::IntervalVychazek>("IntervalVychazek"),
    ::hx::soap::clen<&S::PovoleniVychazek>("PovoleniVychazek"),
    ::hx::soap::clen<&S::ZruseniVychazek>("ZruseniVychazek"),
    ::hx::soap::clen<&S::IndividualniVychazky>("IndividualniVychazky"))

HX_SOAP_TABULKA_NS(ZmenaHospitalizaceType, "ZmenaHospitalizaceType", kNsZpravy, void,
    ::hx::soap::clen<&S::HospitalizaceOd>("HospitalizaceOd"),
    ::hx::soap::clen<&S::HospitalizaceDo>("HospitalizaceDo"))

HX_SOAP_TABULKA_NS(PodaniHolType, "PodaniHolType", kNsZpravy, PodaniAbstractType,
    ::hx::soap::clen<&S::Pojistenec>("Pojistenec"),
    ::hx::soap::clen<&S::LekarVystavil>("LekarVystavil"),
    ::hx::soap::clen<&S::ZmenaMistaPobytu>("ZmenaMistaPobytu"),
    ::hx::soap::clen<&S::ZmenaDiagnozy>("ZmenaDiagnozy"),
    ::hx::soap::clen<&S::PoruseniLecebnehoRezimu>("PoruseniLecebnehoRezimu"),
    ::hx::soap::clen<&S::PredaniDoPece>("PredaniDoPece"),
    ::hx::soap::clen<&S::PrevzetiDoPece>("PrevzetiDoPece"),
    ::hx::soap::clen<&S::ZmenaVychazek>("ZmenaVychazek"),
    ::hx::soap::clen<&S::ZmenaHospitalizace>("ZmenaHospitalizace"))

HX_SOAP_TABULKA_NS(Soubor, "Soubor", kNsZpravy, void,
    ::hx::soap::obsah<&S::Text>("Text"),
    ::hx::soap::atribut<&S::mimeTyp>("mimeTyp", kNsZakladniTypy),
    ::hx::soap::atribut<&S::nazevSouboru>("nazevSouboru", kNsZakladniTypy),
    ::hx::soap::atribut<&S::velikostSouboru>("velikostSouboru", kNsZakladniTypy))

HX_SOAP_TABULKA_NS(PrilohaZadostiType, "PrilohaZadostiType", kNsZpravy, void,
    ::hx::soap::clen<&S::DruhPrilohy>("DruhPrilohy"),
    ::hx::soap::clen<&S::Nazev>("Nazev"),
    ::hx::soap::clen<&S::Soubor>("Soubor"))

HX_SOAP_TABULKA_NS(ZadostAbstractType, "ZadostAbstractType", kNsZpravy, PodaniAbstractType,
    ::hx::soap::clen<&S::Pojistenec>("Pojistenec"),
    ::hx::soap::clen<&S::LekarZazadal>("LekarZazadal"),
    ::hx::soap::clen<&S::DatumVystaveni>("DatumVystaveni"),
    ::hx::soap::clen<&S::DuvodZadosti>("DuvodZadosti"),
    ::hx::soap::clen<&S::Priloha>("Priloha"))

HX_SOAP_TABULKA_NS(PodaniZolusuType, "PodaniZolusuType", kNsZpravy, ZadostAbstractType,
    ::hx::soap::clen<&S::DatumVystaveniKeDni>("DatumVystaveniKeDni"))

HX_SOAP_TABULKA_NS(PodaniZolusouType, "PodaniZolusouType", kNsZpravy, ZadostAbstractType)

HX_SOAP_TABULKA_NS(PodaniZuspvyType, "PodaniZuspvyType", kNsZpravy, ZadostAbstractType,
    ::hx::soap::clen<&S::DatumVychazekOd>("DatumVychazekOd"),
    ::hx::soap::clen<&S::DatumVychazekDo>("DatumVychazekDo"))

HX_SOAP_TABULKA_NS(PodaniZpnpusType, "PodaniZpnpusType", kNsZpravy, ZadostAbstractType,
    ::hx::soap::clen<&S::DatumPobytuOd>("DatumPobytuOd"),
    ::hx::soap::clen<&S::DatumPobytuDo>("DatumPobytuDo"),
    ::hx::soap::clen<&S::Adresa>("Adresa"))

HX_SOAP_TABULKA_NS(IkrDpnPripravPodaniRdpn1VstupDataType, "IkrDpnPripravPodaniRdpn1VstupDataType",
    kNsPripravPodani, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::PodaniRdpn1>("PodaniRdpn1"))

HX_SOAP_TABULKA_NS(IkreDpnPripravPodaniRdpn1Type, "IkreDpnPripravPodaniRdpn1Type",
    kNsPripravPodani, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"),
    ::hx::soap::clen<&S::Signature>("Signature", ::hx::soap::kXmlDsig))

HX_SOAP_TABULKA_NS(IkreDpnPripravPodaniRdpn1, "IkreDpnPripravPodaniRdpn1",
    kNsPripravPodani, IkreDpnPripravPodaniRdpn1Type)

HX_SOAP_TABULKA_NS(IkrDpnPripravPodaniRdpn3VstupDataType, "IkrDpnPripravPodaniRdpn3VstupDataType",
    kNsPripravPodani, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::PodaniRdpn3>("PodaniRdpn3"))

HX_SOAP_TABULKA_NS(IkreDpnPripravPodaniRdpn3Type, "IkreDpnPripravPodaniRdpn3Type",
    kNsPripravPodani, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"),
    ::hx::soap::clen<&S::Signature>("Signature", ::hx::soap::kXmlDsig))

HX_SOAP_TABULKA_NS(IkreDpnPripravPodaniRdpn3, "IkreDpnPripravPodaniRdpn3",
    kNsPripravPodani, IkreDpnPripravPodaniRdpn3Type)

HX_SOAP_TABULKA_NS(IkrDpnPripravPodaniPtdpnVstupDataType, "IkrDpnPripravPodaniPtdpnVstupDataType",
    kNsPripravPodani, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::PodaniPtdpn>("PodaniPtdpn"))

HX_SOAP_TABULKA_NS(IkreDpnPripravPodaniPtdpnType, "IkreDpnPripravPodaniPtdpnType",
    kNsPripravPodani, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"),
    ::hx::soap::clen<&S::Signature>("Signature", ::hx::soap::kXmlDsig))

HX_SOAP_TABULKA_NS(IkreDpnPripravPodaniPtdpn, "IkreDpnPripravPodaniPtdpn",
    kNsPripravPodani, IkreDpnPripravPodaniPtdpnType)

HX_SOAP_TABULKA_NS(IkrDpnPripravPodaniHolVstupDataType, "IkrDpnPripravPodaniHolVstupDataType",
    kNsPripravPodani, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::PodaniHol>("PodaniHol"))

HX_SOAP_TABULKA_NS(IkreDpnPripravPodaniHolType, "IkreDpnPripravPodaniHolType",
    kNsPripravPodani, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"),
    ::hx::soap::clen<&S::Signature>("Signature", ::hx::soap::kXmlDsig))

HX_SOAP_TABULKA_NS(IkreDpnPripravPodaniHol, "IkreDpnPripravPodaniHol", kNsPripravPodani, IkreDpnPripravPodaniHolType)

HX_SOAP_TABULKA_NS(IkrDpnPripravPodaniZolusuVstupDataType, "IkrDpnPripravPodaniZolusuVstupDataType",
    kNsPripravPodani, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::PodaniZolusu>("PodaniZolusu"))

HX_SOAP_TABULKA_NS(IkreDpnPripravPodaniZolusuType, "IkreDpnPripravPodaniZolusuType",
    kNsPripravPodani, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"),
    ::hx::soap::clen<&S::Signature>("Signature", ::hx::soap::kXmlDsig))

HX_SOAP_TABULKA_NS(IkreDpnPripravPodaniZolusu, "IkreDpnPripravPodaniZolusu",
    kNsPripravPodani, IkreDpnPripravPodaniZolusuType)

HX_SOAP_TABULKA_NS(IkrDpnPripravPodaniZolusouVstupDataType, "IkrDpnPripravPodaniZolusouVstupDataType",
    kNsPripravPodani, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::PodaniZolusou>("PodaniZolusou"))

HX_SOAP_TABULKA_NS(IkreDpnPripravPodaniZolusouType, "IkreDpnPripravPodaniZolusouType",
    kNsPripravPodani, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"),
    ::hx::soap::clen<&S::Signature>("Signature", ::hx::soap::kXmlDsig))

HX_SOAP_TABULKA_NS(IkreDpnPripravPodaniZolusou, "IkreDpnPripravPodaniZolusou",
    kNsPripravPodani, IkreDpnPripravPodaniZolusouType)

HX_SOAP_TABULKA_NS(IkrDpnPripravPodaniZuspvyVstupDataType, "IkrDpnPripravPodaniZuspvyVstupDataType",
    kNsPripravPodani, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::PodaniZuspvy>("PodaniZuspvy"))

HX_SOAP_TABULKA_NS(IkreDpnPripravPodaniZuspvyType, "IkreDpnPripravPodaniZuspvyType",
    kNsPripravPodani, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"),
    ::hx::soap::clen<&S::Signature>("Signature", ::hx::soap::kXmlDsig))

HX_SOAP_TABULKA_NS(IkreDpnPripravPodaniZuspvy, "IkreDpnPripravPodaniZuspvy",
    kNsPripravPodani, IkreDpnPripravPodaniZuspvyType)

HX_SOAP_TABULKA_NS(IkrDpnPripravPodaniZpnpusVstupDataType, "IkrDpnPripravPodaniZpnpusVstupDataType",
    kNsPripravPodani, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::PodaniZpnpus>("PodaniZpnpus"))

HX_SOAP_TABULKA_NS(IkreDpnPripravPodaniZpnpusType, "IkreDpnPripravPodaniZpnpusType",
    kNsPripravPodani, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"),
    ::hx::soap::clen<&S::Signature>("Signature", ::hx::soap::kXmlDsig))

HX_SOAP_TABULKA_NS(IkreDpnPripravPodaniZpnpus, "IkreDpnPripravPodaniZpnpus",
    kNsPripravPodani, IkreDpnPripravPodaniZpnpusType)

HX_SOAP_TABULKA_NS(IkrDpnPripravPodaniVystupDataType, "IkrDpnPripravPodaniVystupDataType",
    kNsPripravPodani, IkrOdpovedDataAbstractType,
    ::hx::soap::clen<&S::IdPodani>("IdPodani"),
    ::hx::soap::clen<&S::OznameniVysledku>("OznameniVysledku"))

HX_SOAP_TABULKA_NS(IkreDpnPripravPodaniOdpovedType, "IkreDpnPripravPodaniOdpovedType",
    kNsPripravPodani, IkreDpnOdpovedAbstractType,
    ::hx::soap::clen<&S::OdpovedData>("OdpovedData"))

HX_SOAP_TABULKA_NS(IkreDpnPripravPodaniOdpoved, "IkreDpnPripravPodaniOdpoved",
    kNsPripravPodani, IkreDpnPripravPodaniOdpovedType)

const ::hx::soap::TRozhrani &IkreDpnPripravPodaniPortType_v1::rozhrani() {
  // Built once, on the first call, with the thread-safe initialisation C++ gives to local statics.
  // All eight operations share this one schema namespace, since their request elements and the
  // common answer are declared in kNsPripravPodani; the kNsZpravy of the nested submission parts
  // comes from their own tables.
  static const ::hx::soap::TRozhrani r{kNsPripravPodani};
  // Callers get a reference to the one static object, so they may keep it for the life of the
  // program and must not expect a copy of their own.
  return r;
}

// Sends a PodaniRdpn1, which adds the correction mark, the insured person, the address of stay,
// the employment and the incapacity to the three elements of PodaniAbstractType (KodSSZ,
// SpravcePojisteni, CisloRozhodnuti). The parameter type is written with its full namespace
// because inside the class the method's own name hides the struct of the same name; the same holds
// for the seven methods below.
IkreDpnPripravPodaniOdpoved IkreDpnPripravPodaniPortType_v1::IkreDpnPripravPodaniRdpn1(
    const ::hx::eneschop::IkreDpnPripravPodaniRdpn1 &Parametry) {
  // Parametry is const and goes on as the caller filled it: this method neither completes the data
  // nor sets Signature. The literal must match the request type in the template argument, and the
  // compiler does not check that, so a copied method needs both changed.
  return m_klient.Volej<::hx::eneschop::IkreDpnPripravPodaniRdpn1, IkreDpnPripravPodaniOdpoved>(
      QStringLiteral("IkreDpnPripravPodaniRdpn1"), Parametry);
}

// PodaniRdpn3Type lists the same five element names of its own as PodaniRdpn1Type, yet the two are
// unrelated structs with a common base only. A filled Rdpn1 request therefore cannot be passed
// here, and a change to one table does not carry over to the other.
IkreDpnPripravPodaniOdpoved IkreDpnPripravPodaniPortType_v1::IkreDpnPripravPodaniRdpn3(
    const ::hx::eneschop::IkreDpnPripravPodaniRdpn3 &Parametry) {
  // The answer type is the same as for Rdpn1, so nothing in its type tells which operation
  // produced it; a caller that handles several kinds together has to remember which one it sent.
  return m_klient.Volej<::hx::eneschop::IkreDpnPripravPodaniRdpn3, IkreDpnPripravPodaniOdpoved>(
      QStringLiteral("IkreDpnPripravPodaniRdpn3"), Parametry);
}

// The smallest submission built directly on PodaniAbstractType: it adds just Pojistenec and
// PracovniNeschopnost, with no address, employment or correction mark. With the three inherited
// elements that makes five in all, against eight for Rdpn1.
IkreDpnPripravPodaniOdpoved IkreDpnPripravPodaniPortType_v1::IkreDpnPripravPodaniPtdpn(
    const ::hx::eneschop::IkreDpnPripravPodaniPtdpn &Parametry) {
  // One call here is one Volej, with no retry. A caller that repeats it after a failure sends the
  // submission again, so it should first consider whether the earlier one may have been received.
  return m_klient.Volej<::hx::eneschop::IkreDpnPripravPodaniPtdpn, IkreDpnPripravPodaniOdpoved>(
      QStringLiteral("IkreDpnPripravPodaniPtdpn"), Parametry);
}

// Carries changes during a running case. Besides the insured person and the issuing doctor,
// PodaniHolType has seven separate sections: place of stay, diagnosis, breach of the regimen,
// handing over, taking over, outings and hospitalisation. Each section has its own type with its
// own dates or marks, so a new kind of change means a new type, its table and an entry in
// PodaniHolType.
IkreDpnPripravPodaniOdpoved IkreDpnPripravPodaniPortType_v1::IkreDpnPripravPodaniHol(
    const ::hx::eneschop::IkreDpnPripravPodaniHol &Parametry) {
  // The answer holds a single OdpovedData for the whole request, so the result is not split here
  // by the sections that were filled in.
  return m_klient.Volej<::hx::eneschop::IkreDpnPripravPodaniHol, IkreDpnPripravPodaniOdpoved>(
      QStringLiteral("IkreDpnPripravPodaniHol"), Parametry);
}

// The first of four requests built on ZadostAbstractType, which itself extends PodaniAbstractType.
// The elements thus come from three levels: three from the submission base, five from the request
// base (Pojistenec, LekarZazadal, DatumVystaveni, DuvodZadosti, Priloha) and DatumVystaveniKeDni
// from PodaniZolusuType, nine in all. A change to ZadostAbstractType reaches all four.
IkreDpnPripravPodaniOdpoved IkreDpnPripravPodaniPortType_v1::IkreDpnPripravPodaniZolusu(
    const ::hx::eneschop::IkreDpnPripravPodaniZolusu &Parametry) {
  // This name differs from the next operation's by one letter, and both strings would compile in
  // either method; compare the literal with the template argument when editing.
  return m_klient.Volej<::hx::eneschop::IkreDpnPripravPodaniZolusu, IkreDpnPripravPodaniOdpoved>(
      QStringLiteral("IkreDpnPripravPodaniZolusu"), Parametry);
}

// PodaniZolusouType adds no element to ZadostAbstractType, so its content is the eight inherited
// ones. It still needs its own type and table, because the request wraps it under its own element
// name, PodaniZolusou, and not under that of the base.
IkreDpnPripravPodaniOdpoved IkreDpnPripravPodaniPortType_v1::IkreDpnPripravPodaniZolusou(
    const ::hx::eneschop::IkreDpnPripravPodaniZolusou &Parametry) {
  // A DatumVystaveniKeDni has no place in this request; only the Zolusu submission has that
  // element among those built on ZadostAbstractType.
  return m_klient.Volej<::hx::eneschop::IkreDpnPripravPodaniZolusou, IkreDpnPripravPodaniOdpoved>(
      QStringLiteral("IkreDpnPripravPodaniZolusou"), Parametry);
}

// Adds the period of the requested outings to the common request elements. Its fields are spelled
// DatumVychazekOd and DatumVychazekDo, while VychazkyType and ZmenaVychazekType use
// DatumVychazkyOd and DatumVychazkyDo; the spelling is the element name on the wire, so the two
// must not be unified.
IkreDpnPripravPodaniOdpoved IkreDpnPripravPodaniPortType_v1::IkreDpnPripravPodaniZuspvy(
    const ::hx::eneschop::IkreDpnPripravPodaniZuspvy &Parametry) {
  // Attachments travel inside the request, in the inherited Priloha: a Soubor has its data as the
  // element's text, and the MIME type, file name and size as attributes in the namespace
  // kNsZakladniTypy.
  return m_klient.Volej<::hx::eneschop::IkreDpnPripravPodaniZuspvy, IkreDpnPripravPodaniOdpoved>(
      QStringLiteral("IkreDpnPripravPodaniZuspvy"), Parametry);
}

// Adds the period of a stay, DatumPobytuOd to DatumPobytuDo, and its Adresa to the common request
// elements. This is a request for a stay elsewhere; a change of address reported in a running case
// has its own section, ZmenaMistaPobytu, in the Hol submission.
IkreDpnPripravPodaniOdpoved IkreDpnPripravPodaniPortType_v1::IkreDpnPripravPodaniZpnpus(
    const ::hx::eneschop::IkreDpnPripravPodaniZpnpus &Parametry) {
  // As in the other seven methods, an exception from Volej passes straight to the caller. A normal
  // return still has to be read: the outcome is in OdpovedData, where IdPodani identifies the
  // submission; the notification about a changed submission state has an element of the same name.
  return m_klient.Volej<::hx::eneschop::IkreDpnPripravPodaniZpnpus, IkreDpnPripravPodaniOdpoved>(
      QStringLiteral("IkreDpnPripravPodaniZpnpus"), Parametry);
}

} // namespace hx::eneschop
