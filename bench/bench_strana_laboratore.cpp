// The desk's laboratory page for a patient with 2 000 lab result headers and 200 consult reports: activated until its
// overviews show them and its results frame the line shown, against the bare runs of the same statements reading
// every cell, measured alternately (goal: within 2×).
#include "bench_databaze.h"
#include "comm/lab/HX_U_DESK19.h"
#include "core/data/HX_U_DM.h"

#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

const qint32 kPacient = 7;

// The patient's headers over five years from three labs, his reports, and as many rows of other patients.
void prepare() {
  const QSqlDatabase db = hx::bench::pripravSezeni().ADO_Spojeni();
  hx::data::spust(db, QStringLiteral(
                          "insert into LabHlav (id, pacId, datOdberu, icpZprac, icpZad, pracoviste) "
                          "select gen_random_uuid(), case when i % 2 = 0 then 7 else 8 + i % 5 end, "
                          "timestamp '2021-01-01 07:00' + (i / 2) * interval '21 hours', "
                          "lpad((11111111 * (1 + i % 3))::text, 8, '0'), '12345678', 'PRAK' "
                          "from generate_series(0, 3999) as i"));
  hx::data::spust(db, QStringLiteral(
                          "insert into KonzZpravy (id, pacId, datZpravy, icpZprac, icpZad, nazevZpravy, textZpravy, pracoviste) "
                          "select gen_random_uuid(), case when i % 2 = 0 then 7 else 9 end, "
                          "timestamp '2021-01-01 10:00' + i * interval '4 days', '33333333', '12345678', "
                          "'Konziliární zpráva ' || i, convert_to(repeat('Text zprávy. ', 200), 'UTF8'), 'PRAK' "
                          "from generate_series(0, 399) as i"));
  hx::bench::analyzuj();
}

// The page's statements as it runs them, on the same connection: the two lists of the overview, the requests, and
// the results frame's blocks and kinds of the line shown.
const char *const kPrehled[] = {
    "select distinct pacId, datOdberu, icpZad, icpZprac from LabHlav where ((pacId = ?)) "
    "order by datOdberu, icpZprac, icpZad",
    "select KonzZpravy.id, KonzZpravy.pacId, KonzZpravy.datZpravy, KonzZpravy.icpZad, KonzZpravy.icpZprac, "
    "KonzZpravy.pracoviste, KonzZpravy.nazevZpravy, coalesce(lower(ElKomIn.jmSoubor) like '%.txt', false) "
    "from KonzZpravy left join ElKomIn on ElKomIn.id = KonzZpravy.souborId where ((KonzZpravy.pacId = ?)) "
    "order by KonzZpravy.datZpravy, KonzZpravy.icpZprac, KonzZpravy.icpZad"};
const char *const kZadanky = "select elZad.*, elKomOut.odeslan from ElZadanky as elZad left join ElKomOut as elKomOut "
                             "on elKomOut.id = elZad.idElKomOut where ((elZad.pacId = ?)) order by datCas, icp";
const char *const kHlavickyDne = "LV.datOdberu >= ? and LV.datOdberu < ? and LV.idHlav in (select LH.id from LabHlav LH "
                                 "where LH.pacId = ? and coalesce(LH.icpZprac, '') = ? and coalesce(LH.icpZad, '') = ?)";

void BM_StranaLaboratoreProtiHolymDotazum(benchmark::State &state) {
  THX_F_DESK19 strana;
  TRec_Kartoteka pacient;
  pacient.id = kPacient;
  pacient.datNar = TDateTime::fromDate(1980, 1, 1);
  hx::bench::otevriPacientaNaStrane(strana, pacient);
  // The line the page shows again at each activation: the day group it showed first.
  strana.Aktivace();
  strana.Deaktivace();
  const TRec_Vysledky ukazany = strana.Akt_Rec_Vysledky;
  const QDateTime den(ukazany.datVysledku.toDate(), QTime(0, 0));
  const QVariantList hodnotyDne{den, den.addDays(1), ukazany.pacId, ukazany.icpZprac, ukazany.icpZad};
  const QSqlDatabase db = HX_F_DM->ADO_Spojeni();
  int radku = 0;
  for (auto _ : state) {
    const hx::bench::Stridani s = hx::bench::stridej(
        9,
        [&] {
          strana.Aktivace();
          radku = int(strana.Vysledky().size());
          strana.Deaktivace();
        },
        [&] {
          for (const char *sql : kPrehled)
            hx::bench::prectiVsechnyBunky(db, QString::fromUtf8(sql), {kPacient});
          hx::bench::prectiVsechnyBunky(db, QString::fromUtf8(kZadanky), {kPacient});
          hx::bench::prectiVsechnyBunky(db,
                                        QStringLiteral("select distinct B.id, B.kod, B.nazev from LabVysl LV join "
                                                       "CisLabBlokyNclp BN on LV.klicNCLP = BN.kodNclp join CisLabBloky "
                                                       "B on B.id = BN.blokId where ") +
                                            QLatin1String(kHlavickyDne),
                                        hodnotyDne);
          hx::bench::prectiVsechnyBunky(db, QStringLiteral("select distinct LV.typVety from LabVysl LV where ") +
                                                QLatin1String(kHlavickyDne),
                                        hodnotyDne);
        });
    hx::bench::zapisStridani(state, s);
  }
  hx::bench::over(radku > 0, "the page shows no result");
  state.counters["radku"] = radku;
  strana.FrameDestroy();
}
BENCHMARK(BM_StranaLaboratoreProtiHolymDotazum)->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(3, 1));

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QApplication>(argc, argv, &prepare); }
