// The fuzz harness of the SMS gateway's replies: any bytes are read as the reply to a sent message and as the
// reply to the fetch of delivery reports. A reply either reads or is refused with a reason, a message taken has
// its identifier, and a delivery report's time is read or refused as the cycle reads it.
#include "comm/services/fuzz/sluzby_fuzz.h"

#include "comm/services/sms_odpovedi.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

void over(bool podminka, const char *co) {
  if (!podminka) {
    std::fprintf(stderr, "broken promise: %s\n", co);
    std::abort();
  }
}

} // namespace

int hxFuzzOdpovediSms(const uint8_t *data, size_t size) {
  using namespace hx::sms;
  const QByteArray telo(reinterpret_cast<const char *>(data), qsizetype(size));
  try {
    const TOdpovedOdeslani o = CtiOdpovedOdeslani(telo);
    if (o.druh == TOdpovedOdeslani::Druh::Prijata)
      over(!o.smsId.isEmpty(), "a message taken has its identifier");
  } catch (const std::invalid_argument &e) {
    over(e.what()[0] != '\0', "a refused reply says why");
  }
  try {
    const TOdpovedPrijmu o = CtiOdpovedPrijmu(telo);
    for (const TUzel &z : o.zpravy) {
      try {
        PrevedSmsCasNaDatum(z.dite(QStringLiteral("delivery_timestamp")));
      } catch (const std::invalid_argument &) {
      }
    }
  } catch (const std::invalid_argument &e) {
    over(e.what()[0] != '\0', "a refused reply says why");
  }
  return 0;
}
