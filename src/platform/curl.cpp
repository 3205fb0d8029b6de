// libcurl opened on first use and initialised once.
#include "platform/curl.h"

#include "platform/knihovna.h"

namespace hx::platform {

// The static initialiser runs on the first call only, and C++ makes concurrent first callers wait
// for it. Its outcome is kept even when it is a failure, so later calls do not retry but hand out
// the same stored reason.
const Curl *curl(QString *chyba) {
  static QString duvod;
  static const Curl *const api = [] {
    static Curl c;
    decltype(&::curl_global_init) global_init = nullptr;
    if (!otevriKnihovnu(QStringLiteral("curl"), 4,
                        {symbol("curl_global_init", global_init), symbol("curl_easy_init", c.easy_init),
                         symbol("curl_easy_cleanup", c.easy_cleanup), symbol("curl_easy_setopt", c.easy_setopt),
                         symbol("curl_easy_perform", c.easy_perform), symbol("curl_easy_getinfo", c.easy_getinfo),
                         symbol("curl_easy_strerror", c.easy_strerror),
                         symbol("curl_slist_append", c.slist_append), symbol("curl_slist_free_all", c.slist_free_all)},
                        &duvod)) {
      duvod = QStringLiteral("Knihovnu libcurl nelze načíst: %1").arg(duvod);
      return static_cast<const Curl *>(nullptr);
    }
    // Runs after every pointer is resolved and before any caller can get the table, as libcurl
    // wants its global setup ahead of other calls.
    global_init(CURL_GLOBAL_DEFAULT);
    return static_cast<const Curl *>(&c);
  }();
  if (!api && chyba)
    *chyba = duvod;
  return api;
}

} // namespace hx::platform
