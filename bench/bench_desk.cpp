// The patient card desk over 100 000 fictional patients: a patient with ten years of records (notes, insurer
// documents, insurance) opened from the search until the desk is ready, and the search's answer to one keystroke
// against the bare indexed query, measured alternately.
#include "bench_databaze.h"
#include "core/data/HX_U_DM.h"
#include "desk/HX_U_DESK01.h"
#include "desk/HX_U_DESK02.h"
#include "desk/okna_desky.h"
#include "patients/register/okna_registru.h"
#include "ui/infra/VkEdit.h"
#include "ui/katalog/katalog_oken.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

qint32 g_pacient = 0;

// 100 000 patients with valid ten-digit birth numbers and a thousand surnames, every third one with a card; one of
// them with ten years of records: a note, 480 insurer documents with three procedures each, and ten insurance
// periods.
void prepare() {
  const QSqlDatabase db = hx::bench::pripravSezeni().ADO_Spojeni();
  hx::data::spust(db, R"(
    insert into Kartoteka (prijmeni, jmeno, rodCis, kodPoj, tTelefon, archiv)
    select (array['Nov','Dvoř','Svob','Čern','Proch','Kuč','Ves','Hor','Něm','Pok'])[1 + n % 10]
             || (array['ák','ek','ík','ec','an','ar','ota','ina','en','il'])[1 + (n / 10) % 10] || ((n / 100) % 10)::text,
           (array['Jan','Petr','Eva','Jana'])[1 + (n / 1000) % 4], p.devet || ((p.devet::bigint % 11) % 10)::text, '111',
           '603' || lpad(n::text, 6, '0'), 0
    from (select n, to_char(date '1940-01-01' + (n % 29000), 'YYMMDD') || lpad((n / 29000)::text, 3, '0') as devet
          from generate_series(1, 100000) n) p)");
  hx::data::spust(db, "insert into KartotekaEvidence (pacId, pracoviste, pece) select id, 'PRAK', 'A' from Kartoteka "
                      "where id % 3 = 0");
  QSqlRecord r;
  hx::data::prvniRadek(db, "select id from Kartoteka where id % 3 = 0 order by id limit 1", {}, r);
  g_pacient = r.value(0).toInt();
  hx::data::spust(db, "insert into Poznamky (id, pacId, pracoviste, poznamka) values (gen_random_uuid(), ?, 'PRAK', "
                      "'Alergie na penicilin.')",
                  {g_pacient});
  hx::data::spust(db, "insert into PojDoklady (id, pacId, pracoviste, rok, dokl, davka, minDat) select gen_random_uuid(), ?, "
                      "'PRAK', 2016 + m / 48, m, 1, date '2016-01-01' + m * 7 from generate_series(1, 480) m",
                  {g_pacient});
  hx::data::spust(db, "insert into PojVykony (id, rok, dokl, datVyk, kod) select gen_random_uuid(), d.rok, d.dokl, d.minDat, "
                      "k from PojDoklady d, unnest(array['01021','09543','71111']) k where d.pacId = ?",
                  {g_pacient});
  for (int i = 0; i < 10; ++i)
    hx::data::spust(db, "insert into KartotekaPojisteni (pacId, datz, datu, cisPojist, kodPoj, druhPojisteni) "
                        "values (?, ?, ?, '8001011007', '111', '1')",
                    {g_pacient, QStringLiteral("%1-01-01").arg(2016 + i),
                     i == 9 ? QStringLiteral("9999-12-31") : QStringLiteral("%1-12-31").arg(2016 + i)});
  hx::bench::analyzuj();
  hx::registr::RegistrujOknaRegistru();
  hx::desk::RegistrujOknaDesky();
}

// The patient chosen in the search until the desk holds him with his card, his bookings, his notes mark and the
// selected page activated; the close runs outside the measurement.
void BM_DeskOpenPatientFromSearch(benchmark::State &state) {
  Vytvor_HX_F_DESK01();
  THX_F_DESK01 *d = HX_F_DESK01;
  if (!d || !d->ShowDesk()) {
    state.SkipWithError("desk not shown");
    return;
  }
  TRec_Kartoteka p;
  p.id = g_pacient;
  for (auto _ : state) {
    d->PacientVyhledan(p, true);
    if (!d->PacientOtevren)
      state.SkipWithError("patient not opened");
    state.PauseTiming();
    d->UzavreniKarty();
    state.ResumeTiming();
  }
  d->Zavri();
  hx::session::zpracujUdalosti();
}
BENCHMARK(BM_DeskOpenPatientFromSearch)->Unit(benchmark::kMillisecond);

// One keystroke in the search box: the list read again under the new text, shown and completed, against the bare
// indexed query of the same rows.
void BM_DeskSearchKeystrokeAgainstBareQuery(benchmark::State &state) {
  Vytvor_HX_F_DESK02();
  THX_F_DESK02 *o = HX_F_DESK02;
  const QStringList texty{QStringLiteral("Nov"), QStringLiteral("Svoba"), QStringLiteral("7501"), QStringLiteral("Hor")};
  int i = 0;
  for (auto _ : state) {
    const QString text = texty.at(i++ % texty.size());
    const hx::bench::Stridani s = hx::bench::stridej(
        9,
        [&] {
          o->KartotekaRefreshProgress = true;
          o->E_Vyber->setText(text);
          o->KartotekaRefreshProgress = false;
          o->RefreshKartoteka = true;
          o->HledaniPacienta();
        },
        [&] {
          // The same rows in the same order and number as the window lists them, from the table by its index.
          const bool rc = text.at(0).isDigit();
          const QString poradi = o->Trideni == hx::registr::TrideniRC ? QStringLiteral(" order by Kar.rodCis, Kar.prijmeni, Kar.jmeno, Kar.id")
                                                                       : QStringLiteral(" order by Kar.prijmeni, Kar.jmeno, Kar.rodCis, Kar.id");
          const QString limit = o->HX_F_DESK02_Filtr.OmezenyPocetVet
                                    ? QStringLiteral(" limit %1").arg(o->HX_F_DESK02_Filtr.PocetVet)
                                    : QString();
          QSqlQuery q = hx::data::spust(
              HX_F_DM->ADO_Spojeni(),
              (rc ? QStringLiteral("select id, prijmeni, jmeno from Kartoteka as Kar where Kar.rodCis like ?")
                  : QStringLiteral("select id, prijmeni, jmeno from Kartoteka as Kar where Kar.hledani like ?")) +
                  poradi + limit,
              {rc ? text + QLatin1Char('%') : QLatin1Char('%') + text.toLower() + QLatin1Char('%')});
          while (q.next()) {
          }
        });
    hx::bench::zapisStridani(state, s);
  }
  Uvolni_HX_F_DESK02();
  hx::session::zpracujUdalosti();
}
BENCHMARK(BM_DeskSearchKeystrokeAgainstBareQuery)->Unit(benchmark::kMillisecond)->Iterations(4);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QApplication>(argc, argv, &prepare); }
