// The e-sick-leave messages on the wire: each called request as the exact bytes of its envelope, and answers read
// with their status, lists, attributes and enumeration names.
#include "comm/services/HX_U_IkreDpnPripravPodani_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnSpravaIcpe_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnTestService_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnVratAdresuPojistence_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnVratDetailPripadu_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnVratPodani_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnVratPripady_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnVratZamestnavatelePojistence_v1_API_1_14.h"

#include "comm/services/tests/odpovedi_fixture.h"

#include <gtest/gtest.h>

#include <QtCore/QTimeZone>

using namespace hx::eneschop;

// Envelopes print as text, so that a failure shows where they part.
void PrintTo(const QByteArray &b, std::ostream *os) { *os << b.toStdString(); }

namespace {

// Expected envelopes are compared byte for byte, so the line break after the declaration and the
// lack of any other white space between elements are part of the expectation.
const QByteArray kZacatek = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<soap:Envelope "
                            "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>";
const QByteArray kKonec = "</soap:Body></soap:Envelope>";
// Macros rather than constants, because the names are pasted between neighbouring string literals,
// which the compiler joins into one.
#define NS_M "urn:cz:isvs:cssz:schemas:IkrMessageTypes:v1"
#define NS_D "urn:cz:isvs:cssz:schemas:IkreDpnMessages:v1"

// Fills the header of any request type that has PozadavekHlavicka. The values must stay in step
// with hlavickaXml, which spells out the same header as text; a change to one without the other
// fails the tests that compare whole envelopes.
template <class T> void hlavicka(T &r, const char *kod) {
  auto &h = r.PozadavekHlavicka.emplace();
  h.KodSluzby = QString::fromLatin1(kod);
  auto &pi = h.PozadavekInfo.emplace();
  // A fixed offset of 3600 seconds makes the expected text end in +01:00 whatever the time zone of
  // the machine, and the 345 milliseconds must come out as .345.
  pi.Cas = QDateTime(QDate(2024, 3, 5), QTime(10, 11, 12, 345), QTimeZone(3600));
  pi.Popis = QStringLiteral("Podání <1>");
  pi.VstupniKanalId = KanalIdType::e_Podatelna; // the output channel is left unassigned
  auto &ki = h.KlientInfo.emplace();
  ki.TypKlienta = TypKlientaType::PZS;
  ki.KlientId = QStringLiteral("12345");
  ki.JmenoUzivatele = QString(); // set, but empty: left out as if never set
}

// The header above as the writer puts it: each child of the two infos names its namespace.
QByteArray hlavickaXml(const char *kod) {
  // Three effects of the writer show here: the angle brackets of the description are escaped, the
  // output channel appears as PortalIKR although hlavicka never assigns it, and the empty user
  // name has no element. The code is pasted in unescaped, so pass plain names without markup
  // characters.
  return QByteArray("<PozadavekHlavicka xmlns=\"" NS_D "\"><KodSluzby>") + kod +
         "</KodSluzby><PozadavekInfo><Cas xmlns=\"" NS_M "\">2024-03-05T10:11:12.345+01:00</Cas><Popis xmlns=\"" NS_M
         "\">Podání &lt;1&gt;</Popis><VstupniKanalId xmlns=\"" NS_M "\">e-Podatelna</VstupniKanalId>"
         "<PozadovanyVystupniKanalId xmlns=\"" NS_M "\">PortalIKR</PozadovanyVystupniKanalId></PozadavekInfo>"
         "<KlientInfo><TypKlienta xmlns=\"" NS_M "\">PZS</TypKlienta><KlientId xmlns=\"" NS_M
         "\">12345</KlientId></KlientInfo></PozadavekHlavicka>";
}

// Paired with kLekarXml below: the object goes into the request, the text into the expected bytes.
// Change both together.
LekarType lekar() {
  LekarType l;
  l.Icpe = QStringLiteral("12345");
  l.JmenoLekare = QStringLiteral("MUDr. Petr Lékař");
  return l;
}
const QByteArray kLekarXml = "<Icpe>12345</Icpe><JmenoLekare>MUDr. Petr Lékař</JmenoLekare>";

// The ampersand in the surname checks escaping in element text, as kPojistenecXml expects &amp;.
// Of the contact just the phone is set, so its element must hold nothing else.
PojistenecDpnType pojistenec() {
  PojistenecDpnType p;
  p.Jmeno = QStringLiteral("Jan");
  p.Prijmeni = QStringLiteral("Novák & syn");
  p.DatumNarozeni = QDate(1980, 1, 2);
  p.Kontakt.emplace().Telefon = QStringLiteral("+420 123");
  return p;
}
const QByteArray kPojistenecXml = "<Jmeno>Jan</Jmeno><Prijmeni>Novák &amp; syn</Prijmeni><DatumNarozeni>1980-01-02"
                                  "</DatumNarozeni><Kontakt><Telefon>+420 123</Telefon></Kontakt>";

// Serves both as the place of stay and as the employer's address, so kAdresaXml appears twice in
// the expected decisions: once directly under its own namespace declaration and once nested inside
// the employment.
AdresaDpnType adresa() {
  AdresaDpnType a;
  a.Ulice = QStringLiteral("Dlouhá");
  a.CisloPopisne = QStringLiteral("40123");
  a.NazevObce = QStringLiteral("Praha");
  a.PostovniSmerovaciCislo = QStringLiteral("11000");
  a.KodStatu = QStringLiteral("CZ");
  return a;
}
const QByteArray kAdresaXml = "<Ulice>Dlouhá</Ulice><CisloPopisne>40123</CisloPopisne><NazevObce>Praha</NazevObce>"
                              "<PostovniSmerovaciCislo>11000</PostovniSmerovaciCislo><KodStatu>CZ</KodStatu>";

// Wraps content in an element that declares its own default namespace. Children inside inherit it
// and carry no declaration, which is why the nested texts are plain. The content is inserted as it
// stands, so it must already be escaped.
QByteArray ns(const char *nazev, const char *uri, const QByteArray &obsah) {
  return QByteArray("<") + nazev + " xmlns=\"" + uri + "\">" + obsah + "</" + nazev + ">";
}

} // namespace

