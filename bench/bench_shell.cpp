// The program's start: from the process start to the login dialog (the program itself, measured from
// outside), and from the login to the ready main window (in this process, over a practice database).
#include "bench_main.h"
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

#include <memory>

namespace {

hx::testing::TestDatabase &databaze() {
  static hx::testing::TestDatabase db;
  return db;
}

// Starts the program and times it until its output holds the line; false when it never came.
bool casDoRadku(benchmark::State &state, const QString &program, const QStringList &argumenty,
                const QProcessEnvironment &env, const QByteArray &radek) {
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
  state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  p.kill();
  p.waitForFinished();
  return zobrazeno;
}

QProcessEnvironment prostredi() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return env;
}

void BM_StartToLoginDialog(benchmark::State &state) {
  QTemporaryDir dir;
  const QString registr = dir.filePath(QStringLiteral("registry.ini"));
  int n = 0;
  for (auto _ : state) {
    // A session of its own per run, so that no copy is still holding the name.
    const QString session = QStringLiteral("Bench%1").arg(++n);
    {
      hx::platform::Registry r(registr);
      const QString klic = QStringLiteral("SOFTWARE\\Tarvin\\HX\\") + session;
      r.writeInteger(klic, QStringLiteral("LoginType"), 0);
      r.writeString(klic, QStringLiteral("DataSource"), databaze().host());
      r.writeString(klic, QStringLiteral("DatabaseName"), databaze().name());
    }
    QProcessEnvironment env = prostredi();
    env.insert(QStringLiteral("HX_REGISTRY_FILE"), registr);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("hx.start.info=true"));
    env.remove(QStringLiteral("HX_DEFAULT_PGHOST"));
    if (!casDoRadku(state, QStringLiteral(HX_PROGRAM), {QStringLiteral("/session:") + session}, env,
                    "přihlašovací okno zobrazeno")) {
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

void BM_LoginToReadyMainWindow(benchmark::State &state) {
  QTemporaryDir dir;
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
  THX_F_DM dm;
  THX_F okno;
  THX_F_Konec konec(&okno);
  THX_F_Prihlaseni prihlaseni;
  THX_F_Heslo heslo;
  THX_F_VyberPracoviste vyber(&okno);
  okno.zprava = [](QMessageBox::Icon, const QString &, const QString &, QMessageBox::StandardButtons,
                   QMessageBox::StandardButton) { return QMessageBox::Ok; };
  okno.NactiAktNastaveni();
  for (auto _ : state) {
    if (!okno.PrihlaseniUzivatele()) {
      state.SkipWithError("login failed");
      break;
    }
    state.PauseTiming();
    okno.OdhlaseniUzivatele(false, false);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoginToReadyMainWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustBenchmarky<QApplication>(argc, argv); }
