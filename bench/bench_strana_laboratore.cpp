// The desk's laboratory page for a patient with 2 000 lab result headers and 200 consult reports: activated until its
// overviews show them, against the bare queries that read the same rows, measured alternately (goal: within 2×).
#include "bench_databaze.h"
#include "comm/lab/HX_U_DESK19.h"
#include "core/data/HX_U_DM.h"

#include <QtSql/QSqlQuery>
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

void BM_StranaLaboratoreProtiHolymDotazum(benchmark::State &state) {
  THX_F_DESK19 strana;
  strana.FrameCreate(nullptr);
  TRec_Kartoteka pacient;
  pacient.id = kPacient;
  pacient.datNar = TDateTime::fromDate(1980, 1, 1);
  strana.SetFunction_ParentObject_GetPacientOtevren([] { return true; });
  strana.SetFunction_ParentObject_GetAkt_Rec_Kartoteka([pacient] { return pacient; });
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
          for (const char *sql :
               {"select id, pacId, datOdberu, icpZad, icpZprac, pracoviste from LabHlav where pacId = ? "
                "order by datOdberu, icpZprac, icpZad",
                "select KonzZpravy.id, KonzZpravy.pacId, KonzZpravy.datZpravy, KonzZpravy.icpZad, KonzZpravy.icpZprac, "
                "KonzZpravy.pracoviste, KonzZpravy.nazevZpravy, coalesce(lower(ElKomIn.jmSoubor) like '%.txt', false) "
                "from KonzZpravy left join ElKomIn on ElKomIn.id = KonzZpravy.souborId where KonzZpravy.pacId = ? "
                "order by KonzZpravy.datZpravy",
                "select elZad.*, elKomOut.odeslan from ElZadanky as elZad left join ElKomOut as elKomOut "
                "on elKomOut.id = elZad.idElKomOut where elZad.pacId = ? order by datCas, icp"}) {
            QSqlQuery q = hx::data::spust(HX_F_DM->ADO_Spojeni(), QString::fromLatin1(sql), {kPacient});
            while (q.next())
              benchmark::DoNotOptimize(q.value(0));
          }
        });
    hx::bench::zapisStridani(state, s);
  }
  state.counters["radku"] = radku;
  strana.FrameDestroy();
}
BENCHMARK(BM_StranaLaboratoreProtiHolymDotazum)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QApplication>(argc, argv, &prepare); }