TEST(EneschopDrat, PotvrzeniTrvaniPresneBajty) {
  IkreDpnPripravPodaniPtdpn r;
  // The version is an attribute of the request's root element. The other requests here leave it
  // unset, and their expected root then has no verzeSluzby at all.
  r.verzeSluzby = QStringLiteral("1.14");
  hlavicka(r, "DPN_PTDPN");
  auto &p = r.PozadavekData.emplace().PodaniPtdpn.emplace();
  p.KodSSZ = QStringLiteral("SSZ1");
  // The enumerators begin with an underscore because a C++ name cannot start with a digit; on the
  // wire the value is the bare number, here 199.
  p.SpravcePojisteni = SpravcePojisteniType::_199;
  p.CisloRozhodnuti = QStringLiteral("000123452403050007");
  p.Pojistenec = pojistenec();
  auto &pn = p.PracovniNeschopnost.emplace();
  // The two dates differ by a day, so writing one in place of the other would change the bytes and
  // fail the comparison.
  pn.DatumVystaveni = QDate(2024, 3, 5);
  pn.DatumVystaveniKeDni = QDate(2024, 3, 6);
  pn.LekarPotvrdil = lekar();
  const QByteArray ocekavano =
      kZacatek + "<IkreDpnPripravPodaniPtdpn xmlns=\"urn:cz:isvs:cssz:schemas:IkreDpnPripravPodani:v1\" "
                 "verzeSluzby=\"1.14\">" +
      hlavickaXml("DPN_PTDPN") + "<PozadavekData><PodaniPtdpn>" + ns("KodSSZ", NS_M, "SSZ1") +
      ns("SpravcePojisteni", NS_M, "199") + ns("CisloRozhodnuti", NS_M, "000123452403050007") +
      ns("Pojistenec", NS_M, kPojistenecXml) +
      ns("PracovniNeschopnost", NS_M,
         "<DatumVystaveni>2024-03-05</DatumVystaveni><DatumVystaveniKeDni>2024-03-06</DatumVystaveniKeDni>"
         "<LekarPotvrdil>" + kLekarXml + "</LekarPotvrdil>") +
      "</PodaniPtdpn></PozadavekData></IkreDpnPripravPodaniPtdpn>" + kKonec;
  // The interface description passed beside the request comes from the port type the request
  // belongs to. The whole envelope is compared, so a missing, extra or reordered element fails as
  // surely as a wrong value.
  EXPECT_EQ(hx::soap::ZapisObalku(r, IkreDpnPripravPodaniPortType_v1::rozhrani()), ocekavano);
}

TEST(EneschopDrat, HlaseniJenSPrevzetimDoPece) {
  IkreDpnPripravPodaniHol r;
  hlavicka(r, "DPN_HOL");
  // Members left unset here, such as the employment, must leave no trace in the output: the
  // expected text goes straight from the doctor to the taking into care.
  auto &p = r.PozadavekData.emplace().PodaniHol.emplace();
  p.KodSSZ = QStringLiteral("SSZ1");
  p.SpravcePojisteni = SpravcePojisteniType::_101;
  p.CisloRozhodnuti = QStringLiteral("000123452403050007");
  p.Pojistenec = pojistenec();
  p.LekarVystavil = lekar();
  // Only the flag: neither the date of the change nor the handing doctor.
  p.PrevzetiDoPece.emplace().PrevzetiDoPece = simpleLSType::A;
  const QByteArray ocekavano =
      kZacatek + "<IkreDpnPripravPodaniHol xmlns=\"urn:cz:isvs:cssz:schemas:IkreDpnPripravPodani:v1\">" +
      hlavickaXml("DPN_HOL") + "<PozadavekData><PodaniHol>" + ns("KodSSZ", NS_M, "SSZ1") +
      ns("SpravcePojisteni", NS_M, "101") + ns("CisloRozhodnuti", NS_M, "000123452403050007") +
      ns("Pojistenec", NS_M, kPojistenecXml) + ns("LekarVystavil", NS_M, kLekarXml) +
      ns("PrevzetiDoPece", NS_M, "<PrevzetiDoPece>A</PrevzetiDoPece>") +
      "</PodaniHol></PozadavekData></IkreDpnPripravPodaniHol>" + kKonec;
  // The outer and the inner PrevzetiDoPece share a name but are different levels: the outer one
  // declares the namespace, the inner one inherits it and holds the flag.
  EXPECT_EQ(hx::soap::ZapisObalku(r, IkreDpnPripravPodaniPortType_v1::rozhrani()), ocekavano);
}

