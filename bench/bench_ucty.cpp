// Patient accounts over 100 000 fictional accounts: the accounts overview's list read into its model and the desk
// page's list of one patient with 500 accounts, each beside the bare statement reading the same rows.
#include "bench_databaze.h"
#include "core/data/HX_U_DM.h"
#include "economics/HX_U_DESK0A.h"
#include "economics/prehled_uctu.h"

#include "core/data/records_patients.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

qint32 s_pacient = 0;

// 5 000 patients with 100 000 accounts (5 000 in the short run) of 2026, every second numbered with a receipt, three items each; the
// first patient has 500 of them.
void prepare() {
  THX_F_DM &dm = hx::bench::pripravSezeni();
  dm.Rec_Akt_Obdobi = {2026, 12};
  const QSqlDatabase db = dm.ADO_Spojeni();
  hx::data::spust(db, R"(
    insert into Kartoteka (prijmeni, jmeno, rodCis, kodPoj, archiv)
    select (array['Novák','Dvořák','Svobodová','Černá','Procházka','Kučera'])[1 + n % 6],
           (array['Jan','Eva','Petr','Jana'])[1 + n % 4],
           lpad((800101000 + n)::text, 9, '0') || (((800101000 + n)::bigint % 11) % 10)::text, '111', 0
    from generate_series(1, 5000) n)");
  QSqlRecord r;
  hx::data::prvniRadek(db, QStringLiteral("select min(id) from Kartoteka"), {}, r);
  s_pacient = r.value(0).toInt();
  hx::data::spust(db, R"(
    insert into Ucty (id, pacId, rok, mesic, typUcet, ordinace, pracoviste, icp, odb, stred, cispojist, kodMeny, neplatny, zaloha)
    select gen_random_uuid(), case when n < 500 then ? else ? + n % 5000 end, 2026, 1 + n % 12,
           case when n % 10 = 0 then 'P' else 'U' end, 'ORD1', 'PRAK', '11111000', '001', '123456',
           lpad((800101000 + n % 5000)::text, 10, '0'), 'CZK', 0, 0
    from generate_series(0, ? - 1) n)",
                  {s_pacient, s_pacient, hx::bench::rozsah(100000, 5000)});
  hx::data::spust(db, R"(
    insert into UctyDoklady (id, ucetId, typRad, kodRad, rok, cisDok)
    select gen_random_uuid(), id, null, null, 2026, row_number() over (order by id)
    from Ucty where typUcet = 'U' and mesic % 2 = 0)");
  hx::data::spust(db, R"(
    insert into UctyPolozky (id, ucetId, datPol, typPol, kodPol, textPol, mnoPol, cenaPol, dphPol, regPopl, zaloha)
    select gen_random_uuid(), u.id, make_date(2026, u.mesic, 1), 'V', 'K' || k, 'Položka', 1, 100, 0, 0, 0
    from Ucty u cross join generate_series(1, 3) k)");
  hx::data::spust(db, "insert into CisMeny (kodMeny, nazMeny, symbol) values ('CZK', 'Česká koruna', 'Kč') on conflict do nothing");
  hx::bench::analyzuj();
}

// The bare side: the statement run and every value of every row read, as the driver gives them.
qint64 holeCteni(const QString &sql, const QVariantList &h) {
  QSqlQuery q(HX_F_DM->ADO_Spojeni());
  q.setForwardOnly(true);
  q.prepare(sql);
  for (const QVariant &v : h)
    q.addBindValue(v);
  q.exec();
  const int sloupcu = q.record().count();
  qint64 radky = 0;
  while (q.next()) {
    for (int i = 0; i < sloupcu; ++i)
      benchmark::DoNotOptimize(q.value(i));
    ++radky;
  }
  return radky;
}

const QString kHolyPrehled = QStringLiteral(
    "select Ucty.*, UctyDoklady.typRad, UctyDoklady.kodRad, UctyDoklady.cisDok, Kartoteka.prijmeni, Kartoteka.jmeno, "
    "Kartoteka.titul, Kartoteka.titulZa, Kartoteka.rodCis, CisMeny.symbol as symbolMeny from Ucty as Ucty left join "
    "UctyDoklady as UctyDoklady on Ucty.id = UctyDoklady.ucetId left join Kartoteka as Kartoteka on Ucty.pacId = "
    "Kartoteka.id left join CisMeny as CisMeny on Ucty.kodMeny = CisMeny.kodMeny order by UctyDoklady.cisDok nulls first, "
    "Ucty.rok, UctyDoklady.typRad, UctyDoklady.kodRad");
const QString kHolaStranka = QStringLiteral(
    "select Ucty.*, UctyDoklady.cisDok from Ucty as Ucty left join UctyDoklady as UctyDoklady on Ucty.id = "
    "UctyDoklady.ucetId where (pacId = ?) order by Ucty.rok, Ucty.mesic, UctyDoklady.cisDok nulls first");

// The overview of every account in its receipt order, read into the grid's model as a refresh does.
void BM_PrehledUctuBesideBareQuery(benchmark::State &state) {
  hx::ucty::TModelPrehleduUctu m;
  qint64 hole = 0;
  for (auto _ : state)
    hx::bench::zapisStridani(
        state, hx::bench::stridej(
                   5,
                   [&m] {
                     QList<hx::ucty::TRadekPrehleduUctu> radky = m.vyjmiRadky();
                     hx::ucty::NactiPrehledUctu(HX_F_DM->ADO_Spojeni(), {}, 0, hx::ucty::TrideniUcet, radky);
                     m.nastav(std::move(radky));
                   },
                   [&hole] { hole = holeCteni(kHolyPrehled, {}); }));
  hx::bench::over(m.rowCount() > 0 && hole == m.rowCount(), "the overview listed " + std::to_string(m.rowCount()) +
                                                                 " accounts, the bare " + std::to_string(hole));
  state.counters["rows"] = m.rowCount();
  state.counters["bare_rows"] = double(hole);
}
// The desk page's list of the patient with 500 accounts.
void BM_StranaUctuPacientaBesideBareQuery(benchmark::State &state) {
  qint64 radky = 0;
  for (auto _ : state)
    hx::bench::zapisStridani(
        state, hx::bench::stridej(
                   21, [&radky] { radky = hx::ucty::NactiUctyPacienta(HX_F_DM->ADO_Spojeni(), s_pacient, {}).size(); },
                   [] { holeCteni(kHolaStranka, {s_pacient}); }));
  hx::bench::over(radky == 500, "the page listed " + std::to_string(radky) + " of the patient's 500 accounts");
  state.counters["rows"] = double(radky);
}
// The page itself: its list rebuilt under its default filter and the current account shown in the frame with
// the patient's history, beside the bare list alone.
void BM_StranaUctuOknoBesideBareQuery(benchmark::State &state) {
  QWidget deska;
  auto *strana = new THX_F_DESK0A(&deska);
  strana->FrameCreate(&deska);
  strana->SetFunction_ParentObject_GetPacientOtevren([] { return true; });
  TRec_Kartoteka k{};
  k.id = s_pacient;
  strana->PrevezmiPacienta(k, {});
  strana->HX_F_DESK0A_Filtr = {};
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(21, [strana] { strana->ZobrazUcty({}); },
                                                       [] { holeCteni(kHolaStranka, {s_pacient}); }));
  strana->FrameDestroy();
}
BENCHMARK(BM_PrehledUctuBesideBareQuery)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StranaUctuPacientaBesideBareQuery)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StranaUctuOknoBesideBareQuery)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QApplication>(argc, argv, &prepare); }
