// The restore from an archive: its lock, the clean-up after a killed restore, and the run of its steps.
#include "core/session/obnova.h"

#include "core/session/kroky_obnovy.h"
#include "core/session/nastroje_archivu.h"
#include "core/session/nastroje_obnovy.h"
#include "core/session/vyhradni_rezim.h"

#include "core/session/HX_U_DB01.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QSysInfo>
#include <QtCore/QThread>
#include <QtCore/QUuid>
#include <QtSql/QSqlRecord>

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace hx::session {

using namespace nastroje;

namespace {

// The application name of the session that holds the restore lock, followed by the moment it was taken and by the
// process that took it on which computer ("#pid@computer").
const QString kAplikaceZamku = QStringLiteral("hx obnova od ");
const QString kZnackaProcesu = QStringLiteral(" #");

// This computer, as the lock's holder names it: short, as the application name has 63 bytes.
QString tentoPocitac() {
  static const QString p = QString::fromLatin1(
      QCryptographicHash::hash(QSysInfo::machineUniqueId() + QSysInfo::machineHostName().toUtf8(), QCryptographicHash::Sha1)
          .toHex()
          .left(12));
  return p;
}

} // namespace

QString ZnackaProcesuObnovy(qint64 pid) { return QString::number(pid) + QLatin1Char('@') + tentoPocitac(); }

namespace {

// How long a clean-up waits for the lock of a run killed on this computer: the server lets it go once it has seen
// the run's session end, a moment after the kill.
constexpr int kCekaniNaUkoncenyBeh = 30000;

} // namespace

void Obnova::zapis(const QString &radek) const {
  if (prubeh.log)
    prubeh.log(radek);
  if (prubeh.cekani)
    prubeh.cekani();
}

qint32 Obnova::PocetJinychSpojeni(const QSqlDatabase &master, const QString &databaze) {
  return hx::session::PocetJinychSpojeni(master, databaze);
}

bool Obnova::vyhradniRezim(const QSqlDatabase &master, const QString &databaze) {
  // One other session passes, as it always has; the replacement itself then fails with the server's
  // message while that session stays.
  KontrolaVyhradnosti k;
  k.titulek = kTitulekObnovy;
  k.zaverecnaVeta = QStringLiteral("Obnovu databáze z archivu nelze provést!");
  k.cekaniSekund = cekaniSekund;
  k.pocetKontrol = pocetKontrol;
  k.log = [this](const QString &r) { zapis(r); };
  k.chyba = prubeh.chyba;
  k.cekani = prubeh.cekani;
  return ZkontrolujVyhradnyRezim(master, databaze, k);
}

int PocetUlohObnovy() { return std::clamp(QThread::idealThreadCount(), 1, 8); }

ZamekObnovy::ZamekObnovy(const QSqlDatabase &master)
    : m_master(master), m_nazev(QStringLiteral("hx_zamek_%1").arg(QUuid::createUuid().toString(QUuid::Id128))) {}

ZamekObnovy::~ZamekObnovy() {
  uvolni();
  zavriSpojeni();
}

bool ZamekObnovy::MuzeObnovovat(const QSqlDatabase &db) {
  QSqlRecord r;
  return hx::data::prvniRadek(db,
                              QStringLiteral("select r.rolsuper or (r.rolcreaterole and coalesce(pg_has_role(r.oid, g.oid, "
                                             "'member'), false)) from pg_roles r left join pg_roles g on g.rolname = 'hx_admin' "
                                             "where r.rolname = current_user"),
                              {}, r) &&
         r.value(0).toBool();
}

bool ZamekObnovy::zkus() {
  if (m_transakce)
    return true;
  // A lock seen held is not asked for: every attempt at it ends in a lock timeout.
  if (!drzitel().isEmpty())
    return false;
  if (!QSqlDatabase::contains(m_nazev)) {
    const Prihlaseni p = Prihlaseni::z(m_master);
    const QSqlDatabase db = p.otevri(m_nazev);
    // The session waits in its transaction for the whole restore.
    hx::data::spust(db, QStringLiteral("set idle_in_transaction_session_timeout = 0"));
  }
  bool vzat = false;
  {
    auto transakce = std::make_unique<hx::data::Transakce>(QSqlDatabase::database(m_nazev, false));
    const QSqlDatabase db = QSqlDatabase::database(m_nazev, false);
    try {
      hx::data::spust(db, QStringLiteral("set local lock_timeout = 1"));
      hx::data::spust(db, QStringLiteral("select set_config('application_name', ?, true)"),
                      {kAplikaceZamku + QDateTime::currentDateTime().toString(QStringLiteral("d.M.yyyy HH:mm:ss")) +
                       kZnackaProcesu + ZnackaProcesuObnovy(::getpid())});
      hx::data::spust(db, QStringLiteral("comment on role hx_restore is 'hx-obnova'"));
      m_transakce = std::move(transakce);
      vzat = true;
    } catch (const EHX_Databaze &) {
      // Held by another session, or a role that may not comment on the restore role; the transaction
      // goes with its object.
    }
  }
  // The session of a refused attempt goes too. The server handles a lock timeout before the other signals
  // a session gets, and drops them with it: a session whose every attempt timed out never acknowledges
  // that a database was dropped, and the drop, by the holder of the lock (its old copy, its working
  // databases), waits for that for good.
  if (!vzat)
    zavriSpojeni();
  return vzat;
}

void ZamekObnovy::zavriSpojeni() {
  if (QSqlDatabase::contains(m_nazev)) {
    QSqlDatabase::database(m_nazev, false).close();
    QSqlDatabase::removeDatabase(m_nazev);
  }
}

void ZamekObnovy::uvolni() {
  // Rolled back: the comment was never more than the lock.
  m_transakce.reset();
}

QString ZamekObnovy::aplikaceDrzitele() const {
  QSqlRecord r;
  if (!hx::data::prvniRadek(m_master,
                            QStringLiteral("select a.usename, l.pid, a.application_name from pg_locks l "
                                           "left join pg_stat_activity a on a.pid = l.pid "
                                           "where l.locktype = 'object' and l.database = 0 and l.granted "
                                           "and l.classid = 'pg_authid'::regclass and l.mode = 'ShareUpdateExclusiveLock' "
                                           "and l.objid = (select oid from pg_roles where rolname = 'hx_restore') "
                                           "and l.pid <> pg_backend_pid() limit 1"),
                            {}, r))
    return {};
  return QStringLiteral("%1\n%2\n%3").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString());
}

