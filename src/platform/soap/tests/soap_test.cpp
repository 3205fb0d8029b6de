// The envelope writer and the answer reader over a small service of the tests' own.
#include "platform/soap/soap.h"

#include <QtCore/QTimeZone>

#include <gtest/gtest.h>

namespace vzor {

enum class TBarva { CERVENA, MODRA };
// An enumerator cannot begin with a digit, hence the underscore. The text in the XML comes from
// the HX_SOAP_VYCET list below, so _5 is written as 5.
enum class TPocet { _5, _7 };

struct TJmeno {
  QString Prijmeni;
  QString Jmena;
  HX_SOAP_TYP
};

struct TZaklad {
  QString ID;
  HX_SOAP_TYP
};

// One member for each form a value can take. Plain numbers and enumerations are written even at
// their defaults, optionals when set, a QList as repeated elements, and an optional QList inside
// one wrapping element. The initializers matter: without them an unset Pocet, Barva or Zdroj would
// be written with an indeterminate value.
struct TVzor : TZaklad {
  qint32 Pocet = 0;
  std::optional<qint32> Opakovani;
  std::optional<bool> Akutni;
  std::optional<QDate> Datum;
  std::optional<QDateTime> Odeslano;
  std::optional<TJmeno> Jmeno;
  QList<TJmeno> Osoba;
  std::optional<QList<QString>> Seznam;
  TBarva Barva{};
  TPocet Znaku{};
  std::optional<hx::soap::TDecimal> Mnozstvi;
  std::optional<QByteArray> Soubor;
  qint64 Zdroj = 0;
  std::optional<QString> Signature;
  HX_SOAP_TYP
};

// Adds no members of its own. It gives the inherited ones the element name VzorDotaz, which stands
// directly in the SOAP body.
struct VzorDotaz : TVzor {
  HX_SOAP_TYP
};

struct TChybaVzoru {
  QString Kod;
  std::optional<QString> Doporuceni;
  HX_SOAP_TYP
};

// The typed form of the service's fault: the base holds the fault's text and code, data the
// members read from its detail element.
class EChybaVzoru : public hx::soap::EVzdalenaChyba {
public:
  using EVzdalenaChyba::EVzdalenaChyba;
  TChybaVzoru data;
};

constexpr char kNs[] = "urn:hx:vzor";

} // namespace vzor

// The texts follow the order of the enumerators, so a new enumerator needs its text at the same
// position.
HX_SOAP_VYCET(vzor::TBarva, "CERVENA", "MODRA")
HX_SOAP_VYCET(vzor::TPocet, "5", "7")

namespace vzor {

// Each table gives the type, its XML name, its base (void for none) and its members. Members are
// written in table order after those of the base, so moving an entry changes the envelope.
// HX_OBALENY also names the element of each item, and HX_CLEN_NS puts a member into a namespace
// other than the service's.
HX_SOAP_TABULKA(TJmeno, "jmeno_type", void, HX_CLEN(Prijmeni), HX_CLEN(Jmena))
HX_SOAP_TABULKA(TZaklad, "zaklad_type", void, HX_CLEN(ID))
HX_SOAP_TABULKA(TVzor, "vzor_type", TZaklad, HX_CLEN(Pocet), HX_CLEN(Opakovani), HX_CLEN(Akutni), HX_CLEN(Datum),
                HX_CLEN(Odeslano), HX_CLEN(Jmeno), HX_CLEN(Osoba), HX_OBALENY(Seznam, "Polozka"), HX_CLEN(Barva),
                HX_CLEN(Znaku), HX_CLEN(Mnozstvi), HX_CLEN(Soubor), HX_CLEN(Zdroj),
                HX_CLEN_NS(Signature, hx::soap::kXmlDsig))
HX_SOAP_TABULKA(VzorDotaz, "VzorDotaz", TVzor)
HX_SOAP_TABULKA(TChybaVzoru, "Chyba", void, HX_CLEN(Kod), HX_CLEN(Doporuceni))

[[noreturn]] void vyhodChybuVzoru(const hx::soap::TUzel &u, const QString &faultstring, const QString &faultcode) {
  // The exception is filled before it is thrown, and it is thrown as EChybaVzoru, so a handler of
  // that type finds data complete. Handlers of the base type catch it as well.
  EChybaVzoru e(faultstring, faultcode);
  hx::soap::CtiClenu(TChybaVzoru::typ(), &e.data, u);
  throw e;
}
// Ties the detail element Chyba to the function that throws its typed exception. kRozhrani is
// given its address together with the namespace in which that element must stand.
const hx::soap::TTypChyby kChyba{"Chyba", vyhodChybuVzoru};
const hx::soap::TRozhrani kRozhrani{kNs, &kChyba};

} // namespace vzor

