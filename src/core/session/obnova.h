// The restore from an archive: the run of its steps, the lock of one restore per server, and the clean-up after a
// killed restore.
#pragma once

#include "core/session/archiv.h"

namespace hx::session {

namespace nastroje {
class KrokyObnovy;
}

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

/// Why the restore's user step leaves the role of a `Users` row as it is, on the connection `db` of the
/// restore's login: the role running the restore, a role of the program or the server, or an existing
/// role that is no practice user (no member of hx_user); empty when the step may change or create it.
QString DuvodVynechaniUzivatele(const QSqlDatabase &db, const QString &role);

/// How the session holding the restore lock names the process that took it on this computer ("pid@computer").
QString ZnackaProcesuObnovy(qint64 pid);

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
  /// Whether the lock's holder is a run of this computer whose process is gone (killed), whose session the server
  /// has not yet seen end.
  bool drziUkoncenyBeh() const;

private:
  void zavriSpojeni();
  /// The holder's login, session and application name, one to a line; empty when nobody holds the lock.
  QString aplikaceDrzitele() const;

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
