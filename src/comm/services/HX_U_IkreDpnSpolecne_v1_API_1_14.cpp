// The wire tables of the types of this binding.
#include "comm/services/HX_U_IkreDpnSpolecne_v1_API_1_14.h"

namespace hx::eneschop {

// Each table gives the type, its wire name, its namespace and its base, void where there is none,
// then one row per member. A derived table lists only its own members:
// IkreDpnPozadavekAbstractType names this type as base and adds just PozadavekHlavicka, under
// another namespace. Rows distinguish atribut, clen, obsah for the text content and obaleny for a
// list in a wrapper. The compiler checks the member pointers but not the strings, which may differ
// on purpose, as with Type_ and "Type". AplikacniStatus passes kNsZpravy itself because its table
// is in kNsDpnZpravy.
HX_SOAP_TABULKA_NS(IkrPozadavekAbstractType, "IkrPozadavekAbstractType", kNsZpravy, void,
    ::hx::soap::atribut<&S::verzeSluzby>("verzeSluzby"))

HX_SOAP_TABULKA_NS(IkrPozadavekDataAbstractType, "IkrPozadavekDataAbstractType", kNsZpravy, void)

HX_SOAP_TABULKA_NS(IkrOdpovedAbstractType, "IkrOdpovedAbstractType", kNsZpravy, void,
    ::hx::soap::atribut<&S::verzeSluzby>("verzeSluzby"))

HX_SOAP_TABULKA_NS(IkrOdpovedDataAbstractType, "IkrOdpovedDataAbstractType", kNsZpravy, void)

HX_SOAP_TABULKA_NS(IkreHlavickaAbstractType, "IkreHlavickaAbstractType", kNsDpnZpravy, void,
    ::hx::soap::clen<&S::KodSluzby>("KodSluzby"))

HX_SOAP_TABULKA_NS(PozadavekInfoType, "PozadavekInfoType", kNsZpravy, void,
    ::hx::soap::clen<&S::Cas>("Cas"),
    ::hx::soap::clen<&S::DuvodUcel>("DuvodUcel"),
    ::hx::soap::clen<&S::Popis>("Popis"),
    ::hx::soap::clen<&S::VstupniKanalId>("VstupniKanalId"),
    ::hx::soap::clen<&S::PozadovanyVystupniKanalId>("PozadovanyVystupniKanalId"))

HX_SOAP_TABULKA_NS(OrganizaceInfo, "OrganizaceInfo", kNsZpravy, void,
    ::hx::soap::clen<&S::NazevOrganizace>("NazevOrganizace"),
    ::hx::soap::clen<&S::ICO>("ICO"),
    ::hx::soap::clen<&S::VariabilniSymbol>("VariabilniSymbol"),
    ::hx::soap::clen<&S::CisloCertifikatu>("CisloCertifikatu"))

HX_SOAP_TABULKA_NS(KlientInfoType, "KlientInfoType", kNsZpravy, void,
    ::hx::soap::clen<&S::TypKlienta>("TypKlienta"),
    ::hx::soap::clen<&S::KlientId>("KlientId"),
    ::hx::soap::clen<&S::JmenoUzivatele>("JmenoUzivatele"),
    ::hx::soap::clen<&S::OrganizaceInfo>("OrganizaceInfo"),
    ::hx::soap::clen<&S::IdentifikatorDatoveSchranky>("IdentifikatorDatoveSchranky"))

HX_SOAP_TABULKA_NS(IkreDpnPozadavekHlavickaType, "IkreDpnPozadavekHlavickaType",
    kNsDpnZpravy, IkreHlavickaAbstractType,
    ::hx::soap::clen<&S::PozadavekInfo>("PozadavekInfo"),
    ::hx::soap::clen<&S::KlientInfo>("KlientInfo"))

HX_SOAP_TABULKA_NS(IkreDpnPozadavekAbstractType, "IkreDpnPozadavekAbstractType",
    kNsDpnZpravy, IkrPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekHlavicka>("PozadavekHlavicka"))

HX_SOAP_TABULKA_NS(VysledekDetail, "VysledekDetail", kNsZpravy, void,
    ::hx::soap::clen<&S::ChybaSubKod>("ChybaSubKod"),
    ::hx::soap::clen<&S::Popis>("Popis"))

HX_SOAP_TABULKA_NS(StatusType, "StatusType", kNsZpravy, void,
    ::hx::soap::clen<&S::VysledekKod>("VysledekKod"),
    ::hx::soap::clen<&S::VysledekDetail>("VysledekDetail"))

HX_SOAP_TABULKA_NS(OdpovedInfoType, "OdpovedInfoType", kNsZpravy, void,
    ::hx::soap::clen<&S::Cas>("Cas"),
    ::hx::soap::clen<&S::Status>("Status"),
    ::hx::soap::clen<&S::PozadavekId>("PozadavekId"),
    ::hx::soap::clen<&S::OdpovedId>("OdpovedId"))

HX_SOAP_TABULKA_NS(IkreDpnOdpovedHlavickaType, "IkreDpnOdpovedHlavickaType", kNsDpnZpravy, IkreHlavickaAbstractType,
    ::hx::soap::clen<&S::PozadavekInfo>("PozadavekInfo"),
    ::hx::soap::clen<&S::KlientInfo>("KlientInfo"),
    ::hx::soap::clen<&S::OdpovedInfo>("OdpovedInfo"),
    ::hx::soap::clen<&S::JednotneEvidencniCislo>("JednotneEvidencniCislo"))

HX_SOAP_TABULKA_NS(VysledekDetailType, "VysledekDetailType", kNsZpravy, void,
    ::hx::soap::clen<&S::VarovaniSubKod>("VarovaniSubKod"),
    ::hx::soap::clen<&S::ChybaSubKod>("ChybaSubKod"),
    ::hx::soap::clen<&S::VysledekSubKod>("VysledekSubKod"),
    ::hx::soap::clen<&S::Popis>("Popis"))

HX_SOAP_TABULKA_NS(AplikacniStatusType, "AplikacniStatusType", kNsZpravy, void,
    ::hx::soap::clen<&S::VysledekKod>("VysledekKod"),
    ::hx::soap::clen<&S::VysledekDetail>("VysledekDetail"))

HX_SOAP_TABULKA_NS(AplikacniStatus, "AplikacniStatus", kNsZpravy, AplikacniStatusType)

HX_SOAP_TABULKA_NS(IkreDpnOdpovedAbstractType, "IkreDpnOdpovedAbstractType", kNsDpnZpravy, IkrOdpovedAbstractType,
    ::hx::soap::clen<&S::OdpovedHlavicka>("OdpovedHlavicka"),
    ::hx::soap::clen<&S::AplikacniStatus>("AplikacniStatus", kNsZpravy))

HX_SOAP_TABULKA_NS(AdresaDpnType, "AdresaDpnType", kNsZpravy, void,
    ::hx::soap::clen<&S::Ulice>("Ulice"),
    ::hx::soap::clen<&S::CisloPopisne>("CisloPopisne"),
    ::hx::soap::clen<&S::CisloOrientacni>("CisloOrientacni"),
    ::hx::soap::clen<&S::NazevObce>("NazevObce"),
    ::hx::soap::clen<&S::Dodatek>("Dodatek"),
    ::hx::soap::clen<&S::PostovniSmerovaciCislo>("PostovniSmerovaciCislo"),
    ::hx::soap::clen<&S::KodStatu>("KodStatu"))

HX_SOAP_TABULKA_NS(KontaktType, "KontaktType", kNsZpravy, void,
    ::hx::soap::clen<&S::Telefon>("Telefon"))

HX_SOAP_TABULKA_NS(LekarType, "LekarType", kNsZpravy, void,
    ::hx::soap::clen<&S::NazevPzs>("NazevPzs"),
    ::hx::soap::clen<&S::IcoPzs>("IcoPzs"),
    ::hx::soap::clen<&S::IczPzs>("IczPzs"),
    ::hx::soap::clen<&S::Icpe>("Icpe"),
    ::hx::soap::clen<&S::JmenoLekare>("JmenoLekare"))

HX_SOAP_TABULKA_NS(PojistenecDpnType, "PojistenecDpnType", kNsZpravy, void,
    ::hx::soap::clen<&S::Jmeno>("Jmeno"),
    ::hx::soap::clen<&S::Prijmeni>("Prijmeni"),
    ::hx::soap::clen<&S::Titul>("Titul"),
    ::hx::soap::clen<&S::RodneCislo>("RodneCislo"),
    ::hx::soap::clen<&S::DatumNarozeni>("DatumNarozeni"),
    ::hx::soap::clen<&S::Kontakt>("Kontakt"))

HX_SOAP_TABULKA_NS(AdresaUplnaType, "AdresaUplnaType", kNsZpravy, void,
    ::hx::soap::clen<&S::Ulice>("Ulice"),
    ::hx::soap::clen<&S::CisloPopisne>("CisloPopisne"),
    ::hx::soap::clen<&S::CisloOrientacni>("CisloOrientacni"),
    ::hx::soap::clen<&S::CisloDomu>("CisloDomu"),
    ::hx::soap::clen<&S::NazevCastiObce>("NazevCastiObce"),
    ::hx::soap::clen<&S::NazevMestskeCasti>("NazevMestskeCasti"),
    ::hx::soap::clen<&S::NazevObce>("NazevObce"),
    ::hx::soap::clen<&S::PostovniSmerovaciCislo>("PostovniSmerovaciCislo"),
    ::hx::soap::clen<&S::KodStatu>("KodStatu"),
    ::hx::soap::clen<&S::NazevStatu>("NazevStatu"),
    ::hx::soap::clen<&S::NazevTypuAdresy>("NazevTypuAdresy"))

HX_SOAP_TABULKA_NS(AdresaUplnaSPlatnostiType, "AdresaUplnaSPlatnostiType", kNsZpravy, AdresaUplnaType,
    ::hx::soap::clen<&S::AdresaOd>("AdresaOd"),
    ::hx::soap::clen<&S::AdresaDo>("AdresaDo"))

HX_SOAP_TABULKA_NS(InfoOPojistenciDpnType, "InfoOPojistenciDpnType", kNsZpravy, void,
    ::hx::soap::clen<&S::RodneCislo>("RodneCislo"),
    ::hx::soap::clen<&S::EvidencniCisloPojistence>("EvidencniCisloPojistence"),
    ::hx::soap::clen<&S::Jmeno>("Jmeno"),
    ::hx::soap::clen<&S::Prijmeni>("Prijmeni"),
    ::hx::soap::clen<&S::TitulPred>("TitulPred"),
    ::hx::soap::clen<&S::TitulZa>("TitulZa"),
    ::hx::soap::clen<&S::DatumNarozeni>("DatumNarozeni"))

HX_SOAP_TABULKA_NS(TrideniType, "TrideniType", kNsZpravy, void,
    ::hx::soap::clen<&S::Atribut>("Atribut"),
    ::hx::soap::clen<&S::Vzestupne>("Vzestupne"))

HX_SOAP_TABULKA_NS(StrankovaniType, "StrankovaniType", kNsZpravy, void,
    ::hx::soap::clen<&S::Start>("Start"),
    ::hx::soap::clen<&S::Pocet>("Pocet"),
    ::hx::soap::clen<&S::Trideni>("Trideni"))

HX_SOAP_TABULKA_NS(L2Type, "L2Type", kNsBaseTypes, void,
    ::hx::soap::obsah<&S::Text>("Text"),
    ::hx::soap::atribut<&S::smaz>("smaz"))

HX_SOAP_TABULKA_NS(NNType, "NNType", kNsBaseTypes, void,
    ::hx::soap::obsah<&S::Text>("Text"),
    ::hx::soap::atribut<&S::smaz>("smaz"))

HX_SOAP_TABULKA_NS(A_NN_ZZType, "A_NN_ZZType", kNsBaseTypes, void,
    ::hx::soap::obsah<&S::Text>("Text"),
    ::hx::soap::atribut<&S::smaz>("smaz"))

HX_SOAP_TABULKA_NS(A_ZXType, "A_ZXType", kNsBaseTypes, void,
    ::hx::soap::obsah<&S::Text>("Text"),
    ::hx::soap::atribut<&S::smaz>("smaz"))

HX_SOAP_TABULKA_NS(NType, "NType", kNsBaseTypes, void,
    ::hx::soap::obsah<&S::Text>("Text"),
    ::hx::soap::atribut<&S::smaz>("smaz"))

HX_SOAP_TABULKA_NS(DType, "DType", kNsBaseTypes, void,
    ::hx::soap::obsah<&S::Text>("Text"),
    ::hx::soap::atribut<&S::smaz>("smaz"))

HX_SOAP_TABULKA_NS(CanonicalizationMethodType, "CanonicalizationMethodType", ::hx::soap::kXmlDsig, void,
    ::hx::soap::atribut<&S::Algorithm>("Algorithm"))

HX_SOAP_TABULKA_NS(CanonicalizationMethod, "CanonicalizationMethod",
    ::hx::soap::kXmlDsig, CanonicalizationMethodType)

HX_SOAP_TABULKA_NS(SignatureMethodType, "SignatureMethodType", ::hx::soap::kXmlDsig, void,
    ::hx::soap::atribut<&S::Algorithm>("Algorithm"),
    ::hx::soap::clen<&S::HMACOutputLength>("HMACOutputLength"))

HX_SOAP_TABULKA_NS(SignatureMethod, "SignatureMethod", ::hx::soap::kXmlDsig, SignatureMethodType)

HX_SOAP_TABULKA_NS(DigestMethodType, "DigestMethodType", ::hx::soap::kXmlDsig, void,
    ::hx::soap::atribut<&S::Algorithm>("Algorithm"))

HX_SOAP_TABULKA_NS(DigestMethod, "DigestMethod", ::hx::soap::kXmlDsig, DigestMethodType)

HX_SOAP_TABULKA_NS(TransformType, "TransformType", ::hx::soap::kXmlDsig, void,
    ::hx::soap::atribut<&S::Algorithm>("Algorithm"),
    ::hx::soap::clen<&S::XPath>("XPath"))

HX_SOAP_TABULKA_NS(Transform, "Transform", ::hx::soap::kXmlDsig, TransformType)

HX_SOAP_TABULKA_NS(ReferenceType, "ReferenceType", ::hx::soap::kXmlDsig, void,
    ::hx::soap::atribut<&S::Id>("Id"),
    ::hx::soap::atribut<&S::URI>("URI"),
    ::hx::soap::atribut<&S::Type_>("Type"),
    ::hx::soap::obaleny<&S::Transforms>("Transforms", "Transform"),
    ::hx::soap::clen<&S::DigestMethod>("DigestMethod"),
    ::hx::soap::clen<&S::DigestValue>("DigestValue"))

HX_SOAP_TABULKA_NS(Reference, "Reference", ::hx::soap::kXmlDsig, ReferenceType)

HX_SOAP_TABULKA_NS(SignedInfoType, "SignedInfoType", ::hx::soap::kXmlDsig, void,
    ::hx::soap::atribut<&S::Id>("Id"),
    ::hx::soap::clen<&S::CanonicalizationMethod>("CanonicalizationMethod"),
    ::hx::soap::clen<&S::SignatureMethod>("SignatureMethod"),
    ::hx::soap::clen<&S::Reference>("Reference"))

HX_SOAP_TABULKA_NS(SignedInfo, "SignedInfo", ::hx::soap::kXmlDsig, SignedInfoType)

HX_SOAP_TABULKA_NS(SignatureValueType, "SignatureValueType", ::hx::soap::kXmlDsig, void,
    ::hx::soap::obsah<&S::Text>("Text"),
    ::hx::soap::atribut<&S::Id>("Id"))

HX_SOAP_TABULKA_NS(SignatureValue, "SignatureValue", ::hx::soap::kXmlDsig, SignatureValueType)

HX_SOAP_TABULKA_NS(DSAKeyValueType, "DSAKeyValueType", ::hx::soap::kXmlDsig, void,
    ::hx::soap::clen<&S::P>("P"),
    ::hx::soap::clen<&S::Q>("Q"),
    ::hx::soap::clen<&S::G>("G"),
    ::hx::soap::clen<&S::Y>("Y"),
    ::hx::soap::clen<&S::J>("J"),
    ::hx::soap::clen<&S::Seed>("Seed"),
    ::hx::soap::clen<&S::PgenCounter>("PgenCounter"))

HX_SOAP_TABULKA_NS(DSAKeyValue, "DSAKeyValue", ::hx::soap::kXmlDsig, DSAKeyValueType)

HX_SOAP_TABULKA_NS(RSAKeyValueType, "RSAKeyValueType", ::hx::soap::kXmlDsig, void,
    ::hx::soap::clen<&S::Modulus>("Modulus"),
    ::hx::soap::clen<&S::Exponent>("Exponent"))

HX_SOAP_TABULKA_NS(RSAKeyValue, "RSAKeyValue", ::hx::soap::kXmlDsig, RSAKeyValueType)

HX_SOAP_TABULKA_NS(KeyValueType, "KeyValueType", ::hx::soap::kXmlDsig, void,
    ::hx::soap::clen<&S::DSAKeyValue>("DSAKeyValue"),
    ::hx::soap::clen<&S::RSAKeyValue>("RSAKeyValue"))

HX_SOAP_TABULKA_NS(KeyValue, "KeyValue", ::hx::soap::kXmlDsig, KeyValueType)

HX_SOAP_TABULKA_NS(RetrievalMethodType, "RetrievalMethodType", ::hx::soap::kXmlDsig, void,
    ::hx::soap::atribut<&S::URI>("URI"),
    ::hx::soap::atribut<&S::Type_>("Type"),
    ::hx::soap::obaleny<&S::Transforms>("Transforms", "Transform"))

HX_SOAP_TABULKA_NS(RetrievalMethod, "RetrievalMethod", ::hx::soap::kXmlDsig, RetrievalMethodType)

HX_SOAP_TABULKA_NS(X509IssuerSerialType, "X509IssuerSerialType", ::hx::soap::kXmlDsig, void,
    ::hx::soap::clen<&S::X509IssuerName>("X509IssuerName"),
    ::hx::soap::clen<&S::X509SerialNumber>("X509SerialNumber"))

HX_SOAP_TABULKA_NS(X509DataType, "X509DataType", ::hx::soap::kXmlDsig, void,
    ::hx::soap::clen<&S::X509IssuerSerial>("X509IssuerSerial"),
    ::hx::soap::clen<&S::X509SKI>("X509SKI"),
    ::hx::soap::clen<&S::X509SubjectName>("X509SubjectName"),
    ::hx::soap::clen<&S::X509Certificate>("X509Certificate"),
    ::hx::soap::clen<&S::X509CRL>("X509CRL"))

HX_SOAP_TABULKA_NS(X509Data, "X509Data", ::hx::soap::kXmlDsig, X509DataType)

HX_SOAP_TABULKA_NS(PGPDataType, "PGPDataType", ::hx::soap::kXmlDsig, void,
    ::hx::soap::clen<&S::PGPKeyID>("PGPKeyID"),
    ::hx::soap::clen<&S::PGPKeyPacket>("PGPKeyPacket"),
    ::hx::soap::clen<&S::PGPKeyPacket_>("PGPKeyPacket"))

HX_SOAP_TABULKA_NS(PGPData, "PGPData", ::hx::soap::kXmlDsig, PGPDataType)

HX_SOAP_TABULKA_NS(KeyInfoType, "KeyInfoType", ::hx::soap::kXmlDsig, void,
    ::hx::soap::atribut<&S::Id>("Id"),
    ::hx::soap::clen<&S::KeyName>("KeyName"),
    ::hx::soap::clen<&S::KeyValue>("KeyValue"),
    ::hx::soap::clen<&S::RetrievalMethod>("RetrievalMethod"),
    ::hx::soap::clen<&S::X509Data>("X509Data"),
    ::hx::soap::clen<&S::PGPData>("PGPData"),
    ::hx::soap::clen<&S::SPKIData>("SPKIData"),
    ::hx::soap::clen<&S::MgmtData>("MgmtData"))

HX_SOAP_TABULKA_NS(KeyInfo, "KeyInfo", ::hx::soap::kXmlDsig, KeyInfoType)

HX_SOAP_TABULKA_NS(ObjectType, "ObjectType", ::hx::soap::kXmlDsig, void,
    ::hx::soap::atribut<&S::Id>("Id"),
    ::hx::soap::atribut<&S::MimeType>("MimeType"),
    ::hx::soap::atribut<&S::Encoding>("Encoding"))

HX_SOAP_TABULKA_NS(Object_, "Object", ::hx::soap::kXmlDsig, ObjectType)

HX_SOAP_TABULKA_NS(SignatureType, "SignatureType", ::hx::soap::kXmlDsig, void,
    ::hx::soap::atribut<&S::Id>("Id"),
    ::hx::soap::clen<&S::SignedInfo>("SignedInfo"),
    ::hx::soap::clen<&S::SignatureValue>("SignatureValue"),
    ::hx::soap::clen<&S::KeyInfo>("KeyInfo"),
    ::hx::soap::clen<&S::Object>("Object"))

HX_SOAP_TABULKA_NS(Signature, "Signature", ::hx::soap::kXmlDsig, SignatureType)

} // namespace hx::eneschop
