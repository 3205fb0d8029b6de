// The appointment planner built and painted for 3 books × 5 days with 1 500 bookings and a day list of 60 bookings,
// each beside its statements read bare through libpq (goal: within 1.5×), and a drag stored and repainted (goal: within
// 100 ms); the planner's and the day list's ratios again over ten times the bookings (30 books × 5 days, a day of
// 600), so that the ratio is seen not to grow with them.
#include "bench_databaze.h"
#include "bench_main.h"

#include "testing/pgtest.h"

#include "core/data/HX_U_DM.h"
#include "desk/flow/HX_U_DESK0DN.h"
#include "desk/flow/objednavky.h"
#include "desk/flow/planovac.h"

#include <QtCore/QUuid>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

namespace {

QList<QUuid> g_knihy;
// Thirty books of the same week: the planner over ten times the bookings.
QList<QUuid> g_knihyDeset;
QUuid g_knihaDne;
// A day of 600 bookings, one starting every minute: the day list over ten times the bookings.
QUuid g_knihaDneDeset;
QDate g_pondeli;
PGconn *g_pg = nullptr;

QString g(const QUuid &u) { return u.toString(QUuid::WithoutBraces); }

void prepare() {
  THX_F_DM &dm = hx::bench::pripravSezeni();
  const QSqlDatabase db = hx::bench::spojeni();
  const QString user = dm.Rec_Akt_Uzivatel.UserName;
  g_pondeli = QDate::currentDate().addDays(8 - QDate::currentDate().dayOfWeek());
  // A book of the user's, open 07:00–17:00 on working days.
  const auto zalozKnihu = [&db, &user](const QString &kod) {
    const QUuid id = QUuid::createUuid();
    hx::data::spust(db, QStringLiteral("insert into CisObjednaciKnihy (id, kod, nazev) values (?, ?, ?)"), {g(id), kod, kod});
    hx::data::spust(db, QStringLiteral("insert into UsersNastaveni (UserName, typPar, par) values (?, 'OBJKNIHY', ?)"), {user, kod});
    hx::data::spust(db,
                    QStringLiteral("insert into CisObjednaciKnihyPracovniDoba (id, objednaciKnihaId, tyden, den, od, \"do\") "
                                   "select gen_random_uuid(), ?::uuid, 0, d, '1899-12-30 07:00', '1899-12-30 17:00' "
                                   "from generate_series(1, 5) d"),
                    {g(id)});
    return id;
  };
  for (int k = 0; k < 3; ++k)
    g_knihy.append(zalozKnihu(QStringLiteral("B%1").arg(k)));
  g_knihaDne = zalozKnihu(QStringLiteral("B3"));
  for (int k = 0; k < 30; ++k)
    g_knihyDeset.append(zalozKnihu(QStringLiteral("D%1").arg(k, 2, 10, QLatin1Char('0'))));
  g_knihaDneDeset = zalozKnihu(QStringLiteral("D30"));
  // 100 bookings a book and day, 6 minutes each, from 07:00; the fourth book holds a day of 60, the last of the
  // thirty-one a day of 600 (6 minutes each, one a minute).
  const auto vloz = [&db](const QUuid &kniha, int dnu, int pocet, int odstupMinut) {
    hx::data::spust(db,
                    QStringLiteral("insert into Objednavky (id, knihaId, pacient, zacatekOsetreni, dobaOsetreni, textOsetreni) "
                                   "select gen_random_uuid(), ?::uuid, 'Pacient ' || i, ?::timestamp + d * interval '1 day' + "
                                   "i * ?::int * interval '1 minute', 6, 'kontrola' from generate_series(0, ?::int - 1) d, "
                                   "generate_series(0, ?::int - 1) i"),
                    {g(kniha), QDateTime(g_pondeli, QTime(7, 0)), odstupMinut, dnu, pocet});
  };
  for (const QUuid &k : g_knihy)
    vloz(k, 5, 100, 6);
  vloz(g_knihaDne, 1, 60, 6);
  for (const QUuid &k : g_knihyDeset)
    vloz(k, 5, 100, 6);
  vloz(g_knihaDneDeset, 1, 600, 1);
  hx::bench::analyzuj();
  const QByteArray spojeni = ("host=" + hx::bench::databaze().host() + " dbname=" + hx::bench::databaze().name()).toUtf8();
  g_pg = PQconnectdb(spojeni.constData());
}

THX_F_DESK0DN *novyPlanovac(const QStringList &knihy) {
  auto *p = new THX_F_DESK0DN;
  p->resize(1366, 700);
  p->FrameCreate(nullptr);
  p->ZaskrtniKnihy(knihy);
  p->VyberTyden(g_pondeli);
  p->show();
  return p;
}

// The planner of the three books, or of the thirty.
THX_F_DESK0DN *planovac(bool deset = false) {
  if (deset) {
    static THX_F_DESK0DN *f = [] {
      QStringList kody;
      for (int k = 0; k < 30; ++k)
        kody << QStringLiteral("D%1").arg(k, 2, 10, QLatin1Char('0'));
      return novyPlanovac(kody);
    }();
    return f;
  }
  static THX_F_DESK0DN *f = novyPlanovac({QStringLiteral("B0"), QStringLiteral("B1"), QStringLiteral("B2")});
  return f;
}

qsizetype postavPlanovac(bool deset = false) {
  THX_F_DESK0DN *f = planovac(deset);
  f->Sestav();
  f->PL_Planner->viewport()->repaint();
  return f->PL_Planner->Polozky().size();
}

/// Every value of every row of a statement read out, as the program's reads do.
qsizetype prectiVse(const QString &sql) {
  PGresult *r = PQexec(g_pg, sql.toUtf8().constData());
  qsizetype delka = 0;
  for (int i = 0; i < PQntuples(r); ++i)
    for (int c = 0; c < PQnfields(r); ++c)
      delka += QString::fromUtf8(PQgetvalue(r, i, c), PQgetlength(r, i, c)).size();
  PQclear(r);
  return delka;
}

QString lit(const QUuid &u) { return QLatin1Char('\'') + g(u) + QLatin1Char('\''); }
QString lit(QDate d) { return QLatin1Char('\'') + d.toString(Qt::ISODate) + QLatin1Char('\''); }

/// The bookings of the books and days with their patients, users and latest reminders: the planner's and the day
/// list's one statement.
QString dotazObjednavek(const QList<QUuid> &knihy, const QList<QDate> &dny) {
  QStringList pk, pd;
  for (const QUuid &k : knihy)
    pk << QStringLiteral("Objednavky.knihaId = ") + lit(k);
  for (const QDate &d : dny)
    pd << QStringLiteral("(Objednavky.zacatekOsetreni >= %1 and Objednavky.zacatekOsetreni < %2)").arg(lit(d), lit(d.addDays(1)));
  return QStringLiteral(
             "select Objednavky.*, CisObjednaciKnihy.kod as kodObjednaciKnihy, Kartoteka.titul as karTitul, Kartoteka.prijmeni "
             "as karPrijmeni, Kartoteka.jmeno as karJmeno, Kartoteka.titulZa as karTitulZa, Kartoteka.rodCis as karRodCis, "
             "Kartoteka.tTelefon as karTTelefon, Kartoteka.tMobTelefon as karTMobTelefon, Users.podpis as podpis, Sms.id as "
             "smsRemId, Sms.telCislo as smsTelCislo, Sms.odeslani as smsOdeslani, Sms.smsStavDoruceni as smsStav, "
             "Sms.smsDoruceni as smsDoruceniCas, Sms.smsStatusOdeslani as smsStatus from Objednavky left join CisObjednaciKnihy "
             "on CisObjednaciKnihy.id = Objednavky.knihaId left join Kartoteka on Objednavky.pacId = Kartoteka.id left join "
             "Users on Objednavky.UserName = Users.UserName left join lateral (select S.* from SMSKomunikaceVazba V join "
             "SMSKomunikace S on S.id = V.smsId where V.vazbaId = Objednavky.id order by V.vznikVazby desc limit 1) Sms on "
             "true where (") +
         pk.join(QStringLiteral(" or ")) + QStringLiteral(") and (") + pd.join(QStringLiteral(" or ")) +
         QStringLiteral(") and coalesce(Objednavky.neplatna, 0) = 0 order by CisObjednaciKnihy.kod, zacatekOsetreni, "
                        "dobaOsetreni");
}

QString dotazPracovniDoby(const QList<QUuid> &knihy) {
  QStringList k;
  for (const QUuid &u : knihy)
    k << lit(u);
  return QStringLiteral("select objednaciKnihaId, id, tyden, den, od, \"do\", datum from CisObjednaciKnihyPracovniDoba where "
                        "objednaciKnihaId in (") +
         k.join(QStringLiteral(", ")) + QStringLiteral(") order by tyden, den, od, \"do\"");
}

QList<QDate> tyden() {
  QList<QDate> dny;
  for (int d = 0; d < 5; ++d)
    dny << g_pondeli.addDays(d);
  return dny;
}

// The planner's statements read bare: the bookings of the week and the working hours of its books.
qsizetype holyPlanovac(bool deset = false) {
  const QList<QUuid> &knihy = deset ? g_knihyDeset : g_knihy;
  return prectiVse(dotazPracovniDoby(knihy)) + prectiVse(dotazObjednavek(knihy, tyden()));
}

qsizetype denniSeznam(bool deset = false) {
  static const hx::objednavky::TTabPracovniDoba doba = hx::objednavky::NactiPracovniDobu(hx::bench::spojeni(), g_knihaDne);
  static const hx::objednavky::TTabPracovniDoba dobaDeset =
      hx::objednavky::NactiPracovniDobu(hx::bench::spojeni(), g_knihaDneDeset);
  return hx::objednavky::SestavDen(hx::bench::spojeni(), deset ? g_knihaDneDeset : g_knihaDne, g_pondeli,
                                   deset ? dobaDeset : doba)
      .size();
}

qsizetype holyDen(bool deset = false) {
  return prectiVse(dotazObjednavek({deset ? g_knihaDneDeset : g_knihaDne}, {g_pondeli}));
}

void BM_PlannerBuild3x5(benchmark::State &state) {
  const auto kolo = [&] { benchmark::DoNotOptimize(postavPlanovac()); };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  hx::bench::over(!planovac()->PL_Planner->Polozky().isEmpty(), "the planner shows no booking");
  state.counters["polozky"] = double(planovac()->PL_Planner->Polozky().size());
}

void BM_PlannerBare3x5(benchmark::State &state) {
  const auto kolo = [&] { benchmark::DoNotOptimize(holyPlanovac()); };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  hx::bench::over(holyPlanovac() > 0, "the planner's statements read nothing");
}

// The argument is the books of the week: 3 and 30.
void BM_PlannerRatio(benchmark::State &state) {
  const bool deset = state.range(0) == 30;
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(
                                        15, [deset] { benchmark::DoNotOptimize(postavPlanovac(deset)); },
                                        [deset] { benchmark::DoNotOptimize(holyPlanovac(deset)); }));
  hx::bench::over(!planovac(deset)->PL_Planner->Polozky().isEmpty(), "the planner shows no booking");
  state.counters["polozky"] = double(planovac(deset)->PL_Planner->Polozky().size());
}

