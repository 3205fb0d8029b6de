// Insurer documents: a document of 99 procedure lines loaded into the editor's tables and saved again, a new
// document of two lines saved under a number of the series, and the desk's documents page opened for a patient with
// 500 documents of three lines each.
#include "bench_databaze.h"
#include "billing/documents/HX_U_DESK14.h"
#include "billing/documents/ulozeni_dokladu.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkDBGrid.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr qint32 kPacient = 7, kDlouhy = 9000;

void prepare() {
  hx::bench::Sezeni sezeni;
  sezeni.registrOken = false;
  THX_F_DM &dm = hx::bench::pripravSezeni(sezeni);
  dm.Rec_CisRada_Doklady = {1, 9999999};
  const QSqlDatabase db = dm.ADO_Spojeni();
  // 500 documents of one patient with three procedures and a main diagnosis each, among 20 000 of others (500 in the
  // short run).
  hx::data::spust(db, "insert into PojDoklady (id, pacId, pracoviste, rok, mesic, dokl, ldoklpo, typdok, icp, davka) select "
                      "gen_random_uuid(), case when n <= 500 then ? else 1000 + n end, 'PRAK', 2016 + n % 10, 1 + n % 12, n, n, "
                      "'01', '12345678', 1 from generate_series(1, ?) n",
                  {kPacient, hx::bench::rozsah(20000, 1000)});
  hx::data::spust(db, "insert into PojVykony (id, rok, dokl, datVyk, kod, pocet) select gen_random_uuid(), d.rok, d.dokl, "
                      "make_date(d.rok, d.mesic, 1), k, 1 from PojDoklady d, unnest(array['01021','09543','71111']) k");
  hx::data::spust(db, "insert into PojDiagnozy (id, rok, dokl, typ, dia) select gen_random_uuid(), rok, dokl, 'H', 'J06' from "
                      "PojDoklady");
  // The long document: 99 procedures with a diagnosis each.
  hx::data::spust(db, "insert into PojDoklady (id, pacId, pracoviste, rok, mesic, dokl, ldoklpo, typdok, icp) values "
                      "(gen_random_uuid(), ?, 'PRAK', 2026, 3, ?, ?, '01', '12345678')",
                  {kPacient + 1, kDlouhy, kDlouhy});
  hx::data::spust(db, "insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, body) select gen_random_uuid(), 2026, ?, "
                      "date '2026-03-01' + n % 28, lpad((1000 + n)::text, 5, '0'), 1, 100 from generate_series(1, 99) n",
                  {kDlouhy});
  hx::data::spust(db, "insert into PojDiagnozy (id, rok, dokl, typ, idVyk, dia) select gen_random_uuid(), 2026, ?, 'V', id, 'J20' "
                      "from PojVykony where dokl = ?",
                  {kDlouhy, kDlouhy});
  hx::bench::analyzuj();
}

void BM_Doklad99RadkuNacteniAUlozeni(benchmark::State &state) {
  hx::doklady::TTabulkyEditoru tabulky(nullptr);
  const QSqlDatabase db = HX_F_DM->ADO_Spojeni();
  const auto kolo = [&] {
    hx::doklady::TDokladEditoru d;
    if (!hx::doklady::NactiDoklad(db, 2026, kDlouhy, tabulky, d) || d.vykony->pocet() != 99) {
      state.SkipWithError("document not loaded");
      return;
    }
    if (!hx::doklady::UlozDoklad(db, d, {false}, HX_F_DM->Rec_CisRada_Doklady).ok())
      state.SkipWithError("document not saved");
  };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  for (auto *t : tabulky.vsechny())
    delete t;
}
BENCHMARK(BM_Doklad99RadkuNacteniAUlozeni)->Unit(benchmark::kMillisecond);

// A new document of two procedures and its main diagnosis, numbered from the year's series as the editor saves it.
void BM_NovyDokladDvouRadku(benchmark::State &state) {
  hx::doklady::TTabulkyEditoru tabulky(nullptr);
  const QSqlDatabase db = HX_F_DM->ADO_Spojeni();
  const auto kolo = [&] {
    hx::doklady::TDokladEditoru d;
    TRec_PojDoklady &h = d.hlavicka;
    h.typdok = QStringLiteral("01");
    h.pacId = kPacient + 2;
    h.pracoviste = QStringLiteral("PRAK");
    h.icp = QStringLiteral("12345678");
    h.odb = QStringLiteral("001");
    h.kodpoj = QStringLiteral("111");
    h.dia = QStringLiteral("J06");
    tabulky.priradTypu(d, h.typdok);
    d.vykony->vyprazdni();
    for (const char *kod : {"01021", "09543"}) {
      QSqlRecord r = d.vykony->prazdnyRadek();
      r.setValue("new", true);
      r.setValue("id", QUuid::createUuid());
      r.setValue("datVyk", QDateTime(QDate(2026, 6, 1), QTime()));
      r.setValue("kod", QString::fromLatin1(kod));
      r.setValue("pocet", 1);
      r.setValue("body", 150.0);
      d.vykony->pridej(r);
    }
    if (!hx::doklady::UlozDoklad(db, d, {true}, HX_F_DM->Rec_CisRada_Doklady).ok() || h.dokl <= 0)
      state.SkipWithError("document not saved");
  };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  for (auto *t : tabulky.vsechny())
    delete t;
}
BENCHMARK(BM_NovyDokladDvouRadku)->Unit(benchmark::kMillisecond);

// The page shown for the patient: the list of his 500 documents read, the last one loaded into the editor and the
// side panel's billed history of all their lines.
void BM_StranaDokladuPacientaS500Doklady(benchmark::State &state) {
  THX_F_DESK14 strana;
  strana.FrameCreate(nullptr);
  // Every document of the patient, whatever filter the user keeps.
  strana.HX_F_DESK14_Filtr = {};
  strana.HX_F_DESK14_Filtr.TypStari = 1;
  strana.HX_F_DESK14_Filtr.Platnost = 1;
  strana.SetFunction_ParentObject_GetPacientOtevren([] { return true; });
  TRec_Kartoteka k{};
  k.id = kPacient;
  strana.PrevezmiPacienta(k, {});
  const auto kolo = [&] {
    strana.AktualizaceKarty();
    strana.Aktivace();
    if (strana.G_Doklady->model()->rowCount() != 500)
      state.SkipWithError("list not read");
  };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  strana.FrameDestroy();
}
BENCHMARK(BM_StranaDokladuPacientaS500Doklady)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QApplication>(argc, argv, &prepare); }
