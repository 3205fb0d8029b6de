// The HTTPS transport against a SOAP peer on 127.0.0.1 that demands the practice's client certificate.
#include "platform/soap/HX_U_SBRIO.h"
#include "platform/soap/soap.h"
#include "platform/soap/tests/peer.h"

#include <gtest/gtest.h>

namespace {

using namespace hx::soap;
using namespace hx::soap::testing;

// Each test gets a new transport that already carries the client certificate, set in SetUp. The
// peer is made in the test itself, since its handler and variant differ. duvera is declared before
// prenos, so it is constructed first and destroyed last.
class Prenos : public ::testing::Test {
protected:
  void SetUp() override { prenos.NastavKlientskyCertifikat(TPkiPeeru::instance().klient); }

  static TOdpovedPeeru ok(const TPrijaty &) { return {200, "<odpoved/>"}; }

  DuveraPeeru duvera;
  TElHTTPSReqResp prenos;
};

TEST_F(Prenos, Soap11AndSoap12HeadersAndTheBodyByteForByte) {
  SoapPeer peer(ok);
  const QByteArray telo = QByteArray("<?xml version=\"1.0\"?>\n<a>Žluťoučký kůň\r\n</a>\0x", 45);
  // The action travels differently by version: SOAP 1.1 has a SOAPAction header, SOAP 1.2 an
  // action parameter in Content-Type. An empty action that is still to be sent becomes a header of
  // two quote characters in 1.1, while 1.2 drops the parameter. maSoapAction tells a missing
  // header from an empty one, which soapAction alone cannot.
  const struct {
    bool soap12;
    bool posilat;
    const char *akce;
    const char *typ;
    bool maSoapAction;
    const char *soapAction;
  } pripady[] = {
      {false, true, "ZalozitPredpis", "text/xml; charset=utf-8", true, "ZalozitPredpis"},
      {false, true, "", "text/xml; charset=utf-8", true, "\"\""},
      {true, true, "ZalozitPredpis", "application/soap+xml; charset=utf-8; action=\"ZalozitPredpis\"", false, ""},
      {true, true, "", "application/soap+xml; charset=utf-8", false, ""},
      // A service that wants no action gets no header and no parameter, whatever the operation.
      {false, false, "IkreDpnTestService", "text/xml; charset=utf-8", false, ""},
      {true, false, "IkreDpnTestService", "application/soap+xml; charset=utf-8", false, ""},
  };
  // One transport runs all the cases, so each round sets every option again; a value left from the
  // round before would otherwise decide the headers.
  for (const auto &p : pripady) {
    prenos.URL = peer.url(QStringLiteral("/cuer/Lekar"));
    prenos.UseSOAP12 = p.soap12;
    prenos.PosilatSOAPAction = p.posilat;
    prenos.SOAPAction = QString::fromUtf8(p.akce);
    EXPECT_EQ(prenos.Execute(telo), QByteArray("<odpoved/>"));
    // The peer keeps the requests of all rounds, so the last one belongs to this call.
    const TPrijaty r = peer.prijate().back();
    EXPECT_EQ(r.contentType, p.typ);
    EXPECT_EQ(r.maSoapAction, p.maSoapAction) << p.typ;
    EXPECT_EQ(r.soapAction, p.soapAction);
    EXPECT_EQ(r.cesta, "/cuer/Lekar");
    EXPECT_EQ(QByteArray::fromStdString(r.telo), telo);
    EXPECT_EQ(r.klientskyCertifikat, "Ordinace Test SSL");
  }
}

TEST_F(Prenos, A500IsTheServicesAnswerAnyOtherStatusTheHttpError) {
  // The handler holds status by reference, so one peer can change its answer between calls.
  int status = 500;
  SoapPeer peer([&](const TPrijaty &) { return TOdpovedPeeru{status, fault("Chyba služby")}; });
  prenos.URL = peer.url(QStringLiteral("/cuer/Lekar"));
  prenos.SOAPAction = QStringLiteral("NacistPredpis");
  EXPECT_EQ(prenos.Execute("<a/>"), QByteArray::fromStdString(fault("Chyba služby")));
  // 302 stands among the errors because a redirect is reported to the caller, not followed.
  for (const int s : {404, 401, 302, 503}) {
    status = s;
    try {
      prenos.Execute("<a/>");
      // ADD_FAILURE lets the remaining statuses run, where FAIL would leave the test.
      ADD_FAILURE() << s;
    } catch (const EHttp &e) {
      EXPECT_EQ(e.status(), s);
      EXPECT_EQ(e.zprava(), QStringLiteral("URL: %1 - SOAPAction: NacistPredpis, HTTP Error: %2")
                                .arg(peer.url(QStringLiteral("/cuer/Lekar")))
                                .arg(s));
    }
  }
}

TEST_F(Prenos, AnAddressOtherThanHttpsIsRefusedInCzechNamingItsSetting) {
  SoapPeer peer(ok);
  const QString https = peer.url(QStringLiteral("/sluzby"));
  QString http = https;
  http.replace(QStringLiteral("https://"), QStringLiteral("http://"));
  struct Pripad {
    QString url;
    bool odmitnuta;
  } const pripady[] = {{http, true},
                       {QString(https).replace(QStringLiteral("https://"), QStringLiteral("HTTP://")), true},
                       {QStringLiteral("ftp://127.0.0.1/x"), true},
                       {QString(), true},
                       {QStringLiteral("127.0.0.1/sluzby"), true},
                       {https, false},
                       {QString(https).replace(QStringLiteral("https://"), QStringLiteral("HTTPS://")), false}};
  for (const Pripad &c : pripady)
    EXPECT_EQ(!ChybaAdresySluzby(c.url).isEmpty(), c.odmitnuta) << c.url.toStdString();

  prenos.URL = http;
  // The setting is given with the colon of its label, and the messages below quote it without that
  // colon.
  prenos.PoleAdresy = QStringLiteral("Primární přístupový bod ČSSZ (URL):");
  try {
    prenos.Execute("<a/>");
    ADD_FAILURE() << "an http address went out";
  } catch (const ESpojeni &e) {
    EXPECT_EQ(e.zprava(), QStringLiteral("Adresa v poli „Primární přístupový bod ČSSZ (URL)“ musí začínat „https://“: služby "
                                         "se volají jen zabezpečeným spojením HTTPS. Zadaná adresa: „%1“.")
                              .arg(http));
  }
  // The refusal comes from the address alone, so the peer has seen no request.
  EXPECT_TRUE(peer.prijate().empty());
  // A connection that fails names the address and its setting before libcurl's reason.
  prenos.URL = QStringLiteral("https://127.0.0.1:9/sluzby");
  try {
    prenos.Execute("<a/>");
    ADD_FAILURE() << "no peer listens there";
  } catch (const ESpojeni &e) {
    // Only the start is compared, as the rest is libcurl's own wording and can differ between its
    // versions.
    EXPECT_TRUE(e.zprava().startsWith(QStringLiteral("Spojení se službou https://127.0.0.1:9/sluzby (adresa z pole "
                                                     "„Primární přístupový bod ČSSZ (URL)“) se nezdařilo: ")))
        << e.zprava().toStdString();
  }
}

TEST_F(Prenos, PeersThatFailTheTlsChecksCannotBeReached) {
  // Each variant has its own peer with one TLS property that must stop the connection. The empty
  // request list shows that the envelope did not reach the service before the failure.
  for (const TVariantaPeeru v : {TVariantaPeeru::JenTls11, TVariantaPeeru::JinyHost, TVariantaPeeru::CiziKoren}) {
    SoapPeer peer(ok, v);
    prenos.URL = peer.url();
    EXPECT_THROW(prenos.Execute("<a/>"), ESpojeni) << int(v);
    EXPECT_TRUE(peer.prijate().empty());
  }
}

TEST_F(Prenos, TheClientCertificateGoesOncePerHandshakeAndWithoutOneThePeerRefuses) {
  SoapPeer peer(ok);
  prenos.URL = peer.url();
  prenos.Execute("<a/>");
  prenos.Execute("<b/>");
  // The kept connection needs no second handshake.
  EXPECT_EQ(prenos.PocetHandshaku(), 1);
  // Two calls on one transport share a connection, so the certificate is offered once, not twice.
  EXPECT_EQ(prenos.PocetNabidekCertifikatu(), 1);
  // A second transport has its own connection and its own counters: it makes a handshake of its
  // own and also counts one offer.
  TElHTTPSReqResp druhy;
  druhy.NastavKlientskyCertifikat(TPkiPeeru::instance().klient);
  druhy.URL = peer.url();
  druhy.Execute("<c/>");
  EXPECT_EQ(druhy.PocetNabidekCertifikatu(), 1);
  // The size is asserted before the loop, since a loop over an empty list would pass without
  // checking a certificate.
  ASSERT_EQ(peer.prijate().size(), 3u);
  for (const TPrijaty &r : peer.prijate())
    EXPECT_EQ(r.klientskyCertifikat, "Ordinace Test SSL");

  // This transport is not the fixture's, so SetUp has given it no certificate. The refusal is a
  // connection error, not an HTTP status, and the offer counter stays at zero.
  TElHTTPSReqResp bezCertifikatu;
  bezCertifikatu.URL = peer.url();
  EXPECT_THROW(bezCertifikatu.Execute("<d/>"), ESpojeni);
  EXPECT_EQ(bezCertifikatu.PocetNabidekCertifikatu(), 0);
}

TEST_F(Prenos, BasicAccountAndNoProxyWhateverTheEnvironmentSays) {
  SoapPeer peer(ok);
  peer.vyzadujUcet("lekar1", "tajné heslo");
  const QByteArray puvodni = qgetenv("https_proxy");
  // Both spellings are set, as libcurl reads either one. They name a port where no proxy is
  // expected, so a transport that obeyed them would fail to connect.
  qputenv("https_proxy", "http://127.0.0.1:9");
  qputenv("HTTPS_PROXY", "http://127.0.0.1:9");
  prenos.URL = peer.url();
  prenos.Username = QStringLiteral("lekar1");
  prenos.Password = QStringLiteral("tajné heslo");
  EXPECT_EQ(prenos.Execute("<a/>"), QByteArray("<odpoved/>"));
  prenos.Username.clear();
  prenos.Password.clear();
  // With the account cleared the peer answers with an error status. The empty autorizace shows
  // that the transport does not go on sending the earlier name and password.
  EXPECT_THROW(prenos.Execute("<a/>"), EHttp);
  EXPECT_TRUE(peer.prijate().back().autorizace.empty());
  qunsetenv("HTTPS_PROXY");
  // A null array means the variable was not set, which differs from set but empty, so it is
  // removed and not written back as an empty text.
  if (puvodni.isNull())
    qunsetenv("https_proxy");
  else
    qputenv("https_proxy", puvodni);
}

} // namespace