void BM_DayList60(benchmark::State &state) {
  const auto kolo = [&] { benchmark::DoNotOptimize(denniSeznam()); };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  hx::bench::over(denniSeznam() > 0, "the day list is empty");
}

void BM_DayListBare60(benchmark::State &state) {
  const auto kolo = [&] { benchmark::DoNotOptimize(holyDen()); };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  hx::bench::over(holyDen() > 0, "the day's statement read nothing");
}

// The argument is the bookings of the day: 60 and 600.
void BM_DayListRatio(benchmark::State &state) {
  const bool deset = state.range(0) == 600;
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(
                                        31, [deset] { benchmark::DoNotOptimize(denniSeznam(deset)); },
                                        [deset] { benchmark::DoNotOptimize(holyDen(deset)); }));
  hx::bench::over(denniSeznam(deset) > 0 && holyDen(deset) > 0, "the day list is empty");
}

// A drag as the user makes it: the move stored under its lock, the week read again and repainted (goal: 100 ms).
void BM_PlannerDragStoredAndRepainted(benchmark::State &state) {
  THX_F_DESK0DN *f = planovac();
  f->Sestav();
  const QString klic = f->PL_Planner->Polozky().value(0).klic;
  hx::bench::over(!klic.isEmpty(), "the planner shows no booking to drag");
  int posun = 0;
  const auto kolo = [&] {
    posun = (posun + 1) % 2;
    f->ZmenaTerminuObjednavky(klic, 0, 28 + posun, 29 + posun);
    f->PL_Planner->viewport()->repaint();
  };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
}

BENCHMARK(BM_PlannerBuild3x5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlannerBare3x5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlannerRatio)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(3)->Arg(30);
BENCHMARK(BM_DayList60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DayListBare60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DayListRatio)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(60)->Arg(600);
BENCHMARK(BM_PlannerDragStoredAndRepainted)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  return hx::bench::spustNadDatabazi<QApplication>(argc, argv, &prepare, [] { PQfinish(g_pg); });
}
