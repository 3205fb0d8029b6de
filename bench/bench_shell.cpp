// The program's start: from the process start to the login dialog and on until the program is idle behind it,
// the work put off behind the dialog's first paint done (the program itself, measured from outside), and from the
// login to the ready main window (in this process, over a practice database) beside the same queries asked on one
// bare connection.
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
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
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

/// The line of the watcher loaded into a start (hlidac_necinnosti.cpp) once it is idle behind its login dialog.
const QByteArray kNecinny = "nečinný za přihlašovacím oknem";

/// The environment of a start measured until it is idle: the watcher loaded into it, the program's and the bare's
/// alike.
QProcessEnvironment sHlidacem(QProcessEnvironment env) {
  env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(HX_HLIDAC_NECINNOSTI));
  return env;
}

// One start of the program to its login dialog under a session written before; `necinny`: on until it is idle
// behind it.
bool startDoPrihlaseni(const QString &registr, int n, qint64 *ns = nullptr, bool necinny = false) {
  const QString session = QStringLiteral("Bench%1").arg(n);
  QProcessEnvironment env = prostredi();
  env.insert(QStringLiteral("HX_REGISTRY_FILE"), registr);
  env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("hx.start.info=true"));
  env.remove(QStringLiteral("HX_DEFAULT_PGHOST"));
  return spustDoRadku(QStringLiteral(HX_PROGRAM), {QStringLiteral("/session:") + session}, necinny ? sHlidacem(env) : env,
                      necinny ? kNecinny : QByteArray("přihlašovací okno zobrazeno"), ns);
}

// The argument: 0 until the login dialog shows, 1 until the program is idle behind it.
void BM_StartToLoginDialog(benchmark::State &state) {
  QTemporaryDir dir;
  const QString registr = dir.filePath(QStringLiteral("registry.ini"));
  const bool necinny = state.range(0) == 1;
  int n = necinny ? 500 : 0;
  const auto start = [&](qint64 *ns) {
    zapisSession(registr, ++n);
    if (startDoPrihlaseni(registr, n, ns, necinny))
      return true;
    state.SkipWithError(necinny ? "the program did not come to rest behind its login dialog"
                                : "the login dialog did not show");
    return false;
  };
  hx::bench::zahrej([&] { start(nullptr); });
  for (auto _ : state) {
    qint64 ns = 0;
    const bool zobrazeno = start(&ns);
    state.SetIterationTime(double(ns) / 1e9);
    if (!zobrazeno)
      break;
  }
}
BENCHMARK(BM_StartToLoginDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(9, 1))->Arg(0)->Arg(1);

// The bare operation beside it: a program of one dialog and nothing else.
void BM_StartToMinimalDialog(benchmark::State &state) {
  hx::bench::zahrej([&] {
    if (!spustDoRadku(QStringLiteral(HX_BARE_DIALOG), {}, prostredi(), "okno zobrazeno"))
      state.SkipWithError("the dialog did not show");
  });
  for (auto _ : state) {
    if (!casDoRadku(state, QStringLiteral(HX_BARE_DIALOG), {}, prostredi(), "okno zobrazeno")) {
      state.SkipWithError("the dialog did not show");
      break;
    }
  }
}
BENCHMARK(BM_StartToMinimalDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(9, 1));