// The decision at the start and the one at the end share most of their content, so the common
// values and their expected text are built once and used for both. A difference between the two
// envelopes then comes from the request's own name and header code and from the elements added for
// it.
TEST(EneschopDrat, RozhodnutiNaZacatkuAKonciPresneBajty) {
  const auto upresneni = [] {
    UpresneniNeschopnostiType u;
    u.KodDruhuNemoci = KodDruhuNemociType::URZ;
    u.PracovniUraz = simpleLSType::A;
    u.UrazJinaOsoba = simpleLSType::N;
    return u;
  };
  const auto zamestnani = [] {
    IdentifikaceZamestnaniType z;
    // The decimal is given as text and expected back digit for digit, without a separator, an
    // exponent or rounding.
    z.IdZamestnani = hx::soap::TDecimal{QStringLiteral("123456789")};
    z.Nazev = QStringLiteral("Stavby, s. r. o.");
    z.Profese = QStringLiteral("Zedník");
    z.Adresa = adresa();
    return z;
  };
  // Expected text of the elements standing before the incapacity in both decisions. Each direct
  // child of the submission declares the namespace anew through ns, while the employer's address,
  // one level deeper, does not.
  const QByteArray zaklad = ns("KodSSZ", NS_M, "SSZ1") + ns("SpravcePojisteni", NS_M, "102") +
                            ns("CisloRozhodnuti", NS_M, "000123452403050007") + ns("OpravnePodani", NS_M, "N") +
                            ns("Pojistenec", NS_M, kPojistenecXml) + ns("AdresaMistaPobytu", NS_M, kAdresaXml) +
                            ns("Zamestnani", NS_M,
                               "<IdZamestnani>123456789</IdZamestnani><Nazev>Stavby, s. r. o.</Nazev><Profese>Zedník"
                               "</Profese><Adresa>" + kAdresaXml + "</Adresa>");
  // Expected content of the incapacity up to the point where the two decisions part. It is left
  // without the enclosing element so that each test can append its own tail before ns wraps the
  // whole.
  const QByteArray neschopnost = "<DatumVystaveni>2024-03-05</DatumVystaveni><DatumNeschopenOd>2024-03-04"
                                 "</DatumNeschopenOd><KodDiagnozy>J06</KodDiagnozy><LekarVystavil>" + kLekarXml +
                                 "</LekarVystavil><UpresneniNeschopnosti><KodDruhuNemoci>URZ</KodDruhuNemoci>"
                                 "<PracovniUraz>A</PracovniUraz><UrazJinaOsoba>N</UrazJinaOsoba>"
                                 "</UpresneniNeschopnosti>";
  // A generic lambda, because the submissions and incapacities of the two requests are different
  // types that share these member names. It fills exactly what zaklad and neschopnost describe, so
  // a member added here needs its element there.
  const auto vyplnZaklad = [&](auto &p, auto &pn) {
    p.KodSSZ = QStringLiteral("SSZ1");
    p.SpravcePojisteni = SpravcePojisteniType::_102;
    p.CisloRozhodnuti = QStringLiteral("000123452403050007");
    p.OpravnePodani = simpleLSType::N;
    p.Pojistenec = pojistenec();
    p.AdresaMistaPobytu = adresa();
    p.Zamestnani = zamestnani();
    pn.DatumVystaveni = QDate(2024, 3, 5);
    pn.DatumNeschopenOd = QDate(2024, 3, 4);
    pn.KodDiagnozy = QStringLiteral("J06");
    pn.LekarVystavil = lekar();
    pn.UpresneniNeschopnosti = upresneni();
  };
  IkreDpnPripravPodaniRdpn1 r1;
  hlavicka(r1, "DPN_RDPN1");
  // The references point into the optionals of the request. Calling emplace again on one of those
  // levels would destroy the object behind them, so each level is created once and then filled.
  auto &p1 = r1.PozadavekData.emplace().PodaniRdpn1.emplace();
  auto &pn1 = p1.PracovniNeschopnost.emplace();
  vyplnZaklad(p1, pn1);
  auto &v = pn1.Vychazky.emplace();
  v.DatumVychazkyOd = QDate(2024, 3, 6);
  // Two intervals must give two sibling elements with no wrapper around them, in list order: 09:00
  // to 11:00 first, then 14:00 to 16:00. In each pair the first value is the start and the second
  // the end.
  v.IntervalVychazek = {{QStringLiteral("09:00"), QStringLiteral("11:00")}, {QStringLiteral("14:00"), QStringLiteral("16:00")}};
  EXPECT_EQ(hx::soap::ZapisObalku(r1, IkreDpnPripravPodaniPortType_v1::rozhrani()),
            kZacatek + "<IkreDpnPripravPodaniRdpn1 xmlns=\"urn:cz:isvs:cssz:schemas:IkreDpnPripravPodani:v1\">" +
                hlavickaXml("DPN_RDPN1") + "<PozadavekData><PodaniRdpn1>" + zaklad +
                ns("PracovniNeschopnost", NS_M,
                   neschopnost + "<Vychazky><DatumVychazkyOd>2024-03-06</DatumVychazkyOd><IntervalVychazek><CasOd>"
                                 "09:00</CasOd><CasDo>11:00</CasDo></IntervalVychazek><IntervalVychazek><CasOd>14:00"
                                 "</CasOd><CasDo>16:00</CasDo></IntervalVychazek></Vychazky>") +
                "</PodaniRdpn1></PozadavekData></IkreDpnPripravPodaniRdpn1>" + kKonec);

  // The end: the base elements of the incapacity before the four of the end.
  IkreDpnPripravPodaniRdpn3 r3;
  hlavicka(r3, "DPN_RDPN3");
  auto &p3 = r3.PozadavekData.emplace().PodaniRdpn3.emplace();
  auto &pn3 = p3.PracovniNeschopnost.emplace();
  vyplnZaklad(p3, pn3);
  // The issue of the end, 20 March, and the last day of incapacity, 19 March, differ on purpose of
  // the check: exchanged values would not match the expected text.
  pn3.DatumVystaveniUkonceni = QDate(2024, 3, 20);
  pn3.DatumNeschopenDo = QDate(2024, 3, 19);
  pn3.KodKonecneDiagnozy = QStringLiteral("J06");
  pn3.LekarRozhodl = lekar();
  EXPECT_EQ(hx::soap::ZapisObalku(r3, IkreDpnPripravPodaniPortType_v1::rozhrani()),
            kZacatek + "<IkreDpnPripravPodaniRdpn3 xmlns=\"urn:cz:isvs:cssz:schemas:IkreDpnPripravPodani:v1\">" +
                hlavickaXml("DPN_RDPN3") + "<PozadavekData><PodaniRdpn3>" + zaklad +
                ns("PracovniNeschopnost", NS_M,
                   neschopnost + "<DatumVystaveniUkonceni>2024-03-20</DatumVystaveniUkonceni><DatumNeschopenDo>"
                                 "2024-03-19</DatumNeschopenDo><KodKonecneDiagnozy>J06</KodKonecneDiagnozy>"
                                 "<LekarRozhodl>" + kLekarXml + "</LekarRozhodl>") +
                "</PodaniRdpn3></PozadavekData></IkreDpnPripravPodaniRdpn3>" + kKonec);
}

