// The prescriptions page for a patient with 2 000 prescriptions: the page opened on the patient until its list
// stands on the newest one, beside the bare list statement; and the earlier-drugs picker's search run once per
// keystroke of a name and of a code, beside the same statement run bare.
#include "bench_databaze.h"
#include "core/data/HX_U_DM.h"
#include "desk/prescriptions/HX_U_DESK13.h"
#include "desk/prescriptions/recepty.h"
#include "ui/infra/VkDBGrid.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

qint32 g_pacId = 0;

// One patient with 2 000 prescriptions at the workplace over six years, two lines each from twenty drug names, and
// 500 prescriptions of other patients; every prescription has its number.
void prepare() {
  THX_F_DM &dm = hx::bench::pripravSezeni();
  const QSqlDatabase db = dm.ADO_Spojeni();
  QSqlQuery q = hx::data::spust(db, "insert into Kartoteka (prijmeni, jmeno, rodCis, kodPoj, archiv) values "
                                    "('Horáková', 'Eva', '7154031234', '111', 0) returning id");
  q.next();
  g_pacId = q.value(0).toInt();
  hx::data::spust(db, "insert into Kartoteka (prijmeni, jmeno, rodCis, kodPoj, archiv) select 'Jiný', 'Pacient', "
                      "lpad((800101000 + n)::text, 10, '0'), '111', 0 from generate_series(1, 50) n");
  hx::data::spust(db, R"(
    insert into Recepty (id, pacId, pracoviste, icp, stred, datRecept, platnostDo, kodPoj, cisPojist, pocetVydani,
                         pohotovost, neodkladnaPece, neplatny)
    select gen_random_uuid(), case when n <= 2000 then ? else (select min(id) from Kartoteka where prijmeni = 'Jiný') + n % 50 end,
           'PRAK', '11111000', '123456', date '2020-01-01' + (n % 2190), date '2020-01-15' + (n % 2190), '111',
           '7154031234', 1, 0, 0, case when n % 40 = 0 then 1 else 0 end
    from generate_series(1, 2500) n)",
                  {g_pacId});
  hx::data::spust(db, R"(
    insert into ReceptyLeky (id, recId, poradi, typCisLec, typKod, kod, poc, naz, dop, ds, uhrada)
    select gen_random_uuid(), r.id, p, 'SUKL', '1', lpad(((abs(hashtext(r.id::text)) + p) % 20 + 10)::text, 7, '0'), 1,
           (array['ACIDUM','BETALOC','CILKANOL','DETRALEX','EUTHYROX','FURON','GODASAL','HELICID','IBALGIN','JODID',
                  'KALNORMIN','LOZAP','MILURIT','NOLPAZA','OSPEN','PRESTARIUM','QUAMATEL','RANITAL','SORTIS','TRITACE'])
             [1 + (abs(hashtext(r.id::text)) + p) % 20] || ' ' || p, 'TBL', '1-0-1', 'C'
    from Recepty r cross join generate_series(1, 2) p)");
  hx::data::spust(db, "insert into ReceptyCisla (recId, cisloReceptu, idReceptu) select id, 2020000000 + row_number() over (), "
                      "'RP' || (2020000000 + row_number() over ()) from Recepty");
  hx::bench::analyzuj();
}

/// The page as the desk sets it up for the patient: created, handed the callbacks and the patient, every prescription
/// listed, active.
void pripravStranu(THX_F_DESK13 &s) {
  s.FrameCreate(nullptr);
  s.SetFunction_ParentObject_GetPacientOtevren([] { return true; });
  TRec_Kartoteka k{};
  k.id = g_pacId;
  s.PrevezmiPacienta(k, {});
  s.HX_F_DESK13_Filtr.TypStari = 1;
  s.HX_F_DESK13_Filtr.Platnost = 1;
  s.Aktivace();
}

// The page created on the desk's patient and refreshed until its list stands on the newest prescription, freed again.
void BM_StranaReceptuOtevreni(benchmark::State &state) {
  const auto kolo = [&] {
    THX_F_DESK13 s;
    pripravStranu(s);
    s.AktualizaceKarty();
    if (s.G_Recepty->model()->rowCount() != 2000)
      state.SkipWithError("list not loaded");
    s.FrameDestroy();
  };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
}
// The desk opening the patient on the page it created before: the page's refresh until its list stands on the newest
// prescription with its lines shown.
void BM_StranaReceptuObnova(benchmark::State &state) {
  THX_F_DESK13 s;
  pripravStranu(s);
  const auto kolo = [&] {
    s.Akt_Rec_Recepty = {};
    s.AktualizaceKarty();
    if (s.G_Recepty->model()->rowCount() != 2000)
      state.SkipWithError("list not loaded");
  };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  s.FrameDestroy();
}
// The list statement with its joins, every column of every row read, and the lines of the newest prescription: the
// least the page's list can cost.
void BM_HolyDotazSeznamuReceptu(benchmark::State &state) {
  const QString sql = QStringLiteral(
      "select rec.*, recCis.cisloReceptu, recCis.idReceptu, lek1.naz as naz1, lek2.naz as naz2 from Recepty as rec left "
      "join ReceptyCisla as recCis on rec.id = recCis.recId left join ReceptyLeky as lek1 on rec.id = lek1.recId and "
      "lek1.poradi = 1 left join ReceptyLeky as lek2 on rec.id = lek2.recId and lek2.poradi = 2 where ((rec.pacId = ?) "
      "and (rec.pracoviste = ?)) order by rec.datRecept, naz1, naz2");
  const auto kolo = [&] {
    QSqlQuery q = hx::data::spust(HX_F_DM->ADO_Spojeni(), sql, {g_pacId, QStringLiteral("PRAK")});
    const int sloupcu = q.record().count();
    QVariant posledni;
    while (q.next()) {
      for (int i = 0; i < sloupcu; ++i)
        benchmark::DoNotOptimize(q.value(i));
      posledni = q.value(0);
    }
    QSqlQuery l = hx::data::spust(HX_F_DM->ADO_Spojeni(), QStringLiteral("select * from ReceptyLeky where recId = ? order by poradi"),
                                  {posledni});
    while (l.next())
      benchmark::DoNotOptimize(l.value(0));
  };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
}

