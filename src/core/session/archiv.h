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

namespace nastroje {
class KrokyObnovy;
}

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

/// The parallel jobs of a restore and its analysis: as many as the machine has cores, at most eight.
int PocetUlohObnovy();

/// Removes what a restore killed on its way left behind: working folders of this account that no
/// running restore holds (under `pracovniZaklad`, else the temporary folder) and, when `master` is open
/// and no restore runs on its server, the practice database's half-restored copy, the replaced copy
/// the swap kept, and the owner role's temporary login. Returns what was removed, for the log.
QStringList UklidPoObnove(const QSqlDatabase &master, const QString &databaze, const QString &pracovniZaklad = {});
/// Only the working folders, for a start that has no connection yet.
QStringList UklidPracovnichAdresaru(const QString &pracovniZaklad = {});

/// The database left renamed by an interrupted swap of the practice database `databaze` (with the
/// database itself missing), or empty. A start must not create a new database over it.
QString PrejmenovanaDatabazePraxe(const QSqlDatabase &master, const QString &databaze);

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

/// Why the restore's user step leaves the role of a `Users` row as it is, on the connection `db` of the
/// restore's login: the role running the restore, a role of the program or the server, or an existing
/// role that is no practice user (no member of hx_user); empty when the step may change or create it.
QString DuvodVynechaniUzivatele(const QSqlDatabase &db, const QString &role);

/// The restores of one server, one at a time: the owner role's login and the working databases belong to
/// one restore. The lock is the restore role's own, taken by a comment on that role in a transaction that
/// is never committed, on a session of its own: only a role that may restore (a superuser or an
/// administrator with the right to manage roles) can take it, and it ends with that session however
/// the program ends. The session's application name carries the moment it was taken, which every
/// session of the server can read.
class ZamekObnovy {
public:
  /// The lock is taken with `master`'s login on its database.
  explicit ZamekObnovy(const QSqlDatabase &master);
  ~ZamekObnovy();
  ZamekObnovy(const ZamekObnovy &) = delete;
  ZamekObnovy &operator=(const ZamekObnovy &) = delete;

  /// Whether the login of `db` may restore at all: a superuser, or a program administrator (hx_admin)
  /// with the right to manage roles.
  static bool MuzeObnovovat(const QSqlDatabase &db);
  /// Takes the lock unless another session holds it; false also for a role that may not take it.
  bool zkus();
  void uvolni();
  bool drzen() const { return m_transakce != nullptr; }
  /// Who holds the lock (another session): "uživatel …, spojení …, obnova od …"; empty when nobody does.
  QString drzitel() const;

private:
  void zavriSpojeni();

  QSqlDatabase m_master;
  QString m_nazev;
  std::unique_ptr<hx::data::Transakce> m_transakce;
};

/// The restore run. It works on a connection to the server's maintenance database (`postgres`) and
/// replaces the practice database only once the archive has been restored whole into a new database
/// and that database was found to be a sound practice database, in one transaction of two renames, so
/// a bad archive, a failed restore or a run killed at any point leaves the practice database as it was
/// or as the archive holds it. The archive's statements run as the owner role of the practice
/// databases, never with superuser rights, and an archive holding what no practice database holds
/// (foreign functions, other schemas, event triggers, extensions) is refused.
class Obnova {
public:
  Prubeh prubeh;
  QString pracovniZaklad;
  /// Seconds between two checks of exclusive use, and the number of checks.
  int cekaniSekund = 10;
  int pocetKontrol = 21;
  /// Parallel jobs of pg_restore and of the analysis; 0 for PocetUlohObnovy().
  int pocetUloh = 0;
  /// Called after each step with its name ("vyhradnost", "rozbaleni", "obsah", "databaze", "obnova",
  /// "kontrola", "zamena", "puvodni", "uzivatele"); tests stop the run there.
  std::function<void(const QString &krok)> poKroku;
  /// The free bytes of the disk of a folder; the file system's own count when empty (tests give less).
  std::function<qint64(const QString &adresar)> volneMisto;

  /// Runs the steps on the practice database `databaze` of the server `master` is connected to, with
  /// master's login; true when the database was replaced by the archive's state.
  bool ProvedObnovu(const QSqlDatabase &master, const QString &databaze, const TRec_Obnova &zadani);

  /// How the last run's user step ended: the users whose roles were created without a password, the
  /// rows it left with the reason ("name: reason"), and the failure of the step (empty when it did not
  /// fail or did not run).
  QStringList uzivateleBezHesla;
  QStringList vynechaniUzivatele;
  QString chybaUzivatelu;

  /// The number of other sessions on the database, as the exclusive-use check counts them.
  static qint32 PocetJinychSpojeni(const QSqlDatabase &master, const QString &databaze);

private:
  friend class nastroje::KrokyObnovy;
  bool vyhradniRezim(const QSqlDatabase &master, const QString &databaze);
  void zapis(const QString &radek) const;
};

} // namespace hx::session