TEST(EneschopDrat, VratIcpeATestSluzbyPresneBajty) {
  IkreDpnVratIcpe r;
  hlavicka(r, "DPN_ICPE");
  // Creates the data and sets its one member in a single step. Here the child stands in the
  // service's own namespace, so unlike the parts of a submission it carries no declaration.
  r.PozadavekData.emplace().IcoPzs = QStringLiteral("12345678");
  EXPECT_EQ(hx::soap::ZapisObalku(r, IkreDpnSpravaIcpePortType_v1::rozhrani()),
            kZacatek + "<IkreDpnVratIcpe xmlns=\"urn:cz:isvs:cssz:schemas:IkreDpnSpravaIcpe:v1\">" +
                hlavickaXml("DPN_ICPE") +
                "<PozadavekData><IcoPzs>12345678</IcoPzs></PozadavekData></IkreDpnVratIcpe>" + kKonec);
  // Empty data, no signature, the verification flag never written.
  IkreDpnTestService t;
  hlavicka(t, "DPN_TEST");
  // The data is created but not filled. It must still be written, as a self-closing element, which
  // differs from data that was never created.
  t.PozadavekData.emplace();
  EXPECT_EQ(hx::soap::ZapisObalku(t, IkreDpnTestServicePortType_v1::rozhrani()),
            kZacatek + "<IkreDpnTestService xmlns=\"urn:cz:isvs:cssz:schemas:IkreDpnTestService:v1\">" +
                hlavickaXml("DPN_TEST") + "<PozadavekData/></IkreDpnTestService>" + kKonec);
}

// Covers types whose content is text with attributes beside it: first a file inside a whole
// request, then a signature value written by the lower-level writer alone.
TEST(EneschopDrat, SouborAHodnotaPodpisuJakoTextSAtributy) {
  IkreDpnPripravPodaniZolusu r;
  auto &p = r.PozadavekData.emplace().PodaniZolusu.emplace();
  auto &s = p.Priloha.emplace_back().Soubor.emplace();
  // The content is bytes, so it goes out as Base64 and the angle bracket needs no escaping: "ab<"
  // gives YWI8 and the remaining "c" gives Yw==. The size of 4 is set by hand to the number of raw
  // bytes and does not come from the Base64 length of 8.
  s.Text = QByteArray("ab<c");
  s.nazevSouboru = QStringLiteral("zpráva \"1\".pdf");
  s.velikostSouboru = hx::soap::TDecimal{QStringLiteral("4")};
  const QByteArray xml = hx::soap::ZapisObalku(r, IkreDpnPripravPodaniPortType_v1::rozhrani());
  // A default namespace does not apply to attributes, so these get a declared prefix, a1. The
  // quotes inside the file name become &quot;, as they would otherwise end the attribute. The kind
  // of attachment is expected as LEKARSKA_ZPRAVA although it was not assigned above. The envelope
  // is printed on failure, since a failed contains shows no difference by itself.
  EXPECT_TRUE(xml.contains("<Priloha xmlns=\"" NS_M "\"><DruhPrilohy>LEKARSKA_ZPRAVA</DruhPrilohy><Soubor "
                           "xmlns:a1=\"urn:cz:isvs:cssz:schemas:IkrBaseTypes:v1\" a1:nazevSouboru=\"zpráva &quot;1&quot;"
                           ".pdf\" a1:velikostSouboru=\"4\">YWI8Yw==</Soubor></Priloha>"))
      << xml.toStdString();

  SignatureValue h;
  // The two bytes 01 02 are not printable text; in Base64 they are AQI=, with one padding sign
  // because two bytes fill just three of the four characters.
  h.Text = QByteArray("\x01\x02");
  h.Id = QStringLiteral("hodnota");
  hx::soap::TZapis z(hx::soap::kXmlDsig);
  // The order matters: the element is opened first, then ZapisClenu adds the attribute to the open
  // tag and the content after it, and the closing comes last. The Id is expected without a prefix,
  // unlike the attributes of the file above.
  z.zacni("SignatureValue", nullptr);
  hx::soap::ZapisClenu(SignatureValue::typ(), &h, z);
  z.konec("SignatureValue");
  EXPECT_EQ(z.data(), QByteArray("<SignatureValue xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"hodnota\">AQI="
                                 "</SignatureValue>"));
}

