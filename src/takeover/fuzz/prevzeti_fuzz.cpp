// The fuzz harness of the export-file readers: any bytes are read as each kind of file; a malformed whole
// number may only be reported, lines never hold a line end or a Ctrl-Z, and conversion keeps the length.
#include "takeover/fuzz/prevzeti_fuzz.h"

#include "takeover/soubory_dos.h"

#include <cstdio>
#include <cstdlib>

namespace {

void over(bool podminka, const char *co) {
  if (!podminka) {
    std::fprintf(stderr, "broken promise: %s\n", co);
    std::abort();
  }
}

} // namespace

int hxFuzzSouboryDos(const uint8_t *data, size_t size) {
  using namespace hx::prevzeti;
  const QList<QByteArray> radky = RozdelRadky(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
  const KodovaStrankaDos stranka = ZjistiKodovouStranku(radky);
  QList<QByteArray> prevedene;
  const MistoRadku misto{QStringLiteral("fuzz.txt"), 1};
  for (const QByteArray &r : radky) {
    over(!r.contains('\n') && !r.contains('\x1a'), "a line holds no line end and no Ctrl-Z");
    prevedene << PrevedRadek(r, stranka);
    over(prevedene.last().size() == r.size(), "conversion keeps the length");
    const RadekPacienta p = CtiPacienta(prevedene.last());
    over(p.jmeno.prijmeni.size() <= 30 && p.jmeno.jmeno.size() <= 24, "name parts within their lengths");
    over(p.zTelefon.size() <= 20, "telephones within 20 characters");
    try {
      CtiRegistraci(r, misto);
    } catch (const ChybaSouboruDos &) {
    }
    try {
      CtiSeznamDokladu(r, misto);
    } catch (const ChybaSouboruDos &) {
    }
    CtiVzor(prevedene.last());
  }
  for (DruhDokladuDos druh : {DruhDokladuDos::Pidv, DruhDokladuDos::Psdv, DruhDokladuDos::Pvdv, DruhDokladuDos::Pndv,
                              DruhDokladuDos::Padv, DruhDokladuDos::Pcdv}) {
    try {
      for (const RadekDokladu &d : CtiDoklady(druh, QStringLiteral("fuzz.txt"), radky))
        over(d.typ == '1' || d.typ == '2' || d.typ == '3', "only header, procedure and drug lines are returned");
    } catch (const ChybaSouboruDos &e) {
      over(e.zprava().contains(QStringLiteral("fuzz.txt")), "the message names the file");
    }
  }
  CtiNalezy(prevedene);
  return 0;
}
