// The program's start: from the process start to the login dialog (the program itself, measured from
// outside), and from the login to the ready main window (in this process, over a practice database)
// beside the same queries asked on one bare connection.
#include "bench_databaze.h"
#include "app/shell/HX_F.h"
#include "app/shell/HX_F_Konec.h"
#include "app/shell/HX_F_VyberPracoviste.h"
#include "app/shell/okna_shellu.h"
#include "app/shell/startup.h"
#include "core/data/HX_U_DM.h"
#include "ui/session/HX_F_Heslo.h"
#include "ui/session/HX_F_Prihlaseni.h"
#include "ui/session/okna_relace.h"
#include "platform/registry.h"
#include "platform/system.h"
#include "testing/pgtest.h"
#include "ui/infra/okna_infra.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <memory>
#include <vector>

namespace {

using hx::bench::databaze;

// Starts the program and waits until its output holds the line; false when it never came.
bool spustDoRadku(const QString &program, const QStringList &argumenty, const QProcessEnvironment &env,
                  const QByteArray &radek, qint64 *ns = nullptr) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  QElapsedTimer t;
  t.start();
  p.start(program, argumenty);
  QByteArray vystup;
  bool zobrazeno = false;
  while (!zobrazeno && t.elapsed() < 30000 && p.state() != QProcess::NotRunning) {
    p.waitForReadyRead(50);
    vystup += p.readAll();
    zobrazeno = vystup.contains(radek);
  }
  if (ns)
    *ns = t.nsecsElapsed();
  p.kill();
  p.waitForFinished();
  return zobrazeno;
}

// The same, timed as the benchmark's iteration.
bool casDoRadku(benchmark::State &state, const QString &program, const QStringList &argumenty,
                const QProcessEnvironment &env, const QByteArray &radek) {
  qint64 ns = 0;
  const bool zobrazeno = spustDoRadku(program, argumenty, env, radek, &ns);
  state.SetIterationTime(double(ns) / 1e9);
  return zobrazeno;
}

QProcessEnvironment prostredi() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return env;
}

// The settings of the session of one start; a start has a session of its own, so that no copy is still
// holding the name.
void zapisSession(const QString &registr, int n) {
  hx::platform::Registry r(registr);
  const QString klic = QStringLiteral("SOFTWARE\\Tarvin\\HX\\Bench%1").arg(n);
  r.writeInteger(klic, QStringLiteral("LoginType"), 0);
  r.writeString(klic, QStringLiteral("DataSource"), databaze().host());
  r.writeString(klic, QStringLiteral("DatabaseName"), databaze().name());
}

// One start of the program to its login dialog under a session written before.
bool startDoPrihlaseni(const QString &registr, int n, qint64 *ns = nullptr) {
  const QString session = QStringLiteral("Bench%1").arg(n);
  QProcessEnvironment env = prostredi();
  env.insert(QStringLiteral("HX_REGISTRY_FILE"), registr);
  env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("hx.start.info=true"));
  env.remove(QStringLiteral("HX_DEFAULT_PGHOST"));
  return spustDoRadku(QStringLiteral(HX_PROGRAM), {QStringLiteral("/session:") + session}, env,
                      "přihlašovací okno zobrazeno", ns);
}