namespace {

using namespace vzor;
using hx::soap::CtiObalku;
using hx::soap::ZapisObalku;

// The envelope is compared as exact text, so the prefix, the declaration and the line break after
// it are all part of what the tests fix.
const QByteArray kZacatek = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<soap:Envelope "
                            "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>";
const QByteArray kKonec = "</soap:Body></soap:Envelope>";

TEST(SoapZapis, RequiredValuesAreWrittenOptionalOnlyWhenSetAndEmptyTextsLeftOut) {
  // Nothing is assigned: the zeros and the first enumerators are still written, while the empty
  // ID, the unset optionals and the empty Osoba list leave no element.
  VzorDotaz d;
  EXPECT_EQ(ZapisObalku(d, kRozhrani), kZacatek + "<VzorDotaz xmlns=\"urn:hx:vzor\"><Pocet>0</Pocet><Barva>CERVENA</Barva>"
                                                  "<Znaku>5</Znaku><Zdroj>0</Zdroj></VzorDotaz>" +
                                           kKonec);
}

TEST(SoapZapis, BaseMembersFirstThenOwnInOrderWithEveryValueForm) {
  VzorDotaz d;
  d.ID = QStringLiteral("A&B <1>");
  d.Pocet = -3;
  d.Opakovani = 2;
  d.Akutni = false;
  d.Datum = QDate(2025, 3, 7);
  // The offset is in seconds, so 3600 is written as +01:00, and 20 milliseconds as .020, padded to
  // three digits.
  d.Odeslano = QDateTime(QDate(2025, 3, 7), QTime(9, 5, 1, 20), QTimeZone(3600));
  // Jmena is empty inside an assigned object, so Jmeno is written with Prijmeni alone.
  d.Jmeno = TJmeno{QStringLiteral("Nováková"), QString()};
  d.Osoba = {TJmeno{QStringLiteral("A"), QStringLiteral("B")}, TJmeno{QStringLiteral("C"), QStringLiteral("D")}};
  d.Seznam = QList<QString>{QStringLiteral("x"), QStringLiteral("y")};
  d.Barva = TBarva::MODRA;
  d.Znaku = TPocet::_7;
  // A decimal keeps the text it was given: 1.500 is not shortened to 1.5.
  d.Mnozstvi = hx::soap::TDecimal{QStringLiteral("1.500")};
  d.Soubor = QByteArray("abc");
  // The number is beyond the 32-bit range, so a conversion through qint32 on the way would show.
  d.Zdroj = 1234567890123;
  d.Signature = QStringLiteral("s");
  EXPECT_EQ(ZapisObalku(d, kRozhrani),
            kZacatek +
                "<VzorDotaz xmlns=\"urn:hx:vzor\"><ID>A&amp;B &lt;1&gt;</ID><Pocet>-3</Pocet><Opakovani>2</Opakovani>"
                "<Akutni>false</Akutni><Datum>2025-03-07</Datum><Odeslano>2025-03-07T09:05:01.020+01:00</Odeslano>"
                "<Jmeno><Prijmeni>Nováková</Prijmeni></Jmeno><Osoba><Prijmeni>A</Prijmeni><Jmena>B</Jmena></Osoba>"
                "<Osoba><Prijmeni>C</Prijmeni><Jmena>D</Jmena></Osoba><Seznam><Polozka>x</Polozka>"
                "<Polozka>y</Polozka></Seznam><Barva>MODRA</Barva><Znaku>7</Znaku><Mnozstvi>1.500</Mnozstvi>"
                "<Soubor>YWJj</Soubor><Zdroj>1234567890123</Zdroj>"
                "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">s</Signature></VzorDotaz>" +
                kKonec);
}

TEST(SoapZapis, AnAssignedEmptyObjectClosesItselfAndLineEndsSurviveAsReferences) {
  VzorDotaz d;
  // The optional is set although its members are empty, so the element appears; left unset it
  // would be missing.
  d.Jmeno = TJmeno{};
  // An XML parser turns a bare CR LF into LF, so the CR must go out as a character reference to
  // survive reading. The character 0x01 is not allowed in XML 1.0 and is dropped, since it would
  // make the envelope unreadable.
  d.ID = QStringLiteral("a\r\nb\x01");
  const QByteArray x = ZapisObalku(d, kRozhrani);
  EXPECT_TRUE(x.contains("<Jmeno/>")) << x.constData();
  EXPECT_TRUE(x.contains("<ID>a&#13;\nb</ID>")) << x.constData();
  // Read back, the text is the same.
  VzorDotaz z;
  hx::soap::CtiObalku(x, VzorDotaz::typ(), &z, kRozhrani);
  EXPECT_EQ(z.ID, QStringLiteral("a\r\nb"));
}

TEST(SoapCteni, AnswerFillsWhatItHoldsAndLeavesTheRestUnset) {
  // The prefixes differ from the writer's, so names must be matched by namespace. Neznamy is
  // skipped with its content; otherwise its inner ID would replace 7 with x. Akutni comes after
  // Znaku, against the table order, and is still read.
  const QByteArray xml = "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                         "<s:Header/><s:Body><v:VzorDotaz xmlns:v=\"urn:hx:vzor\"><v:ID>7</v:ID><v:Pocet>12</v:Pocet>"
                         "<v:Neznamy><v:ID>x</v:ID></v:Neznamy><v:Datum>2024-02-29+01:00</v:Datum>"
                         "<v:Odeslano>2025-03-07T09:05:01.5+01:00</v:Odeslano>"
                         "<v:Osoba><v:Prijmeni>A</v:Prijmeni></v:Osoba><v:Osoba><v:Prijmeni>B</v:Prijmeni></v:Osoba>"
                         "<v:Seznam><v:Polozka>p</v:Polozka><v:Polozka>q</v:Polozka></v:Seznam>"
                         "<v:Barva>MODRA</v:Barva><v:Znaku>7</v:Znaku><v:Akutni>1</v:Akutni>"
                         "<v:Mnozstvi>2.25</v:Mnozstvi></v:VzorDotaz></s:Body></s:Envelope>";
  const auto v = CtiObalku<VzorDotaz>(xml, kRozhrani);
  EXPECT_EQ(v.ID, QStringLiteral("7"));
  EXPECT_EQ(v.Pocet, 12);
  // The zone after the date is ignored, so the day does not shift.
  EXPECT_EQ(v.Datum, QDate(2024, 2, 29));
  ASSERT_TRUE(v.Odeslano);
  // Compared in UTC: 09:05:01.5 at +01:00 is 08:05:01.500, whatever zone the reader keeps in the
  // value.
  EXPECT_EQ(v.Odeslano->toUTC(), QDateTime(QDate(2025, 3, 7), QTime(8, 5, 1, 500), Qt::UTC));
  ASSERT_EQ(v.Osoba.size(), 2);
  EXPECT_EQ(v.Osoba[1].Prijmeni, QStringLiteral("B"));
  ASSERT_TRUE(v.Seznam);
  EXPECT_EQ(*v.Seznam, (QList<QString>{QStringLiteral("p"), QStringLiteral("q")}));
  EXPECT_EQ(v.Barva, TBarva::MODRA);
  EXPECT_EQ(v.Znaku, TPocet::_7);
  // The answer holds 1, the other XML Schema spelling of true.
  EXPECT_EQ(v.Akutni, true);
  EXPECT_EQ(v.Mnozstvi->hodnota(), 2.25);
  EXPECT_FALSE(v.Opakovani);
  EXPECT_FALSE(v.Jmeno);
  EXPECT_FALSE(v.Soubor);
}

TEST(SoapCteni, FaultWithTheServicesDetailIsItsTypedExceptionOtherFaultsTheGenericOne) {
  // The start and end of a fault, between which each case puts its own detail.
  const QByteArray s = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
                       "<faultcode>s:Client</faultcode><faultstring>Chybný požadavek</faultstring><detail>";
  const QByteArray e = "</detail></s:Fault></s:Body></s:Envelope>";
  try {
    CtiObalku<VzorDotaz>(s + "<Chyba xmlns=\"urn:hx:vzor\"><Kod>E1</Kod><Doporuceni>Opravte</Doporuceni></Chyba>" + e,
                         kRozhrani);
    FAIL();
  } catch (const EChybaVzoru &c) {
    EXPECT_EQ(c.zprava(), QStringLiteral("Chybný požadavek"));
    EXPECT_EQ(c.faultcode(), QStringLiteral("s:Client"));
    EXPECT_EQ(c.data.Kod, QStringLiteral("E1"));
    EXPECT_EQ(c.data.Doporuceni, QStringLiteral("Opravte"));
  }
  // Without a detail, or with a Chyba of a foreign namespace, the fault is still reported, but as
  // the generic exception.
  for (const QByteArray &detail : {QByteArray(), QByteArray("<Chyba xmlns=\"urn:jiny\"><Kod>E1</Kod></Chyba>")}) {
    try {
      CtiObalku<VzorDotaz>(s + detail + e, kRozhrani);
      FAIL();
    } catch (const EChybaVzoru &) {
      // The derived type is caught first. With the handlers in the other order the base one would
      // take both and the test could not tell them apart.
      FAIL() << "a detail of another namespace is no fault of the service";
    } catch (const hx::soap::EVzdalenaChyba &c) {
      EXPECT_EQ(c.zprava(), QStringLiteral("Chybný požadavek"));
    }
  }
  // A SOAP 1.2 fault whose reason holds no Text element still says something.
  try {
    // The reason is well-formed XML holding loose text but no Text element, so the message is
    // built from the code's value instead.
    CtiObalku<VzorDotaz>("<env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\"><env:Body><env:Fault>"
                         "<env:Code><env:Value>env:Sender</env:Value></env:Code><env:Reason>/env:Text></env:Reason>"
                         "</env:Fault></env:Body></env:Envelope>",
                         kRozhrani);
    FAIL();
  } catch (const hx::soap::EVzdalenaChyba &c) {
    EXPECT_EQ(c.zprava(), QStringLiteral("Služba ohlásila chybu „env:Sender“ bez popisu."));
  }
}

TEST(SoapCteni, MalformedAnswersFailWithAMessageNeverACrash) {
  const QByteArray o = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>";
  const QByteArray k = "</s:Body></s:Envelope>";
  // cast is a piece of the expected message, enough to tell the cause. An unusable value names its
  // element or the offending text, and the right element in a wrong namespace is refused like an
  // unknown one. Both document type declarations are refused outright, before an entity could
  // matter.
  const struct {
    QByteArray xml;
    const char *cast;
  } pripady[] = {
      {"", "není platné XML"},
      {"<html><body>Bad gateway</body></html>", "není obálka SOAP"},
      {o + "<VzorDotaz xmlns=\"urn:hx:vzor\"><Pocet>12" + k, "není platné XML"},
      {o + "<Jiny xmlns=\"urn:hx:vzor\"/>" + k, "prvek Jiny"},
      {o + "<VzorDotaz xmlns=\"urn:jiny\"/>" + k, "prvek VzorDotaz"},
      {o + k, "nemá tělo"},
      {o + "<VzorDotaz xmlns=\"urn:hx:vzor\"><Pocet>dvanáct</Pocet></VzorDotaz>" + k, "Pocet"},
      {o + "<VzorDotaz xmlns=\"urn:hx:vzor\"><Barva>ZELENA</Barva></VzorDotaz>" + k, "ZELENA"},
      {o + "<VzorDotaz xmlns=\"urn:hx:vzor\"><Datum>7.3.2025</Datum></VzorDotaz>" + k, "Datum"},
      // Entities are never expanded and no DTD is read, from the file system or the network.
      {"<!DOCTYPE s:Envelope [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" + o +
           "<VzorDotaz xmlns=\"urn:hx:vzor\"><ID>&x;</ID></VzorDotaz>" + k,
       "deklaraci typu dokumentu"},
      {"<!DOCTYPE s:Envelope SYSTEM \"http://127.0.0.1:9/soap.dtd\">" + o + k, "deklaraci typu dokumentu"},
  };
  for (const auto &p : pripady) {
    try {
      CtiObalku<VzorDotaz>(p.xml, kRozhrani);
      // Reached only when a bad answer was accepted; the remaining answers are still tried.
      ADD_FAILURE() << p.xml.constData();
    } catch (const hx::soap::EOdpoved &e) {
      EXPECT_TRUE(e.zprava().contains(QString::fromUtf8(p.cast))) << e.zprava().toStdString();
    }
  }
}

} // namespace
