// HTTP(S) requests of the update download, over libcurl with the peer's certificate checked.
#include "app/shell/http.h"

#include "platform/curl.h"

#include <QtCore/QFile>

#include <memory>

namespace hx::shell {

namespace {

struct Prenos {
  QByteArray data;
  HttpKlient *klient = nullptr;
  const hx::platform::Curl *api = nullptr;
  CURL *curl = nullptr;
  bool preruseno = false;
};

size_t zapis(char *ptr, size_t size, size_t nmemb, void *userdata) {
  auto *p = static_cast<Prenos *>(userdata);
  p->data.append(ptr, qsizetype(size * nmemb));
  return size * nmemb;
}

int prubehPrenosu(void *userdata, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
  auto *p = static_cast<Prenos *>(userdata);
  if (!p->klient->prubeh)
    return 0;
  long status = 0;
  p->api->easy_getinfo(p->curl, CURLINFO_RESPONSE_CODE, &status);
  if (!p->klient->prubeh(qint64(dlnow), dltotal > 0 ? qint64(dltotal) : -1, status)) {
    p->preruseno = true;
    return 1;
  }
  return 0;
}

} // namespace

QString &HttpKlient::certifikatyCA() {
  static QString soubor;
  return soubor;
}

HttpOdpoved HttpKlient::get(const QString &url) { return proved(url, false); }

HttpOdpoved HttpKlient::head(const QString &url) { return proved(url, true); }

HttpOdpoved HttpKlient::proved(const QString &url, bool jenHlavicka) {
  HttpOdpoved odpoved;
  const hx::platform::Curl *api = hx::platform::curl(&odpoved.chyba);
  if (!api)
    return odpoved;
  std::unique_ptr<CURL, decltype(api->easy_cleanup)> curl(api->easy_init(), api->easy_cleanup);
  if (!curl) {
    odpoved.chyba = QStringLiteral("Nelze vytvořit spojení.");
    return odpoved;
  }
  Prenos prenos;
  prenos.klient = this;
  prenos.api = api;
  prenos.curl = curl.get();
  char chyba[CURL_ERROR_SIZE] = {};
  const QByteArray adresa = url.toUtf8();
  const QByteArray ca = QFile::encodeName(certifikatyCA());
  CURL *c = curl.get();
  api->easy_setopt(c, CURLOPT_URL, adresa.constData());
  const char *protokoly = jenHttps ? "https" : "http,https";
  api->easy_setopt(c, CURLOPT_PROTOCOLS_STR, protokoly);
  api->easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, protokoly);
  api->easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  api->easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  api->easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  api->easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!ca.isEmpty())
    api->easy_setopt(c, CURLOPT_CAINFO, ca.constData());
  api->easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  api->easy_setopt(c, CURLOPT_CONNECTTIMEOUT, casovyLimitSpojeni);
  // A stalled transfer fails instead of hanging the window: below 1 byte/s for the limit.
  api->easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  api->easy_setopt(c, CURLOPT_LOW_SPEED_TIME, casovyLimitNecinnosti);
  api->easy_setopt(c, CURLOPT_ERRORBUFFER, chyba);
  api->easy_setopt(c, CURLOPT_USERAGENT, "HX");
  api->easy_setopt(c, CURLOPT_WRITEFUNCTION, &zapis);
  api->easy_setopt(c, CURLOPT_WRITEDATA, &prenos);
  api->easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &prubehPrenosu);
  api->easy_setopt(c, CURLOPT_XFERINFODATA, &prenos);
  api->easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  if (jenHlavicka)
    api->easy_setopt(c, CURLOPT_NOBODY, 1L);
  const CURLcode rc = api->easy_perform(c);
  api->easy_getinfo(c, CURLINFO_RESPONSE_CODE, &odpoved.status);
  odpoved.preruseno = prenos.preruseno;
  if (rc != CURLE_OK) {
    odpoved.chyba = chyba[0] ? QString::fromUtf8(chyba) : QString::fromUtf8(api->easy_strerror(rc));
    return odpoved;
  }
  odpoved.provedeno = true;
  odpoved.data = std::move(prenos.data);
  return odpoved;
}

} // namespace hx::shell