const QStringList &stisky(bool kod) {
  static const QStringList nazev = {QStringLiteral("S"), QStringLiteral("SO"), QStringLiteral("SOR"), QStringLiteral("SORT"),
                                    QStringLiteral("SORTI"), QStringLiteral("SORTIS")};
  static const QStringList cislo = {QStringLiteral("0"), QStringLiteral("00"), QStringLiteral("000"), QStringLiteral("0000"),
                                    QStringLiteral("00000"), QStringLiteral("000001")};
  return kod ? cislo : nazev;
}

// The picker's search of every keystroke of a name (then a code), each read into the picker's rows.
void BM_DrivePredepsaneHledani(benchmark::State &state) {
  const bool kod = state.range(0) == 1;
  const auto stiskni = [kod] {
    qint64 n = 0;
    for (const QString &t : stisky(kod))
      n += hx::recepty::NactiDrivePredepsane(HX_F_DM->ADO_Spojeni(), g_pacId, QStringLiteral("PRAK"), t, kod).size();
    return n;
  };
  hx::bench::zahrej(stiskni);
  qint64 radku = 0;
  for (auto _ : state)
    radku += stiskni();
  hx::bench::over(radku > 0, "the picker found no earlier drug");
  state.counters["rows"] = double(radku) / double(state.iterations());
}
void BM_HolyDotazDrivePredepsanych(benchmark::State &state) {
  const bool kod = state.range(0) == 1;
  const QString sql = QStringLiteral("select lek.*, rec.datRecept from ReceptyLeky as lek left join Recepty as rec on lek.recId = "
                                     "rec.id where (lek.%1 like ?) and rec.pacId = ? and rec.pracoviste = ? order by %2")
                          .arg(kod ? QStringLiteral("kod") : QStringLiteral("naz"),
                               kod ? QStringLiteral("lek.kod, lek.naz, rec.datRecept") : QStringLiteral("lek.naz, rec.datRecept"));
  const auto kolo = [&] {
    for (const QString &t : stisky(kod)) {
      QSqlQuery q = hx::data::spust(HX_F_DM->ADO_Spojeni(), sql, {t + QLatin1Char('%'), g_pacId, QStringLiteral("PRAK")});
      const int sloupcu = q.record().count();
      while (q.next())
        for (int i = 0; i < sloupcu; ++i)
          benchmark::DoNotOptimize(q.value(i));
    }
  };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
}
// The picker's keystrokes taking turns with the same statements whose every cell is taken as the server wrote it,
// nine rounds of each: the median round's ratio and times.
void BM_DrivePredepsanePomer(benchmark::State &state) {
  const bool kod = state.range(0) == 1;
  const QString sql = QStringLiteral("select lek.*, rec.datRecept as datRecept from ReceptyLeky as lek left join Recepty as "
                                     "rec on lek.recId = rec.id where (lek.%1 like ?) and rec.pacId = ? and rec.pracoviste "
                                     "= ? order by %2")
                          .arg(kod ? QStringLiteral("kod") : QStringLiteral("naz"),
                               kod ? QStringLiteral("lek.kod, lek.naz, rec.datRecept") : QStringLiteral("lek.naz, rec.datRecept"));
  qint64 radku = 0, radkuHole = 0;
  for (auto _ : state)
    hx::bench::zapisStridani(
        state, hx::bench::stridej(
                   9,
                   [&] {
                     for (const QString &t : stisky(kod))
                       radku += hx::recepty::NactiDrivePredepsane(HX_F_DM->ADO_Spojeni(), g_pacId, QStringLiteral("PRAK"), t, kod).size();
                   },
                   [&] {
                     for (const QString &t : stisky(kod)) {
                       const QSqlQuery q =
                           hx::data::spust(HX_F_DM->ADO_Spojeni(), sql, {t + QLatin1Char('%'), g_pacId, QStringLiteral("PRAK")});
                       hx::bench::prectiBunky(q);
                       radkuHole += q.size();
                     }
                   }));
  hx::bench::over(radku > 0, "the picker found no earlier drug");
  hx::bench::over(radku == radkuHole, "the bare statements found other rows than the picker");
}
BENCHMARK(BM_StranaReceptuOtevreni)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StranaReceptuObnova)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HolyDotazSeznamuReceptu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrivePredepsaneHledani)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HolyDotazDrivePredepsanych)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrivePredepsanePomer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QApplication>(argc, argv, &prepare); }
