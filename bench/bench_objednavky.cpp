// The appointment planner built for 3 books × 5 days with 1 500 bookings and a day list of 60 bookings, each beside
// the bare read of the same rows (goal: within 2×), and a drag stored and repainted (goal: within 100 ms).
#include "bench_databaze.h"
#include "bench_main.h"

#include "core/data/HX_U_DM.h"
#include "desk/flow/HX_U_DESK0DN.h"
#include "desk/flow/objednavky.h"
#include "desk/flow/planovac.h"

#include <QtCore/QUuid>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

QList<QUuid> g_knihy;
QUuid g_knihaDne;
QDate g_pondeli;

QString g(const QUuid &u) { return u.toString(QUuid::WithoutBraces); }

void prepare() {
  THX_F_DM &dm = hx::bench::pripravSezeni();
  const QSqlDatabase db = hx::bench::spojeni();
  const QString user = dm.Rec_Akt_Uzivatel.UserName;
  g_pondeli = QDate::currentDate().addDays(8 - QDate::currentDate().dayOfWeek());
  for (int k = 0; k < 4; ++k) {
    const QUuid id = QUuid::createUuid();
    const QString kod = QStringLiteral("B%1").arg(k);
    hx::data::spust(db, QStringLiteral("insert into CisObjednaciKnihy (id, kod, nazev) values (?, ?, ?)"), {g(id), kod, kod});
    hx::data::spust(db, QStringLiteral("insert into UsersNastaveni (UserName, typPar, par) values (?, 'OBJKNIHY', ?)"), {user, kod});
    for (int d = 1; d <= 5; ++d)
      hx::data::spust(db,
                      QStringLiteral("insert into CisObjednaciKnihyPracovniDoba (id, objednaciKnihaId, tyden, den, od, \"do\") "
                                     "values (?, ?, 0, ?, '1899-12-30 07:00', '1899-12-30 17:00')"),
                      {g(QUuid::createUuid()), g(id), d});
    (k < 3 ? (void)g_knihy.append(id) : (void)(g_knihaDne = id));
  }
  // 100 bookings a book and day, 6 minutes each, from 07:00; the fourth book holds a day of 60.
  QSqlQuery q(db);
  q.prepare(QStringLiteral("insert into Objednavky (id, knihaId, pacient, zacatekOsetreni, dobaOsetreni, textOsetreni) values "
                           "(?, ?, ?, ?, 6, 'kontrola')"));
  db.driver()->beginTransaction();
  const auto vloz = [&q](const QUuid &kniha, QDate den, int i) {
    q.addBindValue(g(QUuid::createUuid()));
    q.addBindValue(g(kniha));
    q.addBindValue(QStringLiteral("Pacient %1").arg(i));
    q.addBindValue(QDateTime(den, QTime(7, 0).addSecs(i * 6 * 60)));
    q.exec();
  };
  for (const QUuid &k : g_knihy)
    for (int d = 0; d < 5; ++d)
      for (int i = 0; i < 100; ++i)
        vloz(k, g_pondeli.addDays(d), i);
  for (int i = 0; i < 60; ++i)
    vloz(g_knihaDne, g_pondeli, i);
  db.driver()->commitTransaction();
  hx::bench::analyzuj();
}

THX_F_DESK0DN *planovac() {
  static THX_F_DESK0DN *f = [] {
    auto *p = new THX_F_DESK0DN;
    p->resize(1366, 700);
    p->FrameCreate(nullptr);
    p->ZaskrtniKnihy({QStringLiteral("B0"), QStringLiteral("B1"), QStringLiteral("B2")});
    p->VyberTyden(g_pondeli);
    p->show();
    return p;
  }();
  return f;
}

void BM_PlannerBuild3x5(benchmark::State &state) {
  THX_F_DESK0DN *f = planovac();
  for (auto _ : state) {
    f->Sestav();
    f->PL_Planner->viewport()->repaint();
  }
  state.counters["polozky"] = double(f->PL_Planner->Polozky().size());
}

void BM_PlannerBookingsRead(benchmark::State &state) {
  const QSqlDatabase db = hx::bench::spojeni();
  QList<QDate> dny;
  for (int d = 0; d < 5; ++d)
    dny << g_pondeli.addDays(d);
  for (auto _ : state)
    benchmark::DoNotOptimize(hx::objednavky::NactiObjednavkyPlanovace(db, g_knihy, dny).size());
}

void BM_BarePlannerRead(benchmark::State &state) {
  const QSqlDatabase db = hx::bench::spojeni();
  for (auto _ : state) {
    QSqlQuery q = hx::data::spust(db,
                                  QStringLiteral("select * from Objednavky where knihaId in (?, ?, ?) and zacatekOsetreni >= ? "
                                                 "and zacatekOsetreni < ? order by zacatekOsetreni"),
                                  {g(g_knihy[0]), g(g_knihy[1]), g(g_knihy[2]), QDateTime(g_pondeli, QTime(0, 0)),
                                   QDateTime(g_pondeli.addDays(5), QTime(0, 0))});
    int n = 0;
    while (q.next())
      n += q.value(0).isValid();
    benchmark::DoNotOptimize(n);
  }
}

void BM_DayList60(benchmark::State &state) {
  const QSqlDatabase db = hx::bench::spojeni();
  const hx::objednavky::TTabPracovniDoba doba = hx::objednavky::NactiPracovniDobu(db, g_knihaDne);
  for (auto _ : state)
    benchmark::DoNotOptimize(hx::objednavky::SestavDen(db, g_knihaDne, g_pondeli, doba).size());
}

void BM_BareDayRead60(benchmark::State &state) {
  const QSqlDatabase db = hx::bench::spojeni();
  for (auto _ : state) {
    QSqlQuery q = hx::data::spust(db,
                                  QStringLiteral("select * from Objednavky where knihaId = ? and zacatekOsetreni >= ? and "
                                                 "zacatekOsetreni < ? order by zacatekOsetreni, dobaOsetreni"),
                                  {g(g_knihaDne), QDateTime(g_pondeli, QTime(0, 0)), QDateTime(g_pondeli.addDays(1), QTime(0, 0))});
    int n = 0;
    while (q.next())
      n += q.value(0).isValid();
    benchmark::DoNotOptimize(n);
  }
}

void BM_PlannerDragStoredAndRepainted(benchmark::State &state) {
  THX_F_DESK0DN *f = planovac();
  f->Sestav();
  const QString klic = f->PL_Planner->Polozky().value(0).klic;
  int posun = 0;
  for (auto _ : state) {
    posun = (posun + 1) % 2;
    f->ZmenaTerminuObjednavky(klic, 0, 28 + posun, 29 + posun);
    f->PL_Planner->viewport()->repaint();
  }
}

BENCHMARK(BM_PlannerBuild3x5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlannerBookingsRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePlannerRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DayList60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareDayRead60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlannerDragStoredAndRepainted)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QApplication>(argc, argv, &prepare); }
