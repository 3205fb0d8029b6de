// A restore that kills its own process at a chosen step, as a power cut or a kill would end it.
//   obnova_prerusena HOST DATABASE ARCHIVE WORKFOLDER STEP
// STEP is a step name of Obnova::poKroku, or "pg_restore" to die while pg_restore runs.
#include "core/data/HX_U_DM.h"
#include "core/session/obnova.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <csignal>
#include <cstdio>

#include <unistd.h>

namespace {

// A child of this process restoring into a database (pg_restore with --dbname), found in /proc.
bool obnovuje() {
  const QString rodic = QString::number(::getpid());
  for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
      continue;
    // pid (comm) state ppid ...
    const QByteArray stat = f.readAll();
    const qsizetype konec = stat.lastIndexOf(')');
    const QList<QByteArray> dalsi = stat.mid(konec + 2).split(' ');
    if (dalsi.value(1) != rodic.toLatin1())
      continue;
    QFile c(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (c.open(QIODevice::ReadOnly) && c.readAll().contains("--dbname="))
      return true;
  }
  return false;
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() != 6) {
    std::fprintf(stderr, "usage: obnova_prerusena HOST DATABASE ARCHIVE WORKFOLDER STEP\n");
    return 2;
  }
  const QString krok = a.at(5);
  QSqlDatabase master;
  try {
    master = hx::data::OtevriSpojeni(QStringLiteral("master"), a.at(1), -1, QStringLiteral("postgres"), {}, {});
  } catch (const EHX_Databaze &e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.zprava()));
    return 2;
  }
  hx::session::Obnova o;
  o.pracovniZaklad = a.at(4);
  o.cekaniSekund = 0;
  o.prubeh.log = [&](const QString &r) {
    std::printf("%s\n", qPrintable(r));
    std::fflush(stdout);
  };
  // Called while a child program runs, among other times.
  o.prubeh.cekani = [&] {
    if (krok == QLatin1String("pg_restore") && obnovuje())
      std::raise(SIGKILL);
  };
  o.poKroku = [&](const QString &k) {
    if (k == krok)
      std::raise(SIGKILL);
  };
  TRec_Obnova zadani;
  zadani.zdrojObnovy = a.at(3);
  return o.ProvedObnovu(master, a.at(2), zadani) ? 0 : 1;
}