using hx::eneschop::testing::odpovedSluzby;

TEST(EneschopDrat, OdpovedPodaniSeStatusemAVarovanim) {
  // The arguments give the answer's element, its namespace, the status and the data. The version,
  // the input channel and the record number checked below are not among them, so they come from
  // odpovedSluzby, and a change there shows up here.
  const QByteArray xml = odpovedSluzby(
      "IkreDpnPripravPodaniOdpoved", "urn:cz:isvs:cssz:schemas:IkreDpnPripravPodani:v1",
      "<m:AplikacniStatus><m:VysledekKod>VAROVANI</m:VysledekKod><m:VysledekDetail><m:VarovaniSubKod>W1"
      "</m:VarovaniSubKod><m:Popis>Pozor</m:Popis></m:VysledekDetail><m:VysledekDetail><m:Popis>Druhé</m:Popis>"
      "</m:VysledekDetail></m:AplikacniStatus>",
      "<o:OdpovedData><o:IdPodani>P1</o:IdPodani><o:OznameniVysledku>Přijato</o:OznameniVysledku></o:OdpovedData>");
  const auto o =
      hx::soap::CtiObalku<IkreDpnPripravPodaniOdpoved>(xml, IkreDpnPripravPodaniPortType_v1::rozhrani());
  EXPECT_EQ(o.verzeSluzby, QStringLiteral("1.14"));
  ASSERT_TRUE(o.AplikacniStatus);
  EXPECT_EQ(o.AplikacniStatus->VysledekKod, AplikacniStatusKodType::VAROVANI);
  // The size is asserted, not just expected, because the lines below index into the list and must
  // not run on a shorter one.
  ASSERT_EQ(o.AplikacniStatus->VysledekDetail.size(), 2);
  EXPECT_EQ(o.AplikacniStatus->VysledekDetail[0].VarovaniSubKod, QStringLiteral("W1"));
  // A detail without the element leaves the code unset rather than set to an empty text, so a
  // caller can tell the two apart.
  EXPECT_FALSE(o.AplikacniStatus->VysledekDetail[1].VarovaniSubKod.has_value());
  EXPECT_EQ(o.AplikacniStatus->VysledekDetail[1].Popis, QStringLiteral("Druhé"));
  ASSERT_TRUE(o.OdpovedHlavicka && o.OdpovedHlavicka->PozadavekInfo);
  EXPECT_EQ(o.OdpovedHlavicka->PozadavekInfo->VstupniKanalId, KanalIdType::e_Vypravna);
  EXPECT_EQ(o.OdpovedHlavicka->JednotneEvidencniCislo, QStringLiteral("6f7a1f6e-0d1e-4a53-9a8e-000000000001"));
  ASSERT_TRUE(o.OdpovedData);
  EXPECT_EQ(o.OdpovedData->OznameniVysledku, QStringLiteral("Přijato"));

  // No data and no detail: the data stays unset, the detail list empty, the status read.
  const auto bez = hx::soap::CtiObalku<IkreDpnTestServiceOdpoved>(
      odpovedSluzby("IkreDpnTestServiceOdpoved", "urn:cz:isvs:cssz:schemas:IkreDpnTestService:v1",
              "<m:AplikacniStatus><m:VysledekKod>OK</m:VysledekKod></m:AplikacniStatus>", ""),
      IkreDpnTestServicePortType_v1::rozhrani());
  // The data argument was an empty text, so the answer has no such element and the optional stays
  // unset. An element that is present but empty reads differently, as the answer about
  // registrations shows.
  EXPECT_FALSE(bez.OdpovedData.has_value());
  ASSERT_TRUE(bez.AplikacniStatus);
  EXPECT_EQ(bez.AplikacniStatus->VysledekKod, AplikacniStatusKodType::OK);
  EXPECT_TRUE(bez.AplikacniStatus->VysledekDetail.isEmpty());
}