void BM_StartToLoginDialog(benchmark::State &state) {
  QTemporaryDir dir;
  const QString registr = dir.filePath(QStringLiteral("registry.ini"));
  int n = 0;
  for (auto _ : state) {
    qint64 ns = 0;
    zapisSession(registr, ++n);
    const bool zobrazeno = startDoPrihlaseni(registr, n, &ns);
    state.SetIterationTime(double(ns) / 1e9);
    if (!zobrazeno) {
      state.SkipWithError("the login dialog did not show");
      break;
    }
  }
}
BENCHMARK(BM_StartToLoginDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

// The bare operation beside it: a program of one dialog and nothing else.
void BM_StartToMinimalDialog(benchmark::State &state) {
  for (auto _ : state) {
    if (!casDoRadku(state, QStringLiteral(HX_BARE_DIALOG), {}, prostredi(), "okno zobrazeno")) {
      state.SkipWithError("the dialog did not show");
      break;
    }
  }
}
BENCHMARK(BM_StartToMinimalDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

// The start's ratio from rounds that alternate the program and the one-dialog program, so that both meet
// the same load of a shared machine.
void BM_StartRatio(benchmark::State &state) {
  QTemporaryDir dir;
  const QString registr = dir.filePath(QStringLiteral("registry.ini"));
  int n = 1000;
  // Written before the rounds: saving the settings file is no part of a start.
  constexpr int kKol = 21;
  for (int i = n + 1; i <= n + kKol; ++i)
    zapisSession(registr, i);
  bool zobrazeno = true;
  for (auto _ : state)
    hx::bench::zapisStridani(
        state, hx::bench::stridej(
                   kKol, [&] { zobrazeno = startDoPrihlaseni(registr, ++n) && zobrazeno; },
                   [&] { zobrazeno = spustDoRadku(QStringLiteral(HX_BARE_DIALOG), {}, prostredi(), "okno zobrazeno") && zobrazeno; }));
  if (!zobrazeno)
    state.SkipWithError("a dialog did not show");
}
BENCHMARK(BM_StartRatio)->Unit(benchmark::kMillisecond)->Iterations(1);

// The practice the login benchmarks sign in to (one administrator with a workplace) and the main window
// with the dialogs of the login, set up once for the run.
struct Prihlaseni {
  QTemporaryDir dir;
  std::unique_ptr<THX_F_DM> dm;
  std::unique_ptr<THX_F> okno;
  std::unique_ptr<THX_F_Konec> konec;
  std::unique_ptr<THX_F_Prihlaseni> prihlaseni;
  std::unique_ptr<THX_F_Heslo> heslo;
  std::unique_ptr<THX_F_VyberPracoviste> vyber;

  Prihlaseni() {
    qputenv("HX_REGISTRY_FILE", dir.filePath(QStringLiteral("registry.ini")).toLocal8Bit());
    ZjistiPrepinace({}, StartupState());
    hx::session::RegistrujOkna();
    hx::ui::RegistrujOkna();
    hx::shell::RegistrujOkna();
    {
      QSqlDatabase db = databaze().open(QStringLiteral("bench_priprava"));
      hx::data::spust(db, QStringLiteral("insert into Users (UserName, prijmeni, kontrolaOpravneni) values (?, 'Správce', 0)"),
                      {hx::platform::osUserName()});
      hx::data::spust(db, QStringLiteral("insert into CisPracoviste (kod, naz) values ('A', 'Ambulance')"));
      hx::data::spust(db, QStringLiteral("insert into UsersNastaveni (UserName, typPar, par, vychozi) values (?, 'PRC', 'A', 1)"),
                      {hx::platform::osUserName()});
      hx::data::spust(db, QStringLiteral("insert into Parametry (parName, parValue) values ('ic', '12345678')"));
    }
    hx::platform::Registry r;
    r.writeInteger(StartupState().KlicRegistru, QStringLiteral("LoginType"), 2);
    r.writeString(StartupState().KlicRegistru, QStringLiteral("DataSource"), databaze().host());
    r.writeString(StartupState().KlicRegistru, QStringLiteral("DatabaseName"), databaze().name());
    dm = std::make_unique<THX_F_DM>();
    okno = std::make_unique<THX_F>();
    konec = std::make_unique<THX_F_Konec>(okno.get());
    prihlaseni = std::make_unique<THX_F_Prihlaseni>();
    heslo = std::make_unique<THX_F_Heslo>();
    vyber = std::make_unique<THX_F_VyberPracoviste>(okno.get());
    okno->zprava = [](QMessageBox::Icon, const QString &, const QString &, QMessageBox::StandardButtons,
                      QMessageBox::StandardButton) { return QMessageBox::Ok; };
    okno->NactiAktNastaveni();
  }
  bool prihlas() { return okno->PrihlaseniUzivatele(); }
  void odhlas() {
    if (okno->UzivatelPrihlasen)
      okno->OdhlaseniUzivatele(false, false);
  }
};

// Freed before the application object, which its windows need.
std::unique_ptr<Prihlaseni> g_prihlaseni;

Prihlaseni &prihlaseni() {
  if (!g_prihlaseni)
    g_prihlaseni = std::make_unique<Prihlaseni>();
  return *g_prihlaseni;
}

void BM_LoginToReadyMainWindow(benchmark::State &state) {
  Prihlaseni &p = prihlaseni();
  for (auto _ : state) {
    if (!p.prihlas()) {
      state.SkipWithError("login failed");
      break;
    }
    state.PauseTiming();
    p.odhlas();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoginToReadyMainWindow)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

// What the login reads, as one bare connection asks it: the user's row and the login guard, the log's
// table, the parameters and the settings document, the structure version, the main window's codebooks,
// the user's workplaces and their series, the role check, the workplace's registrations and books, and
// the user's stored choices. The statements are those the program runs (the server's statement log of
// one login), with the same values.
struct HolePrihlaseni {
  struct Dotaz {
    const char *sql;
    std::vector<QByteArray> hodnoty;
  };
  QByteArray spojeni;
  std::vector<Dotaz> dotazy;
  HolePrihlaseni();
  bool proved() const;
};

HolePrihlaseni::HolePrihlaseni() {
  prihlaseni();
  spojeni = ("host=" + databaze().host() + " dbname=" + databaze().name()).toUtf8();
  const QByteArray u = hx::platform::osUserName().toUtf8();
  dotazy = {
      {"select * from Users where upper(UserName) = upper($1)", {u}},
      {"select pg_try_advisory_lock(18520, hashtext(lower($1)))", {u}},
      {"select 1 from AplikacniLog limit 1", {}},
      {"select parName, parValue from Parametry", {}},
      {"select xmlSettings from Settings where UserID = (select UserID from Users where UserName = $1) limit 1", {u}},
      {"select to_regclass('versions') is not null", {}},
      {"select versNr from Versions order by versNrMajor desc, versNrMinor desc, versNrRelease desc, versNrBuild desc limit 1", {}},
  };
  for (const char *tabulka : {"CisNarodnosti", "CisStPrislusnosti", "CisStavy", "CisZamestnani", "CisPohlavi",
                              "CisRegistratori", "CisPece", "CisStavReg", "CisVychoziVzory", "CisKrevSkup", "CisDuchod",
                              "CisBezmocnost", "CisPrukaz", "CisDokladyPoj", "CisTypyKodu", "CisNahrady", "CisMerneJednotky"}) {
    static std::vector<QByteArray> texty;
    texty.push_back(QByteArray("select * from ") + tabulka + " order by kod");
    dotazy.push_back({texty.back().constData(), {}});
  }
  const std::vector<Dotaz> dalsi = {
      {"select u.par as kod, p.naz as hodnota, u.vychozi from UsersNastaveni u left join CisPracoviste p on u.par = p.kod "
       "where u.typPar = 'PRC' and u.UserName = $1 order by u.par", {u}},
      {"select u.par as kod, c.naz as hodnota from UsersNastaveni u left join CisCekarny c on u.par = c.kod "
       "where u.typPar = 'CEK' and u.UserName = $1 order by u.par", {u}},
      {"select u.par as kod, o.nazev as hodnota from UsersNastaveni u left join CisObjednaciKnihy o on u.par = o.kod "
       "where u.typPar = 'OBJKNIHY' and u.UserName = $1 order by u.par", {u}},
      {"select kod, nazev as hodnota from CisOkresyCSSZ order by nazev", {}},
      {"select kod, nazev as hodnota, vychozi from CisSpravcePojisteni order by poradi", {}},
      {"select kod, plnyNazev as hodnota, vychozi from CisStaty order by plnyNazev", {}},
      {"select * from CisDruhPojisteni order by druhPojisteni", {}},
      {"select * from CisDruhUhrady order by druhUhrady", {}},
      {"select * from CisMeny order by kodMeny", {}},
      {"select versNr, versNrMajor, versNrMinor, versNrRelease, versNrBuild from Versions order by versNrMajor desc, "
       "versNrMinor desc, versNrRelease desc, versNrBuild desc limit 1", {}},
      {"select * from CisPracoviste where kod = $1 limit 1", {"A"}},
  };
  dotazy.insert(dotazy.end(), dalsi.begin(), dalsi.end());
  for (const char *typ : {"CISRAD_DOKPOJ", "CISRAD_DAVPOJ", "CISRAD_UCTY", "PORIZENI_DOKPOJ", "DEKURSY", "VYKAZY_JIZD",
                          "VYKAZY_KONTROLY"})
    dotazy.push_back({"select parName, parValue from CisParametry where ciselnik = $1 and kod = $2 and typPar = $3",
                      {"CisPracoviste", "A", typ}});
  dotazy.push_back({"select r.rolsuper or coalesce(pg_has_role(r.oid, g.oid, 'member'), false) from pg_roles r "
                    "left join pg_roles g on g.rolname = 'hx_admin' where r.rolname = $1", {u}});
  for (const char *typ : {"REG", "DOKPOJ", "NAHRADY"})
    dotazy.push_back({"select distinct n.par as kod from CisNastaveni n where n.ciselnik = 'CisPracoviste' and n.typPar = $2 "
                      "and n.kod in (select par from UsersNastaveni where typPar = 'PRC' and UserName = $1) order by kod",
                      {u, typ}});
  for (const char *typ : {"DOKPOJ", "NAHRADY"})
    dotazy.push_back({"select distinct n.par as kod from CisNastaveni n where n.ciselnik = 'CisPracoviste' and n.typPar = $1 "
                      "order by kod", {typ}});
  dotazy.push_back({"select distinct n.par as kod, s.nazev as hodnota from CisNastaveni n left join CisStatistickeSkupiny s "
                    "on n.par = s.kod where n.ciselnik = 'CisPracoviste' and n.kod = $1 and n.typPar = 'STATSKUPINY' "
                    "order by kod", {"A"}});
  for (const char *nazev : {"strediska_ICP", "strediska_stredisko", "strediska_ordinace", "stredisky_psymbol"})
    dotazy.push_back({"select parValue from UsersParametry where UserName = $1 and typPar = $2 and parName = $3 limit 1",
                      {u, nazev, "A"}});
  for (int i = 0; i < 11; ++i)
    dotazy.push_back({"select typPar, par, parHex from UsersNastaveni where UserName = $1 and typPar = any ($2::varchar[])",
                      {u, "{AnamTiskPodpisu,AnamTiskZobNah,BarHodLabVys,ObdZpracSystem}"}});
  dotazy.push_back({"select pg_advisory_unlock(18520, hashtext(lower($1)))", {u}});
}

bool HolePrihlaseni::proved() const {
  PGconn *c = PQconnectdb(spojeni.constData());
  bool ok = PQstatus(c) == CONNECTION_OK;
  for (const Dotaz &d : dotazy) {
    if (!ok)
      break;
    std::vector<const char *> hodnoty;
    for (const QByteArray &h : d.hodnoty)
      hodnoty.push_back(h.constData());
    PGresult *r = PQexecParams(c, d.sql, int(hodnoty.size()), nullptr, hodnoty.data(), nullptr, nullptr, 0);
    ok = PQresultStatus(r) == PGRES_TUPLES_OK;
    PQclear(r);
  }
  PQfinish(c);
  return ok;
}

void BM_LoginBareQueries(benchmark::State &state) {
  const HolePrihlaseni hole;
  for (auto _ : state)
    if (!hole.proved())
      state.SkipWithError("a bare query failed");
}
BENCHMARK(BM_LoginBareQueries)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

// The two alternately; the counters give the median round's ratio and times.
void BM_LoginRatio(benchmark::State &state) {
  Prihlaseni &p = prihlaseni();
  const HolePrihlaseni hole;
  int neuspechy = 0;
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(
                                        15, [&] { neuspechy += p.prihlas() ? 0 : 1; },
                                        [&] { neuspechy += hole.proved() ? 0 : 1; }, [&] { p.odhlas(); }));
  if (neuspechy)
    state.SkipWithError("a login failed");
}
BENCHMARK(BM_LoginRatio)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) {
  return hx::bench::spustNadDatabazi<QApplication>(argc, argv, {}, [] { g_prihlaseni.reset(); });
}
