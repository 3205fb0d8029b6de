// The WS-Security signature of a SOAP envelope: the exclusive canonical form of the Body, the signature checked as a
// service checks it (digest over the canonical Body, RSA-SHA256 over the canonical SignedInfo, the token's
// certificate) and by the xmlsec1 tool, and a changed Body or digest failing.
#include "platform/crypto/podpis_wss.h"

#include "certifikaty_fixture.h"
#include "wss_overeni.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>

#include <gtest/gtest.h>

namespace {

using namespace hx::crypto;
using namespace hx::crypto::testing;

// An unused namespace on the envelope, attributes out of order and an empty element: what the canonical form decides.
const QByteArray kObalka =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:navic=\"urn:navic\"><soap:Body><Trzba xmlns=\"http://fs.mfcr.cz/eet/schema/v3\"><Data porad_cis=\"0/6460\" "
    "dic_popl=\"CZ1212121218\" celk_trzba=\"1234.50\"/><pkp>Příjmení &amp; jméno</pkp></Trzba></soap:Body>"
    "</soap:Envelope>";

class PodpisWss : public PKISuite {
protected:
  bool overXmlsec1(const QByteArray &obalka) {
    const QString soubor = slozky.soubor("vestavene", "wss.xml");
    zapisSoubor(soubor, obalka);
    zapisSoubor(slozky.soubor("vestavene", "lekar.pem"), pemCertifikatu(pki->lekar));
    QProcess p;
    p.start(QStringLiteral("xmlsec1"),
            {QStringLiteral("--verify"), QStringLiteral("--pubkey-cert-pem"), slozky.soubor("vestavene", "lekar.pem"),
             QStringLiteral("--id-attr:Id"), QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/:Body"), soubor});
    EXPECT_TRUE(p.waitForFinished(30000));
    vystup = p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  }
  QByteArray vystup;
};

TEST_F(PodpisWss, CanonicalBodyIsExclusive) {
  // Only the namespaces the Body uses, attributes in order, empty elements written out, the text escaped again.
  EXPECT_EQ(ExkluzivniKanonickyTvar(kObalka, wss::kSoap11, "Body").toStdString(),
            "<soap:Body xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><Trzba "
            "xmlns=\"http://fs.mfcr.cz/eet/schema/v3\"><Data celk_trzba=\"1234.50\" dic_popl=\"CZ1212121218\" "
            "porad_cis=\"0/6460\"></Data><pkp>Příjmení &amp; jméno</pkp></Trzba></soap:Body>");
  EXPECT_TRUE(ExkluzivniKanonickyTvar(kObalka, wss::kSoap11, "Header").isEmpty());
}

TEST_F(PodpisWss, SignedEnvelopeVerifiesAndAChangedBodyOrDigestFails) {
  const QByteArray podepsana = PodepisWsSecurity(kObalka, pki->lekar);
  QByteArray token;
  EXPECT_EQ(overWsSecurity(podepsana, &token), "") << podepsana.constData();
  EXPECT_EQ(token, pki->lekar.der());
  // The header comes before the Body, the Body keeps its content.
  EXPECT_TRUE(podepsana.contains("<soap:Header><wsse:Security "));
  EXPECT_TRUE(podepsana.contains(" soap:mustUnderstand=\"1\""));
  EXPECT_LT(podepsana.indexOf("<soap:Header>"), podepsana.indexOf("<soap:Body "));
  EXPECT_TRUE(podepsana.contains("<Data porad_cis=\"0/6460\" dic_popl=\"CZ1212121218\" celk_trzba=\"1234.50\"/>"));

  QByteArray zmenena = podepsana;
  zmenena.replace("celk_trzba=\"1234.50\"", "celk_trzba=\"1234.51\"");
  EXPECT_EQ(overWsSecurity(zmenena), "the digest of the Body does not match");
  QByteArray jinyOtisk = podepsana;
  const qsizetype od = jinyOtisk.indexOf("<ds:DigestValue>") + 16;
  jinyOtisk[od] = jinyOtisk[od] == 'A' ? 'B' : 'A';
  EXPECT_NE(overWsSecurity(jinyOtisk), "");

  if (QStandardPaths::findExecutable(QStringLiteral("xmlsec1")).isEmpty())
    GTEST_SKIP() << "xmlsec1 is not installed (scripts/install-deps.sh)";
  EXPECT_TRUE(overXmlsec1(podepsana)) << vystup.constData();
  EXPECT_FALSE(overXmlsec1(zmenena));
}

TEST_F(PodpisWss, ExistingHeaderIsKeptAndADocumentTypeRefused) {
  QByteArray sHlavickou = kObalka;
  sHlavickou.replace("<soap:Body>", "<soap:Header><Ucet xmlns=\"urn:ucet\">A</Ucet></soap:Header><soap:Body>");
  const QByteArray podepsana = PodepisWsSecurity(sHlavickou, pki->lekar);
  EXPECT_EQ(overWsSecurity(podepsana), "");
  EXPECT_EQ(podepsana.count("<soap:Header>"), 1);
  EXPECT_TRUE(podepsana.contains("<soap:Header><Ucet xmlns=\"urn:ucet\">A</Ucet><wsse:Security "));

  const QByteArray sDtd = "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e \"zlé\">]>" + kObalka.mid(kObalka.indexOf('\n') + 1);
  EXPECT_THROW(PodepisWsSecurity(sDtd, pki->lekar), ECertifikat);
  EXPECT_THROW(PodepisWsSecurity("<a/>", pki->lekar), ECertifikat);
}

TEST_F(PodpisWss, ABodyWithItsOwnIdIsSignedByItAndGetsNoSecondOne) {
  for (const char *prefix : {"wsu", "u"}) {
    SCOPED_TRACE(prefix);
    QByteArray sId = kObalka;
    sId.replace("<soap:Body>", QByteArray("<soap:Body xmlns:") + prefix + "=\"" + wss::kWsu + "\" " + prefix +
                                   ":Id=\"telo-1\">");
    const QByteArray podepsana = PodepisWsSecurity(sId, pki->lekar);
    EXPECT_EQ(overWsSecurity(podepsana), "") << podepsana.constData();
    EXPECT_EQ(podepsana.count(":Id=\"telo-1\""), 1) << podepsana.constData();
    EXPECT_EQ(podepsana.count("Id=\"id-"), 0) << "no second Id on the Body";
    EXPECT_TRUE(podepsana.contains("URI=\"#telo-1\""));
  }
  // The prefix wsu bound to something else on the Body: refused with a message, not written unbound.
  QByteArray jinaWsu = kObalka;
  jinaWsu.replace("<soap:Body>", "<soap:Body xmlns:wsu=\"urn:jine\">");
  EXPECT_THROW(PodepisWsSecurity(jinaWsu, pki->lekar), ECertifikat);
}

} // namespace