TEST(EneschopDrat, OdpovedIcpeSAtributemASeznamy) {
  // The two registrations complement each other: the first has the attribute and the
  // specialisations but no address, the second an address but no attribute. That way both the
  // filled and the unset state of the attribute and the address are seen in one list.
  const QByteArray xml = odpovedSluzby(
      "IkreDpnVratIcpeOdpoved", "urn:cz:isvs:cssz:schemas:IkreDpnSpravaIcpe:v1",
      "<m:AplikacniStatus><m:VysledekKod>OK</m:VysledekKod></m:AplikacniStatus>",
      "<o:OdpovedData><m:RegistraceIcpe xmlns:b=\"urn:cz:isvs:cssz:schemas:IkrBaseTypes:v1\" b:hlavniIcpe=\"TRUE\">"
      "<m:Icpe>12345</m:Icpe><m:IcoPzs>1</m:IcoPzs><m:KodSSZ>SSZ1</m:KodSSZ><m:DatumRegistrace>2020-01-01"
      "</m:DatumRegistrace><m:Odbornosti><m:TypOdbornosti>001</m:TypOdbornosti><m:TypOdbornosti>002</m:TypOdbornosti>"
      "</m:Odbornosti></m:RegistraceIcpe><m:RegistraceIcpe><m:Icpe>54321</m:Icpe><m:Adresa><m:CisloPopisne>1"
      "</m:CisloPopisne><m:NazevObce>Brno</m:NazevObce></m:Adresa></m:RegistraceIcpe></o:OdpovedData>");
  const auto o = hx::soap::CtiObalku<IkreDpnVratIcpeOdpoved>(xml, IkreDpnSpravaIcpePortType_v1::rozhrani());
  ASSERT_TRUE(o.OdpovedData);
  const auto &reg = o.OdpovedData->RegistraceIcpe;
  ASSERT_EQ(reg.size(), 2);
  // The attribute is found under its prefix and the upper-case TRUE reads as true. Comparing with
  // a filled optional makes a missing attribute fail too.
  EXPECT_EQ(reg[0].hlavniIcpe, std::optional<bool>(true));
  EXPECT_EQ(reg[0].Odbornosti, (QList<QString>{QStringLiteral("001"), QStringLiteral("002")}));
  EXPECT_EQ(reg[0].DatumRegistrace, QDate(2020, 1, 1));
  EXPECT_FALSE(reg[0].Adresa.has_value());
  // A missing attribute stays unset and is not turned into false, so "not stated" remains distinct
  // from "not the main one".
  EXPECT_FALSE(reg[1].hlavniIcpe.has_value());
  ASSERT_TRUE(reg[1].Adresa);
  EXPECT_EQ(reg[1].Adresa->NazevObce, QStringLiteral("Brno"));

  const auto prazdna = hx::soap::CtiObalku<IkreDpnVratIcpeOdpoved>(
      odpovedSluzby("IkreDpnVratIcpeOdpoved", "urn:cz:isvs:cssz:schemas:IkreDpnSpravaIcpe:v1",
              "<m:AplikacniStatus><m:VysledekKod>CHYBA</m:VysledekKod></m:AplikacniStatus>", "<o:OdpovedData/>"),
      IkreDpnSpravaIcpePortType_v1::rozhrani());
  // An empty data element gives data that is set with an empty list. The error status does not
  // stop the reading: it comes back as a value in the same object, and callers have to look at it
  // themselves.
  ASSERT_TRUE(prazdna.OdpovedData);
  EXPECT_TRUE(prazdna.OdpovedData->RegistraceIcpe.isEmpty());
}

