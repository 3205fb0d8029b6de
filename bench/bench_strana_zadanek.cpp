// The requests page of a patient with 500 requests of all types: activated until its list shows them, against the
// bare query that reads the same rows, measured alternately (goal: within 2×).
#include "bench_databaze.h"
#include "core/data/HX_U_DM.h"
#include "desk/requests/HX_U_DESK16.h"
#include "desk/requests/obsah_typu.h"
#include "desk/requests/radky_zadanek.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QListView>

#include <benchmark/benchmark.h>

namespace {

using namespace hx::desk::zadanky;

const qint32 kPacient = 7;

// 500 requests of the patient, the types in turn over two years, and as many of other patients and workplaces.
void prepare() {
  const QSqlDatabase db = hx::bench::pripravSezeni().ADO_Spojeni();
  const std::span<const TTypZadanky> typy = TypyZadanek();
  for (int i = 0; i < 1000; ++i) {
    const TTypZadanky &t = typy[size_t(i) % typy.size()];
    auto o = TObsahZadanky::Vytvor(QString::fromLatin1(t.kod));
    o->NastavText(u"typ", QString::fromLatin1(t.kod));
    o->NastavText(u"nazev", QString::fromUtf8(t.nazev));
    TRec_Zadanky z;
    z.pacId = i % 2 ? kPacient : kPacient + 1 + i % 5;
    z.pracoviste = i % 2 || i % 4 == 0 ? QStringLiteral("PRAK") : QStringLiteral("JINE");
    z.typ = QString::fromLatin1(t.kod);
    z.nazev = QString::fromUtf8(t.nazev);
    z.datZad = TDateTime::today().addDays(-(i % 730));
    z.dataZadanky = o->Zapis();
    VlozZadanku(db, z);
  }
  hx::bench::analyzuj();
}

void BM_StranaZadanekProtiHolemuDotazu(benchmark::State &state) {
  THX_F_DESK16 strana;
  TRec_Kartoteka pacient;
  pacient.id = kPacient;
  hx::bench::otevriPacientaNaStrane(strana, pacient);
  int radku = 0;
  for (auto _ : state) {
    const hx::bench::Stridani s = hx::bench::stridej(
        9,
        [&] {
          strana.AktivaceZadanky();
          radku = strana.LV_Zadanky->model()->rowCount();
        },
        [&] {
          hx::bench::prectiVsechnyBunky(HX_F_DM->ADO_Spojeni(),
                                        QStringLiteral("select * from Zadanky where pacId = ? and pracoviste = ? "
                                                       "order by datZad, typ, id"),
                                        {kPacient, QStringLiteral("PRAK")});
        });
    hx::bench::zapisStridani(state, s);
  }
  hx::bench::over(radku == 500, "the page lists " + std::to_string(radku) + " of the patient's 500 requests");
  state.counters["zadanek"] = radku;
  strana.FrameDestroy();
}
BENCHMARK(BM_StranaZadanekProtiHolemuDotazu)->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(3, 1));

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QApplication>(argc, argv, &prepare); }
