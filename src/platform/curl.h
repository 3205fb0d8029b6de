// libcurl, opened with the first transfer rather than with the program: it brings two dozen libraries
// of its own (Kerberos, LDAP, SSH, HTTP/2) that a start would load and never use.
#pragma once

#include <QtCore/QString>

#include <curl/curl.h>

namespace hx::platform {

/// The functions of libcurl the program calls, under their names without the `curl_` prefix.
struct Curl {
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_perform) easy_perform = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_slist_append) slist_append = nullptr;
  decltype(&::curl_slist_free_all) slist_free_all = nullptr;
};

/// The library, opened and initialised once for the process; null, with the reason in `chyba`, when
/// it cannot be opened.
const Curl *curl(QString *chyba = nullptr);

} // namespace hx::platform