// The start's ratio from rounds that alternate the program and a bare program, so that both meet the same load
// of a shared machine; each start has a session of its own, numbered from `prvni`. `necinny`: both until they
// are idle behind their login dialogs, each with the same watcher loaded.
void pomerStartu(benchmark::State &state, const QString &holy, int prvni, bool necinny = false) {
  QTemporaryDir dir;
  const QString registr = dir.filePath(QStringLiteral("registry.ini"));
  int n = prvni;
  // Written before the rounds, the untimed ones too: saving the settings file is no part of a start.
  const int kKol = hx::bench::rozsah(21, 1);
  for (int i = n + 1; i <= n + kKol + hx::bench::kNejviceKolZahrati; ++i)
    zapisSession(registr, i);
  const QProcessEnvironment envHole = necinny ? sHlidacem(prostredi()) : prostredi();
  const QByteArray radekHole = necinny ? kNecinny : QByteArray("okno zobrazeno");
  bool zobrazeno = true;
  for (auto _ : state)
    hx::bench::zapisStridani(
        state, hx::bench::stridej(
                   kKol, [&] { zobrazeno = startDoPrihlaseni(registr, ++n, nullptr, necinny) && zobrazeno; },
                   [&] { zobrazeno = spustDoRadku(holy, {}, envHole, radekHole) && zobrazeno; }));
  if (!zobrazeno)
    state.SkipWithError(necinny ? "a start did not come to rest behind its login dialog" : "a dialog did not show");
}

// Beside the one-dialog program.
void BM_StartRatio(benchmark::State &state) { pomerStartu(state, QStringLiteral(HX_BARE_DIALOG), 1000); }
BENCHMARK(BM_StartRatio)->Unit(benchmark::kMillisecond)->Iterations(1);

// Beside a program that shows the windows the start must show before its login dialog (the splash, the main
// window, a dialog of the login's controls), so that what is over it is the program's own.
void BM_StartRatioBesideTheSameWindows(benchmark::State &state) {
  pomerStartu(state, QStringLiteral(HX_BARE_START), 2000);
}
BENCHMARK(BM_StartRatioBesideTheSameWindows)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same, until each is idle behind its login dialog: the work the program puts off behind the dialog's first
// paint is then inside the time.
void BM_StartToIdleRatioBesideTheSameWindows(benchmark::State &state) {
  pomerStartu(state, QStringLiteral(HX_BARE_START), 3000, true);
}
BENCHMARK(BM_StartToIdleRatioBesideTheSameWindows)->Unit(benchmark::kMillisecond)->Iterations(1);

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
  hx::bench::zahrej([&] {
    if (!p.prihlas())
      state.SkipWithError("login failed");
  }, [&] { p.odhlas(); });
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
BENCHMARK(BM_LoginToReadyMainWindow)->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(10, 1))->Repetitions(hx::bench::rozsah(3, 1))->ReportAggregatesOnly(true);

