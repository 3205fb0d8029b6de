// The database archive and its restore without their dialogs: pg_dump into a dated ZIP, pg_restore from it.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/session/kontrola.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class QSqlDatabase;

/// The settings of the archive dialog, kept per user as window parameters.
struct TRec_Archivace {
  bool kontrolaDatabaze = false;
  bool komprimaceDatabaze = false;
  QString cilArchivu;
  bool odstranitStareSoubory = false;
  qint32 dobaPocet = 1;
  qint32 dobaTyp = -1; ///< 0 days, 1 weeks, 2 months, -1 none chosen
};

enum TTypOperaceArchivace { ZadaniArchivace, PrubehArchivace };

/// The settings of the restore dialog.
struct TRec_Obnova {
  QString zdrojObnovy;
  bool kontrolaDatabaze = true;
  bool obnovaUzivatelu = true;
  /// The check after the restore verifies every table's and index's pages too (amcheck), which takes
  /// about as long as the restore itself; without it the structure is checked and the tables analysed.
  bool uplnaKontrola = false;
};

enum TTypOperaceObnova { ZadaniObnova, PrubehObnova };

namespace hx::session {

/// The archive file of a database made at a moment: DB + "_D" + yyyymmdd + "T" + hhmmss + ".ZIP".
QString NazevArchivu(const QString &databaze, const QDateTime &cas);
/// The mask of a database's archives in a folder.
QString MaskaArchivu(const QString &databaze);
/// The one entry of an archive: the database name upper-cased + ".BAK".
QString NazevZalohy(const QString &databaze);

using hx::data::OtevriSpojeni;

/// A PostgreSQL client program (pg_dump, pg_restore): from `HX_PGBIN`, next to the server binaries of
/// the server's major version (or the newest installed), else on PATH. Empty when none is found.
QString NajdiProgramPostgreSQL(const QString &program, qint32 verzeServeru = 0);

ChybaZadani KontrolaZadaniArchivace(const TRec_Archivace &zadani);
ChybaZadani KontrolaZadaniObnovy(const TRec_Obnova &zadani);

/// What a run tells its dialog: log lines (an empty string is an empty line), boxes, and a call between
/// steps and while a program runs, so that the dialog can show progress.
struct Prubeh {
  std::function<void(const QString &radek)> log;
  std::function<void(const QString &titulek, const QString &text)> chyba;
  std::function<void(const QString &titulek, const QString &text)> informace;
  std::function<void(const QString &titulek, const QString &text)> varovani;
  std::function<void()> cekani;
};

/// Checks a practice database: the indexes and tables through amcheck inside a transaction that is
/// rolled back (so the extension never stays behind), where the extension can be had; then ANALYZE and
/// the structure version. Problems are thrown (EHX_Databaze or std::runtime_error with the reason).
void ZkontrolujDatabazi(const QSqlDatabase &db, const std::function<void(const QString &)> &log);

/// Deletes the database's archives in the folder older than `pocet` days, weeks or months before
/// `reference`, except `novyArchiv`. A name whose date cannot be read throws std::runtime_error; a file
/// that cannot be deleted is reported through `chyba` and the rest go on.
void OdstranStareArchivy(const QString &adresar, const QString &databaze, const QDateTime &reference, qint32 pocet,
                         qint32 typ, const QString &novyArchiv, const Prubeh &prubeh);

/// The archive run. The database and its login are those of `db` (the dialog's own connection); the
/// dump is written into a private temporary folder that is removed whatever the outcome.
class Archivace {
public:
  Prubeh prubeh;
  /// Parent folder of the private working folder; empty for the system's temporary folder.
  QString pracovniZaklad;
  /// The clock of the archive name and the age of old archives; the local time when empty.
  std::function<QDateTime()> ted;

  /// Runs the steps and reports the outcome in the log and a box; true when the archive was written.
  bool ProvedArchivaci(const QSqlDatabase &db, const TRec_Archivace &zadani);
  /// The archive written by the last successful run.
  QString archiv;

private:
  bool krok(const QString &chybaRadek, const QString &chybaText, const std::function<void()> &prace);
  void zapis(const QString &radek) const;
};

} // namespace hx::session
