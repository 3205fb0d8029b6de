// libssl for the transport's handshake hooks; libcurl has already loaded it when they are set.
#include "platform/odlozene_knihovny.h"

#if defined(__x86_64__)
HX_ODLOZENA_KNIHOVNA(ssl, "libssl.so.3")
HX_ODLOZENA_FUNKCE(ssl, SSL_CTX_set_client_cert_cb)
HX_ODLOZENA_FUNKCE(ssl, SSL_CTX_set_info_callback)
#endif
