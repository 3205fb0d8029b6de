// The summaries of 1 000 requests of the types that have one, as the daily notes put them beside a note, against a
// bare parse of the same stored texts that reads every element's text; measured alternately (goal: within 2×).
#include "bench_main.h"
#include "desk/requests/souhrny_zadanek.h"
#include "desk/requests/zadanky_xml.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QXmlStreamReader>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace hx::desk::zadanky;

// Builds 1000 request documents in memory and compares the cost of turning them into summaries
// with the cost of merely reading their XML. An entry holds the type, date and document text,
// which are the three arguments TextZadankyKZaznamu takes, while the bare reader needs the text
// alone. Two benchmarks time each side by itself and a third hands both sides to stridej, so that
// they are measured in turn. Every benchmark builds its own set before its timed loop.
struct Ulozena {
  QString typ;
  TDateTime datZad;
  QString dokument;
};

/// Requests as their editors store them, filled the way a practice fills them, types in turn.
std::vector<Ulozena> ulozene() {
  std::vector<Ulozena> out;
  const TDateTime den = TDateTime::fromDate(2025, 1, 7);
  for (int i = 0; i < 1000; ++i) {
    // The running number goes into one text field of each request, so no two documents of a type
    // are the same.
    const QString cislo = QString::number(i);
    // Ten branches over 1000 numbers give 100 requests of each type, evenly mixed. For example, i
    // = 27 takes case 7 and stores a DESK16_OPT request whose prijmeni is "Nováková 27".
    switch (i % 10) {
    case 0: {
      TRec_Zadanka_DESK16_K r;
      r.typ = QStringLiteral("DESK16_K"), r.nazev = NazevTypuZadanky(r.typ), r.datZad = den;
      r.pacient = QStringLiteral("Nováková Eva; Lesní 4, Tišnov"), r.dia = QStringLiteral("M54"), r.vysetreni = true;
      // duvod carries a line break, so the set includes multi-line values; medikace in the
      // DESK16_OP branch does the same.
      r.textVysetreni = QStringLiteral("EMG"), r.duvod = QStringLiteral("bolesti zad\nčíslo ") + cislo;
      r.anamneza = QStringLiteral("DM II. typu, hypertenze"), r.lecba = QStringLiteral("Metformin 2x denně");
      // The type stored beside the document must match the record that produced it, because the
      // summary is asked for by that type. A new branch has to keep the pair together.
      out.push_back({r.typ, den, VytvorZadankuXML_DESK16_K(r)});
      break;
    }
    case 1: {
      TRec_Zadanka_DESK16_FT r;
      r.typ = QStringLiteral("DESK16_FT"), r.nazev = NazevTypuZadanky(r.typ), r.datZad = den, r.stav = QStringLiteral("lumbago");
      r.kod1 = QStringLiteral("21221"), r.popis1 = QStringLiteral("LTV 10x ") + cislo, r.kod2 = QStringLiteral("21315");
      r.popis2 = QStringLiteral("Masáž");
      out.push_back({r.typ, den, VytvorZadankuXML_DESK16_FT(r)});
      break;
    }
    case 2: {
      TRec_Zadanka_DESK16_TRANS r;
      r.typ = QStringLiteral("DESK16_TRANS"), r.nazev = NazevTypuZadanky(r.typ), r.datZad = den, r.den = den;
      r.hodina = CasZadanky(QTime(7, 5)), r.duvod = QStringLiteral("imobilní ") + cislo, r.odkud = QStringLiteral("domov");
      r.kam = QStringLiteral("FN Brno"), r.dvouposadka = true, r.doprovodAno = true;
      out.push_back({r.typ, den, VytvorZadankuXML_DESK16_TRANS(r)});
      break;
    }
    case 3: {
      TRec_Zadanka_DESK16_SCHV r;
      r.typ = QStringLiteral("DESK16_SCHV"), r.nazev = NazevTypuZadanky(r.typ), r.datZad = den, r.proPacienta = true;
      r.textPro = QStringLiteral("Nováková Eva"), r.skupina = QStringLiteral("1"), r.kod = QStringLiteral("0012345");
      r.naz = QStringLiteral("Lék ") + cislo, r.pocBaleni = 2, r.zduvodneni = QStringLiteral("chronická léčba");
      out.push_back({r.typ, den, VytvorZadankuXML_DESK16_SCHV(r)});
      break;
    }
    case 4: {
      TRec_Zadanka_DESK16_ORT r;
      r.typ = QStringLiteral("DESK16_ORT"), r.nazev = NazevTypuZadanky(r.typ), r.datZad = den, r.kod = QStringLiteral("1234567");
      r.naz = QStringLiteral("Pás ") + cislo, r.pocet = 1.5, r.cena = Currency::fromUnits(150, 2500);
      out.push_back({r.typ, den, VytvorZadankuXML_DESK16_ORT(r)});
      break;
    }
    case 5: {
      TRec_Zadanka_DESK16_OP r;
      r.typ = QStringLiteral("DESK16_OP"), r.nazev = NazevTypuZadanky(r.typ), r.datZad = den, r.cisDok = 1;
      r.medikace = QStringLiteral("inzulín\nmetformin"), r.cil = QStringLiteral("hojení ") + cislo, r.kod1 = QStringLiteral("06313");
      out.push_back({r.typ, den, VytvorZadankuXML_DESK16_OP(r)});
      break;
    }
    case 6: {
      TRec_Zadanka_DESK16_DP r;
      r.typ = QStringLiteral("DESK16_DP"), r.nazev = NazevTypuZadanky(r.typ), r.datZad = den;
      r.adZarizeniDP = QStringLiteral("Agentura"), r.cil = QStringLiteral("soběstačnost ") + cislo;
      out.push_back({r.typ, den, VytvorZadankuXML_DESK16_DP(r)});
      break;
    }
    case 7: {
      TRec_Zadanka_DESK16_OPT r;
      r.typ = QStringLiteral("DESK16_OPT"), r.nazev = NazevTypuZadanky(r.typ), r.datZad = den;
      r.dalkaPraveOko = {-1.25, -0.5, 180, 0, 0}, r.obruba = true, r.prijmeni = QStringLiteral("Nováková ") + cislo;
      out.push_back({r.typ, den, VytvorZadankuXML_DESK16_OPT(r)});
      break;
    }
    case 8: {
      TRec_Zadanka_DESK16_BAK r;
      r.typ = QStringLiteral("DESK16_BAK"), r.nazev = NazevTypuZadanky(r.typ), r.datZad = den;
      r.diagnoza = QStringLiteral("angína ") + cislo, r.material = QStringLiteral("výtěr"), r.vysKultivacni = true;
      out.push_back({r.typ, den, VytvorZadankuXML_DESK16_BAK(r)});
      break;
    }
    // Only remainder 9 gets here; having it as default leaves no number without a request.
    default: {
      TRec_Zadanka_DESK16_LAZ r;
      r.typ = QStringLiteral("DESK16_LAZ"), r.nazev = NazevTypuZadanky(r.typ), r.datZad = den;
      r.diaSlovy = QStringLiteral("artróza"), r.dopMisto1 = QStringLiteral("Jeseník"), r.zprava = QStringLiteral("zpráva ") + cislo;
      out.push_back({r.typ, den, VytvorZadankuXML_DESK16_LAZ(r)});
      break;
    }
    }
  }
  return out;
}

