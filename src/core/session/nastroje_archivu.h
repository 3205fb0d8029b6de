// The tools the database archive and restore share: the child programs' login, connections of their own,
// the client programs, the archive's ZIP file, working folders and the page check.
#pragma once

#include "core/session/analyza_obnovy.h"
#include "core/session/archiv.h"

#include "core/data/HX_U_DM.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QLockFile>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>

#include <functional>
#include <memory>
#include <stdexcept>

typedef struct pg_conn PGconn;

namespace hx::session::nastroje {

inline const QString kTitulekObnovy = QStringLiteral("Obnova databáze z archivu");
inline const QString kDvaRadky = QStringLiteral("\n\n");
// The role that owns the practice databases.
inline const QString kVlastnik = QStringLiteral("hx_owner");
// The role the archive's statements run under, which signs in for one restore and owns nothing but the
// database being restored (so that they can touch no other database of the server, the practice
// database included); what it made goes to the owner role before the swap. The owner role is its
// member.
inline const QString kObnovujici = QStringLiteral("hx_restore");
// The working folders of the archive and the restore, and the lock file a running one holds in its own.
inline const QString kVzorPracovnihoAdresare = QStringLiteral("hx-archiv-");
inline const QString kZamekAdresare = QStringLiteral(".hx-zamek");

// A failed step: the reason, shown after the step's own text, and what a child program said of it in its own
// words, which only the run's log keeps.
struct ChybaKroku : std::runtime_error {
  explicit ChybaKroku(const QString &zprava, const QString &hlaseni = {})
      : std::runtime_error(zprava.toStdString()), text(zprava), podrobnost(hlaseni) {}
  QString text;
  QString podrobnost;
};

/// The reason of a failure: a database error's message, a failed step's text, else what the exception says.
QString zpravaVyjimky(const std::exception &e);
/// What a child program said of a failed step (for the log), empty when nothing.
QString podrobnostVyjimky(const std::exception &e);
/// pg_restore's error output in a Czech sentence that names what of the archive it could not read or restore
/// (`cteni`: while only reading the archive, not restoring it); a sentence naming the program when its
/// words say nothing known.
QString ChybaPgRestore(const QString &hlaseni, bool cteni);
/// pg_dump's error output in a Czech sentence that names the cause (an object the login may not read, the disk,
/// the connection), or names the program when its words say nothing known.
QString ChybaPgDump(const QString &hlaseni);

// The login of the child programs. The password goes only into the child's environment or a password
// file of the private working folder, never onto its command line, where every user of the computer
// could read it.
struct Prihlaseni {
  QString host;
  int port = -1;
  QString databaze;
  QString uzivatel;
  QString heslo;
  QString souborHesel; ///< a password file (0600) in place of `heslo`

  static Prihlaseni z(const QSqlDatabase &db) {
    return {db.hostName(), db.port(), db.databaseName(), db.userName(), db.password(), {}};
  }
  QProcessEnvironment prostredi() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *v : {"PGHOST", "PGHOSTADDR", "PGPORT", "PGDATABASE", "PGUSER", "PGPASSWORD", "PGPASSFILE", "PGSERVICE",
                          "PGSERVICEFILE", "PGOPTIONS"})
      env.remove(QString::fromLatin1(v));
    if (!host.isEmpty())
      env.insert(QStringLiteral("PGHOST"), host);
    if (port > 0)
      env.insert(QStringLiteral("PGPORT"), QString::number(port));
    env.insert(QStringLiteral("PGDATABASE"), databaze);
    if (!uzivatel.isEmpty())
      env.insert(QStringLiteral("PGUSER"), uzivatel);
    if (!souborHesel.isEmpty())
      env.insert(QStringLiteral("PGPASSFILE"), souborHesel);
    else if (!heslo.isEmpty())
      env.insert(QStringLiteral("PGPASSWORD"), heslo);
    env.insert(QStringLiteral("PGAPPNAME"), QStringLiteral("hx"));
    env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("15"));
    return env;
  }
  QSqlDatabase otevri(const QString &nazev) const { return OtevriSpojeni(nazev, host, port, databaze, uzivatel, heslo); }
};

