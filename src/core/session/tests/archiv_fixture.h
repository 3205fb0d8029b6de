// The archive and restore tests' fixture: one practice database archived once, the run's record, ZIP and role helpers.
#pragma once

#include "core/session/obnova.h"

#include "core/data/HX_U_FCE_Loginy.h"
#include "core/session/tests/praxe_fixture.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtSql/QSqlRecord>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include <sys/stat.h>
#include <zip.h>

namespace archiv_testy {

using hx::testing::PraxeDB;

// What the run told its dialog.
struct Zaznam {
  QStringList log;
  QStringList chyby;
  QStringList informace;
  QStringList varovani;
  std::function<void()> cekani;

  hx::session::Prubeh prubeh() {
    hx::session::Prubeh p;
    p.cekani = [this] {
      if (cekani)
        cekani();
    };
    p.log = [this](const QString &r) { log << r; };
    p.chyba = [this](const QString &t, const QString &x) { chyby << t + QStringLiteral(" | ") + x; };
    p.informace = [this](const QString &t, const QString &x) { informace << t + QStringLiteral(" | ") + x; };
    p.varovani = [this](const QString &t, const QString &x) { varovani << t + QStringLiteral(" | ") + x; };
    return p;
  }
};

inline QStringList polozkyZip(const QString &soubor) {
  QStringList out;
  int kod = 0;
  zip_t *z = zip_open(QFile::encodeName(soubor).constData(), ZIP_RDONLY, &kod);
  if (!z)
    return out;
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
    out << QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), 0));
  zip_discard(z);
  return out;
}