TEST(EneschopDrat, DotazyNaUdajeSluzbyPresneBajty) {
  // Builds the expected envelope of a query. Element and service are separate arguments because
  // they can differ: IkreDpnVratCiziPripadyDleRc lives in the namespace of IkreDpnVratPripady. The
  // data is pasted in as finished XML, and the root has no version attribute.
  const auto obalka = [](const char *prvek, const char *sluzba, const char *kod, const QByteArray &data) {
    return kZacatek + "<" + prvek + " xmlns=\"urn:cz:isvs:cssz:schemas:" + sluzba + ":v1\">" + hlavickaXml(kod) +
           "<PozadavekData>" + data + "</PozadavekData></" + prvek + ">" + kKonec;
  };
  IkreDpnVratAdresuPojistence a;
  // The one-letter codes in these queries are mere labels; they matter just in matching the code
  // handed to obalka.
  hlavicka(a, "A");
  a.PozadavekData.emplace().RodneCislo = QStringLiteral("8001021234");
  EXPECT_EQ(hx::soap::ZapisObalku(a, IkreDpnVratAdresuPojistencePortType_v1::rozhrani()),
            obalka("IkreDpnVratAdresuPojistence", "IkreDpnVratAdresuPojistence", "A",
                   "<RodneCislo>8001021234</RodneCislo>"));
  IkreDpnVratZamestnavatelePojistence z;
  hlavicka(z, "Z");
  z.PozadavekData.emplace().RodneCislo = QStringLiteral("8001021234");
  EXPECT_EQ(hx::soap::ZapisObalku(z, IkreDpnVratZamestnavatelePojistencePortType_v1::rozhrani()),
            obalka("IkreDpnVratZamestnavatelePojistence", "IkreDpnVratZamestnavatelePojistence", "Z",
                   "<RodneCislo>8001021234</RodneCislo>"));
  // Exactly the ICPE and the birth number: neither the unfinished-case flag nor paging.
  IkreDpnVratCiziPripadyDleRc c;
  hlavicka(c, "C");
  auto &cd = c.PozadavekData.emplace();
  cd.Icpe = QStringLiteral("12345");
  cd.RodneCislo = QStringLiteral("8001021234");
  EXPECT_EQ(hx::soap::ZapisObalku(c, IkreDpnVratPripadyPortType_v1::rozhrani()),
            obalka("IkreDpnVratCiziPripadyDleRc", "IkreDpnVratPripady", "C",
                   "<Icpe>12345</Icpe><RodneCislo>8001021234</RodneCislo>"));
  // The own cases by birth number: the flag before the birth number, then paging.
  IkreDpnVratPripadyDleRc r;
  // No header is filled in this request, so just the data part is searched for instead of
  // comparing the whole envelope.
  auto &rd = r.PozadavekData.emplace();
  rd.Icpe = QStringLiteral("12345");
  // A flag set to false is written out as false; leaving it unset, as in the query before, writes
  // no element. Assigning false is therefore not the same as not assigning.
  rd.BezPodani = false;
  rd.RodneCislo = QStringLiteral("8001021234");
  // Paging itself inherits the namespace of the service, but its count belongs to the shared
  // message types and so declares its own.
  rd.Strankovani.emplace().Pocet = hx::soap::TDecimal{QStringLiteral("10")};
  EXPECT_TRUE(hx::soap::ZapisObalku(r, IkreDpnVratPripadyPortType_v1::rozhrani())
                  .contains("<PozadavekData><Icpe>12345</Icpe><BezPodani>false</BezPodani><RodneCislo>8001021234"
                            "</RodneCislo><Strankovani><Pocet xmlns=\"" NS_M "\">10</Pocet></Strankovani>"
                            "</PozadavekData>"));
  IkreDpnVratDetailPripadu d;
  hlavicka(d, "D");
  auto &dd = d.PozadavekData.emplace();
  // Here the decision number precedes the ICPE in the output, as the expected text shows; a swap
  // would change the bytes.
  dd.CisloRozhodnuti = QStringLiteral("000123452403050007");
  dd.Icpe = QStringLiteral("12345");
  EXPECT_EQ(hx::soap::ZapisObalku(d, IkreDpnVratDetailPripaduPortType_v1::rozhrani()),
            obalka("IkreDpnVratDetailPripadu", "IkreDpnVratDetailPripadu", "D",
                   "<CisloRozhodnuti>000123452403050007</CisloRozhodnuti><Icpe>12345</Icpe>"));
  // Administrators of a read-back list go as their numbers, each its own element, in the order given.
  IkreDpnVratPodaniPripadu v;
  auto &vd = v.PozadavekData.emplace();
  vd.CisloRozhodnuti = QStringLiteral("1");
  vd.Icpe = QStringLiteral("2");
  vd.TypPodani = {TypPodaniDpnType::HOL, TypPodaniDpnType::RDPN1};
  // 105 stands before 101 on purpose of the order check: a writer that sorted the list would put
  // 101 first and fail.
  vd.SpravcePojisteni = {SpravcePojisteniType::_105, SpravcePojisteniType::_101};
  EXPECT_TRUE(hx::soap::ZapisObalku(v, IkreDpnVratPodaniPortType_v1::rozhrani())
                  .contains("<PozadavekData><CisloRozhodnuti>1</CisloRozhodnuti><Icpe>2</Icpe><TypPodani>HOL</TypPodani>"
                            "<TypPodani>RDPN1</TypPodani><SpravcePojisteni>105</SpravcePojisteni><SpravcePojisteni>101"
                            "</SpravcePojisteni></PozadavekData>"));
}

