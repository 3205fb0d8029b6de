// The bare side of the online-service benchmarks: one libcurl handle that POSTs bodies to a local peer over
// HTTPS, with the client certificate where the peer asks one, reusing its connection as the program may.
#pragma once

#include "bench_beh.h"
#include "platform/curl.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <string>
#include <utility>
#include <vector>

namespace hx::bench {

class HolyPost {
public:
  /// `hlavicky` are whole header lines ("SOAPAction: process"); an empty `certifikatPem` sends no certificate.
  HolyPost(const QString &url, const QByteArray &korenPem, std::vector<QByteArray> hlavicky,
           const QByteArray &certifikatPem = {}, const QByteArray &klicPem = {})
      : api_(hx::platform::curl()), url_(url.toUtf8()), koren_(korenPem), cert_(certifikatPem), klic_(klicPem),
        hlavicky_(std::move(hlavicky)) {
    c_ = api_->easy_init();
    for (const QByteArray &r : hlavicky_)
      h_ = api_->slist_append(h_, r.constData());
    // As the program's requests: no "100-continue" round before the body, which would cost a delayed ACK.
    h_ = api_->slist_append(h_, "Expect:");
    api_->easy_setopt(c_, CURLOPT_URL, url_.constData());
    api_->easy_setopt(c_, CURLOPT_HTTPHEADER, h_);
    blob(CURLOPT_CAINFO_BLOB, koren_, ca_);
    if (!cert_.isEmpty()) {
      blob(CURLOPT_SSLCERT_BLOB, cert_, certBlob_);
      blob(CURLOPT_SSLKEY_BLOB, klic_, klicBlob_);
    }
    api_->easy_setopt(c_, CURLOPT_WRITEFUNCTION, &HolyPost::prijmi);
    api_->easy_setopt(c_, CURLOPT_WRITEDATA, &prijato_);
  }
  ~HolyPost() {
    api_->slist_free_all(h_);
    api_->easy_cleanup(c_);
  }
  HolyPost(const HolyPost &) = delete;
  HolyPost &operator=(const HolyPost &) = delete;

  /// POSTs `telo` (kept alive by the caller until the call returns) and keeps the answer's bytes; a request
  /// that did not reach the peer fails the run.
  void posli(const QByteArray &telo) {
    api_->easy_setopt(c_, CURLOPT_POSTFIELDS, telo.constData());
    api_->easy_setopt(c_, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(telo.size()));
    prijato_.clear();
    const CURLcode v = api_->easy_perform(c_);
    over(v == CURLE_OK, std::string("the bare POST failed: ") + api_->easy_strerror(v));
  }
  const std::string &prijato() const { return prijato_; }

private:
  static size_t prijmi(char *data, size_t v, size_t n, void *cil) {
    static_cast<std::string *>(cil)->append(data, v * n);
    return v * n;
  }
  void blob(CURLoption volba, const QByteArray &obsah, curl_blob &b) {
    b = curl_blob{const_cast<char *>(obsah.constData()), size_t(obsah.size()), CURL_BLOB_NOCOPY};
    api_->easy_setopt(c_, volba, &b);
  }

  const hx::platform::Curl *api_;
  CURL *c_ = nullptr;
  curl_slist *h_ = nullptr;
  QByteArray url_, koren_, cert_, klic_;
  std::vector<QByteArray> hlavicky_;
  curl_blob ca_{}, certBlob_{}, klicBlob_{};
  std::string prijato_;
};

} // namespace hx::bench
