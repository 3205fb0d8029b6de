// The e-sick-leave services, interface 1, API 1.14: what all their bindings share. The namespaces, the request and
// answer frames with their headers and status, persons, addresses and paging, the base wrappers and the types
// of XML signatures. A type is a struct of its members in schema order (the base's first); an optional member is
// held in std::optional, which is its presence; nested objects are owned by value.
#pragma once

#include "platform/soap/soap.h"

#include <QtCore/QByteArray>
#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace hx::eneschop {

/// The namespaces of the messages; the port types' own namespaces are not written into them.
inline constexpr char kNsZpravy[] = "urn:cz:isvs:cssz:schemas:IkrMessageTypes:v1";
// The three message namespaces differ only near their end, and a wire table picks one by constant,
// so a wrong pick still compiles and shows only in the XML.
inline constexpr char kNsDpnZpravy[] = "urn:cz:isvs:cssz:schemas:IkreDpnMessages:v1";
inline constexpr char kNsZakladniTypy[] = "urn:cz:isvs:cssz:schemas:IkrBaseTypes:v1";
/// The namespace of the base wrappers and of the simple types named "simple...", which no message carries. The
/// administration's published schemas name it; it is kept in this one constant.
inline constexpr char kNsBaseTypes[] = "urn:cz:isvs:cssz:schemas:BaseTypes:v1";

// The enumerators stand in the same order as the strings of the HX_SOAP_VYCET line at the end of
// the header. OK comes first, so it is also what a value-initialised field holds.
enum class StatusKodType { OK, CHYBA };
enum class AplikacniStatusKodType { OK, CHYBA, VAROVANI };
// VysledekDetail holds this enumeration, while VysledekDetailType has a ChybaSubKod of its own
// that is free text. The two cannot be compared without a conversion.
enum class ChybaSubKodType {
  PREKROCEN_CAS, PREKROCEN_SEZNAM, NENI_OPRAVNENI, NEPLATNY_CAS, NEPLATNA_VERZE, NENI_K_DISPOZICI,
  NEVALIDNI_DATA, APLIKACNI_CHYBA, SPECIFIKACE_V_POPISU
};
// e_Podatelna and e_Vypravna have an underscore because a C++ name cannot hold a hyphen. Their
// strings below are "e-Podatelna" and "e-Vypravna", so an enumerator's name is not always its text
// on the wire.
enum class KanalIdType {
  PortalIKR, IKRWS, ePodani, e_Podatelna, e_Vypravna, MPSV, B2B, CzechPoint, ISDS, AccessPoint, ZUR, UI3001,
  PortalWeb, SIP, MIP, ISIM, EVCZ
};
enum class TypKlientaType { FO, PO, OSVC, OVM, PZS };
// A is the first enumerator, so a field initialised with {} reads A before anything is set. Where
// a missing answer matters, hold the value in std::optional.
enum class simpleLSType { A, N };