TEST(EneschopDrat, OdpovediAdresZamestnaniPripaduADetailu) {
  // A nearly empty address is enough: the members that the answer does not mention must stay
  // unset, and so must the insured person, who is absent from the data as a whole.
  const auto adresy = hx::soap::CtiObalku<IkreDpnVratAdresuPojistenceOdpoved>(
      odpovedSluzby("IkreDpnVratAdresuPojistenceOdpoved", "urn:cz:isvs:cssz:schemas:IkreDpnVratAdresuPojistence:v1",
              "<m:AplikacniStatus><m:VysledekKod>OK</m:VysledekKod></m:AplikacniStatus>",
              "<o:OdpovedData><o:Adresa><m:NazevObce>Brno</m:NazevObce></o:Adresa></o:OdpovedData>"),
      IkreDpnVratAdresuPojistencePortType_v1::rozhrani());
  ASSERT_TRUE(adresy.OdpovedData);
  ASSERT_EQ(adresy.OdpovedData->Adresa.size(), 1);
  EXPECT_EQ(adresy.OdpovedData->Adresa[0].NazevObce, QStringLiteral("Brno"));
  EXPECT_FALSE(adresy.OdpovedData->Adresa[0].Ulice.has_value());
  EXPECT_FALSE(adresy.OdpovedData->Pojistenec.has_value());

  const auto pripady = hx::soap::CtiObalku<IkreDpnVratPripadyOdpoved>(
      odpovedSluzby("IkreDpnVratPripadyOdpoved", "urn:cz:isvs:cssz:schemas:IkreDpnVratPripady:v1",
              "<m:AplikacniStatus><m:VysledekKod>OK</m:VysledekKod></m:AplikacniStatus>",
              "<o:OdpovedData><o:CelkovyPocetZaznamu>2</o:CelkovyPocetZaznamu><o:PripadDpn><m:CisloRozhodnuti>A"
              "</m:CisloRozhodnuti><m:DatumVystaveni>2024-03-01</m:DatumVystaveni></o:PripadDpn><o:PripadDpn>"
              "<m:CisloRozhodnuti>B</m:CisloRozhodnuti><m:NazevPzs>Ordinace</m:NazevPzs></o:PripadDpn></o:OdpovedData>"),
      IkreDpnVratPripadyPortType_v1::rozhrani());
  ASSERT_TRUE(pripady.OdpovedData);
  // The count is a decimal that keeps its text, so it is compared as the text 2. It is a value of
  // its own in the answer, checked apart from the size of the list that was read.
  EXPECT_EQ(pripady.OdpovedData->CelkovyPocetZaznamu->text, QStringLiteral("2"));
  ASSERT_EQ(pripady.OdpovedData->PripadDpn.size(), 2);
  EXPECT_EQ(pripady.OdpovedData->PripadDpn[0].CisloRozhodnuti, QStringLiteral("A"));
  // With value_or the check accepts an unset name as well as an empty one, since a default QString
  // equals an empty text.
  EXPECT_EQ(pripady.OdpovedData->PripadDpn[0].NazevPzs.value_or(QString()), QString());
  EXPECT_EQ(pripady.OdpovedData->PripadDpn[1].NazevPzs, QStringLiteral("Ordinace"));

  const auto zam = hx::soap::CtiObalku<IkreDpnVratZamestnavatelePojistenceOdpoved>(
      odpovedSluzby("IkreDpnVratZamestnavatelePojistenceOdpoved",
              "urn:cz:isvs:cssz:schemas:IkreDpnVratZamestnavatelePojistence:v1",
              "<m:AplikacniStatus><m:VysledekKod>OK</m:VysledekKod></m:AplikacniStatus>",
              "<o:OdpovedData><o:ZamestnaniZamestnavatelem><m:Zamestnani><m:NazevDruhuCinnosti>Zedník"
              "</m:NazevDruhuCinnosti><m:IdZamestnani>77</m:IdZamestnani></m:Zamestnani><m:Zamestnavatel>"
              "<m:NazevZamestnavatele>Stavby</m:NazevZamestnavatele><m:VariabilniSymbol>123</m:VariabilniSymbol>"
              "</m:Zamestnavatel></o:ZamestnaniZamestnavatelem></o:OdpovedData>"),
      IkreDpnVratZamestnavatelePojistencePortType_v1::rozhrani());
  ASSERT_TRUE(zam.OdpovedData);
  ASSERT_EQ(zam.OdpovedData->ZamestnaniZamestnavatelem.size(), 1);
  // A reference into zam, which stays alive until the end of the test; the size check above
  // guarantees that the first item exists.
  const auto &zz = zam.OdpovedData->ZamestnaniZamestnavatelem[0];
  EXPECT_EQ(zz.Zamestnani->IdZamestnani->text, QStringLiteral("77"));
  EXPECT_EQ(zz.Zamestnavatel->NazevZamestnavatele, QStringLiteral("Stavby"));
  EXPECT_FALSE(zz.AdresaUplna.has_value());

  const auto detail = hx::soap::CtiObalku<IkreDpnVratDetailPripaduOdpoved>(
      odpovedSluzby("IkreDpnVratDetailPripaduOdpoved", "urn:cz:isvs:cssz:schemas:IkreDpnVratDetailPripadu:v1",
              "<m:AplikacniStatus><m:VysledekKod>OK</m:VysledekKod></m:AplikacniStatus>",
              "<o:OdpovedData><o:DetailPripaduDpn><m:CisloRozhodnuti>X</m:CisloRozhodnuti><m:PracovniNeschopnost>"
              "<m:UpresneniNeschopnosti><m:KodDruhuNemoci>NEM</m:KodDruhuNemoci><m:PracovniUraz>N</m:PracovniUraz>"
              "</m:UpresneniNeschopnosti></m:PracovniNeschopnost></o:DetailPripaduDpn><o:Zadosti>"
              "<m:Zadost><m:Typ>ZOLUSU</m:Typ></m:Zadost><m:Zadost><m:Typ>ZOLUSOU</m:Typ></m:Zadost>"
              "<m:Zadost><m:Typ>ZUSPVY</m:Typ></m:Zadost></o:Zadosti></o:OdpovedData>"),
      IkreDpnVratDetailPripaduPortType_v1::rozhrani());
  // Each optional level is asserted before it is stepped through, because dereferencing an unset
  // optional is undefined behaviour and would not end as a readable test failure.
  ASSERT_TRUE(detail.OdpovedData && detail.OdpovedData->DetailPripaduDpn);
  const auto &pn = detail.OdpovedData->DetailPripaduDpn->PracovniNeschopnost;
  ASSERT_TRUE(pn && pn->UpresneniNeschopnosti);
  EXPECT_EQ(pn->UpresneniNeschopnosti->KodDruhuNemoci, KodDruhuNemociType::NEM);
  // An answered N is a set value and must not be confused with a missing element, hence the
  // comparison with a filled optional.
  EXPECT_EQ(pn->UpresneniNeschopnosti->PracovniUraz, std::optional(simpleLSType::N));
  ASSERT_TRUE(detail.OdpovedData->Zadosti);
  ASSERT_EQ(detail.OdpovedData->Zadosti->size(), 3);
  // The third request is checked by position: reading ZUSPVY at index 2 confirms both the order of
  // the list and the match of the name to its enumerator.
  EXPECT_EQ(detail.OdpovedData->Zadosti->at(2).Typ, TypZadostiOlType::ZUSPVY);
}
