// The fuzz harness of the lab import's readers: any bytes are parsed; what the readers return must keep their
// promises (dates read or 0, numbers finite, texts within the input).
#include "comm/lab/fuzz/lab_fuzz.h"

#include "comm/lab/HX_U_FCE_DASTA.h"
#include "comm/lab/cteni_souboru.h"
#include "comm/lab/import_textu.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Aborts by itself instead of using assert, so the checks also work in builds with NDEBUG, and a
// fuzzer sees a broken promise as a crash.
void over(bool podminka, const char *co) {
  if (!podminka) {
    std::fprintf(stderr, "broken promise: %s\n", co);
    std::abort();
  }
}

// Walks the tree depth first and tries each "vr" element as a result item. Below depth 64 it turns
// back, so that deeply nested input cannot exhaust the stack.
void pruchod(_xmlNode *uzel, int hloubka) {
  if (!uzel || hloubka > 64)
    return;
  for (_xmlNode *c : Dasta_Potomci(uzel)) {
    if (Dasta_Nazev(c) == "vr") {
      TDastaPolozka p;
      // An EHX_Dasta exception is a permitted way to refuse an item, so the walk goes on. Other
      // exceptions are not caught and end the run.
      try {
        if (Dasta_NactiPolozku(c, p)) {
          over(!p.Vysl.typVety.isEmpty(), "an item read has its kind");
          over(std::isfinite(p.Num.hodnota), "a finite value");
        }
      } catch (const EHX_Dasta &) {
      }
    }
    pruchod(c, hloubka + 1);
  }
}

} // namespace

int hxFuzzDasta(const uint8_t *data, size_t size) {
  const QByteArray obsah(reinterpret_cast<const char *>(data), qsizetype(size));
  TDastaXml xml;
  QString chyba;
  if (!xml.Nacti(obsah, chyba)) {
    // Refusing the input is a correct outcome as long as a reason is given.
    over(!chyba.isEmpty(), "a refused file says why");
    return 0;
  }
  TDasta dasta;
  dasta.NactiZahlavi(xml.Koren());
  // An exception while a patient is taken over ends this loop, but the walk over the whole
  // document below still runs. That second walk also reaches items outside the "is" and "ip"
  // blocks.
  try {
    for (_xmlNode *ip : Dasta_Potomci(Dasta_PrvniPotomek(xml.Koren(), "is")))
      if (Dasta_Nazev(ip) == "ip")
        pruchod(dasta.NovyPacient(ip)->XMLPacient(), 0);
  } catch (const EHX_Dasta &) {
  }
  pruchod(xml.Koren(), 0);
  dasta.Clear();
  over(dasta.Pacienti.isEmpty(), "Clear frees the patients");
  return 0;
}

int hxFuzzSouborImportu(const uint8_t *data, size_t size) {
  // The type needs one byte, and with none `size - 1` below would wrap round to a huge length.
  if (size == 0)
    return 0;
  // Only the lowest bit decides: a first byte of 0x31 gives type "1", 0x30 gives type "2".
  const QString typ = (data[0] & 1) ? QStringLiteral("1") : QStringLiteral("2");
  const QByteArray obsah(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
  const hx::lab::TNactenySoubor n = hx::lab::RozeberSouborImportu(typ, obsah);
  over(n.precteno && n.obsah == obsah, "the bytes are kept as they came");
  // Comparing the two flags checks both directions at once: a refusal without a reason fails, and
  // so does a success with one.
  over(n.ok == n.chyba.isEmpty(), "a refused file says why, a taken one says nothing");
  if (typ == QLatin1String("1")) {
    over(n.xml != nullptr, "a DASTA file has its document");
    over(!n.ok || n.xml->Koren() != nullptr, "a parsed file has its root");
  } else {
    over(n.ok, "a text report is taken as it is");
  }
  return 0;
}

int hxFuzzPopisSouboru(const uint8_t *data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
  // Text up to the first line break is the file name, the rest its lines: "a\nb\nc" gives the name
  // "a" and the lines "b" and "c". Without a break there are no lines at all.
  const qsizetype zlom = text.indexOf(QLatin1Char('\n'));
  const QString jmeno = zlom < 0 ? text : text.left(zlom);
  const QStringList radky = zlom < 0 ? QStringList() : text.mid(zlom + 1).split(QLatin1Char('\n'));
  const TRec_PopisSouboru p = hx::lab::NactiPopisSouboru(jmeno, radky);
  over(p.rodcis.size() <= 10, "at most ten digits of the birth number");
  over(p.datZpravy.isNull() || p.datZpravy.toDate().isValid(), "a real date or none");
  over(p.idSoubor.size() <= jmeno.size(), "the identifier comes from the name");
  // With no lines value(0) is an empty string, so the patient's name must then be empty too.
  over(p.pacient.size() <= radky.value(0).size(), "the name comes from the first line");
  return 0;
}
