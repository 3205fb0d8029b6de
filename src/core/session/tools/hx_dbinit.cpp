// hx-dbinit: brings a practice database to the program's structure version with the built-in upgrade
// script, without a window. Used to create new databases and the template database of the tests.
#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DB01.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>

#include <cstdio>

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser p;
  p.setApplicationDescription(QStringLiteral("Vytvoří nebo aktualizuje databázovou strukturu praxe."));
  p.addHelpOption();
  p.addOption({QStringLiteral("host"), QStringLiteral("Server nebo složka jeho soketu."), QStringLiteral("host")});
  p.addOption({QStringLiteral("database"), QStringLiteral("Název databáze."), QStringLiteral("database")});
  p.addOption({QStringLiteral("user"), QStringLiteral("Přihlašovací jméno (jinak účet operačního systému)."),
               QStringLiteral("user")});
  p.process(app);

  THX_F_DM dm;
  dm.DataSource = p.value(QStringLiteral("host"));
  dm.DatabaseName = p.value(QStringLiteral("database"));
  dm.LoginType = p.isSet(QStringLiteral("user")) ? 1 : 2;
  try {
    dm.NastavSpojeni(p.value(QStringLiteral("user")), qEnvironmentVariable("HX_DB_PASSWORD"));
  } catch (const EHX_Databaze &e) {
    std::fprintf(stderr, "hx-dbinit: %s\n", qPrintable(e.zprava()));
    return 1;
  }
  QStringList log;
  hx::session::UpgradeDB upgrade;
  upgrade.bezKontrolyVyhradnosti = true;
  upgrade.log = [&](const QString &r) { log << r; };
  QString chyba;
  upgrade.chyba = [&](const QString &caption, const QString &text) { chyba = caption + QStringLiteral(": ") + text; };
  if (AktualniVerzeDB(dm.ADO_Spojeni()) >= VerzeNaCislo(QString::fromLatin1(PozadovanaVerzeDB)))
    return 0;
  if (!upgrade.VyberPotrebneUpravy(dm.ADO_Spojeni()) || !upgrade.ProvedUpravy(dm.ADO_Spojeni())) {
    // The last lines of the log show the statement that failed.
    for (const QString &r : log.mid(std::max<qsizetype>(0, log.size() - 12)))
      std::fprintf(stderr, "%s\n", qPrintable(r.left(2000)));
    std::fprintf(stderr, "hx-dbinit: %s\n", qPrintable(chyba));
    return 1;
  }
  return 0;
}