inline void napisZip(const QString &soubor, const QList<std::pair<QString, QByteArray>> &polozky) {
  int kod = 0;
  zip_t *z = zip_open(QFile::encodeName(soubor).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
  ASSERT_NE(z, nullptr);
  for (const auto &[nazev, data] : polozky) {
    auto *kopie = static_cast<char *>(malloc(size_t(data.size()) + 1));
    memcpy(kopie, data.constData(), size_t(data.size()));
    zip_source_t *s = zip_source_buffer(z, kopie, zip_uint64_t(data.size()), 1);
    ASSERT_GE(zip_file_add(z, nazev.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8), 0);
  }
  ASSERT_EQ(zip_close(z), 0);
}

// The restore's working databases of one practice database; other suites run restores of their own at
// the same time.
inline QStringList docasneDatabaze(const QString &databaze) {
  QStringList out;
  const QString zaklad = databaze.left(40);
  QSqlQuery q = hx::data::spust(hx::testing::masterSpojeni(QStringLiteral("hx_test_master")),
                                QStringLiteral("select datname from pg_database where left(datname, length(?)) = ? "
                                               "and (datname like '%\\_obnova\\_%' or datname like '%\\_puvodni\\_%' "
                                               "or datname like '%\\_vzor\\_%')"),
                                {zaklad, zaklad});
  while (q.next())
    out << q.value(0).toString();
  return out;
}

inline QByteArray polozkaZip(const QString &soubor) {
  QByteArray out;
  int kod = 0;
  zip_t *z = zip_open(QFile::encodeName(soubor).constData(), ZIP_RDONLY, &kod);
  if (!z)
    return out;
  if (zip_file_t *f = zip_fopen_index(z, 0, 0)) {
    char buf[65536];
    for (zip_int64_t n; (n = zip_fread(f, buf, sizeof buf)) > 0;)
      out.append(buf, n);
    zip_fclose(f);
  }
  zip_discard(z);
  return out;
}

inline int mod(const QString &soubor) {
  struct stat st {};
  return ::stat(QFile::encodeName(soubor).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// The lock is on the restore's own role, which a restore creates before it takes the lock; on a server where none
// got that far (a fresh cluster, or a run killed before it) the lock could never be taken.
inline void zajistiRoliObnovy(const QSqlDatabase &master) {
  hx::data::spust(master, QStringLiteral("do $$ begin if not exists (select from pg_roles where rolname = "
                                         "'hx_restore') then create role hx_restore nologin; end if; end $$"));
}

// The restores of the cluster's other test processes held off: the restore lock, on a session of its own.
class BezJinychObnov {
public:
  BezJinychObnov() : m_zamek(master()) {
    zajistiRoliObnovy(master());
    QDeadlineTimer konec(600000);
    while (!m_zamek.zkus() && !konec.hasExpired())
      QThread::msleep(20);
  }
  static QSqlDatabase master() { return hx::testing::masterSpojeni(QStringLiteral("hx_test_master")); }

private:
  hx::session::ZamekObnovy m_zamek;
};

inline bool vlastnikSePrihlasuje() {
  BezJinychObnov bez;
  QSqlRecord r;
  hx::data::prvniRadek(BezJinychObnov::master(),
                       QStringLiteral("select coalesce(bool_or(rolcanlogin or rolcreatedb), false) from pg_roles "
                                      "where rolname in ('hx_owner', 'hx_restore')"),
                       {}, r);
  return r.value(0).toBool();
}

// A process of this account whose command line names the folder: a child left running.
inline bool beziProgramVeSlozce(const QString &slozka) {
  for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile c(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (c.open(QIODevice::ReadOnly) && c.readAll().contains(QFile::encodeName(slozka)))
      return true;
  }
  return false;
}

/// Waits until the server lists at most `pocet` client sessions on the database (sessions closed a moment
/// ago leave it in their own time); false when they did not within a minute.
inline bool cekejNaSpojeni(const QString &databaze, int pocet) {
  const QSqlDatabase master = hx::testing::masterSpojeni(QStringLiteral("hx_test_master"));
  for (QDeadlineTimer konec(60000);; QThread::msleep(20)) {
    if (hx::session::Obnova::PocetJinychSpojeni(master, databaze) <= pocet)
      return true;
    if (konec.hasExpired())
      return false;
  }
}

inline bool maLoginARoli(const QString &jmeno) {
  QString sid;
  return ZjistiSIDUzivateleDB(hx::testing::masterSpojeni(QStringLiteral("hx_test_master")), jmeno, sid);
}

inline void zrusRoli(const QString &jmeno) {
  hx::testing::adminExec(QStringLiteral("drop role if exists \"%1\"").arg(jmeno));
}

// One practice database archived once for the suite; each restore test works on a database of its own.
class ArchivObnova : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    s_scratch = std::make_unique<QTemporaryDir>();
    s_praxe = std::make_unique<PraxeDB>(QStringLiteral("zdroj"));
    s_praxe->naplnPacienty(30);
    // Insurer documents, whose insurance kind has extended statistics, blank and missing kinds among them.
    s_praxe->sql(QStringLiteral("insert into PojDoklady (id, pacId, rok, dokl, druhPojisteni) select gen_random_uuid(), id, "
                                "2024, id, (array[null, ' ', '1', '2'])[id % 4 + 1] from Kartoteka"));
    s_uzivatel = QStringLiteral("hxu_%1_lekar").arg(::getpid());
    s_praxe->pridejUzivatele(s_uzivatel, QStringLiteral("Novák"));
    s_blokovany = QStringLiteral("hxu_%1_blokovany").arg(::getpid());
    s_praxe->pridejUzivatele(s_blokovany, QStringLiteral("Blokovaný"));
    s_praxe->sql(QStringLiteral("update Users set zablokovany = 1 where UserName = ?"), {s_blokovany});
    s_praxe->sql(QStringLiteral("insert into UsersNastaveni (UserName, typPar, par) values (?, 'PRC', '01')"), {s_uzivatel});
    QDir(s_scratch->path()).mkpath(QStringLiteral("cil"));
    QDir(s_scratch->path()).mkpath(QStringLiteral("prace"));
    Zaznam z;
    TRec_Archivace zadani;
    zadani.kontrolaDatabaze = true;
    zadani.komprimaceDatabaze = true;
    s_archiv = archivuj(s_praxe->db(), z, zadani);
    s_archivOk = !s_archiv.isEmpty();
    s_log = z.log;
    s_informace = z.informace;
    s_otisk = s_praxe->otisk();
  }
  static void TearDownTestSuite() {
    s_praxe.reset();
    zrusRoli(s_uzivatel);
    zrusRoli(s_blokovany);
    s_scratch.reset();
  }
  void SetUp() override { ASSERT_TRUE(s_archivOk) << s_log.join(QLatin1Char('\n')).toStdString(); }

  static QString prace() { return s_scratch->filePath(QStringLiteral("prace")); }
  static bool pracovniPrazdne() { return QDir(prace()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty(); }

  /// Archives `db` into the suite's target folder; the archive's path, or empty when the run failed.
  static QString archivuj(const QSqlDatabase &db, Zaznam &z, TRec_Archivace zadani = {}) {
    hx::session::Archivace a;
    a.prubeh = z.prubeh();
    a.pracovniZaklad = prace();
    zadani.cilArchivu = s_scratch->filePath(QStringLiteral("cil"));
    return a.ProvedArchivaci(db, zadani) ? a.archiv : QString();
  }

  bool obnov(PraxeDB &cil, const QString &archiv, Zaznam &z, hx::session::Obnova *obnova = nullptr,
             const QSqlDatabase &master = hx::testing::masterSpojeni(QStringLiteral("hx_test_master"))) {
    hx::session::Obnova vlastni;
    hx::session::Obnova &o = obnova ? *obnova : vlastni;
    o.prubeh = z.prubeh();
    o.pracovniZaklad = prace();
    o.cekaniSekund = 0;
    cil.zavri();
    TRec_Obnova zadani;
    zadani.zdrojObnovy = archiv;
    return o.ProvedObnovu(master, cil.nazev(), zadani);
  }

  /// A login role of this process with a password, signed in to the maintenance database.
  static QSqlDatabase prihlasRoli(const QString &role, const QString &atributy, const QString &clenem) {
    hx::testing::adminExec(QStringLiteral("drop role if exists \"%1\"").arg(role));
    hx::testing::adminExec(QStringLiteral("create role \"%1\" login password 'Heslo.2024' %2").arg(role, atributy));
    hx::testing::adminExec(QStringLiteral("grant %1 to \"%2\"").arg(clenem, role));
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), role);
    d.setHostName(hx::testing::pgHost());
    d.setDatabaseName(QStringLiteral("postgres"));
    d.setUserName(role);
    d.setPassword(QStringLiteral("Heslo.2024"));
    if (!d.open())
      throw std::runtime_error("cannot sign in as " + role.toStdString());
    return d;
  }
  static void odhlasRoli(const QString &role) {
    QSqlDatabase::database(role, false).close();
    QSqlDatabase::removeDatabase(role);
    zrusRoli(role);
  }

  inline static std::unique_ptr<QTemporaryDir> s_scratch;
  inline static std::unique_ptr<PraxeDB> s_praxe;
  inline static QString s_uzivatel;
  inline static QString s_blokovany;
  inline static bool s_archivOk = false;
  inline static QString s_archiv;
  inline static QStringList s_log;
  inline static QStringList s_informace;
  inline static QMap<QString, QString> s_otisk;
};

} // namespace archiv_testy
