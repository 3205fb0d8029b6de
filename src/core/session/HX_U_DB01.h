// The database upgrade without its window: structure versions, the built-in upgrade script and the run of its steps.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <optional>

class QSqlDatabase;

/// The structure version this program build works with; the id of the script's last step.
inline constexpr const char *PozadovanaVerzeDB = "1.92.2.1231";

/// major.minor.release.build as one number (each part written with four digits and joined):
/// a * 10^12 + b * 10^8 + c * 10^4 + d. Missing parts are 0; false for a part that is no number.
bool VerzeNaCislo(const QString &verze, qint64 &cislo);
qint64 VerzeNaCislo(const QString &verze);
/// The version number of the four parts.
qint64 VerzeNaCislo(qint64 major, qint64 minor, qint64 release, qint64 build);

/// One step of the upgrade script, as the upgrade window lists it.
struct TRec_VerzeDB {
  qint64 verze = 0;
  QString verzeTxt;
  TDateTime datum;
  qint64 predchoziVerze = 0;
  /// Empty until the step ran; then whether it succeeded.
  std::optional<bool> provedeno;
  QStringList sql; ///< the SQL items of the step, placeholders not yet replaced
};

/// The upgrade script built into the program (the resource ":/db/VERZEDB.xml"), or another
/// document in tests. False with a reason when the document cannot be read.
bool NactiSkriptUpgradeDB(QList<TRec_VerzeDB> &kroky, QString *chyba = nullptr, const QString &soubor = {});

/// The steps a database of version `aktualni` needs to reach `pozadovana`: sorted by version, without
/// the steps that start below the current version and those beyond the required one.
QList<TRec_VerzeDB> VyberKroky(QList<TRec_VerzeDB> kroky, qint64 aktualni, qint64 pozadovana);

/// "#DATE_BEGIN#d.m.yyyy#DATE_END#" becomes an ISO date literal, "#FLOAT_BEGIN#1,05#FLOAT_END#" the number
/// with a decimal point and two decimals. A marker that cannot be read leaves the text as it was given.
QString NahradZastupneZnaky(const QString &sql);

/// The current structure version of a database: the newest row of Versions (0 and "" without one, and
/// also when the table does not exist yet). Server errors are thrown as EHX_Databaze.
qint64 AktualniVerzeDB(const QSqlDatabase &db, QString *verzeTxt = nullptr);

/// True when the script has a step starting from `aktualni` and a step whose id is `pozadovana`.
bool ExistujeAktualizaceDB(qint64 aktualni, qint64 pozadovana);

namespace hx::session {

/// The work of the upgrade without its window: choose the steps, check that the database is not in use,
/// run each step in one transaction and record it in Versions. The window and the command-line tool
/// that builds a new database both run it.
class UpgradeDB {
public:
  /// Lines for the log; an empty string is an empty line.
  std::function<void(const QString &)> log;
  /// An error box with a caption and a text.
  std::function<void(const QString &caption, const QString &text)> chyba;
  /// Called between checks and statements so that a window stays responsive.
  std::function<void()> cekani;
  /// Seconds between two checks of exclusive use, and how many waits before giving up.
  int cekaniSekund = 10;
  int pocetCekani = 20;
  /// Skip the check of other sessions (only for creating a database nobody can be using yet).
  bool bezKontrolyVyhradnosti = false;

  QList<TRec_VerzeDB> kroky;

  /// Reads the current version on `db` and picks the steps up to the program's version.
  bool VyberPotrebneUpravy(const QSqlDatabase &db, const QString &skript = {});
  /// Runs the chosen steps on `db`; the exclusive-use check counts the other sessions of its database.
  bool ProvedUpravy(const QSqlDatabase &db);

private:
  bool kontrolaVyhradnosti(const QSqlDatabase &db);
  void zapis(const QString &radek) const;
};

} // namespace hx::session