// Root of the request frames. IkreDpnPozadavekAbstractType adds the header and each operation's
// own type adds its data, which gives the order verzeSluzby, PozadavekHlavicka, PozadavekData.
struct IkrPozadavekAbstractType {
  std::optional<QString> verzeSluzby;
  HX_SOAP_TYP
};
// Has no members. It is the common base that the operations' request data types name in their wire
// tables.
struct IkrPozadavekDataAbstractType {
  HX_SOAP_TYP
};
struct IkrOdpovedAbstractType {
  std::optional<QString> verzeSluzby;
  HX_SOAP_TYP
};
struct IkrOdpovedDataAbstractType {
  HX_SOAP_TYP
};
// KodSluzby is a plain string, so an unset code and an empty one look the same here. Both the
// request header and the answer header inherit it as their first member.
struct IkreHlavickaAbstractType {
  QString KodSluzby;
  HX_SOAP_TYP
};
// Both channels are plain enumerations and start as PortalIKR, the first enumerator. A caller on
// another channel has to set both, since nothing in the struct tells an unset channel from a
// chosen one.
struct PozadavekInfoType {
  std::optional<QDateTime> Cas;
  std::optional<QString> DuvodUcel;
  QString Popis;
  ::hx::eneschop::KanalIdType VstupniKanalId{};
  ::hx::eneschop::KanalIdType PozadovanyVystupniKanalId{};
  HX_SOAP_TYP
};
struct OrganizaceInfo {
  QString NazevOrganizace;
  std::optional<QString> ICO;
  std::optional<::hx::soap::TDecimal> VariabilniSymbol;
  std::optional<QString> CisloCertifikatu;
  HX_SOAP_TYP
};
struct KlientInfoType {
  ::hx::eneschop::TypKlientaType TypKlienta{};
  QString KlientId;
  std::optional<QString> JmenoUzivatele;
  // The member has the same name as its type. The full ::hx::eneschop:: path is needed, because an
  // unqualified type name would change its meaning within the struct once the member is declared.
  // The same holds for the other members named after their types.
  std::optional<::hx::eneschop::OrganizaceInfo> OrganizaceInfo;
  std::optional<QString> IdentifikatorDatoveSchranky;
  HX_SOAP_TYP
};
struct IkreDpnPozadavekHlavickaType : IkreHlavickaAbstractType {
  std::optional<::hx::eneschop::PozadavekInfoType> PozadavekInfo;
  std::optional<::hx::eneschop::KlientInfoType> KlientInfo;
  HX_SOAP_TYP
};
struct IkreDpnPozadavekAbstractType : IkrPozadavekAbstractType {
  std::optional<::hx::eneschop::IkreDpnPozadavekHlavickaType> PozadavekHlavicka;
  HX_SOAP_TYP
};
// Not the same type as VysledekDetailType below. This one belongs to StatusType in the answer's
// header and has one enumerated code; the other belongs to the application status and has three
// optional text codes.
struct VysledekDetail {
  ::hx::eneschop::ChybaSubKodType ChybaSubKod{};
  std::optional<QString> Popis;
  HX_SOAP_TYP
};
// VysledekKod starts as OK, so a default-built status already reads as a success. Test that the
// optional holding the status is filled before trusting the code. An empty VysledekDetail list
// means no details.
struct StatusType {
  ::hx::eneschop::StatusKodType VysledekKod{};
  QList<::hx::eneschop::VysledekDetail> VysledekDetail;
  HX_SOAP_TYP
};
struct OdpovedInfoType {
  std::optional<QDateTime> Cas;
  std::optional<::hx::eneschop::StatusType> Status;
  std::optional<QString> PozadavekId;
  std::optional<QString> OdpovedId;
  HX_SOAP_TYP
};
// Has the same PozadavekInfo and KlientInfo as the request header, then adds what belongs to the
// answer. JednotneEvidencniCislo is not optional, so its absence can show only as an empty string.
struct IkreDpnOdpovedHlavickaType : IkreHlavickaAbstractType {
  std::optional<::hx::eneschop::PozadavekInfoType> PozadavekInfo;
  std::optional<::hx::eneschop::KlientInfoType> KlientInfo;
  std::optional<::hx::eneschop::OdpovedInfoType> OdpovedInfo;
  QString JednotneEvidencniCislo;
  HX_SOAP_TYP
};
struct VysledekDetailType {
  std::optional<QString> VarovaniSubKod;
  std::optional<QString> ChybaSubKod;
  std::optional<QString> VysledekSubKod;
  QString Popis;
  HX_SOAP_TYP
};
struct AplikacniStatusType {
  ::hx::eneschop::AplikacniStatusKodType VysledekKod{};
  QList<::hx::eneschop::VysledekDetailType> VysledekDetail;
  HX_SOAP_TYP
};
// Adds no members. It is a separate C++ type, so it can have a wire table and name of its own
// while its content stays defined once, in the base. The other empty derived structs here follow
// the same pattern.
struct AplikacniStatus : AplikacniStatusType {
  HX_SOAP_TYP
};
// An answer has two separate places for a status: OdpovedHlavicka, then OdpovedInfo, then Status,
// and AplikacniStatus beside the header. Each step is optional and has to be tested before it is
// read; one being OK says nothing of the other.
struct IkreDpnOdpovedAbstractType : IkrOdpovedAbstractType {
  std::optional<::hx::eneschop::IkreDpnOdpovedHlavickaType> OdpovedHlavicka;
  std::optional<::hx::eneschop::AplikacniStatus> AplikacniStatus;
  HX_SOAP_TYP
};
// House number, town, postal code and state are mandatory here, whereas AdresaUplnaType requires
// only the town. Copying from that type into this one therefore needs a decision for each value
// that is absent.
struct AdresaDpnType {
  std::optional<QString> Ulice;
  QString CisloPopisne;
  std::optional<QString> CisloOrientacni;
  QString NazevObce;
  std::optional<QString> Dodatek;
  QString PostovniSmerovaciCislo;
  QString KodStatu;
  HX_SOAP_TYP
};
struct KontaktType {
  std::optional<QString> Telefon;
  HX_SOAP_TYP
};
struct LekarType {
  std::optional<QString> NazevPzs;
  std::optional<QString> IcoPzs;
  std::optional<QString> IczPzs;
  QString Icpe;
  QString JmenoLekare;
  HX_SOAP_TYP
};
struct PojistenecDpnType {
  QString Jmeno;
  QString Prijmeni;
  std::optional<QString> Titul;
  std::optional<QString> RodneCislo;
  std::optional<QDate> DatumNarozeni;
  std::optional<::hx::eneschop::KontaktType> Kontakt;
  HX_SOAP_TYP
};
struct AdresaUplnaType {
  std::optional<QString> Ulice;
  std::optional<QString> CisloPopisne;
  std::optional<QString> CisloOrientacni;
  std::optional<QString> CisloDomu;
  std::optional<QString> NazevCastiObce;
  std::optional<QString> NazevMestskeCasti;
  QString NazevObce;
  std::optional<QString> PostovniSmerovaciCislo;
  std::optional<QString> KodStatu;
  std::optional<QString> NazevStatu;
  std::optional<QString> NazevTypuAdresy;
  HX_SOAP_TYP
};
// The two dates are independent optionals, so either end of the validity may be open. The struct
// does not check that AdresaOd comes before AdresaDo.
struct AdresaUplnaSPlatnostiType : AdresaUplnaType {
  std::optional<QDate> AdresaOd;
  std::optional<QDate> AdresaDo;
  HX_SOAP_TYP
};
struct InfoOPojistenciDpnType {
  std::optional<QString> RodneCislo;
  std::optional<QString> EvidencniCisloPojistence;
  QString Jmeno;
  QString Prijmeni;
  std::optional<QString> TitulPred;
  std::optional<QString> TitulZa;
  std::optional<QDate> DatumNarozeni;
  HX_SOAP_TYP
};
// Vzestupne is false until set, so filling in Atribut alone leaves the ascending flag off.
struct TrideniType {
  QString Atribut;
  bool Vzestupne = false;
  HX_SOAP_TYP
};
struct StrankovaniType {
  std::optional<::hx::soap::TDecimal> Start;
  std::optional<::hx::soap::TDecimal> Pocet;
  std::optional<::hx::eneschop::TrideniType> Trideni;
  HX_SOAP_TYP
};
// smaz has three states: absent, false and true. Testing the optional itself asks only whether the
// flag is present; for example, a present false still passes "if (x.smaz)". Read the value with
// value_or(false) or after the test.
struct L2Type {
  QString Text;
  std::optional<bool> smaz;
  HX_SOAP_TYP
};
struct NNType {
  QString Text;
  std::optional<bool> smaz;
  HX_SOAP_TYP
};
struct A_NN_ZZType {
  QString Text;
  std::optional<bool> smaz;
  HX_SOAP_TYP
};
struct A_ZXType {
  QString Text;
  std::optional<bool> smaz;
  HX_SOAP_TYP
};
// Text is optional here, unlike in the string variants above, because a number has no empty form:
// an absent Text is not the same as zero.
struct NType {
  std::optional<::hx::soap::TDecimal> Text;
  std::optional<bool> smaz;
  HX_SOAP_TYP
};
struct DType {
  std::optional<QDate> Text;
  std::optional<bool> smaz;
  HX_SOAP_TYP
};
struct CanonicalizationMethodType {
  QString Algorithm;
  HX_SOAP_TYP
};
struct CanonicalizationMethod : CanonicalizationMethodType {
  HX_SOAP_TYP
};
// HMACOutputLength is optional so that a length that was not given stays distinct from a length of
// 0.
struct SignatureMethodType {
  QString Algorithm;
  std::optional<qint64> HMACOutputLength;
  HX_SOAP_TYP
};
struct SignatureMethod : SignatureMethodType {
  HX_SOAP_TYP
};
struct DigestMethodType {
  QString Algorithm;
  HX_SOAP_TYP
};
struct DigestMethod : DigestMethodType {
  HX_SOAP_TYP
};
struct TransformType {
  QString Algorithm;
  QList<QString> XPath;
  HX_SOAP_TYP
};
struct Transform : TransformType {
  HX_SOAP_TYP
};
// Transforms is an optional list and so has two kinds of empty: no Transforms element at all, and
// one without entries. In a signature these are different XML, so do not turn one into the other.
struct ReferenceType {
  std::optional<QString> Id;
  std::optional<QString> URI;
  std::optional<QString> Type_;
  std::optional<QList<::hx::eneschop::TransformType>> Transforms;
  std::optional<::hx::eneschop::DigestMethod> DigestMethod;
  QByteArray DigestValue;
  HX_SOAP_TYP
};
struct Reference : ReferenceType {
  HX_SOAP_TYP
};
// The part of a signature that SignatureValue is computed over. Its content and the order of the
// Reference list count: changing either after signing makes the signature value no longer match.
struct SignedInfoType {
  std::optional<QString> Id;
  std::optional<::hx::eneschop::CanonicalizationMethod> CanonicalizationMethod;
  std::optional<::hx::eneschop::SignatureMethod> SignatureMethod;
  QList<::hx::eneschop::Reference> Reference;
  HX_SOAP_TYP
};
struct SignedInfo : SignedInfoType {
  HX_SOAP_TYP
};
struct SignatureValueType {
  QByteArray Text;
  std::optional<QString> Id;
  HX_SOAP_TYP
};
struct SignatureValue : SignatureValueType {
  HX_SOAP_TYP
};
// Seed and PgenCounter belong together in the XML signature standard, but here they are two
// separate optionals. The struct does not enforce the pair, so code that fills in one must fill in
// the other.
struct DSAKeyValueType {
  std::optional<QByteArray> P;
  std::optional<QByteArray> Q;
  std::optional<QByteArray> G;
  QByteArray Y;
  std::optional<QByteArray> J;
  std::optional<QByteArray> Seed;
  std::optional<QByteArray> PgenCounter;
  HX_SOAP_TYP
};
struct DSAKeyValue : DSAKeyValueType {
  HX_SOAP_TYP
};
struct RSAKeyValueType {
  QByteArray Modulus;
  QByteArray Exponent;
  HX_SOAP_TYP
};
struct RSAKeyValue : RSAKeyValueType {
  HX_SOAP_TYP
};
// The standard has a choice of one key kind here. The struct can hold both or neither, so code
// that fills it sets exactly one, and code that reads it tests each.
struct KeyValueType {
  std::optional<::hx::eneschop::DSAKeyValue> DSAKeyValue;
  std::optional<::hx::eneschop::RSAKeyValue> RSAKeyValue;
  HX_SOAP_TYP
};
struct KeyValue : KeyValueType {
  HX_SOAP_TYP
};
struct RetrievalMethodType {
  std::optional<QString> URI;
  std::optional<QString> Type_;
  std::optional<QList<::hx::eneschop::TransformType>> Transforms;
  HX_SOAP_TYP
};
struct RetrievalMethod : RetrievalMethodType {
  HX_SOAP_TYP
};
struct X509IssuerSerialType {
  QString X509IssuerName;
  qint64 X509SerialNumber = 0;
  HX_SOAP_TYP
};
// Each kind of entry has its own list. Order is kept within a kind, but how entries of different
// kinds were interleaved is not recorded.
struct X509DataType {
  QList<::hx::eneschop::X509IssuerSerialType> X509IssuerSerial;
  QList<QByteArray> X509SKI;
  QList<QString> X509SubjectName;
  QList<QByteArray> X509Certificate;
  QList<QByteArray> X509CRL;
  HX_SOAP_TYP
};
struct X509Data : X509DataType {
  HX_SOAP_TYP
};
// The standard's schema names the key packet in both branches of a choice: after a key id, or
// alone. A struct cannot have two members of one name, hence the second field with the trailing
// underscore.
struct PGPDataType {
  QByteArray PGPKeyID;
  std::optional<QByteArray> PGPKeyPacket;
  QByteArray PGPKeyPacket_;
  HX_SOAP_TYP
};
struct PGPData : PGPDataType {
  HX_SOAP_TYP
};
struct KeyInfoType {
  std::optional<QString> Id;
  QList<QString> KeyName;
  QList<::hx::eneschop::KeyValue> KeyValue;
  QList<::hx::eneschop::RetrievalMethod> RetrievalMethod;
  QList<::hx::eneschop::X509Data> X509Data;
  QList<::hx::eneschop::PGPData> PGPData;
  QList<QByteArray> SPKIData;
  QList<QString> MgmtData;
  HX_SOAP_TYP
};
struct KeyInfo : KeyInfoType {
  HX_SOAP_TYP
};
struct ObjectType {
  std::optional<QString> Id;
  std::optional<QString> MimeType;
  std::optional<QString> Encoding;
  HX_SOAP_TYP
};
struct Object_ : ObjectType {
  HX_SOAP_TYP
};
// The parts are separate optionals, so a default-built signature is empty, and each part has to be
// tested before use. The digests are reached through SignedInfo and its Reference list, the key
// through KeyInfo.
struct SignatureType {
  std::optional<QString> Id;
  std::optional<::hx::eneschop::SignedInfo> SignedInfo;
  std::optional<::hx::eneschop::SignatureValue> SignatureValue;
  std::optional<::hx::eneschop::KeyInfo> KeyInfo;
  QList<::hx::eneschop::Object_> Object;
  HX_SOAP_TYP
};
struct Signature : SignatureType {
  HX_SOAP_TYP
};

} // namespace hx::eneschop