/// The bare counterpart: every element of every document read as text.
qsizetype holeCteni(const std::vector<Ulozena> &z) {
  qsizetype znaku = 0;
  for (const Ulozena &u : z) {
    QXmlStreamReader r(u.dokument);
    // Steps onto the root element. Without this call the loop below would start with the root
    // itself, and readElementText would fail at its first child element.
    r.readNextStartElement();
    // Visits the root's children one after another, since readElementText consumes each one up to
    // its end tag; the loop stops at the root's end tag. This relies on children that hold text
    // only: a nested element raises a reader error, which ends the loop for that document.
    while (r.readNextStartElement())
      znaku += r.readElementText().size();
  }
  return znaku;
}

// Makes one summary per request and adds up their lengths. The total depends on every summary, so
// passing it to DoNotOptimize keeps all the work, and it also serves as the check after the timed
// loop.
qsizetype souhrny(const std::vector<Ulozena> &z) {
  qsizetype znaku = 0;
  for (const Ulozena &u : z)
    znaku += TextZadankyKZaznamu(u.typ, u.datZad, u.dokument).size();
  return znaku;
}

void BM_SouhrnyZadanek(benchmark::State &state) {
  const std::vector<Ulozena> z = ulozene();
  const auto kolo = [&] { benchmark::DoNotOptimize(souhrny(z)); };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  // Runs after the timed loop, so this extra pass does not count in the measurement. A total above
  // zero shows that at least one request gave text, not that each of them did.
  hx::bench::over(!z.empty() && souhrny(z) > 0, "the requests gave no summary");
  state.counters["zadanek"] = double(z.size());
}
BENCHMARK(BM_SouhrnyZadanek)->Unit(benchmark::kMillisecond);

// Reads the same set as the summaries do, because ulozene builds identical requests on every call;
// the two separate timings are therefore comparable.
void BM_HoleCteniXml(benchmark::State &state) {
  const std::vector<Ulozena> z = ulozene();
  const auto kolo = [&] { benchmark::DoNotOptimize(holeCteni(z)); };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
}
BENCHMARK(BM_HoleCteniXml)->Unit(benchmark::kMillisecond);

// Both lambdas share one set, so each round works on the very same strings. Iterations(1) makes
// the outer loop run once and leaves the repeating to stridej, which is given the count 15.
void BM_SouhrnyProtiHolemuCteni(benchmark::State &state) {
  const std::vector<Ulozena> z = ulozene();
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(
                                        15, [&] { benchmark::DoNotOptimize(souhrny(z)); },
                                        [&] { benchmark::DoNotOptimize(holeCteni(z)); }));
}
BENCHMARK(BM_SouhrnyProtiHolemuCteni)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustBenchmarky<QCoreApplication>(argc, argv); }