QString ZamekObnovy::drzitel() const {
  const QString a = aplikaceDrzitele();
  if (a.isEmpty())
    return {};
  QString text = QStringLiteral("uživatel %1, spojení %2").arg(a.section(QLatin1Char('\n'), 0, 0), a.section(QLatin1Char('\n'), 1, 1));
  const QString aplikace = a.section(QLatin1Char('\n'), 2);
  if (aplikace.startsWith(kAplikaceZamku))
    text += QStringLiteral(", obnova od ") + aplikace.mid(kAplikaceZamku.size()).section(kZnackaProcesu, 0, 0);
  return text;
}

bool ZamekObnovy::drziUkoncenyBeh() const {
  const QString aplikace = aplikaceDrzitele().section(QLatin1Char('\n'), 2);
  if (!aplikace.startsWith(kAplikaceZamku) || !aplikace.contains(kZnackaProcesu))
    return false;
  const QString proces = aplikace.section(kZnackaProcesu, 1);
  bool ok = false;
  const qint64 pid = proces.section(QLatin1Char('@'), 0, 0).toLongLong(&ok);
  if (!ok || pid <= 0 || proces.section(QLatin1Char('@'), 1) != tentoPocitac())
    return false;
  return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

QStringList UklidPracovnichAdresaru(const QString &pracovniZaklad) {
  QStringList uklizeno;
  const QDir zaklad(zakladPracovnich(pracovniZaklad));
  // The names are compared as they are read: the temporary folder the start looks into can hold
  // thousands of files, of which only the working folders are looked at more closely.
  QFileInfoList adresare;
  if (DIR *d = ::opendir(QFile::encodeName(zaklad.path()).constData())) {
    const QByteArray vzor = QFile::encodeName(kVzorPracovnihoAdresare);
    while (const dirent *e = ::readdir(d))
      if (std::strncmp(e->d_name, vzor.constData(), size_t(vzor.size())) == 0)
        adresare << QFileInfo(zaklad.filePath(QFile::decodeName(e->d_name)));
    ::closedir(d);
  }
  for (const QFileInfo &fi : std::as_const(adresare)) {
    if (fi.isSymLink() || !fi.isDir() || fi.ownerId() != ::getuid())
      continue;
    const QString zamek = QDir(fi.absoluteFilePath()).filePath(kZamekAdresare);
    if (QFileInfo::exists(zamek)) {
      // A lock whose process is gone is stale and taken over; a live one means the run goes on.
      QLockFile l(zamek);
      l.setStaleLockTime(0);
      if (!l.tryLock(0))
        continue;
      l.unlock();
    } else if (fi.lastModified().secsTo(QDateTime::currentDateTime()) < 60) {
      // Between the folder and its lock a run is only starting.
      continue;
    }
    if (QDir(fi.absoluteFilePath()).removeRecursively())
      uklizeno << fi.absoluteFilePath();
  }
  return uklizeno;
}

QStringList UklidPoObnove(const QSqlDatabase &master, const QString &databaze, const QString &pracovniZaklad) {
  QStringList uklizeno = UklidPracovnichAdresaru(pracovniZaklad);
  if (!master.isOpen() || databaze.isEmpty())
    return uklizeno;
  try {
    // A login that may not restore may not drop what a restore left either.
    if (!ZamekObnovy::MuzeObnovovat(master))
      return uklizeno;
    ZamekObnovy zamek(master);
    bool vzat = zamek.zkus();
    // A run killed a moment ago holds the lock until the server has seen its session end, and a moment more while
    // its session goes: what it left would otherwise stay until the next start. Another live restore is not waited
    // for.
    for (QDeadlineTimer konec(kCekaniNaUkoncenyBeh); !vzat && !konec.hasExpired();) {
      if (!zamek.drzitel().isEmpty() && !zamek.drziUkoncenyBeh())
        break;
      QThread::msleep(20);
      vzat = zamek.zkus();
    }
    if (vzat)
      uklizeno += uklidDatabazi(master, databaze);
  } catch (const EHX_Databaze &) {
    // A login that may not drop databases leaves them to an administrator's start.
  }
  return uklizeno;
}

QString PrejmenovanaDatabazePraxe(const QSqlDatabase &master, const QString &databaze) {
  if (existujeDatabaze(master, databaze))
    return {};
  for (const QString &druh : {QStringLiteral("puvodni"), QStringLiteral("obnova")}) {
    const QStringList d = pracovniDatabaze(master, databaze, druh);
    if (!d.isEmpty())
      return d.last();
  }
  return {};
}

QString DuvodVynechaniUzivatele(const QSqlDatabase &db, const QString &role) {
  QSqlRecord r;
  // Membership as the catalog holds it: pg_has_role counts a superuser as a member of every role.
  if (!hx::data::prvniRadek(db,
                            QStringLiteral("with recursive clenove(oid) as (select m.member from pg_auth_members m "
                                           "where m.roleid = (select oid from pg_roles where rolname = 'hx_user') "
                                           "union select m.member from pg_auth_members m join clenove c on m.roleid = c.oid) "
                                           "select r.rolname = session_user or r.rolname = current_user, "
                                           "r.rolname in ('hx_user', 'hx_admin', 'hx_backup', 'hx_owner', 'hx_restore') "
                                           "or r.rolname like 'pg\\_%', r.oid in (select oid from clenove) "
                                           "from pg_roles r where r.rolname = ?"),
                            {role}, r))
    return {};
  if (r.value(0).toBool())
    return kVlastniRoleObnovy;
  if (r.value(1).toBool())
    return QStringLiteral("role serveru vyhrazená programu nebo serveru");
  if (!r.value(2).toBool())
    return QStringLiteral("role serveru, která není uživatelem praxe (není členem role hx_user), se nemění");
  return {};
}

bool Obnova::ProvedObnovu(const QSqlDatabase &master, const QString &databaze, const TRec_Obnova &zadani) {
  uzivateleBezHesla.clear();
  vynechaniUzivatele.clear();
  chybaUzivatelu.clear();
  return KrokyObnovy(*this, master, databaze, zadani).proved();
}

} // namespace hx::session