// A named connection that is closed and removed with the object.
class VlastniSpojeni {
public:
  VlastniSpojeni(const Prihlaseni &p, const QString &ucel)
      : m_nazev(QStringLiteral("hx_%1_%2").arg(ucel, QUuid::createUuid().toString(QUuid::Id128))) {
    p.otevri(m_nazev);
  }
  ~VlastniSpojeni() { zavri(); }
  QSqlDatabase db() const { return QSqlDatabase::database(m_nazev, false); }
  void zavri() {
    if (QSqlDatabase::contains(m_nazev)) {
      QSqlDatabase::database(m_nazev, false).close();
      QSqlDatabase::removeDatabase(m_nazev);
    }
  }

private:
  QString m_nazev;
};

/// The server's major version, 0 when the connection is closed.
qint32 verzeServeru(const QSqlDatabase &db);

// A client program that runs while the caller goes on; `dokonci` waits for its end, letting the dialog
// breathe meanwhile, and throws a failure to start or an exit code other than 0 with what the program
// wrote to its error output. A program the caller leaves before its end (a refused archive, a failed
// step) is ended with the object and waited for.
class Program {
public:
  Program(const QString &nazev, const QStringList &argumenty, const Prihlaseni &p, qint32 verze, bool sVystupem);
  ~Program();
  Program(const Program &) = delete;
  Program &operator=(const Program &) = delete;
  /// What the program wrote to its output, when it was asked for.
  QByteArray dokonci(const std::function<void()> &cekani);

private:
  QString m_nazev;
  bool m_sVystupem;
  QProcess m_proc;
};

void spustProgram(const QString &nazev, const QStringList &argumenty, const Prihlaseni &p, qint32 verze,
                  const std::function<void()> &cekani);
/// A text as an SQL literal of the connection's driver.
QString literal(const QSqlDatabase &db, const QString &text);
/// The connection's libpq handle.
PGconn *nativni(const QSqlDatabase &db);

/// Packs `soubor` into the new ZIP file `archiv` as its one entry `polozka`.
void zabal(const QString &soubor, const QString &archiv, const QString &polozka, const std::function<void()> &cekani);

enum class Rozbaleni { Rozbaleno, Nenalezeno };

/// The backup entry of an archive, unpacked into `cil` (see the definition for what refuses it).
Rozbaleni rozbal(const QString &archiv, const QString &polozka, const QString &cil, const std::function<void()> &cekani,
                 const std::function<qint64(const QString &)> &volneMisto);

QDateTime stenaHodin(const QDateTime &t);
/// The folder the working folders go into: `zaklad`, or the system's temporary folder.
QString zakladPracovnich(const QString &zaklad);

// A working folder only this account can enter, removed with the object on every way out. The lock
// file inside tells a later start that the run owning it is still alive.
class PracovniAdresar {
public:
  explicit PracovniAdresar(const QString &zaklad)
      : m_dir(QDir(zakladPracovnich(zaklad)).filePath(kVzorPracovnihoAdresare + QStringLiteral("XXXXXX"))) {
    if (!m_dir.isValid())
      throw ChybaKroku(QStringLiteral("Pracovní adresář nelze vytvořit: ") + m_dir.errorString());
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_zamek = std::make_unique<QLockFile>(QDir(m_dir.path()).filePath(kZamekAdresare));
    m_zamek->setStaleLockTime(0);
    if (!m_zamek->tryLock(0))
      throw ChybaKroku(QStringLiteral("Pracovní adresář nelze uzamknout."));
  }
  ~PracovniAdresar() {
    m_zamek->unlock();
    m_zamek.reset();
  }
  QString path() const { return m_dir.path(); }
  QString soubor(const QString &nazev) const { return QDir(m_dir.path()).filePath(nazev); }

private:
  QTemporaryDir m_dir;
  std::unique_ptr<QLockFile> m_zamek;
};

/// Deletes a file; a file that stays is reported through the run's error box.
void smazSoubor(const QString &cesta, const Prubeh &prubeh);
/// Checks every index and table page of the database (amcheck) where the server allows it.
void overStrankyDatabaze(const QSqlDatabase &db, const std::function<void(const QString &)> &zapis);

} // namespace hx::session::nastroje
