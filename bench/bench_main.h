// The entry of the benchmarks that need a Qt application: the offscreen platform, the application
// object, the runs between an optional preparation and clean-up; and the alternating measurement of an
// operation beside its bare counterpart.
#pragma once

#include "platform/curl.h"
#include "platform/system.h"

#include <QtCore/QByteArray>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace hx::bench {

/// The median of the rounds' ratios of the program's time to the bare one, and the median times (ms).
struct Stridani {
  double pomer = 0;
  double programMs = 0;
  double holyMs = 0;
};
/// Times the program's operation and the bare one alternately, `kola` rounds of each: on a shared machine both
/// meet the same load, which runs of their own, one after the other, do not. `mezi` runs untimed after each
/// operation (freeing what it loaded, signing out).
inline Stridani stridej(int kola, const std::function<void()> &program, const std::function<void()> &holy,
                        const std::function<void()> &mezi = {}) {
  std::vector<double> pomery, casyProgramu, casyHole;
  const auto cas = [&mezi](const std::function<void()> &f) {
    const auto zacatek = std::chrono::steady_clock::now();
    f();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - zacatek).count();
    if (mezi)
      mezi();
    return ms;
  };
  for (int i = 0; i < kola; ++i) {
    // Which of the two goes first changes every round, so that neither meets the other's after-effects.
    double a = 0, b = 0;
    if (i % 2) {
      b = cas(holy);
      a = cas(program);
    } else {
      a = cas(program);
      b = cas(holy);
    }
    casyProgramu.push_back(a);
    casyHole.push_back(b);
    pomery.push_back(a / b);
  }
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  return {median(pomery), median(casyProgramu), median(casyHole)};
}

/// The ratio of one alternating measurement as the benchmark's counters.
inline void zapisStridani(benchmark::State &state, const Stridani &s) {
  state.counters["ratio"] = s.pomer;
  state.counters["hx_ms"] = s.programMs;
  state.counters["bare_ms"] = s.holyMs;
}

/// The bare side of an online service: HTTPS POSTs by libcurl on one handle, which keeps its connection as the
/// program's clients keep theirs, with the trusted root, the client certificate and key when given (PEM) and the
/// headers; the answer is collected as the program collects it.
class HolyPost {
public:
  HolyPost(const QByteArray &url, const QByteArray &korenPem, std::initializer_list<const char *> hlavicky,
           const QByteArray &klientPem = {}, const QByteArray &klicPem = {})
      : m_api(hx::platform::curl()), m_c(m_api->easy_init()), m_url(url), m_koren(korenPem), m_klient(klientPem),
        m_klic(klicPem) {
    for (const char *h : hlavicky)
      m_hlavicky = m_api->slist_append(m_hlavicky, h);
    m_api->easy_setopt(m_c, CURLOPT_URL, m_url.constData());
    m_api->easy_setopt(m_c, CURLOPT_HTTPHEADER, m_hlavicky);
    m_api->easy_setopt(m_c, CURLOPT_CAINFO_BLOB, blob(m_bKoren, m_koren));
    if (!m_klient.isEmpty()) {
      m_api->easy_setopt(m_c, CURLOPT_SSLCERT_BLOB, blob(m_bKlient, m_klient));
      m_api->easy_setopt(m_c, CURLOPT_SSLKEY_BLOB, blob(m_bKlic, m_klic));
    }
    m_api->easy_setopt(m_c, CURLOPT_WRITEFUNCTION, zapis);
    m_api->easy_setopt(m_c, CURLOPT_WRITEDATA, &m_odpoved);
  }
  ~HolyPost() {
    m_api->slist_free_all(m_hlavicky);
    m_api->easy_cleanup(m_c);
  }
  HolyPost(const HolyPost &) = delete;
  HolyPost &operator=(const HolyPost &) = delete;

  /// The body of the next POSTs; it must live as long as they run.
  void telo(const QByteArray &t) {
    m_api->easy_setopt(m_c, CURLOPT_POSTFIELDS, t.constData());
    m_api->easy_setopt(m_c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t.size()));
  }
  /// One POST of the body set last.
  void posli() {
    m_odpoved.clear();
    m_api->easy_perform(m_c);
  }
  void posli(const QByteArray &t) {
    telo(t);
    posli();
  }

private:
  static size_t zapis(char *data, size_t velikost, size_t pocet, void *cil) {
    static_cast<std::string *>(cil)->append(data, velikost * pocet);
    return velikost * pocet;
  }
  static curl_blob *blob(curl_blob &b, const QByteArray &data) {
    b = curl_blob{const_cast<char *>(data.constData()), size_t(data.size()), CURL_BLOB_NOCOPY};
    return &b;
  }
  const hx::platform::Curl *m_api;
  CURL *m_c;
  curl_slist *m_hlavicky = nullptr;
  const QByteArray m_url, m_koren, m_klient, m_klic;
  curl_blob m_bKoren{}, m_bKlient{}, m_bKlic{};
  std::string m_odpoved;
};

/// `Aplikace` is the application class the benchmarks need (core, GUI or widgets).
template <class Aplikace>
int spustBenchmarky(int argc, char **argv, const std::function<void()> &priprava = {},
                    const std::function<void()> &uklid = {}) {
  // As the program at its start: date conversions then do not read the zone file each time.
  hx::platform::nastavCasovePasmo();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  Aplikace app(argc, argv);
  if (priprava)
    priprava();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (uklid)
    uklid();
  return 0;
}

} // namespace hx::bench
