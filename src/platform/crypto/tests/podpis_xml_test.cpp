// The XML signature of a SOAP request, checked by the xmlsec1 tool over the request element alone.
#include "platform/crypto/podpis_xml.h"

#include "certifikaty_fixture.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>

#include <gtest/gtest.h>

namespace {

using namespace hx::crypto;
using namespace hx::crypto::testing;

// The request element declares its own default namespace and is the only child of the Body, so it
// can be cut out as text and still be a complete document.
const QByteArray kObalka =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
    "<soap:Body><ZalozeniPredpisuDotaz xmlns=\"http://example.org/erp/201704\"><Doklad><Navod>1-0-1 po jídle</Navod>"
    "</Doklad><Zprava><ID_Zpravy>3f2504e0-4f89-11d3-9a0c-0305e82c3301</ID_Zpravy></Zprava></ZalozeniPredpisuDotaz>"
    "</soap:Body></soap:Envelope>";

// Verification runs on the cut-out element because the signature uses inclusive canonicalisation,
// which also takes in namespaces declared on ancestors. Inside the envelope xmlns:soap would join
// the signed form and the digest would differ.
class PodpisXml : public PKISuite {
protected:
  // The request element cut out of the envelope, as a document of its own.
  static QByteArray prvek(const QByteArray &obalka) {
    // 11 is the length of "<soap:Body>". The search needs that tag exactly, so signing must not
    // add attributes to the Body.
    const qsizetype od = obalka.indexOf("<soap:Body>") + 11;
    return obalka.mid(od, obalka.indexOf("</soap:Body>") - od);
  }
  // Only the root is trusted; the intermediate is offered as untrusted, just to build the chain.
  // The verifying key therefore comes from the certificate inside the signature. The store folder
  // serves merely as a place for the files.
  bool overXmlsec1(const QByteArray &dokument) {
    const QString soubor = slozky.soubor("vestavene", "podepsany.xml");
    zapisSoubor(soubor, dokument);
    zapisSoubor(slozky.soubor("vestavene", "koren.pem"), pemCertifikatu(pki->koren));
    zapisSoubor(slozky.soubor("vestavene", "mezi.pem"), pemCertifikatu(pki->mezi));
    QProcess p;
    p.start(QStringLiteral("xmlsec1"), {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"),
                                        slozky.soubor("vestavene", "koren.pem"), QStringLiteral("--untrusted-pem"),
                                        slozky.soubor("vestavene", "mezi.pem"), soubor});
    EXPECT_TRUE(p.waitForFinished(30000));
    vystup = p.readAllStandardError();
    // Both are checked, since the exit code means nothing after a crash.
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  }
  // The tool's error output from the latest run, overwritten by each call.
  QByteArray vystup;
};

TEST_F(PodpisXml, TheSignedElementVerifiesAloneAndOneChangedCharacterFails) {
  if (QStandardPaths::findExecutable(QStringLiteral("xmlsec1")).isEmpty())
    GTEST_SKIP() << "xmlsec1 is not installed (scripts/install-deps.sh)";
  const QByteArray podepsana = PodepisSoapPozadavek(kObalka, pki->lekar);
  EXPECT_TRUE(podepsana.startsWith("<?xml")) << "no byte-order mark";
  const QByteArray p = prvek(podepsana);
  // The envelope and the rest of the element stay; the signature is the element's last child.
  EXPECT_TRUE(podepsana.contains("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"));
  EXPECT_TRUE(p.startsWith("<ZalozeniPredpisuDotaz xmlns=\"http://example.org/erp/201704\"><Doklad><Navod>1-0-1 po jídle"
                           "</Navod></Doklad><Zprava>"))
      << p.constData();
  EXPECT_TRUE(p.endsWith("</Signature></ZalozeniPredpisuDotaz>")) << p.constData();
  EXPECT_EQ(p.count("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"), 1);
  // An empty URI means the whole document, here the request element, and the enveloped transform
  // leaves the Signature itself out of the digest.
  for (const char *nutne : {"<Reference URI=\"\">", "http://www.w3.org/2000/09/xmldsig#enveloped-signature",
                            "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"",
                            "Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"",
                            "Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"", "<X509Certificate>"})
    EXPECT_TRUE(p.contains(nutne)) << nutne;
  EXPECT_FALSE(p.contains("<KeyName"));

  EXPECT_TRUE(overXmlsec1(p)) << vystup.constData();
  QByteArray zmeneny = p;
  // "1-0-1" occurs only in the Navod text, so the signature stays intact and the digest alone
  // stops matching.
  zmeneny.replace("1-0-1", "1-0-2");
  EXPECT_FALSE(overXmlsec1(zmeneny));
}

// Needs no outside tool, so it runs even where the test above is skipped.
TEST_F(PodpisXml, WithoutAKeyOrARequestElementNothingIsSigned) {
  TCertifikat bezKlice(pki->lekar.x509(), nullptr);
  EXPECT_THROW(PodepisSoapPozadavek(kObalka, bezKlice), ECertifikat);
  // Cut-off XML that can't be parsed; the next case is well-formed but its Body is empty. Both
  // must end in the same exception type as a missing key.
  EXPECT_THROW(PodepisSoapPozadavek("<a", pki->lekar), ECertifikat);
  EXPECT_THROW(PodepisSoapPozadavek("<soap:Envelope xmlns:soap=\"urn:x\"><soap:Body/></soap:Envelope>", pki->lekar),
               ECertifikat);
}

} // namespace