// What the login reads, as one bare connection asks it: the connection's own settings, the user's row and the
// login guard, the log's table, the parameters and the settings document, the structure version, the main
// window's codebooks, the user's workplaces and their series, the role check, the workplace's registrations and
// books, and the user's stored choices. The statements are those the program runs (the server's statement log of
// one login up to the ready window), with the same values, each one the program prepares prepared once on the
// connection and run again by its name.
struct HolePrihlaseni {
  struct Dotaz {
    bool pripravit;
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
  QByteArray id;
  {
    QSqlDatabase db = databaze().open(QStringLiteral("bench_uzivatel"));
    QSqlRecord r;
    hx::data::prvniRadek(db, QStringLiteral("select UserID from Users where UserName = ?"), {QString::fromUtf8(u)}, r);
    id = r.value(0).toString().toUtf8();
  }
  dotazy = {
      {false, "SELECT version()", {}},
      {false, "SELECT '\\\\' x", {}},
      {false, "SET CLIENT_ENCODING TO 'UNICODE'", {}},
      {false, "SET DATESTYLE TO 'ISO'", {}},
      {false, "SET bytea_output TO escape", {}},
      {true, "select u.UserID, u.UserIdGuid, u.prijmeni, u.jmeno, u.titul, u.titulZa, u.UserName, u.tel, u.email, "
       "u.podpis, u.elKom, u.komEmail, u.komUserName, u.komPOP3, u.komSMTP, u.iZip, u.iZipIdcZp, "
       "u.okruh_MUDR, u.duplicitniLogin, u.zablokovany, u.kontrolaOpravneni, h.komPassword, "
       "h.iZipPristHeslo, h.iZipOsobniHeslo from Users u left join V_UsersHesla h on h.UserID = u.UserID "
       "where upper(u.UserName) = upper($1)", {u}},
      {true, "select pg_try_advisory_lock($1, $2)", {"18520", id}},
      {false, "select 1 from AplikacniLog limit 1", {}},
      {false, "select parName, parValue from Parametry", {}},
      {true, "select xmlSettings from Settings where UserID = $1 limit 1", {id}},
      {false, "select to_regclass('versions') is not null", {}},
      {false, "select versNr from Versions order by versNrMajor desc, versNrMinor desc, versNrRelease desc, "
       "versNrBuild desc limit 1", {}},
      {false, "select * from CisNarodnosti order by case when kod::text ~ '^[0-9]{1,18}$' then kod::text::bigint "
       "end, kod", {}},
      {false, "select * from CisStPrislusnosti order by case when kod::text ~ '^[0-9]{1,18}$' then "
       "kod::text::bigint end, kod", {}},
      {false, "select * from CisStavy order by case when kod::text ~ '^[0-9]{1,18}$' then kod::text::bigint end, "
       "kod", {}},
      {false, "select * from CisZamestnani order by case when kod::text ~ '^[0-9]{1,18}$' then kod::text::bigint "
       "end, kod", {}},
      {false, "select * from CisPohlavi order by case when kod::text ~ '^[0-9]{1,18}$' then kod::text::bigint end, "
       "kod", {}},
      {false, "select * from CisRegistratori order by case when kod::text ~ '^[0-9]{1,18}$' then kod::text::bigint "
       "end, kod", {}},
      {false, "select * from CisPece order by case when kod::text ~ '^[0-9]{1,18}$' then kod::text::bigint end, kod", {}},
      {false, "select * from CisStavReg order by case when kod::text ~ '^[0-9]{1,18}$' then kod::text::bigint end, "
       "kod", {}},
      {false, "select * from CisVychoziVzory order by case when kod::text ~ '^[0-9]{1,18}$' then kod::text::bigint "
       "end, kod", {}},
      {false, "select * from CisKrevSkup order by case when kod::text ~ '^[0-9]{1,18}$' then kod::text::bigint end, "
       "kod", {}},
      {false, "select * from CisDuchod order by case when kod::text ~ '^[0-9]{1,18}$' then kod::text::bigint end, "
       "kod", {}},
      {false, "select * from CisBezmocnost order by case when kod::text ~ '^[0-9]{1,18}$' then kod::text::bigint "
       "end, kod", {}},
      {false, "select * from CisPrukaz order by case when kod::text ~ '^[0-9]{1,18}$' then kod::text::bigint end, "
       "kod", {}},
      {false, "select * from CisDokladyPoj order by case when kod::text ~ '^[0-9]{1,18}$' then kod::text::bigint "
       "end, kod", {}},
      {false, "select * from CisTypyKodu order by case when kod::text ~ '^[0-9]{1,18}$' then kod::text::bigint end, "
       "kod", {}},
      {false, "select * from CisNahrady order by case when kod::text ~ '^[0-9]{1,18}$' then kod::text::bigint end, "
       "kod", {}},
      {false, "select * from CisMerneJednotky order by case when kod::text ~ '^[0-9]{1,18}$' then kod::text::bigint "
       "end, kod", {}},
      {true, "select u.par as kod, p.naz as hodnota, u.vychozi from UsersNastaveni u left join CisPracoviste p on "
       "u.par = p.kod where u.typPar = 'PRC' and u.UserName = $1 order by u.par", {u}},
      {true, "select u.par as kod, c.naz as hodnota from UsersNastaveni u left join CisCekarny c on u.par = c.kod "
       "where u.typPar = 'CEK' and u.UserName = $1 order by u.par", {u}},
      {true, "select u.par as kod, o.nazev as hodnota from UsersNastaveni u left join CisObjednaciKnihy o on u.par "
       "= o.kod where u.typPar = 'OBJKNIHY' and u.UserName = $1 order by u.par", {u}},
      {false, "select kod, nazev as hodnota from CisOkresyCSSZ order by nazev", {}},
      {false, "select kod, nazev as hodnota, vychozi from CisSpravcePojisteni order by poradi", {}},
      {false, "select kod, plnyNazev as hodnota, vychozi from CisStaty order by plnyNazev", {}},
      {false, "select * from CisDruhPojisteni order by case when druhPojisteni::text ~ '^[0-9]{1,18}$' then "
       "druhPojisteni::text::bigint end, druhPojisteni", {}},
      {false, "select * from CisDruhUhrady order by case when druhUhrady::text ~ '^[0-9]{1,18}$' then "
       "druhUhrady::text::bigint end, druhUhrady", {}},
      {false, "select * from CisMeny order by case when kodMeny::text ~ '^[0-9]{1,18}$' then kodMeny::text::bigint "
       "end, kodMeny", {}},
      {false, "BEGIN", {}},
      {false, "select versNr, versNrMajor, versNrMinor, versNrRelease, versNrBuild from Versions order by "
       "versNrMajor desc, versNrMinor desc, versNrRelease desc, versNrBuild desc limit 1", {}},
      {false, "COMMIT", {}},
      {true, "select * from CisPracoviste where kod = $1 limit 1", {"A"}},
      {true, "select parName, parValue from CisParametry where ciselnik = $1 and kod = $2 and typPar = $3", {"CisPracoviste", "A", "CISRAD_DOKPOJ"}},
      {true, "select parName, parValue from CisParametry where ciselnik = $1 and kod = $2 and typPar = $3", {"CisPracoviste", "A", "CISRAD_DAVPOJ"}},
      {true, "select parName, parValue from CisParametry where ciselnik = $1 and kod = $2 and typPar = $3", {"CisPracoviste", "A", "CISRAD_UCTY"}},
      {true, "select parName, parValue from CisParametry where ciselnik = $1 and kod = $2 and typPar = $3", {"CisPracoviste", "A", "PORIZENI_DOKPOJ"}},
      {true, "select parName, parValue from CisParametry where ciselnik = $1 and kod = $2 and typPar = $3", {"CisPracoviste", "A", "DEKURSY"}},
      {true, "select parName, parValue from CisParametry where ciselnik = $1 and kod = $2 and typPar = $3", {"CisPracoviste", "A", "VYKAZY_JIZD"}},
      {true, "select parName, parValue from CisParametry where ciselnik = $1 and kod = $2 and typPar = $3", {"CisPracoviste", "A", "VYKAZY_KONTROLY"}},
      {true, "select r.rolsuper or coalesce(pg_has_role(r.oid, g.oid, 'member'), false) from pg_roles r left join "
       "pg_roles g on g.rolname = 'hx_admin' where r.rolname = $1", {u}},
      {true, "select distinct n.par as kod, t.hodnota from CisNastaveni n left join CisRegistratori t on n.par = "
       "t.kod where n.ciselnik = 'CisPracoviste' and n.typPar = 'REG' and n.kod in (select par from "
       "UsersNastaveni where typPar = 'PRC' and UserName = $1) order by kod", {u}},
      {true, "select distinct n.par as kod, t.hodnota from CisNastaveni n left join CisDokladyPoj t on n.par = "
       "t.kod where n.ciselnik = 'CisPracoviste' and n.typPar = 'DOKPOJ' and n.kod in (select par from "
       "UsersNastaveni where typPar = 'PRC' and UserName = $1) order by kod", {u}},
      {false, "select distinct n.par as kod, t.hodnota from CisNastaveni n left join CisDokladyPoj t on n.par = "
       "t.kod where n.ciselnik = 'CisPracoviste' and n.typPar = 'DOKPOJ' order by kod", {}},
      {true, "select distinct n.par as kod, t.hodnota from CisNastaveni n left join CisDokladyPoj t on n.par = "
       "t.kod where n.ciselnik = 'CisPracoviste' and n.typPar = 'DOKPOJ' and coalesce(t.pocitatelny, 0) = 1 "
       "and n.kod in (select par from UsersNastaveni where typPar = 'PRC' and UserName = $1) order by kod", {u}},
      {false, "select distinct n.par as kod, t.hodnota from CisNastaveni n left join CisDokladyPoj t on n.par = "
       "t.kod where n.ciselnik = 'CisPracoviste' and n.typPar = 'DOKPOJ' and coalesce(t.pocitatelny, 0) = 1 "
       "order by kod", {}},
      {true, "select distinct n.par as kod, t.hodnota from CisNastaveni n left join CisNahrady t on n.par = t.kod "
       "where n.ciselnik = 'CisPracoviste' and n.typPar = 'NAHRADY' and n.kod in (select par from "
       "UsersNastaveni where typPar = 'PRC' and UserName = $1) order by kod", {u}},
      {false, "select distinct n.par as kod, t.hodnota from CisNastaveni n left join CisNahrady t on n.par = t.kod "
       "where n.ciselnik = 'CisPracoviste' and n.typPar = 'NAHRADY' order by kod", {}},
      {true, "select distinct n.par as kod, s.nazev as hodnota from CisNastaveni n left join CisStatistickeSkupiny "
       "s on n.par = s.kod where n.ciselnik = 'CisPracoviste' and n.kod = $1 and n.typPar = 'STATSKUPINY' "
       "order by kod", {"A"}},
      {true, "select parValue from UsersParametry where UserName = $1 and typPar = $2 and parName = $3 limit 1", {u, "strediska_ICP", "A"}},
      {true, "select parValue from UsersParametry where UserName = $1 and typPar = $2 and parName = $3 limit 1", {u, "strediska_stredisko", "A"}},
      {true, "select parValue from UsersParametry where UserName = $1 and typPar = $2 and parName = $3 limit 1", {u, "strediska_ordinace", "A"}},
      {true, "select parValue from UsersParametry where UserName = $1 and typPar = $2 and parName = $3 limit 1", {u, "stredisky_psymbol", "A"}},
      {true, "select typPar, par, parHex from V_UsersNastaveniHesla where UserName = $1 and typPar = any "
       "($2::varchar[])", {u, "{AnamTiskPodpisu,AnamTiskZobNah,AnamTiskVychTis,AnamTiskZvolTis,AnamTiskFormA4/A5,DekTiskAnamnez,DekTiskZadanek,DekTiskReceptu,DekTiskVykonu,DekTiskLeku,DekTiskPodpisu,DekTiskZobNah,DekTiskDuplex,DekTiskVychTis,DekTiskZvolTis,DekTiskFormA4/A5,ZprTiskZadanek,ZprTiskReceptu,ZprTiskLeku,ZprTiskPodpisu,ZprTiskPokZprav,ZprTiskZobNah,ZprTiskVychTis,ZprTiskZvolTis,ZprTiskFormA4/A5,MUDrTiskZobNah,MUDrTiskVychTis,MUDrTiskZvolTis,MUDrTiskFormA4/A5,KonzVysTiskZobNah,KonzVysTiskVychTis,KonzVysTiskZvolTis,KonzVysTiskFormA4/A5}"}},
      {true, "select typPar, par, parHex from V_UsersNastaveniHesla where UserName = $1 and typPar = any "
       "($2::varchar[])", {u, "{BarHodLabVys,BarHodLabVysNormHod,BarHodLabVysMimoHod1,BarHodLabVysMimoHod2,BarHodLabVysMimoHod3,BarHodLabVysMimoHod4}"}},
      {true, "select typPar, par, parHex from V_UsersNastaveniHesla where UserName = $1 and typPar = any "
       "($2::varchar[])", {u, "{BarHodObj,BarHodObjMimoPracDobu,BarHodObjPrekryte,BarHodObjVolnyCas,BarHodObjOk}"}},
      {true, "select typPar, par, parHex from V_UsersNastaveniHesla where UserName = $1 and typPar = any "
       "($2::varchar[])", {u, "{BarHodProh,BarHodProhPlanovane,BarHodProhZmeskane,BarHodProhOk}"}},
      {true, "select typPar, par, parHex from V_UsersNastaveniHesla where UserName = $1 and typPar = any "
       "($2::varchar[])", {u, "{BarHodOck,BarHodOckPlanovane,BarHodOckZmeskane,BarHodOckOk}"}},
      {true, "select typPar, par, parHex from V_UsersNastaveniHesla where UserName = $1 and typPar = any "
       "($2::varchar[])", {u, "{UctDoklPridAut,UctPtatSeNaUzivatele,UctAutZakRegPopl,UctKonRegPopl}"}},
      {true, "select typPar, par, parHex from V_UsersNastaveniHesla where UserName = $1 and typPar = any "
       "($2::varchar[])", {u, "{PojKonRegVyk,PojKonVyk}"}},
      {true, "select typPar, par, parHex from V_UsersNastaveniHesla where UserName = $1 and typPar = any "
       "($2::varchar[])", {u, "{DigPodAutPodepisovat,DigPodSerioveCislo,DigPodICAPKCS11,CertPortalZPVZP,CertPortalZPOstZP}"}},
      {true, "select typPar, par, parHex from V_UsersNastaveniHesla where UserName = $1 and typPar = any "
       "($2::varchar[])", {u, "{ErpReceptyAut,ErpUcetLekare,ErpHesloLekare,ErpTelefonLekare}"}},
      {true, "select typPar, par, parHex from V_UsersNastaveniHesla where UserName = $1 and typPar = any "
       "($2::varchar[])", {u, "{ObdZpracSystem}"}},
      {true, "select typPar, par, parHex from V_UsersNastaveniHesla where UserName = $1 and typPar = any "
       "($2::varchar[])", {u, "{CasovaToleranceVzad,CasovaToleranceVpred}"}},
  };
}

bool HolePrihlaseni::proved() const {
  PGconn *c = PQconnectdb(spojeni.constData());
  bool ok = PQstatus(c) == CONNECTION_OK;
  std::map<const char *, std::string, bool (*)(const char *, const char *)> pripravene(
      [](const char *a, const char *b) { return std::strcmp(a, b) < 0; });
  for (const Dotaz &d : dotazy) {
    if (!ok)
      break;
    std::vector<const char *> hodnoty;
    for (const QByteArray &h : d.hodnoty)
      hodnoty.push_back(h.constData());
    PGresult *r = nullptr;
    if (!d.pripravit) {
      r = PQexec(c, d.sql);
    } else {
      auto i = pripravene.find(d.sql);
      if (i == pripravene.end()) {
        i = pripravene.emplace(d.sql, "holy_" + std::to_string(pripravene.size())).first;
        PGresult *p = PQprepare(c, i->second.c_str(), d.sql, int(hodnoty.size()), nullptr);
        ok = PQresultStatus(p) == PGRES_COMMAND_OK;
        PQclear(p);
      }
      r = PQexecPrepared(c, i->second.c_str(), int(hodnoty.size()), hodnoty.data(), nullptr, nullptr, 0);
    }
    ok = ok && (PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK);
    PQclear(r);
  }
  PQfinish(c);
  return ok;
}

void BM_LoginBareQueries(benchmark::State &state) {
  const HolePrihlaseni hole;
  const auto kolo = [&] {
    if (!hole.proved())
      state.SkipWithError("a bare query failed");
  };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
}
BENCHMARK(BM_LoginBareQueries)->Unit(benchmark::kMillisecond)->Iterations(hx::bench::rozsah(10, 1))->Repetitions(hx::bench::rozsah(3, 1))->ReportAggregatesOnly(true);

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