// These lines get only the type and its strings, not the enumerators, so the pairing rests on
// position: the fourth string of KanalIdType, "e-Podatelna", belongs to the fourth enumerator,
// e_Podatelna. Insert or move an enumerator and its string together, or the values after it get
// the wrong text. The lines stand outside the namespace and therefore use full type names.
HX_SOAP_VYCET(hx::eneschop::StatusKodType, "OK", "CHYBA")
HX_SOAP_VYCET(hx::eneschop::AplikacniStatusKodType, "OK", "CHYBA", "VAROVANI")
HX_SOAP_VYCET(hx::eneschop::ChybaSubKodType,
              "PREKROCEN_CAS", "PREKROCEN_SEZNAM", "NENI_OPRAVNENI", "NEPLATNY_CAS", "NEPLATNA_VERZE",
              "NENI_K_DISPOZICI", "NEVALIDNI_DATA", "APLIKACNI_CHYBA", "SPECIFIKACE_V_POPISU")
HX_SOAP_VYCET(hx::eneschop::KanalIdType,
              "PortalIKR", "IKRWS", "ePodani", "e-Podatelna", "e-Vypravna", "MPSV", "B2B", "CzechPoint",
              "ISDS", "AccessPoint", "ZUR", "UI3001", "PortalWeb", "SIP", "MIP", "ISIM", "EVCZ")
HX_SOAP_VYCET(hx::eneschop::TypKlientaType, "FO", "PO", "OSVC", "OVM", "PZS")
HX_SOAP_VYCET(hx::eneschop::simpleLSType, "A", "N")
