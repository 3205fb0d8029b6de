// libcurl for the portal's submissions, opened with the first of them.
#include "platform/odlozene_knihovny.h"

#if defined(__x86_64__)
// Binds the easy and mime functions of libcurl to the shared library `libcurl.so.4`, one macro
// entry for each function. The entries exist on x86-64 builds only; elsewhere this block is empty.
HX_ODLOZENA_KNIHOVNA(curl, "libcurl.so.4")
HX_ODLOZENA_FUNKCE(curl, curl_easy_cleanup)
HX_ODLOZENA_FUNKCE(curl, curl_easy_getinfo)
HX_ODLOZENA_FUNKCE(curl, curl_easy_init)
HX_ODLOZENA_FUNKCE(curl, curl_easy_perform)
HX_ODLOZENA_FUNKCE(curl, curl_easy_setopt)
HX_ODLOZENA_FUNKCE(curl, curl_easy_strerror)
HX_ODLOZENA_FUNKCE(curl, curl_mime_addpart)
HX_ODLOZENA_FUNKCE(curl, curl_mime_data)
HX_ODLOZENA_FUNKCE(curl, curl_mime_filename)
HX_ODLOZENA_FUNKCE(curl, curl_mime_free)
HX_ODLOZENA_FUNKCE(curl, curl_mime_init)
HX_ODLOZENA_FUNKCE(curl, curl_mime_name)
HX_ODLOZENA_FUNKCE(curl, curl_mime_type)
#endif
