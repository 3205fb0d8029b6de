// The fuzz harness of the batch line readers: any bytes are split and parsed; what parses must write
// and read back, and a line the codec wrote must read to the same line again.
#include "billing/codec/fuzz/kdav_fuzz.h"

#include "billing/codec/kdav_01.h"
#include "billing/codec/kdav_03.h"
#include "billing/codec/kdav_05_06.h"
#include "billing/codec/kdav_12_14.h"
#include "billing/codec/kdav_34_36.h"
#include "billing/codec/kdav_80.h"
#include "billing/codec/kdav_davka.h"
#include "billing/codec/rozlozeni.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using hx::billing::kdav::Rozlozeni;

const Rozlozeni &rozlozeniJmenem(const char *nazev) {
  for (const Rozlozeni *r : hx::billing::kdav::vsechnaRozlozeni()) {
    if (std::strcmp(r->nazev, nazev) == 0)
      return *r;
  }
  std::fprintf(stderr, "no layout %s\n", nazev);
  std::abort();
}

template <class I, class T>
void over(const char *nazev, QByteArrayView data, T (*rozloz)(QByteArrayView), I (*parse)(const T &),
          T (*format)(const I &), TRec_KDAVTXT (*sestav)(const T &)) {
  const Rozlozeni &r = rozlozeniJmenem(nazev);
  // Layouts the import does not split are cut by the engine, which is what their split would be.
  auto rozlozit = [&](QByteArrayView radek) {
    if (rozloz)
      return rozloz(radek);
    T t;
    hx::billing::kdav::rozloz(r, radek, &t);
    return t;
  };
  I rec;
  try {
    rec = parse(rozlozit(data));
  } catch (const EKDAV_Chyba &) {
    return;
  }
  QByteArray radek;
  try {
    radek = sestav(format(rec)).veta;
  } catch (const EKDAV_Chyba &) {
    return; // a value read from a line that does not fit the writer's rules is refused, not cut
  }
  if (radek.size() != r.delka) {
    std::fprintf(stderr, "%s: written line of %d characters\n", nazev, int(radek.size()));
    std::abort();
  }
  const I znovu = parse(rozlozit(radek)); // what the codec writes it must read
  if (sestav(format(znovu)).veta != radek) {
    std::fprintf(stderr, "%s: line changed on a second pass\n", nazev);
    std::abort();
  }
}

#define HX_CTE(X, I) {#X, [](QByteArrayView d) { over<TRec_KDAV_##I, TRec_KDAVTXT_##X>(#X, d, RozlozVetuKDAVTXT_##X, PrevedKDAVTXTNaKDAV_##X, PrevedKDAVNaKDAVTXT_##X, SestavVetuKDAVTXT_##X); }}
#define HX_PREVADI(X, I) {#X, [](QByteArrayView d) { over<TRec_KDAV_##I, TRec_KDAVTXT_##X>(#X, d, nullptr, PrevedKDAVTXTNaKDAV_##X, PrevedKDAVNaKDAVTXT_##X, SestavVetuKDAVTXT_##X); }}

struct Cteni {
  const char *nazev;
  void (*cti)(QByteArrayView);
};

const Cteni kCteni[] = {
    HX_CTE(Davka, Davka),
    HX_CTE(Davka_DR62_012012, Davka_DR62_012012),
    HX_CTE(Doklad_01, Doklad_01),
    HX_CTE(Doklad_01s, Doklad_01s),
    HX_CTE(Vykon_01, Vykon_01),
    HX_PREVADI(Vykon_01_DR62_072018, Vykon_01_DR62_072018),
    HX_CTE(Vykon_01s, Vykon_01s),
    HX_PREVADI(Vykon_01s_DR62_072018, Vykon_01s_DR62_072018),
    HX_CTE(Doklad_03, Doklad_03),
    HX_CTE(Doklad_03s, Doklad_03s),
    HX_CTE(Lecivo_03_DR6, Lecivo_03),
    HX_CTE(Lecivo_03_DR6_072006, Lecivo_03),
    HX_CTE(Lecivo_03_DR62_042012, Lecivo_03_DR62_042012),
    HX_CTE(Lecivo_03s_DR6, Lecivo_03s),
    HX_CTE(Lecivo_03s_DR6_072006, Lecivo_03s),
    HX_CTE(Doklad_05, Doklad_05),
    HX_CTE(Vykon_05, Vykon_05),
    HX_CTE(Nahrada_05, Nahrada_05),
    HX_CTE(Doklad_06, Doklad_06),
    HX_CTE(Vykon_06, Vykon_06),
    HX_PREVADI(Doklad_12, Doklad_12),
    HX_PREVADI(Pomucka_12, Pomucka_12),
    HX_PREVADI(Doklad_14, Doklad_14),
    HX_PREVADI(Doklad_14_DR62_062013, Doklad_14_DR62_062013),
    HX_PREVADI(Pomucka_14, Pomucka_14),
    HX_PREVADI(Doklad_34_DR6, Doklad_34_DR6),
    HX_PREVADI(Doklad_34_DR62_072009, Doklad_34_DR62_072009),
    HX_PREVADI(Doklad_34_DR62_042018, Doklad_34_DR62_042018),
    HX_PREVADI(Vykon_34, Vykon_34),
    HX_PREVADI(Doklad_36_DR6, Doklad_36_DR6),
    HX_PREVADI(Doklad_36_DR62, Doklad_36_DR62),
    HX_PREVADI(Doklad_36_DR62_012010, Doklad_36_DR62_012010),
    HX_PREVADI(Vykon_36_DR6, Vykon_36_DR6),
    HX_PREVADI(Vykon_36_DR62_072009, Vykon_36_DR62_072009),
    HX_PREVADI(Vykon_36_DR62_012010, Vykon_36_DR62_012010),
    HX_PREVADI(Vykon_36_DR62_072024, Vykon_36_DR62_072024),
    HX_PREVADI(Doklad_80, Doklad_80),
    HX_PREVADI(Vykon_80, Vykon_80),
    HX_CTE(ODiagnoza, ODiagnoza),
    HX_CTE(Nahrada, Nahrada),
};

} // namespace

int hxFuzzKdav(const char *cteni, const uint8_t *data, size_t size) {
  static const Cteni *vybrane = [cteni] {
    for (const Cteni &c : kCteni) {
      if (std::strcmp(c.nazev, cteni) == 0)
        return &c;
    }
    std::fprintf(stderr, "no reader %s\n", cteni);
    std::abort();
  }();
  vybrane->cti(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
  return 0;
}
