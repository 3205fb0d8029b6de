// The e-sick-leave submission service: the submissions of a decision at the start and at the end of an incapacity,
// the confirmation of its duration, the treating doctor's report and the four requests, with the submission
// content types that the read-back and the case detail return as well.
#pragma once

#include "comm/services/HX_U_IkreDpnSpolecne_v1_API_1_14.h"
#include "platform/soap/klient.h"

namespace hx::eneschop {

/// The schema namespace of the requests and answers of `IkreDpnPripravPodani`.
inline constexpr char kNsPripravPodani[] = "urn:cz:isvs:cssz:schemas:IkreDpnPripravPodani:v1";

// A C++ name cannot start with a digit, so the codes carry an underscore here and the bare text
// stands in HX_SOAP_VYCET at the end of the header. The numeric value is the position, not the
// code: _101 is 0 and _199 is 5, so a cast to int never yields the code.
enum class SpravcePojisteniType { _101, _102, _103, _104, _105, _199 };
enum class KodDruhuNemociType { URZ, NEM };
enum class DruhPrilohyType { LEKARSKA_ZPRAVA, PROPOUSTECI_ZPRAVA, JINA };

// The common head of the submissions, which the requests reach through ZadostAbstractType.
// SpravcePojisteni is not optional and is value-initialised, so a submission in which nobody sets
// it carries _101, the first enumerator, and cannot be told from one where _101 was chosen.
struct PodaniAbstractType {
  QString KodSSZ;
  ::hx::eneschop::SpravcePojisteniType SpravcePojisteni{};
  QString CisloRozhodnuti;
  HX_SOAP_TYP
};
// An optional member can be absent as distinct from empty, while Nazev and Profese always exist
// and are empty strings until filled.
struct IdentifikaceZamestnaniType {
  std::optional<::hx::soap::TDecimal> IdZamestnani;
  QString Nazev;
  std::optional<QString> VariabilniSymbol;
  QString Profese;
  std::optional<::hx::eneschop::AdresaDpnType> Adresa;
  HX_SOAP_TYP
};
// KodDruhuNemoci starts as URZ, the first enumerator, so a caller who means NEM has to set it. The
// three flags are optional and so have one more state than simpleLSType itself: not stated at all.
struct UpresneniNeschopnostiType {
  ::hx::eneschop::KodDruhuNemociType KodDruhuNemoci{};
  std::optional<::hx::eneschop::simpleLSType> PracovniUraz;
  std::optional<::hx::eneschop::simpleLSType> UrazJinaOsoba;
  std::optional<::hx::eneschop::simpleLSType> AlkoholOmamneLatky;
  HX_SOAP_TYP
};
// Shared by the start and the end of an incapacity. A date here can be empty in two ways, as a
// disengaged optional or as an engaged optional holding a default QDate, which is invalid; a
// reader has to check both.
struct PracovniNeschopnostAbstractType {
  std::optional<QDate> DatumVystaveni;
  std::optional<QDate> DatumNeschopenOd;
  QString KodDiagnozy;
  std::optional<::hx::eneschop::LekarType> LekarVystavil;
  std::optional<::hx::eneschop::UpresneniNeschopnostiType> UpresneniNeschopnosti;
  HX_SOAP_TYP
};
// Both times are plain strings, so the type checks neither their format nor that CasOd comes
// before CasDo.
struct IntervalVychazekType {
  QString CasOd;
  QString CasDo;
  HX_SOAP_TYP
};
struct VychazkyType {
  std::optional<QDate> DatumVychazkyOd;
  std::optional<QDate> DatumVychazkyDo;
  // The list has no optional around it, so an empty list is the only way to say that no intervals
  // are given.
  QList<::hx::eneschop::IntervalVychazekType> IntervalVychazek;
  HX_SOAP_TYP
};
// Adds one flag to VychazkyType. PracovniNeschopnostZacatekType holds the plain base by value, so
// assigning this type there compiles but slices off IndividualniVychazky.
struct VychazkyRozsireneType : VychazkyType {
  ::hx::eneschop::simpleLSType IndividualniVychazky{};
  HX_SOAP_TYP
};
struct PracovniNeschopnostZacatekType : PracovniNeschopnostAbstractType {
  std::optional<::hx::eneschop::VychazkyType> Vychazky;
  HX_SOAP_TYP
};
// The end has its own issue date, diagnosis and doctor next to the inherited DatumVystaveni,
// KodDiagnozy and LekarVystavil. Filling in the end therefore leaves the inherited values alone,
// and code has to pick the right one of each pair.
struct PracovniNeschopnostUkonceniType : PracovniNeschopnostAbstractType {
  std::optional<QDate> DatumVystaveniUkonceni;
  std::optional<QDate> DatumNeschopenDo;
  QString KodKonecneDiagnozy;
  std::optional<::hx::eneschop::LekarType> LekarRozhodl;
  HX_SOAP_TYP
};
// Stands apart from PracovniNeschopnostAbstractType, so it has no diagnosis and no start date, and
// code written for that base does not accept it. DatumVystaveniKeDni is kept separately from the
// issue date.
struct PracovniNeschopnostTrvaniType {
  std::optional<QDate> DatumVystaveni;
  std::optional<QDate> DatumVystaveniKeDni;
  std::optional<::hx::eneschop::LekarType> LekarPotvrdil;
  HX_SOAP_TYP
};
// OpravnePodani is declared here and again in PodaniRdpn3Type rather than in the base, because the
// other submissions have no such flag.
struct PodaniRdpn1Type : PodaniAbstractType {
  ::hx::eneschop::simpleLSType OpravnePodani{};
  std::optional<::hx::eneschop::PojistenecDpnType> Pojistenec;
  std::optional<::hx::eneschop::AdresaDpnType> AdresaMistaPobytu;
  std::optional<::hx::eneschop::IdentifikaceZamestnaniType> Zamestnani;
  std::optional<::hx::eneschop::PracovniNeschopnostZacatekType> PracovniNeschopnost;
  HX_SOAP_TYP
};
// Has the same members as PodaniRdpn1Type except that PracovniNeschopnost is of the type for the
// end. The two structs are related only through PodaniAbstractType, so a change to the shared
// members has to be made in both.
struct PodaniRdpn3Type : PodaniAbstractType {
  ::hx::eneschop::simpleLSType OpravnePodani{};
  std::optional<::hx::eneschop::PojistenecDpnType> Pojistenec;
  std::optional<::hx::eneschop::AdresaDpnType> AdresaMistaPobytu;
  std::optional<::hx::eneschop::IdentifikaceZamestnaniType> Zamestnani;
  std::optional<::hx::eneschop::PracovniNeschopnostUkonceniType> PracovniNeschopnost;
  HX_SOAP_TYP
};
struct PodaniPtdpnType : PodaniAbstractType {
  std::optional<::hx::eneschop::PojistenecDpnType> Pojistenec;
  std::optional<::hx::eneschop::PracovniNeschopnostTrvaniType> PracovniNeschopnost;
  HX_SOAP_TYP
};
// Has the same member names as the wire table of AdresaDpnType, yet is a separate type, so an
// address moves between the two field by field.
struct AdresaDpnZahrType {
  std::optional<QString> Ulice;
  QString CisloPopisne;
  std::optional<QString> CisloOrientacni;
  QString NazevObce;
  std::optional<QString> Dodatek;
  std::optional<QString> PostovniSmerovaciCislo;
  QString KodStatu;
  HX_SOAP_TYP
};
// The address is inherited, not nested: Ulice or KodStatu are read directly on the change, beside
// its validity dates.
struct ZmenaMistaPobytuType : AdresaDpnZahrType {
  std::optional<QDate> PlatnostOd;
  std::optional<QDate> PlatnostDo;
  HX_SOAP_TYP
};
struct ZmenaDiagnozyType {
  std::optional<QDate> DatumZmeny;
  QString KodDiagnozy;
  HX_SOAP_TYP
};
// The block is optional in PodaniHolType and the flag sits inside it. Engaging the block only
// gives the flag its value-initialised state, so the flag has to be set as well. The handover and
// takeover blocks below work the same way.
struct PoruseniLecebnehoRezimuType {
  ::hx::eneschop::simpleLSType PoruseniLecebnehoRezimu{};
  std::optional<QString> PoznamkaPoruseniRezimu;
  HX_SOAP_TYP
};
struct PredaniDoPeceType {
  ::hx::eneschop::simpleLSType PredaniDoPece{};
  std::optional<QDate> DatumZmeny;
  HX_SOAP_TYP
};
struct PrevzetiDoPeceType {
  ::hx::eneschop::simpleLSType PrevzetiDoPece{};
  std::optional<QDate> DatumZmeny;
  // Only the takeover names another doctor, the one handing over; PredaniDoPeceType has no
  // counterpart for the receiving side.
  std::optional<::hx::eneschop::LekarType> LekarPredal;
  HX_SOAP_TYP
};
// Repeats the dates and intervals of VychazkyType without deriving from it, so a VychazkyType has
// to be copied member by member. The three flags are independent members; the type does not tie
// them to each other or to the dates, and the caller decides the combination.
struct ZmenaVychazekType {
  std::optional<QDate> DatumVychazkyOd;
  std::optional<QDate> DatumVychazkyDo;
  QList<::hx::eneschop::IntervalVychazekType> IntervalVychazek;
  ::hx::eneschop::simpleLSType PovoleniVychazek{};
  ::hx::eneschop::simpleLSType ZruseniVychazek{};
  ::hx::eneschop::simpleLSType IndividualniVychazky{};
  HX_SOAP_TYP
};
// Either end may be absent, so a stay whose end is not known yet can be expressed by
// HospitalizaceOd alone.
struct ZmenaHospitalizaceType {
  std::optional<QDate> HospitalizaceOd;
  std::optional<QDate> HospitalizaceDo;
  HX_SOAP_TYP
};
// Each change is an optional of its own, so one report can carry several at once, for example a
// new diagnosis together with a hospitalisation. The type also allows a report with no change
// engaged.
struct PodaniHolType : PodaniAbstractType {
  std::optional<::hx::eneschop::PojistenecDpnType> Pojistenec;
  std::optional<::hx::eneschop::LekarType> LekarVystavil;
  std::optional<::hx::eneschop::ZmenaMistaPobytuType> ZmenaMistaPobytu;
  std::optional<::hx::eneschop::ZmenaDiagnozyType> ZmenaDiagnozy;
  std::optional<::hx::eneschop::PoruseniLecebnehoRezimuType> PoruseniLecebnehoRezimu;
  std::optional<::hx::eneschop::PredaniDoPeceType> PredaniDoPece;
  std::optional<::hx::eneschop::PrevzetiDoPeceType> PrevzetiDoPece;
  std::optional<::hx::eneschop::ZmenaVychazekType> ZmenaVychazek;
  std::optional<::hx::eneschop::ZmenaHospitalizaceType> ZmenaHospitalizace;
  HX_SOAP_TYP
};
// The size is a separate optional value that is not derived from Text; whoever replaces the
// content has to update velikostSouboru too.
struct Soubor {
  QByteArray Text;
  std::optional<QString> mimeTyp;
  std::optional<QString> nazevSouboru;
  std::optional<::hx::soap::TDecimal> velikostSouboru;
  HX_SOAP_TYP
};
// DruhPrilohy starts as LEKARSKA_ZPRAVA, the first enumerator, so the other two kinds have to be
// set explicitly. Nazev belongs to the attachment and is independent of nazevSouboru inside the
// file.
struct PrilohaZadostiType {
  ::hx::eneschop::DruhPrilohyType DruhPrilohy{};
  std::optional<QString> Nazev;
  // The member has the same name as its type. The full qualification keeps the type name from
  // being looked up in the struct, where the member would change its meaning.
  std::optional<::hx::eneschop::Soubor> Soubor;
  HX_SOAP_TYP
};
// The common part of the four requests, one level below PodaniAbstractType. Unlike the start and
// end submissions, a request holds its doctor and issue date directly, not in a nested incapacity.
struct ZadostAbstractType : PodaniAbstractType {
  std::optional<::hx::eneschop::PojistenecDpnType> Pojistenec;
  std::optional<::hx::eneschop::LekarType> LekarZazadal;
  std::optional<QDate> DatumVystaveni;
  QString DuvodZadosti;
  QList<::hx::eneschop::PrilohaZadostiType> Priloha;
  HX_SOAP_TYP
};
struct PodaniZolusuType : ZadostAbstractType {
  std::optional<QDate> DatumVystaveniKeDni;
  HX_SOAP_TYP
};
// Adds no member, but as a type of its own it cannot be mixed up with PodaniZolusuType, whose name
// differs by a single letter.
struct PodaniZolusouType : ZadostAbstractType {
  HX_SOAP_TYP
};
// The dates are spelled DatumVychazek here but DatumVychazky in VychazkyType and
// ZmenaVychazekType, which matters when values are copied between them.
struct PodaniZuspvyType : ZadostAbstractType {
  std::optional<QDate> DatumVychazekOd;
  std::optional<QDate> DatumVychazekDo;
  HX_SOAP_TYP
};
struct PodaniZpnpusType : ZadostAbstractType {
  std::optional<QDate> DatumPobytuOd;
  std::optional<QDate> DatumPobytuDo;
  // Uses the address type of ZmenaMistaPobytuType, not the AdresaDpnType found in the employment
  // and in the start and end submissions.
  std::optional<::hx::eneschop::AdresaDpnZahrType> Adresa;
  HX_SOAP_TYP
};
// The innermost of three layers around a submission: this holder, the request type with header and
// signature, and the element handed to the port. Both PozadavekData and PodaniRdpn1 are optional,
// so a caller has to engage one inside the other; a request with either left out still compiles.
// The other seven submissions repeat the pattern.
struct IkrDpnPripravPodaniRdpn1VstupDataType : IkrPozadavekDataAbstractType {
  std::optional<::hx::eneschop::PodaniRdpn1Type> PodaniRdpn1;
  HX_SOAP_TYP
};
// The request header and the verzeSluzby attribute come from the base types; only the data and the
// signature are added here.
struct IkreDpnPripravPodaniRdpn1Type : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnPripravPodaniRdpn1VstupDataType> PozadavekData;
  // Sits beside the data, not within it, and is optional. The qualified type name is needed
  // because the member is also called Signature.
  std::optional<::hx::eneschop::Signature> Signature;
  HX_SOAP_TYP
};
// Adds nothing to its base but is the type the port operation takes, so a bare
// IkreDpnPripravPodaniRdpn1Type does not fit the call.
struct IkreDpnPripravPodaniRdpn1 : IkreDpnPripravPodaniRdpn1Type {
  HX_SOAP_TYP
};
struct IkrDpnPripravPodaniRdpn3VstupDataType : IkrPozadavekDataAbstractType {
  std::optional<::hx::eneschop::PodaniRdpn3Type> PodaniRdpn3;
  HX_SOAP_TYP
};
struct IkreDpnPripravPodaniRdpn3Type : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnPripravPodaniRdpn3VstupDataType> PozadavekData;
  std::optional<::hx::eneschop::Signature> Signature;
  HX_SOAP_TYP
};
struct IkreDpnPripravPodaniRdpn3 : IkreDpnPripravPodaniRdpn3Type {
  HX_SOAP_TYP
};
struct IkrDpnPripravPodaniPtdpnVstupDataType : IkrPozadavekDataAbstractType {
  std::optional<::hx::eneschop::PodaniPtdpnType> PodaniPtdpn;
  HX_SOAP_TYP
};
struct IkreDpnPripravPodaniPtdpnType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnPripravPodaniPtdpnVstupDataType> PozadavekData;
  std::optional<::hx::eneschop::Signature> Signature;
  HX_SOAP_TYP
};
struct IkreDpnPripravPodaniPtdpn : IkreDpnPripravPodaniPtdpnType {
  HX_SOAP_TYP
};
struct IkrDpnPripravPodaniHolVstupDataType : IkrPozadavekDataAbstractType {
  std::optional<::hx::eneschop::PodaniHolType> PodaniHol;
  HX_SOAP_TYP
};
struct IkreDpnPripravPodaniHolType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnPripravPodaniHolVstupDataType> PozadavekData;
  std::optional<::hx::eneschop::Signature> Signature;
  HX_SOAP_TYP
};
struct IkreDpnPripravPodaniHol : IkreDpnPripravPodaniHolType {
  HX_SOAP_TYP
};
struct IkrDpnPripravPodaniZolusuVstupDataType : IkrPozadavekDataAbstractType {
  std::optional<::hx::eneschop::PodaniZolusuType> PodaniZolusu;
  HX_SOAP_TYP
};
struct IkreDpnPripravPodaniZolusuType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnPripravPodaniZolusuVstupDataType> PozadavekData;
  std::optional<::hx::eneschop::Signature> Signature;
  HX_SOAP_TYP
};
struct IkreDpnPripravPodaniZolusu : IkreDpnPripravPodaniZolusuType {
  HX_SOAP_TYP
};
struct IkrDpnPripravPodaniZolusouVstupDataType : IkrPozadavekDataAbstractType {
  std::optional<::hx::eneschop::PodaniZolusouType> PodaniZolusou;
  HX_SOAP_TYP
};
struct IkreDpnPripravPodaniZolusouType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnPripravPodaniZolusouVstupDataType> PozadavekData;
  std::optional<::hx::eneschop::Signature> Signature;
  HX_SOAP_TYP
};
struct IkreDpnPripravPodaniZolusou : IkreDpnPripravPodaniZolusouType {
  HX_SOAP_TYP
};
struct IkrDpnPripravPodaniZuspvyVstupDataType : IkrPozadavekDataAbstractType {
  std::optional<::hx::eneschop::PodaniZuspvyType> PodaniZuspvy;
  HX_SOAP_TYP
};
struct IkreDpnPripravPodaniZuspvyType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnPripravPodaniZuspvyVstupDataType> PozadavekData;
  std::optional<::hx::eneschop::Signature> Signature;
  HX_SOAP_TYP
};
struct IkreDpnPripravPodaniZuspvy : IkreDpnPripravPodaniZuspvyType {
  HX_SOAP_TYP
};
struct IkrDpnPripravPodaniZpnpusVstupDataType : IkrPozadavekDataAbstractType {
  std::optional<::hx::eneschop::PodaniZpnpusType> PodaniZpnpus;
  HX_SOAP_TYP
};
struct IkreDpnPripravPodaniZpnpusType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnPripravPodaniZpnpusVstupDataType> PozadavekData;
  std::optional<::hx::eneschop::Signature> Signature;
  HX_SOAP_TYP
};
struct IkreDpnPripravPodaniZpnpus : IkreDpnPripravPodaniZpnpusType {
  HX_SOAP_TYP
};
// The one result for all eight operations. IdPodani may be absent even when the data is there, so
// test it before use; OznameniVysledku is always a string, possibly empty.
struct IkrDpnPripravPodaniVystupDataType : IkrOdpovedDataAbstractType {
  std::optional<QString> IdPodani;
  QString OznameniVysledku;
  HX_SOAP_TYP
};
// OdpovedData is optional, so an answer can consist of the inherited part alone, the header and
// AplikacniStatus. Look at those before reaching for the data.
struct IkreDpnPripravPodaniOdpovedType : IkreDpnOdpovedAbstractType {
  std::optional<::hx::eneschop::IkrDpnPripravPodaniVystupDataType> OdpovedData;
  HX_SOAP_TYP
};
// Nothing in the type tells which operation it answers, so a caller that handles several kinds of
// submission has to remember which one it sent.
struct IkreDpnPripravPodaniOdpoved : IkreDpnPripravPodaniOdpovedType {
  HX_SOAP_TYP
};

