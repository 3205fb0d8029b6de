// The HTTPS transport of every SOAP client.
#include "platform/soap/HX_U_SBRIO.h"

#include "platform/crypto/uloziste.h"
#include "platform/curl.h"
#include "platform/soap/soap.h"

#include <QtCore/QUrl>

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace hx::soap {

struct TElHTTPSReqResp::Stav {
  CURL *curl = nullptr;
  crypto::TCertifikat certifikat;
  QByteArray duveryhodne;
  bool nacteneDuveryhodne = false;
  // Reset by the start of a handshake: a server that asks again within one gets no certificate.
  bool certifikatNabidnut = false;
  int handshaku = 0;
  int nabidek = 0;
};

namespace {

// The transport whose transfer runs: the handshake hooks of OpenSSL know no other way back to it, and
// every transfer runs on the window thread, one at a time.
thread_local TElHTTPSReqResp::Stav *aktivni = nullptr;

struct Aktivni {
  explicit Aktivni(TElHTTPSReqResp::Stav *s) : predchozi(aktivni) { aktivni = s; }
  ~Aktivni() { aktivni = predchozi; }
  TElHTTPSReqResp::Stav *predchozi;
};

void zacatekHandshaku(const SSL *, int kde, int) {
  if ((kde & SSL_CB_HANDSHAKE_START) && aktivni) {
    aktivni->certifikatNabidnut = false;
    ++aktivni->handshaku;
  }
}

int klientskyCertifikat(SSL *, X509 **x509, EVP_PKEY **klic) {
  TElHTTPSReqResp::Stav *s = aktivni;
  if (!s || s->certifikatNabidnut || s->certifikat.jePrazdny())
    return 0;
  EVP_PKEY *k = s->certifikat.ziskejKlic();
  if (!k)
    return 0;
  X509_up_ref(s->certifikat.x509());
  *x509 = s->certifikat.x509();
  *klic = k;
  s->certifikatNabidnut = true;
  ++s->nabidek;
  return 1;
}

CURLcode nastavSslCtx(CURL *, void *ctx, void *) {
  SSL_CTX_set_info_callback(static_cast<SSL_CTX *>(ctx), zacatekHandshaku);
  SSL_CTX_set_client_cert_cb(static_cast<SSL_CTX *>(ctx), klientskyCertifikat);
  return CURLE_OK;
}

size_t zapisOdpovedi(char *data, size_t velikost, size_t pocet, void *cil) {
  static_cast<QByteArray *>(cil)->append(data, qsizetype(velikost * pocet));
  return velikost * pocet;
}

QByteArray pem(const crypto::TCertifikat &c) {
  QByteArray out = "-----BEGIN CERTIFICATE-----\n";
  const QByteArray b = c.der().toBase64();
  for (qsizetype i = 0; i < b.size(); i += 64)
    out += b.mid(i, 64) + '\n';
  return out + "-----END CERTIFICATE-----\n";
}

struct Hlavicky {
  const platform::Curl *api;
  curl_slist *s = nullptr;
  ~Hlavicky() {
    if (s)
      api->slist_free_all(s);
  }
  void pridej(const QByteArray &h) { s = api->slist_append(s, h.constData()); }
};

// The content type and the action of a SOAP 1.1 or 1.2 request, and no waiting for a "100 Continue".
void pridejHlavickySoap(Hlavicky &h, bool soap12, bool utf8, bool posilatAkci, const QString &akce) {
  if (soap12) {
    QByteArray typ = "Content-Type: application/soap+xml";
    if (utf8)
      typ += "; charset=utf-8";
    if (posilatAkci && !akce.isEmpty())
      typ += "; action=\"" + akce.toUtf8() + '"';
    h.pridej(typ);
  } else {
    h.pridej(utf8 ? "Content-Type: text/xml; charset=utf-8" : "Content-Type: text/xml");
    // An operation without an action still sends the header, with an empty quoted text.
    if (posilatAkci)
      h.pridej("SOAPAction: " + (akce.isEmpty() ? QByteArray("\"\"") : akce.toUtf8()));
  }
  h.pridej("Expect:");
}

// The Czech sentence names the address and, where the client says it, the setting it came from;
// libcurl's own words follow as the reason.
QString zpravaSelhani(const QString &url, const QString &poleAdresy, const QString &duvod) {
  const QString pole = poleAdresy.trimmed().endsWith(QLatin1Char(':')) ? poleAdresy.trimmed().chopped(1)
                                                                        : poleAdresy.trimmed();
  return pole.isEmpty() ? QStringLiteral("Spojení se službou %1 se nezdařilo: %2").arg(url, duvod)
                        : QStringLiteral("Spojení se službou %1 (adresa z pole „%2“) se nezdařilo: %3").arg(url, pole, duvod);
}

} // namespace

QByteArray DuveryhodneCertifikatyPEM() {
  QByteArray out;
  for (const crypto::TCertifikat &c : crypto::CertifikatyUloziste(crypto::TUloziste::ROOT))
    out += pem(c);
  for (const crypto::TCertifikat &c : crypto::MezilehleCertifikaty())
    out += pem(c);
  return out;
}

TElHTTPSReqResp::TElHTTPSReqResp() : d(std::make_unique<Stav>()) {}

TElHTTPSReqResp::~TElHTTPSReqResp() {
  if (d->curl)
    platform::curl()->easy_cleanup(d->curl);
}

void TElHTTPSReqResp::NastavKlientskyCertifikat(const crypto::TCertifikat &cert) { d->certifikat = cert; }

const crypto::TCertifikat &TElHTTPSReqResp::KlientskyCertifikat() const { return d->certifikat; }

int TElHTTPSReqResp::PocetHandshaku() const { return d->handshaku; }

int TElHTTPSReqResp::PocetNabidekCertifikatu() const { return d->nabidek; }

QString ChybaAdresySluzby(const QString &url, const QString &poleAdresy) {
  if (QUrl(url.trimmed()).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
    return {};
  QString pole = poleAdresy.trimmed();
  if (pole.endsWith(QLatin1Char(':')))
    pole.chop(1);
  const QString kde = pole.isEmpty() ? QStringLiteral("Adresa služby") : QStringLiteral("Adresa v poli „%1“").arg(pole);
  return QStringLiteral("%1 musí začínat „https://“: služby se volají jen zabezpečeným spojením HTTPS. Zadaná adresa: "
                        "„%2“.")
      .arg(kde, url);
}

QByteArray TElHTTPSReqResp::Execute(const QByteArray &pozadavek) {
  // Before libcurl is asked: its "Protocol not supported" would name neither the rule nor the setting.
  if (const QString adresa = ChybaAdresySluzby(URL, PoleAdresy); !adresa.isEmpty())
    throw ESpojeni(adresa);
  QString chyba;
  const platform::Curl *api = platform::curl(&chyba);
  if (!api)
    throw ESpojeni(chyba);
  if (!d->curl)
    d->curl = api->easy_init();
  if (!d->curl)
    throw ESpojeni(QStringLiteral("Spojení HTTPS nelze vytvořit."));
  if (!d->nacteneDuveryhodne) {
    d->duveryhodne = DuveryhodneCertifikatyPEM();
    d->nacteneDuveryhodne = true;
  }
  CURL *c = d->curl;
  Hlavicky h{api};
  pridejHlavickySoap(h, UseSOAP12, UseUTF8InHeader, PosilatSOAPAction, SOAPAction);

  const QByteArray url = URL.toUtf8();
  QByteArray odpoved;
  char chybaCurl[CURL_ERROR_SIZE] = {};
  curl_blob duvera{const_cast<char *>(d->duveryhodne.constData()), size_t(d->duveryhodne.size()), CURL_BLOB_NOCOPY};
  const QByteArray jmeno = Username.toUtf8();
  QByteArray heslo = Password.toUtf8();
  api->easy_setopt(c, CURLOPT_URL, url.constData());
  api->easy_setopt(c, CURLOPT_POST, 1L);
  api->easy_setopt(c, CURLOPT_POSTFIELDS, pozadavek.constData());
  api->easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(pozadavek.size()));
  api->easy_setopt(c, CURLOPT_HTTPHEADER, h.s);
  api->easy_setopt(c, CURLOPT_WRITEFUNCTION, zapisOdpovedi);
  api->easy_setopt(c, CURLOPT_WRITEDATA, &odpoved);
  api->easy_setopt(c, CURLOPT_ERRORBUFFER, chybaCurl);
  api->easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  api->easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
  api->easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2) | long(CURL_SSLVERSION_MAX_TLSv1_3));
  // The server is always checked: its chain against the trusted certificates alone, and its name.
  api->easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  api->easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  api->easy_setopt(c, CURLOPT_CAINFO, static_cast<char *>(nullptr));
  api->easy_setopt(c, CURLOPT_CAPATH, static_cast<char *>(nullptr));
  api->easy_setopt(c, CURLOPT_CAINFO_BLOB, &duvera);
  api->easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, nastavSslCtx);
  // Every connection goes straight to the service, whatever the environment names as a proxy.
  api->easy_setopt(c, CURLOPT_PROXY, "");
  api->easy_setopt(c, CURLOPT_NOPROXY, "*");
  const long limit = qMax(1, SocketTimeout);
  api->easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, limit);
  api->easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  api->easy_setopt(c, CURLOPT_LOW_SPEED_TIME, qMax(1L, limit / 1000));
  if (jmeno.isEmpty()) {
    api->easy_setopt(c, CURLOPT_HTTPAUTH, long(CURLAUTH_NONE));
    api->easy_setopt(c, CURLOPT_USERNAME, static_cast<char *>(nullptr));
    api->easy_setopt(c, CURLOPT_PASSWORD, static_cast<char *>(nullptr));
  } else {
    api->easy_setopt(c, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
    api->easy_setopt(c, CURLOPT_USERNAME, jmeno.constData());
    api->easy_setopt(c, CURLOPT_PASSWORD, heslo.constData());
  }

  CURLcode rc;
  {
    Aktivni a(d.get());
    rc = api->easy_perform(c);
  }
  // libcurl keeps its own copies of the texts; the password does not stay in this copy.
  crypto::Vymaz(heslo);
  api->easy_setopt(c, CURLOPT_PASSWORD, static_cast<char *>(nullptr));
  api->easy_setopt(c, CURLOPT_HTTPHEADER, static_cast<curl_slist *>(nullptr));
  api->easy_setopt(c, CURLOPT_ERRORBUFFER, static_cast<char *>(nullptr));
  api->easy_setopt(c, CURLOPT_CAINFO_BLOB, static_cast<curl_blob *>(nullptr));
  if (rc != CURLE_OK) {
    const QString duvod = chybaCurl[0] ? QString::fromUtf8(chybaCurl) : QString::fromUtf8(api->easy_strerror(rc));
    throw ESpojeni(zpravaSelhani(URL, PoleAdresy, duvod));
  }
  long status = 0;
  api->easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  // A 500 carries the service's fault, which the reader makes into the service's exception.
  if (status != 200 && status != 500) {
    const QString akce = !PosilatSOAPAction                    ? QString()
                         : SOAPAction.isEmpty() && !UseSOAP12 ? QStringLiteral("\"\"")
                                                               : SOAPAction;
    throw EHttp(QStringLiteral("URL: %1 - SOAPAction: %2, HTTP Error: %3").arg(URL, akce).arg(status), int(status));
  }
  return odpoved;
}

} // namespace hx::soap