/// The port type of `IkreDpnPripravPodani`: one operation per request element, each with one argument.
class IkreDpnPripravPodaniPortType_v1 {
public:
  // The namespace of the service, with "services" in it, as opposed to kNsPripravPodani with
  // "schemas", which is for the messages. The two strings look alike but are not interchangeable.
  static constexpr char kNs[] = "urn:cz:isvs:cssz:services:IkreDpnPripravPodani:v1";
  // The external name has a hyphen before v1, which a C++ identifier cannot contain, hence the
  // underscore in the class name.
  static constexpr char kExterniNazev[] = "IkreDpnPripravPodaniPortType-v1";
  /// The schema namespace of its messages, for the SOAP client of a call.
  static const ::hx::soap::TRozhrani &rozhrani();
  // Keeps only a reference: the client has to outlive the port, and copies of the port share the
  // same client. The reference member also means that a port cannot be reassigned to another
  // client.
  explicit IkreDpnPripravPodaniPortType_v1(::hx::soap::TSoapKlient &klient) : m_klient(klient) {}

  ::hx::eneschop::IkreDpnPripravPodaniOdpoved IkreDpnPripravPodaniRdpn1(
      const ::hx::eneschop::IkreDpnPripravPodaniRdpn1 &Parametry);
  ::hx::eneschop::IkreDpnPripravPodaniOdpoved IkreDpnPripravPodaniRdpn3(
      const ::hx::eneschop::IkreDpnPripravPodaniRdpn3 &Parametry);
  ::hx::eneschop::IkreDpnPripravPodaniOdpoved IkreDpnPripravPodaniPtdpn(
      const ::hx::eneschop::IkreDpnPripravPodaniPtdpn &Parametry);
  ::hx::eneschop::IkreDpnPripravPodaniOdpoved IkreDpnPripravPodaniHol(
      const ::hx::eneschop::IkreDpnPripravPodaniHol &Parametry);
  ::hx::eneschop::IkreDpnPripravPodaniOdpoved IkreDpnPripravPodaniZolusu(
      const ::hx::eneschop::IkreDpnPripravPodaniZolusu &Parametry);
  ::hx::eneschop::IkreDpnPripravPodaniOdpoved IkreDpnPripravPodaniZolusou(
      const ::hx::eneschop::IkreDpnPripravPodaniZolusou &Parametry);
  ::hx::eneschop::IkreDpnPripravPodaniOdpoved IkreDpnPripravPodaniZuspvy(
      const ::hx::eneschop::IkreDpnPripravPodaniZuspvy &Parametry);
  ::hx::eneschop::IkreDpnPripravPodaniOdpoved IkreDpnPripravPodaniZpnpus(
      const ::hx::eneschop::IkreDpnPripravPodaniZpnpus &Parametry);

private:
  ::hx::soap::TSoapKlient &m_klient;
};

} // namespace hx::eneschop

// Only the texts are given, so they pair with the enumerators by position: "101" with _101 and, in
// sixth place, "199" with _199. A new enumerator needs its text at the same position, otherwise
// the values after it go out under the wrong code. The enumerations are named in full because
// these lines stand outside the namespace.
HX_SOAP_VYCET(hx::eneschop::SpravcePojisteniType, "101", "102", "103", "104", "105", "199")
HX_SOAP_VYCET(hx::eneschop::KodDruhuNemociType, "URZ", "NEM")
HX_SOAP_VYCET(hx::eneschop::DruhPrilohyType, "LEKARSKA_ZPRAVA", "PROPOUSTECI_ZPRAVA", "JINA")
