// The database archive and restore: pg_dump/pg_restore as child processes, libzip for the archive file.
#include "core/session/archiv.h"

#include "core/session/analyza_obnovy.h"
#include "core/session/struktura_db.h"
#include "core/session/vyhradni_rezim.h"
#include "platform/system.h"

#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Loginy.h"
#include "core/session/HX_U_DB01.h"
#include "core/common/HX_U_FCE_Slova.h"
#include "core/common/HX_U_FCE_Text.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>
#include <QtCore/QStandardPaths>
#include <QtCore/QStorageInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QUuid>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlField>
#include <QtSql/QSqlRecord>

#include <libpq-fe.h>
#include <zip.h>

#include <dirent.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace hx::session {

namespace {

const QString kTitulekArchivace = QStringLiteral("Vytvoření archivu databáze");
const QString kTitulekObnovy = QStringLiteral("Obnova databáze z archivu");
const QString kDvaRadky = QStringLiteral("\n\n");
// The role that owns the practice databases.
const QString kVlastnik = QStringLiteral("hx_owner");
// The role the archive's statements run under, which signs in for one restore and owns nothing but the
// database being restored (so that they can touch no other database of the server, the practice
// database included); what it made goes to the owner role before the swap. The owner role is its
// member.
const QString kObnovujici = QStringLiteral("hx_restore");
// The log line of a restore whose runs around the patient table failed and that is done again in one run.
const QString kObnovaNajednou = QStringLiteral("Obnova po částech selhala, databáze se obnoví v jednom běhu: ");
// The log lines of the way the restore goes: around the patient table, or in one run when the contents cannot be
// split around it.
const QString kObnovaPoCastech = QStringLiteral("Obnova po částech: tabulka %1 se obnovuje souběžně se zbytkem databáze.");
const QString kObnovaVcelku = QStringLiteral("Obnovu nelze rozdělit, databáze se obnoví v jednom běhu: ");
// The sessions of a restore commit without waiting for the disk: the commit of the swap writes all
// that came before it, and a crash before the swap leaves only a working database that the next start
// drops. On a server that syncs its commits this saves a disk flush for each of the archive's
// statements.
constexpr const char *kBezCekaniNaDisk = "-c synchronous_commit=off";
// The largest table of a practice database, whose chain of data, indexes and foreign keys the restore
// starts first.
const QString kTabulkaPacientu = QStringLiteral("kartoteka");
// The application name of the session that holds the restore lock, followed by the moment it was taken.
const QString kAplikaceZamku = QStringLiteral("hx obnova od ");
// The working folders of the archive and the restore, and the lock file a running one holds in its own.
const QString kVzorPracovnihoAdresare = QStringLiteral("hx-archiv-");
const QString kZamekAdresare = QStringLiteral(".hx-zamek");

// A failed step: the reason, shown after the step's own text.
struct ChybaKroku : std::runtime_error {
  explicit ChybaKroku(const QString &zprava) : std::runtime_error(zprava.toStdString()), text(zprava) {}
  QString text;
};

QString zpravaVyjimky(const std::exception &e) {
  if (const auto *d = dynamic_cast<const EHX_Databaze *>(&e))
    return d->zprava();
  if (const auto *k = dynamic_cast<const ChybaKroku *>(&e))
    return k->text;
  return QString::fromUtf8(e.what());
}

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

qint32 verzeServeru(const QSqlDatabase &db) {
  qint32 v = 0;
  if (db.isOpen())
    ZjistiVerziSQLServeru(db, v);
  return v;
}

// A client program that runs while the caller goes on; `dokonci` waits for its end, letting the dialog
// breathe meanwhile, and throws a failure to start or an exit code other than 0 with what the program
// wrote to its error output.
class Program {
public:
  Program(const QString &nazev, const QStringList &argumenty, const Prihlaseni &p, qint32 verze, bool sVystupem)
      : m_nazev(nazev), m_sVystupem(sVystupem) {
    const QString program = NajdiProgramPostgreSQL(nazev, verze);
    if (program.isEmpty())
      throw ChybaKroku(QStringLiteral("Program %1 nebyl nalezen (balíček postgresql-client).").arg(nazev));
    m_proc.setProcessEnvironment(p.prostredi());
    if (!sVystupem)
      m_proc.setStandardOutputFile(QProcess::nullDevice());
    PripravPotomka(m_proc);
    m_proc.start(program, argumenty);
    if (!m_proc.waitForStarted(30000))
      throw ChybaKroku(QStringLiteral("Program %1 nelze spustit: %2").arg(program, m_proc.errorString()));
  }
  /// What the program wrote to its output, when it was asked for.
  QByteArray dokonci(const std::function<void()> &cekani) {
    QByteArray vystup;
    while (m_proc.state() != QProcess::NotRunning) {
      m_proc.waitForFinished(50);
      if (m_sVystupem)
        vystup += m_proc.readAllStandardOutput();
      if (cekani)
        cekani();
    }
    if (m_sVystupem)
      vystup += m_proc.readAllStandardOutput();
    QString chyby = QString::fromLocal8Bit(m_proc.readAllStandardError()).trimmed();
    if (m_proc.exitStatus() != QProcess::NormalExit || m_proc.exitCode() != 0) {
      if (chyby.size() > 4000)
        chyby = QStringLiteral("…") + chyby.right(4000);
      if (chyby.isEmpty())
        chyby = QStringLiteral("Program %1 skončil s kódem %2.").arg(m_nazev).arg(m_proc.exitCode());
      throw ChybaKroku(chyby);
    }
    return vystup;
  }

private:
  QString m_nazev;
  bool m_sVystupem;
  QProcess m_proc;
};

void spustProgram(const QString &nazev, const QStringList &argumenty, const Prihlaseni &p, qint32 verze,
                  const std::function<void()> &cekani) {
  Program(nazev, argumenty, p, verze, false).dokonci(cekani);
}

QString literal(const QSqlDatabase &db, const QString &text) {
  QSqlField f(QStringLiteral("t"), QMetaType(QMetaType::QString));
  f.setValue(text);
  return db.driver()->formatValue(f);
}

PGconn *nativni(const QSqlDatabase &db) {
  const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
  return h.isValid() ? *static_cast<PGconn *const *>(h.constData()) : nullptr;
}

void jenProVlastnika(const QString &soubor) { QFile::setPermissions(soubor, QFileDevice::ReadOwner | QFileDevice::WriteOwner); }

// ZIP archives of one entry. The dump inside is compressed already, so the entry is stored as it is.
class Zip {
public:
  explicit Zip(zip_t *z) : m_z(z) {}
  ~Zip() {
    if (m_z)
      zip_discard(m_z);
  }
  zip_t *get() const { return m_z; }
  zip_t *uvolni() { return std::exchange(m_z, nullptr); }

private:
  zip_t *m_z;
};

// libzip's errors in Czech: its own texts are English. A system error adds the system's reason.
QString chybaZip(int kod, int systemova = 0) {
  QString text;
  switch (kod) {
  case ZIP_ER_MULTIDISK: text = QStringLiteral("archiv rozdělený na více svazků není podporován"); break;
  case ZIP_ER_RENAME: text = QStringLiteral("dočasný soubor nelze přejmenovat"); break;
  case ZIP_ER_CLOSE: text = QStringLiteral("archiv nelze uzavřít"); break;
  case ZIP_ER_SEEK: text = QStringLiteral("chyba při posunu v souboru"); break;
  case ZIP_ER_READ: text = QStringLiteral("chyba při čtení souboru"); break;
  case ZIP_ER_WRITE: text = QStringLiteral("chyba při zápisu souboru"); break;
  case ZIP_ER_CRC: text = QStringLiteral("kontrolní součet položky nesouhlasí, archiv je poškozený"); break;
  case ZIP_ER_NOENT: text = QStringLiteral("soubor neexistuje"); break;
  case ZIP_ER_EXISTS: text = QStringLiteral("soubor již existuje"); break;
  case ZIP_ER_OPEN: text = QStringLiteral("soubor nelze otevřít"); break;
  case ZIP_ER_TMPOPEN: text = QStringLiteral("dočasný soubor nelze vytvořit"); break;
  case ZIP_ER_ZLIB: case ZIP_ER_COMPRESSED_DATA: text = QStringLiteral("komprimovaná data jsou poškozená"); break;
  case ZIP_ER_MEMORY: text = QStringLiteral("nedostatek paměti"); break;
  case ZIP_ER_COMPNOTSUPP: text = QStringLiteral("metoda komprese položky není podporována"); break;
  case ZIP_ER_EOF: text = QStringLiteral("soubor předčasně končí, archiv je neúplný"); break;
  case ZIP_ER_NOZIP: text = QStringLiteral("soubor není archiv ZIP"); break;
  case ZIP_ER_INCONS: text = QStringLiteral("archiv ZIP je vnitřně nekonzistentní (poškozený)"); break;
  case ZIP_ER_REMOVE: text = QStringLiteral("soubor nelze odstranit"); break;
  case ZIP_ER_ENCRNOTSUPP: case ZIP_ER_NOPASSWD: case ZIP_ER_WRONGPASSWD:
    text = QStringLiteral("položka archivu je zašifrovaná");
    break;
  case ZIP_ER_RDONLY: text = QStringLiteral("archiv je jen pro čtení"); break;
  case ZIP_ER_CANCELLED: text = QStringLiteral("operace byla přerušena"); break;
  default: text = QStringLiteral("chyba knihovny ZIP č. %1").arg(kod); break;
  }
  // The system's reason belongs only to the errors of the file system.
  if (kod != ZIP_ER_RENAME && kod != ZIP_ER_CLOSE && kod != ZIP_ER_SEEK && kod != ZIP_ER_READ && kod != ZIP_ER_WRITE &&
      kod != ZIP_ER_OPEN && kod != ZIP_ER_TMPOPEN && kod != ZIP_ER_REMOVE && kod != ZIP_ER_TELL)
    return text;
  if (systemova == ENOENT)
    text += QStringLiteral(" (soubor nebo adresář neexistuje)");
  else if (systemova == EACCES || systemova == EPERM)
    text += QStringLiteral(" (přístup odepřen)");
  else if (systemova == ENOSPC)
    text += QStringLiteral(" (na disku není volné místo)");
  else if (systemova > 0)
    text += QStringLiteral(" (chyba systému č. %1)").arg(systemova);
  return text;
}

QString chybaZip(zip_error_t *e) {
  return chybaZip(zip_error_code_zip(e), zip_error_system_type(e) == ZIP_ET_SYS ? zip_error_code_system(e) : 0);
}
QString chybaZip(zip_t *z) { return chybaZip(zip_get_error(z)); }
QString chybaZip(zip_file_t *f) { return chybaZip(zip_file_get_error(f)); }

void zabal(const QString &soubor, const QString &archiv, const QString &polozka, const std::function<void()> &cekani) {
  int kod = 0;
  Zip z(zip_open(QFile::encodeName(archiv).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod));
  if (!z.get())
    throw ChybaKroku(QStringLiteral("Archiv %1 nelze vytvořit: %2.").arg(archiv, chybaZip(kod, errno)));
  const auto chyba = [&] { return ChybaKroku(QStringLiteral("Soubor %1 nelze zabalit do archivu %2: %3.").arg(soubor, archiv, chybaZip(z.get()))); };
  zip_source_t *zdroj = zip_source_file(z.get(), QFile::encodeName(soubor).constData(), 0, 0);
  if (!zdroj)
    throw chyba();
  const zip_int64_t index = zip_file_add(z.get(), polozka.toUtf8().constData(), zdroj, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
  if (index < 0) {
    zip_source_free(zdroj);
    throw chyba();
  }
  zip_set_file_compression(z.get(), zip_uint64_t(index), ZIP_CM_STORE, 0);
  auto *volani = const_cast<std::function<void()> *>(&cekani);
  zip_register_progress_callback_with_state(
      z.get(), 0.01, [](zip_t *, double, void *stav) {
        auto *f = static_cast<std::function<void()> *>(stav);
        if (*f)
          (*f)();
      },
      nullptr, volani);
  if (zip_close(z.get()) != 0)
    throw chyba();
  z.uvolni();
  // libzip gives a new file the mode the umask allows; the archive is for this account alone.
  jenProVlastnika(archiv);
}

// An entry name that could lead out of the extraction folder.
bool jeNebezpecnaCesta(const QString &nazev) {
  if (nazev.startsWith(QLatin1Char('/')) || nazev.startsWith(QLatin1Char('\\')) ||
      (nazev.size() >= 2 && nazev.at(1) == QLatin1Char(':')))
    return true;
  const QStringList casti = nazev.split(QRegularExpression(QStringLiteral("[/\\\\]")));
  return casti.contains(QStringLiteral(".."));
}

enum class Rozbaleni { Rozbaleno, Nenalezeno };

// The first bytes of a dump in pg_dump's custom format.
const QByteArray kZnackaZalohy = QByteArrayLiteral("PGDMP");

// Left free on the working folder's disk after the backup is out: the server, the log and the other
// programs of the computer need room too.
constexpr qint64 kRezervaDisku = qint64(64) << 20;

QString megabajty(qint64 bajty) { return QString::number((bajty + (1 << 20) - 1) >> 20); }

// The backup entry, unpacked into `cil`. Nothing is written before the archive's entries were looked
// at: a name leading out of the folder, or a name given twice (which of them would be restored?), refuses
// the archive. The entry may take what its header states and what the disk has free, whichever is less,
// and is cut off as soon as it grows past that: a small archive can hold an entry that unpacks to far
// more than it says.
Rozbaleni rozbal(const QString &archiv, const QString &polozka, const QString &cil, const std::function<void()> &cekani,
                 const std::function<qint64(const QString &)> &volneMisto) {
  int kod = 0;
  Zip z(zip_open(QFile::encodeName(archiv).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &kod));
  if (!z.get())
    throw ChybaKroku(QStringLiteral("Archiv %1 nelze otevřít: %2.").arg(archiv, chybaZip(kod, errno)));
  const auto chybaPolozky = [&](const QString &duvod) {
    return ChybaKroku(QStringLiteral("Položku %1 archivu %2 nelze rozbalit: %3.").arg(polozka, archiv, duvod));
  };
  const zip_int64_t pocet = zip_get_num_entries(z.get(), 0);
  zip_int64_t nalezeno = -1;
  QSet<QString> nazvy;
  for (zip_int64_t i = 0; i < pocet; ++i) {
    const char *n = zip_get_name(z.get(), zip_uint64_t(i), 0);
    const QString nazev = n ? QString::fromUtf8(n) : QString();
    if (jeNebezpecnaCesta(nazev))
      throw ChybaKroku(QStringLiteral("Archiv obsahuje položku s nepřípustnou cestou: ") + nazev);
    // The entry is looked up without regard to case, so names that differ only in case are the same.
    const QString klic = nazev.toUpper();
    if (nazvy.contains(klic))
      throw ChybaKroku(QStringLiteral("Archiv obsahuje více položek se stejným názvem: ") + nazev);
    nazvy.insert(klic);
    if (nalezeno < 0 && klic == polozka.toUpper())
      nalezeno = i;
  }
  if (nalezeno < 0)
    return Rozbaleni::Nenalezeno;
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(z.get(), zip_uint64_t(nalezeno), 0, &st) != 0)
    throw chybaPolozky(chybaZip(z.get()));
  const QString adresar = QFileInfo(cil).absolutePath();
  const qint64 volno = volneMisto ? volneMisto(adresar) : QStorageInfo(adresar).bytesAvailable();
  const qint64 mistoProZalohu = std::max<qint64>(0, volno - kRezervaDisku);
  const bool velikostZnama = (st.valid & ZIP_STAT_SIZE) != 0;
  if (velikostZnama && st.size > zip_uint64_t(mistoProZalohu))
    throw ChybaKroku(QStringLiteral("Položka archivu %1 má po rozbalení %2 MB, na disku pracovního adresáře %3 je však "
                                    "volných jen %4 MB.")
                         .arg(polozka, megabajty(qint64(std::min<zip_uint64_t>(st.size, zip_uint64_t(1) << 62))), adresar,
                              megabajty(std::max<qint64>(0, volno))));
  const zip_uint64_t mez = velikostZnama ? st.size : zip_uint64_t(mistoProZalohu);
  zip_file_t *f = zip_fopen_index(z.get(), zip_uint64_t(nalezeno), 0);
  if (!f)
    throw chybaPolozky(chybaZip(z.get()));
  std::unique_ptr<zip_file_t, int (*)(zip_file_t *)> soubor(f, zip_fclose);
  // The entry must be a dump before anything of it is written: a dump of pg_dump's custom format starts
  // with its mark.
  QByteArray buf(1 << 20, Qt::Uninitialized);
  zip_int64_t zacatek = 0;
  while (zacatek < kZnackaZalohy.size()) {
    const zip_int64_t n = zip_fread(f, buf.data() + zacatek, zip_uint64_t(buf.size() - zacatek));
    if (n < 0)
      throw chybaPolozky(chybaZip(f));
    if (n == 0)
      break;
    zacatek += n;
  }
  if (!buf.startsWith(kZnackaZalohy) || zacatek < kZnackaZalohy.size())
    throw ChybaKroku(QStringLiteral("Položka %1 archivu %2 není záloha databáze (soubor programu pg_dump začíná "
                                    "znaky %3); archiv nebude obnoven.")
                         .arg(polozka, archiv, QString::fromLatin1(kZnackaZalohy)));
  QFile out(cil);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
    throw ChybaKroku(QStringLiteral("Soubor %1 nelze vytvořit: %2").arg(cil, out.errorString()));
  zip_uint64_t celkem = 0;
  for (zip_int64_t n = zacatek;; n = 0) {
    if (n == 0)
      n = zip_fread(f, buf.data(), zip_uint64_t(buf.size()));
    if (n < 0)
      throw chybaPolozky(chybaZip(f));
    if (n == 0)
      break;
    celkem += zip_uint64_t(n);
    if (celkem > mez) {
      out.close();
      out.remove();
      throw ChybaKroku(velikostZnama ? QStringLiteral("Položka archivu %1 je větší, než archiv uvádí (%2 B); archiv je "
                                                      "poškozený nebo podvržený.")
                                           .arg(polozka)
                                           .arg(st.size)
                                     : QStringLiteral("Položka archivu %1 se na disk pracovního adresáře %2 nevejde.")
                                           .arg(polozka, adresar));
    }
    if (out.write(buf.constData(), n) != n)
      throw ChybaKroku(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(cil, out.errorString()));
    if (cekani)
      cekani();
  }
  if (velikostZnama && celkem != st.size)
    throw ChybaKroku(QStringLiteral("Položka %1 archivu %2 je neúplná.").arg(polozka, archiv));
  if (!out.flush())
    throw ChybaKroku(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(cil, out.errorString()));
  return Rozbaleni::Rozbaleno;
}

QDateTime stenaHodin(const QDateTime &t) {
  // Archive names carry the wall-clock time; ages are counted on it, as the names were written.
  return QDateTime(t.date(), t.time(), Qt::UTC);
}

QString zakladPracovnich(const QString &zaklad) { return zaklad.isEmpty() ? QDir::tempPath() : zaklad; }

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

void smazSoubor(const QString &cesta, const Prubeh &prubeh) {
  QFile f(cesta);
  if (!f.exists() || f.remove())
    return;
  if (prubeh.chyba)
    prubeh.chyba(QStringLiteral("Vymazání souboru"), QStringLiteral("Při pokusu o vymazání souboru došlo k chybě!") +
                                                        kDvaRadky + QStringLiteral("Soubor: ") + cesta + kDvaRadky +
                                                        f.errorString());
}

// amcheck over every index and table inside a transaction that is rolled back, so the extension never
// stays behind; a server without the extension, or a login that may not create it, skips this.
void overStrankyDatabaze(const QSqlDatabase &db, const std::function<void(const QString &)> &zapis) {
  bool amcheck = false;
  QString poskozeni;
  try {
    hx::data::Transakce t(db);
    hx::data::spust(db, QStringLiteral("create extension if not exists amcheck"));
    amcheck = true;
    zapis(QStringLiteral("amcheck: bt_index_check, verify_heapam"));
    QSqlRecord r;
    hx::data::prvniRadek(db,
                         QStringLiteral("select count(bt_index_check(c.oid)) from pg_index i join pg_class c on c.oid = "
                                        "i.indexrelid join pg_am a on a.oid = c.relam where a.amname = 'btree' and "
                                        "c.relnamespace = 'public'::regnamespace and c.relpersistence <> 't'"),
                         {}, r);
    if (hx::data::prvniRadek(db,
                             QStringLiteral("select c.relname, v.msg from pg_class c cross join lateral verify_heapam(c.oid) v "
                                            "where c.relnamespace = 'public'::regnamespace and c.relkind in ('r', 'm') "
                                            "limit 1"),
                             {}, r))
      poskozeni = r.value(0).toString() + QStringLiteral(": ") + r.value(1).toString();
  } catch (const EHX_Databaze &) {
    if (amcheck)
      throw;
  }
  if (!poskozeni.isEmpty())
    throw ChybaKroku(QStringLiteral("Poškozená tabulka ") + poskozeni);
}

} // namespace

QString NazevArchivu(const QString &databaze, const QDateTime &cas) {
  return databaze + QStringLiteral("_D") + cas.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("T") +
         cas.toString(QStringLiteral("HHmmss")) + QStringLiteral(".ZIP");
}

QString MaskaArchivu(const QString &databaze) { return databaze + QStringLiteral("_D????????T??????.ZIP"); }

QString NazevZalohy(const QString &databaze) { return (databaze + QStringLiteral(".bak")).toUpper(); }

QString NajdiProgramPostgreSQL(const QString &program, qint32 verzeServeru) {
  QStringList adresare;
  const QString vlastni = qEnvironmentVariable("HX_PGBIN");
  if (!vlastni.isEmpty())
    adresare << vlastni;
  if (verzeServeru > 0)
    adresare << QStringLiteral("/usr/lib/postgresql/%1/bin").arg(verzeServeru);
  // A newer client reads and writes the dumps of an older server; an older one does not.
  QDir koren(QStringLiteral("/usr/lib/postgresql"));
  QStringList verze = koren.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  std::sort(verze.begin(), verze.end(), [](const QString &a, const QString &b) { return a.toInt() > b.toInt(); });
  for (const QString &v : std::as_const(verze))
    if (v.toInt() >= verzeServeru)
      adresare << koren.filePath(v + QStringLiteral("/bin"));
  for (const QString &a : std::as_const(adresare)) {
    const QFileInfo fi(QDir(a).filePath(program));
    if (fi.isExecutable())
      return fi.absoluteFilePath();
  }
  return QStandardPaths::findExecutable(program);
}

ChybaZadani KontrolaZadaniArchivace(const TRec_Archivace &zadani) {
  if (zadani.cilArchivu.trimmed().isEmpty())
    return {QStringLiteral("Cílový adresář pro export archivu musí být zadaný!"), QStringLiteral("E_CilArchivu")};
  if (!QFileInfo(zadani.cilArchivu).isDir())
    return {QStringLiteral("Cílový adresář pro export archivu neexistuje!"), QStringLiteral("E_CilArchivu")};
  if (zadani.odstranitStareSoubory) {
    if (zadani.dobaPocet <= 0)
      return {QStringLiteral("Stáří souborů k odstranění musí být vyplněné!"), QStringLiteral("E_DobaPocet")};
    if (zadani.dobaTyp < 0 || zadani.dobaTyp > 2)
      return {QStringLiteral("Stáří souborů k odstranění musí být vyplněné!"), QStringLiteral("CB_DobaTyp")};
  }
  return {};
}

ChybaZadani KontrolaZadaniObnovy(const TRec_Obnova &zadani) {
  if (zadani.zdrojObnovy.isEmpty() || !QFileInfo(zadani.zdrojObnovy).isFile())
    return {QStringLiteral("Zadaný zdroj archivu databáze neexistuje!"), QStringLiteral("E_ZdrojObnovy")};
  return {};
}

void ZkontrolujDatabazi(const QSqlDatabase &db, const std::function<void(const QString &)> &log) {
  auto zapis = [&](const QString &r) {
    if (log)
      log(r);
  };
  overStrankyDatabaze(db, zapis);
  zapis(QStringLiteral("ANALYZE"));
  hx::data::spust(db, QStringLiteral("analyze"));
  QString verze;
  if (AktualniVerzeDB(db, &verze) <= 0)
    throw ChybaKroku(QStringLiteral("Databáze neobsahuje verzi databázové struktury (tabulka Versions)."));
  zapis(QStringLiteral("Verze databázové struktury: ") + verze);
}

void OdstranStareArchivy(const QString &adresar, const QString &databaze, const QDateTime &reference, qint32 pocet,
                         qint32 typ, const QString &novyArchiv, const Prubeh &prubeh) {
  QDir dir(adresar);
  const QFileInfoList soubory =
      dir.entryInfoList({MaskaArchivu(databaze)}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  QList<QFileInfo> kandidati;
  for (const QFileInfo &fi : soubory)
    if (fi.fileName().compare(QFileInfo(novyArchiv).fileName(), Qt::CaseInsensitive) != 0 ||
        fi.absoluteDir() != QFileInfo(novyArchiv).absoluteDir())
      kandidati << fi;
  if (kandidati.isEmpty())
    return;
  const QDateTime ref = stenaHodin(reference);
  QDateTime mez = ref;
  if (typ == 0)
    mez = ref.addDays(-pocet);
  else if (typ == 1)
    mez = ref.addDays(-7 * qint64(pocet));
  else if (typ == 2)
    mez = ref.addMonths(-pocet);
  const QString znacka = databaze + QStringLiteral("_D");
  for (const QFileInfo &fi : std::as_const(kandidati)) {
    const QString nazev = fi.fileName();
    const qsizetype p = nazev.indexOf(znacka, 0, Qt::CaseInsensitive);
    const QString s = p < 0 ? QString() : nazev.mid(p + znacka.size(), 15);
    static const QRegularExpression vzor(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})[tT](\\d{2})(\\d{2})(\\d{2})$"));
    const QRegularExpressionMatch m = vzor.match(s);
    const QDate d = m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()) : QDate();
    const QTime t = m.hasMatch() ? QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt()) : QTime();
    if (!d.isValid() || !t.isValid())
      throw ChybaKroku(QStringLiteral("Název souboru %1 neobsahuje platné datum a čas archivu.").arg(nazev));
    if (mez > QDateTime(d, t, Qt::UTC)) {
      if (prubeh.log)
        prubeh.log(fi.absoluteFilePath());
      smazSoubor(fi.absoluteFilePath(), prubeh);
    }
  }
}

void Archivace::zapis(const QString &radek) const {
  if (prubeh.log)
    prubeh.log(radek);
  if (prubeh.cekani)
    prubeh.cekani();
}

bool Archivace::krok(const QString &chybaRadek, const QString &chybaText, const std::function<void()> &prace) {
  try {
    prace();
  } catch (const std::exception &e) {
    zapis(QString());
    zapis(chybaRadek);
    if (prubeh.chyba)
      prubeh.chyba(kTitulekArchivace, chybaText + zpravaVyjimky(e));
    return false;
  }
  zapis(QStringLiteral("OK"));
  zapis(QString());
  return true;
}

bool Archivace::ProvedArchivaci(const QSqlDatabase &db, const TRec_Archivace &zadani) {
  archiv.clear();
  const Prihlaseni prihlaseni = Prihlaseni::z(db);
  const QString databaze = prihlaseni.databaze;
  std::unique_ptr<PracovniAdresar> pracovni;
  QString zaloha;
  QString zip;
  QString cil;
  QDateTime cas;

  bool ok = true;
  if (ok && zadani.kontrolaDatabaze) {
    zapis(QStringLiteral("Kontrola databáze..."));
    ok = krok(QStringLiteral("Chyba při kontrole databáze!"),
              QStringLiteral("Během procesu kontroly databáze došlo k chybě!") + kDvaRadky,
              [&] { ZkontrolujDatabazi(db, [&](const QString &r) { zapis(r); }); });
  }
  if (ok && zadani.komprimaceDatabaze) {
    zapis(QStringLiteral("Komprimace databáze..."));
    ok = krok(QStringLiteral("Chyba při komprimaci databáze!"),
              QStringLiteral("Během procesu komprimace databáze došlo k chybě!") + kDvaRadky, [&] {
                // Plain VACUUM gives free space back while the others keep working; VACUUM FULL would
                // lock every table for the whole run.
                zapis(QStringLiteral("VACUUM (ANALYZE)"));
                hx::data::spust(db, QStringLiteral("vacuum (analyze)"));
              });
  }
  if (ok) {
    zapis(QStringLiteral("Pracovní kopie databáze na disku..."));
    try {
      pracovni = std::make_unique<PracovniAdresar>(pracovniZaklad);
      zaloha = pracovni->soubor(NazevZalohy(databaze));
      zip = pracovni->soubor((databaze + QStringLiteral(".zip")).toUpper());
    } catch (const ChybaKroku &) {
    }
    ok = krok(QStringLiteral("Chyba při vytváření pracovní kopie databáze na disku!"),
              QStringLiteral("Během procesu vytváření pracovní kopie databáze na disku došlo k chybě!") + kDvaRadky +
                  QStringLiteral("Soubor: ") + zaloha + kDvaRadky,
              [&] {
                if (!pracovni)
                  pracovni = std::make_unique<PracovniAdresar>(pracovniZaklad);
                // The users' own rows and the certificates stand under row policies; the archive operators'
                // policies show them every row, which pg_dump reads only with the policies on.
                const QStringList argumenty{QStringLiteral("--format=custom"), QStringLiteral("--enable-row-security"),
                                            QStringLiteral("--file=") + zaloha};
                zapis(QStringLiteral("pg_dump ") + argumenty.join(QLatin1Char(' ')) + QLatin1Char(' ') + databaze);
                spustProgram(QStringLiteral("pg_dump"), argumenty, prihlaseni, verzeServeru(db), prubeh.cekani);
              });
  }
  if (ok) {
    zapis(QStringLiteral("Komprese pracovní kopie databáze..."));
    ok = krok(QStringLiteral("Chyba při kompresi pracovní kopie databáze!"),
              QStringLiteral("Během komprese pracovní kopie databáze došlo k chybě!") + kDvaRadky, [&] {
                zapis(zaloha + QStringLiteral(" -> ") + zip);
                zabal(zaloha, zip, NazevZalohy(databaze), prubeh.cekani);
              });
  }
  if (ok) {
    zapis(QStringLiteral("Kopie archivu databáze do cílového prostoru..."));
    cas = ted ? ted() : QDateTime::currentDateTime();
    cil = QDir(zadani.cilArchivu).filePath(NazevArchivu(databaze, cas));
    ok = krok(QStringLiteral("Chyba při kopírování archivu databáze do cílového prostoru!"),
              QStringLiteral("Během kopírování archivu databáze do cílového prostoru došlo k chybě!") + kDvaRadky, [&] {
                zapis(zip + QStringLiteral(" -> ") + cil);
                // Written beside the target and renamed when complete: a broken copy never carries an
                // archive's name.
                QFile in(zip);
                if (!in.open(QIODevice::ReadOnly))
                  throw ChybaKroku(QStringLiteral("Soubor %1 nelze otevřít: %2").arg(zip, in.errorString()));
                const auto chybaZapisu = [&](const QSaveFile &f) {
                  return ChybaKroku(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(cil, f.errorString()));
                };
                QSaveFile out(cil);
                if (!out.open(QIODevice::WriteOnly))
                  throw chybaZapisu(out);
                // The archive holds the patients' data: for this account alone, wherever it lies.
                out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                QByteArray buf(1 << 20, Qt::Uninitialized);
                for (qint64 n; (n = in.read(buf.data(), buf.size())) > 0;) {
                  if (out.write(buf.constData(), n) != n)
                    throw chybaZapisu(out);
                  if (prubeh.cekani)
                    prubeh.cekani();
                }
                if (!hx::platform::potvrdSoubor(out))
                  throw chybaZapisu(out);
                smazSoubor(zaloha, prubeh);
                smazSoubor(zip, prubeh);
              });
  }
  if (ok && zadani.odstranitStareSoubory) {
    zapis(QStringLiteral("Rušení starých archivů databáze..."));
    ok = krok(QStringLiteral("Chyba při rušení starých archivů databáze!"),
              QStringLiteral("Během rušení starých archivů databáze došlo k chybě!") + kDvaRadky, [&] {
                OdstranStareArchivy(zadani.cilArchivu, databaze, cas, zadani.dobaPocet, zadani.dobaTyp, cil, prubeh);
              });
  }
  pracovni.reset();

  if (ok) {
    archiv = cil;
    zapis(QString());
    zapis(QStringLiteral("Vytvoření archivu databáze bylo úspěšně dokončeno."));
    if (prubeh.informace)
      prubeh.informace(kTitulekArchivace, QStringLiteral("Archiv databáze byl úspěšně vytvořen."));
    return true;
  }
  zapis(QString());
  zapis(QStringLiteral("Během pokusu o vytvoření archivu databáze došlo k chybě!"));
  zapis(QStringLiteral("Archiv nebyl vytvořen!"));
  if (prubeh.chyba)
    prubeh.chyba(kTitulekArchivace, QStringLiteral("Během pokusu o vytvoření archivu databáze došlo k chybě!") + kDvaRadky +
                                        QStringLiteral("Archiv databáze nebyl vytvořen!"));
  return false;
}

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

namespace {

// The tables without which no version of the program can work with a database.
const char *const kTabulkyPraxe[] = {"Versions",  "Users",    "UsersOpravneni", "CisOpravneni", "CisSkupinyOpravneni",
                                     "CisOpravneniSkupin", "Settings", "UsersNastaveni", "Parametry", "Kartoteka",
                                     "AplikacniLog"};

// What a practice database may hold of server code: the functions of the program's upgrade script,
// in any of its steps, each with a body as one of the steps wrote it, and the extensions it creates.
struct KodPraxe {
  QMultiHash<QString, QString> funkce; ///< lower-case name -> body
  QSet<QString> rozsireni;
};

const KodPraxe &kodPraxe() {
  static const KodPraxe kod = [] {
    KodPraxe k;
    k.rozsireni << QStringLiteral("plpgsql");
    QList<TRec_VerzeDB> kroky;
    NactiSkriptUpgradeDB(kroky);
    static const QRegularExpression zacatek(
        QStringLiteral("\\bcreate\\s+(?:or\\s+replace\\s+)?function\\s+(?:public\\.)?\"?(\\w+)\"?\\s*\\("),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression telo(QStringLiteral("\\bas\\s+(\\$\\w*\\$)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression rozsireni(
        QStringLiteral("\\bcreate\\s+extension\\s+(?:if\\s+not\\s+exists\\s+)?\"?(\\w+)\"?"), QRegularExpression::CaseInsensitiveOption);
    for (const TRec_VerzeDB &krok : std::as_const(kroky))
      for (const QString &polozka : krok.sql) {
        const QString sql = NahradZastupneZnaky(polozka);
        for (auto it = zacatek.globalMatch(sql); it.hasNext();) {
          const QRegularExpressionMatch m = it.next();
          const QRegularExpressionMatch t = telo.match(sql, m.capturedEnd());
          if (!t.hasMatch())
            continue;
          const qsizetype od = t.capturedEnd();
          const qsizetype konec = sql.indexOf(t.captured(1), od);
          if (konec > od)
            k.funkce.insert(m.captured(1).toLower(), sql.mid(od, konec - od));
        }
        for (auto it = rozsireni.globalMatch(sql); it.hasNext();)
          k.rozsireni << it.next().captured(1).toLower();
      }
    return k;
  }();
  return kod;
}

// Refuses a database (or its table of contents) without the tables of a practice database; `tabulky`
// holds its table names in lower case.
void zkontrolujTabulkyPraxe(const QSet<QString> &tabulky) {
  QStringList chybi;
  for (const char *t : kTabulkyPraxe)
    if (!tabulky.contains(QString::fromLatin1(t).toLower()))
      chybi << QString::fromLatin1(t);
  if (!chybi.isEmpty())
    throw ChybaKroku(QStringLiteral("Archiv neobsahuje databázi praxe (chybí tabulky %1).").arg(chybi.join(QStringLiteral(", "))));
}

// What a table of contents of a practice database's dump holds; everything else is refused. Longer
// kinds first, as a kind may begin with a shorter one.
const char *const kDruhyObsahu[] = {"SEQUENCE OWNED BY", "CHECK CONSTRAINT", "FK CONSTRAINT", "SEQUENCE SET", "TABLE DATA",
                                    "ROW SECURITY", "STATISTICS", "CONSTRAINT", "EXTENSION", "FUNCTION", "SEQUENCE",
                                    "TRIGGER", "COMMENT", "DEFAULT", "POLICY", "SCHEMA", "INDEX", "TABLE", "VIEW", "RULE",
                                    "ACL"};

// Reads the archive's table of contents (the output of pg_restore --list) and refuses it when it is no
// practice database's or holds objects that none has: other schemas, functions the program does not
// know, event triggers, languages, extensions beyond those the structure uses; its items otherwise.
QList<PolozkaObsahu> zkontrolujObsahArchivu(const QByteArray &vypis) {
  QList<PolozkaObsahu> polozky;
  static const QRegularExpression radekObsahu(QStringLiteral("^\\d+; \\d+ \\d+ (.*)$"));
  const KodPraxe &kod = kodPraxe();
  QSet<QString> tabulky;
  QStringList odmitnute;
  for (const QString &r : QString::fromUtf8(vypis).split(QLatin1Char('\n'))) {
    // Not trimmed: an object without an owner (an extension) ends with the blank before its empty owner.
    const QString radek = r.endsWith(QLatin1Char('\r')) ? r.chopped(1) : r;
    if (radek.trimmed().isEmpty() || radek.startsWith(QLatin1Char(';')))
      continue;
    const QRegularExpressionMatch m = radekObsahu.match(radek);
    QString druh;
    QString zbytek = m.captured(1);
    for (const char *d : kDruhyObsahu)
      if (zbytek.startsWith(QString::fromLatin1(d) + QLatin1Char(' '))) {
        druh = QString::fromLatin1(d);
        zbytek = zbytek.mid(druh.size() + 1);
        break;
      }
    // The rest is the schema, the object's name and the owner; the name may hold blanks.
    const QString schema = zbytek.section(QLatin1Char(' '), 0, 0);
    const QString nazev = zbytek.section(QLatin1Char(' '), 1, -2);
    bool ok = m.hasMatch() && !druh.isEmpty();
    if (ok && (druh == QLatin1String("COMMENT") || druh == QLatin1String("ACL")))
      ok = schema == QLatin1String("public") ||
           (schema == QLatin1String("-") &&
            (nazev == QLatin1String("SCHEMA public") ||
             (nazev.startsWith(QLatin1String("EXTENSION ")) && kod.rozsireni.contains(nazev.mid(10).toLower()))));
    else if (ok && druh == QLatin1String("SCHEMA"))
      ok = schema == QLatin1String("-") && nazev == QLatin1String("public");
    else if (ok && druh == QLatin1String("EXTENSION"))
      ok = schema == QLatin1String("-") && kod.rozsireni.contains(nazev.toLower());
    else if (ok)
      ok = schema == QLatin1String("public");
    if (ok && druh == QLatin1String("FUNCTION"))
      ok = kod.funkce.contains(nazev.section(QLatin1Char('('), 0, 0).toLower());
    if (ok && druh == QLatin1String("TABLE"))
      tabulky << nazev.toLower();
    if (ok)
      polozky.append({radek, druh, nazev});
    if (!ok)
      odmitnute << radek;
  }
  if (!odmitnute.isEmpty()) {
    const qsizetype pocet = odmitnute.size();
    if (pocet > 5)
      odmitnute = odmitnute.mid(0, 5) << QStringLiteral("…");
    throw ChybaKroku(QStringLiteral("Archiv obsahuje objekty, které databáze praxe nemá (%1), a nebude obnoven:\n").arg(pocet) +
                     odmitnute.join(QLatin1Char('\n')));
  }
  zkontrolujTabulkyPraxe(tabulky);
  return polozky;
}

// The same rules on the restored database's catalog, which holds what the archive's statements really
// made, whatever its table of contents said; and the structure version of a practice database.
void zkontrolujObnovenouDatabazi(const QSqlDatabase &db, const std::function<void(const QString &)> &zapis) {
  const KodPraxe &kod = kodPraxe();
  QStringList nalezy;
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select nspname from pg_namespace where nspname not in ('public', "
                                                   "'information_schema') and nspname !~ '^pg_' order by 1"));
  while (q.next())
    nalezy << QStringLiteral("schéma ") + q.value(0).toString();
  // The functions of an allowed extension are the extension's, checked with it.
  q = hx::data::spust(db, QStringLiteral("select p.proname, p.prosrc, l.lanname, p.oid::regprocedure::text from pg_proc p "
                                         "join pg_language l on l.oid = p.prolang "
                                         "where p.pronamespace = 'public'::regnamespace and not exists (select from "
                                         "pg_depend d where d.classid = 'pg_proc'::regclass and d.objid = p.oid and "
                                         "d.deptype = 'e') order by 4"));
  while (q.next()) {
    const QString nazev = q.value(0).toString().toLower();
    const QString jazyk = q.value(2).toString();
    const bool znama = (jazyk == QLatin1String("sql") || jazyk == QLatin1String("plpgsql")) &&
                       kod.funkce.values(nazev).contains(q.value(1).toString());
    if (!znama)
      nalezy << QStringLiteral("funkce ") + q.value(3).toString();
  }
  q = hx::data::spust(db, QStringLiteral("select evtname from pg_event_trigger order by 1"));
  while (q.next())
    nalezy << QStringLiteral("spouštěč událostí ") + q.value(0).toString();
  q = hx::data::spust(db, QStringLiteral("select extname from pg_extension order by 1"));
  while (q.next())
    if (!kod.rozsireni.contains(q.value(0).toString().toLower()))
      nalezy << QStringLiteral("rozšíření ") + q.value(0).toString();
  q = hx::data::spust(db, QStringLiteral("select lanname from pg_language where lanname not in ('internal', 'c', 'sql', "
                                         "'plpgsql') order by 1"));
  while (q.next())
    nalezy << QStringLiteral("jazyk ") + q.value(0).toString();
  if (!nalezy.isEmpty())
    throw ChybaKroku(QStringLiteral("Obnovená databáze obsahuje objekty, které databáze praxe nemá:\n") +
                     nalezy.mid(0, 5).join(QLatin1Char('\n')));

  QSet<QString> tabulky;
  q = hx::data::spust(db, QStringLiteral("select relname from pg_class where relnamespace = 'public'::regnamespace "
                                         "and relkind in ('r', 'p')"));
  while (q.next())
    tabulky << q.value(0).toString().toLower();
  zkontrolujTabulkyPraxe(tabulky);
  QString verze;
  if (AktualniVerzeDB(db, &verze) <= 0)
    throw ChybaKroku(QStringLiteral("Archiv neobsahuje databázi praxe (chybí verze databázové struktury)."));
  zapis(QStringLiteral("Verze databázové struktury: ") + verze);
}

// Statements on `db` under the owner role of the practice databases, of which the administrators are
// members: databases are made and renamed by it, so that a program administrator restores without
// superuser rights. The right to create (and rename) databases that this takes is the owner role's
// only for these statements, never while an archive's statements run under that role. A superuser
// needs no role of another.
class JakoVlastnik {
public:
  explicit JakoVlastnik(const QSqlDatabase &db) : m_db(db) {
    QSqlRecord r;
    m_prepnuto = hx::data::prvniRadek(m_db, QStringLiteral("select not rolsuper from pg_roles where rolname = session_user"), {}, r) &&
                 r.value(0).toBool();
    if (!m_prepnuto)
      return;
    hx::data::spust(m_db, QStringLiteral("alter role hx_owner createdb"));
    hx::data::spust(m_db, QStringLiteral("set role hx_owner"));
  }
  ~JakoVlastnik() {
    if (!m_prepnuto)
      return;
    try {
      hx::data::spust(m_db, QStringLiteral("reset role"));
      hx::data::spust(m_db, QStringLiteral("alter role hx_owner nocreatedb"));
    } catch (const EHX_Databaze &) {
    }
  }
  JakoVlastnik(const JakoVlastnik &) = delete;
  JakoVlastnik &operator=(const JakoVlastnik &) = delete;

private:
  QSqlDatabase m_db;
  bool m_prepnuto = false;
};

// Drops a working database of a restore, owned by the owner role or by the restore role, whose sessions
// it ends.
void zrusDatabazi(const QSqlDatabase &master, const QString &nazev) {
  JakoVlastnik jako(master);
  hx::data::spust(master, QStringLiteral("drop database if exists %1 with (force)").arg(hx::data::identifikatorRole(master, nazev)));
}

// What the restore role made in the database `db` is connected to, the database itself included, goes
// to the owner role.
void predejVlastnikovi(const QSqlDatabase &db) {
  JakoVlastnik jako(db);
  hx::data::spust(db, QStringLiteral("reassign owned by hx_restore to hx_owner"));
}

// The statements of rights, in one transaction.
void udelPrava(const QSqlDatabase &db, const QStringList &prava) {
  hx::data::Transakce t(db);
  for (const QString &p : prava)
    hx::data::spust(db, p);
  t.commit();
}

bool existujeDatabaze(const QSqlDatabase &master, const QString &nazev) {
  QSqlRecord r;
  return hx::data::prvniRadek(master, QStringLiteral("select 1 from pg_database where datname = ?"), {nazev}, r);
}

// The new database gets the encoding, collation and connection rights of the one it replaces, so that
// lists sort and logins connect as before; its owner is `vlastnik`.
void vytvorDatabaziJako(const QSqlDatabase &master, const QString &nova, const QString &vzor, const QString &vlastnik) {
  const QString ident = hx::data::identifikatorRole(master, nova);
  QSqlRecord r;
  // Through jsonb, so that the ICU locale is found under its name of this server's version.
  if (!hx::data::prvniRadek(master,
                            QStringLiteral("select pg_encoding_to_char(d.encoding), d.datcollate, d.datctype, "
                                           "d.datlocprovider::text, coalesce(to_jsonb(d) ->> 'daticulocale', "
                                           "to_jsonb(d) ->> 'datlocale'), d.datacl is null "
                                           "from pg_database d where d.datname = ?"),
                            {vzor}, r)) {
    JakoVlastnik jako(master);
    hx::data::spust(master, QStringLiteral("create database %1 owner %2 template template0 encoding 'UTF8'").arg(ident, vlastnik));
    return;
  }
  JakoVlastnik jako(master);
  QString sql = QStringLiteral("create database %1 owner %2 template template0 encoding %3 lc_collate %4 lc_ctype %5")
                    .arg(ident, vlastnik, literal(master, r.value(0).toString()), literal(master, r.value(1).toString()),
                         literal(master, r.value(2).toString()));
  const QString icu = r.value(4).toString();
  if (r.value(3).toString() == QLatin1String("i") && !icu.isEmpty())
    sql += QStringLiteral(" locale_provider icu icu_locale %1").arg(literal(master, icu));
  hx::data::spust(master, sql);
  if (!r.value(5).toBool()) {
    hx::data::spust(master, QStringLiteral("revoke all on database %1 from public").arg(ident));
    QSqlQuery q = hx::data::spust(
        master, QStringLiteral("select case when a.grantee = 0 then 'public' else quote_ident(pg_get_userbyid(a.grantee)) end, "
                               "a.privilege_type from pg_database d cross join lateral aclexplode(d.datacl) a "
                               "where d.datname = ? and a.grantee <> d.datdba"),
        {vzor});
    QStringList granty;
    while (q.next())
      granty << QStringLiteral("grant %1 on database %2 to %3").arg(q.value(1).toString(), ident, q.value(0).toString());
    for (const QString &g : std::as_const(granty))
      hx::data::spust(master, g);
  }
}

// The roles the practice tables are granted to exist on every server the program set up; a server
// that is new to the archive gets them before the grants are restored.
void zajistiRole(const QSqlDatabase &master) {
  hx::data::spust(master, QStringLiteral(
                              "do $$ begin "
                              "if not exists (select from pg_roles where rolname = 'hx_user') then create role hx_user nologin; end if; "
                              "if not exists (select from pg_roles where rolname = 'hx_admin') then create role hx_admin nologin createrole; "
                              "grant hx_user to hx_admin; end if; "
                              "if not exists (select from pg_roles where rolname = 'hx_backup') then create role hx_backup nologin; "
                              "grant hx_user to hx_backup; grant pg_read_all_data to hx_backup; end if; "
                              "if not exists (select from pg_roles where rolname = 'hx_owner') then create role hx_owner nologin; "
                              "grant hx_owner to hx_admin; end if; "
                              "if not exists (select from pg_roles where rolname = 'hx_restore') then create role hx_restore nologin; end if; "
                              "if not pg_has_role('hx_owner', 'hx_restore', 'member') then grant hx_restore to hx_owner; end if; "
                              "end $$"));
}

// The members an archive's statements may have given the restore's roles (the owner role has the
// administrators' role, the restore role the owner role): revoked, and returned so that the run can
// refuse the archive.
QStringList odeberCleny(const QSqlDatabase &master) {
  QStringList clenove;
  QSqlQuery q = hx::data::spust(master, QStringLiteral("select quote_ident(r.rolname), quote_ident(m.member::regrole::text) "
                                                       "from pg_auth_members m join pg_roles r on r.oid = m.roleid "
                                                       "where (r.rolname = 'hx_owner' and m.member <> 'hx_admin'::regrole) "
                                                       "or (r.rolname = 'hx_restore' and m.member <> 'hx_owner'::regrole)"));
  QList<std::pair<QString, QString>> clenstvi;
  while (q.next())
    clenstvi.append({q.value(0).toString(), q.value(1).toString()});
  for (const auto &[role, clen] : std::as_const(clenstvi)) {
    hx::data::spust(master, QStringLiteral("revoke %1 from %2").arg(role, clen));
    clenove << clen;
  }
  return clenove;
}

// The restore's roles back to what they are between restores: no login, no password, no right to
// create databases, no settings of their own, and no members but those above.
QStringList zavriRoleObnovy(const QSqlDatabase &master) {
  const QStringList clenove = odeberCleny(master);
  QSqlRecord r;
  if (hx::data::prvniRadek(master, QStringLiteral("select 1 from pg_roles where rolname = 'hx_restore'"), {}, r)) {
    hx::data::spust(master, QStringLiteral("alter role hx_restore nologin nocreatedb password null valid until 'infinity'"));
    hx::data::spust(master, QStringLiteral("alter role hx_restore reset all"));
  }
  hx::data::spust(master, QStringLiteral("alter role hx_owner nologin nocreatedb password null valid until 'infinity'"));
  hx::data::spust(master, QStringLiteral("alter role hx_owner reset all"));
  return clenove;
}

} // namespace

ZamekObnovy::ZamekObnovy(const QSqlDatabase &master)
    : m_master(master), m_nazev(QStringLiteral("hx_zamek_%1").arg(QUuid::createUuid().toString(QUuid::Id128))) {}

ZamekObnovy::~ZamekObnovy() {
  uvolni();
  if (QSqlDatabase::contains(m_nazev)) {
    QSqlDatabase::database(m_nazev, false).close();
    QSqlDatabase::removeDatabase(m_nazev);
  }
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
  if (!QSqlDatabase::contains(m_nazev)) {
    const Prihlaseni p = Prihlaseni::z(m_master);
    const QSqlDatabase db = p.otevri(m_nazev);
    // The session waits in its transaction for the whole restore.
    hx::data::spust(db, QStringLiteral("set idle_in_transaction_session_timeout = 0"));
  }
  auto transakce = std::make_unique<hx::data::Transakce>(QSqlDatabase::database(m_nazev, false));
  const QSqlDatabase db = QSqlDatabase::database(m_nazev, false);
  try {
    hx::data::spust(db, QStringLiteral("set local lock_timeout = 1"));
    hx::data::spust(db, QStringLiteral("select set_config('application_name', ?, true)"),
                    {kAplikaceZamku + QDateTime::currentDateTime().toString(QStringLiteral("d.M.yyyy HH:mm:ss"))});
    hx::data::spust(db, QStringLiteral("comment on role hx_restore is 'hx-obnova'"));
  } catch (const EHX_Databaze &) {
    // Held by another session, or a role that may not comment on the restore role; the transaction
    // goes with its object.
    return false;
  }
  m_transakce = std::move(transakce);
  return true;
}

void ZamekObnovy::uvolni() {
  // Rolled back: the comment was never more than the lock.
  m_transakce.reset();
}

QString ZamekObnovy::drzitel() const {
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
  QString text = QStringLiteral("uživatel %1, spojení %2").arg(r.value(0).toString(), r.value(1).toString());
  const QString aplikace = r.value(2).toString();
  if (aplikace.startsWith(kAplikaceZamku))
    text += QStringLiteral(", obnova od ") + aplikace.mid(kAplikaceZamku.size());
  return text;
}

namespace {

// The restore role signs in for the time of one restore with a password made for it and given to the
// child programs in the working folder's password file.
class PrihlaseniVlastnika {
public:
  PrihlaseniVlastnika(const QSqlDatabase &master, const PracovniAdresar &pracovni) : m_master(master) {
    QByteArray nahodne(24, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(nahodne.data()),
                                         reinterpret_cast<quint32 *>(nahodne.data() + nahodne.size()));
    const QByteArray heslo = nahodne.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    PGconn *c = nativni(master);
    char *overovac = c ? PQencryptPasswordConn(c, heslo.constData(), kObnovujici.toUtf8().constData(), "scram-sha-256") : nullptr;
    if (!overovac)
      throw ChybaKroku(QStringLiteral("Heslo role %1 nelze připravit.").arg(kObnovujici));
    const QString sql = QStringLiteral("alter role hx_restore login password '%1' valid until %2")
                            .arg(QString::fromLatin1(overovac),
                                 literal(master, QDateTime::currentDateTimeUtc().addDays(1).toString(Qt::ISODate)));
    PQfreemem(overovac);
    m_soubor = pracovni.soubor(QStringLiteral(".pgpass"));
    QFile f(m_soubor);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        f.write("*:*:*:" + kObnovujici.toUtf8() + ':' + heslo + '\n') < 0)
      throw ChybaKroku(QStringLiteral("Soubor hesla nelze zapsat: ") + f.errorString());
    f.close();
    hx::data::spust(master, sql);
    m_aktivni = true;
  }
  ~PrihlaseniVlastnika() {
    try {
      ukonci();
    } catch (const std::exception &) {
    }
  }
  QString soubor() const { return m_soubor; }
  /// Ends the login; what the archive added to the role's memberships is returned (and revoked).
  QStringList ukonci() {
    QFile::remove(m_soubor);
    if (!m_aktivni)
      return {};
    m_aktivni = false;
    return zavriRoleObnovy(m_master);
  }

private:
  QSqlDatabase m_master;
  QString m_soubor;
  bool m_aktivni = false;
};

// A statement the server runs while the program goes on with other work on other connections; the
// connection is not used for anything else until `dokonci`.
class RuseniNaPozadi {
public:
  RuseniNaPozadi(const QSqlDatabase &db, const QString &sql) : m_c(nativni(db)) {
    if (!m_c || PQsendQuery(m_c, sql.toUtf8().constData()) != 1) {
      m_chyba = m_c ? QString::fromUtf8(PQerrorMessage(m_c)).trimmed() : QStringLiteral("Spojení s databází není navázáno.");
      m_c = nullptr;
    }
  }
  ~RuseniNaPozadi() { dokonci({}); }
  /// Waits for the statement; its error, or empty.
  QString dokonci(const std::function<void()> &cekani) {
    if (!m_c)
      return m_chyba;
    while (PQisBusy(m_c)) {
      pollfd p{PQsocket(m_c), POLLIN, 0};
      ::poll(&p, 1, 50);
      if (PQconsumeInput(m_c) != 1)
        break;
      if (cekani)
        cekani();
    }
    while (PGresult *r = PQgetResult(m_c)) {
      if (PQresultStatus(r) != PGRES_COMMAND_OK)
        m_chyba = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
      PQclear(r);
    }
    m_c = nullptr;
    return m_chyba;
  }

private:
  PGconn *m_c;
  QString m_chyba;
};

// The databases a role owns.
QStringList databazeRole(const QSqlDatabase &master, const QString &role) {
  QStringList out;
  QSqlQuery q = hx::data::spust(master, QStringLiteral("select datname from pg_database d join pg_roles r on r.oid = d.datdba "
                                                       "where r.rolname = ?"),
                                {role});
  while (q.next())
    out << q.value(0).toString();
  return out;
}

// The statements of rights the archive's table of contents carries, written out by pg_restore without
// running anything.
QStringList pravaVArchivu(const QList<PolozkaObsahu> &obsah, const QString &soubor, const PracovniAdresar &pracovni,
                          qint32 verze, const std::function<void()> &cekani) {
  QStringList radky;
  for (const PolozkaObsahu &p : obsah)
    if (p.druh == QLatin1String("ACL"))
      radky << p.radek;
  if (radky.isEmpty())
    return {};
  const QString seznam = pracovni.soubor(QStringLiteral("seznam-prav.txt"));
  QFile f(seznam);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
      f.write(radky.join(QLatin1Char('\n')).toUtf8() + '\n') < 0 || !f.flush())
    throw ChybaKroku(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(seznam, f.errorString()));
  f.close();
  const QByteArray sql = Program(QStringLiteral("pg_restore"),
                                 {QStringLiteral("--use-list=") + seznam, QStringLiteral("--file=-"), soubor}, Prihlaseni{},
                                 verze, true)
                             .dokonci(cekani);
  QFile::remove(seznam);
  return PrikazyPrav(sql);
}

// A working database of a restore: the practice database's name (cut to leave room) and a suffix.
QString prefixPraceDb(const QString &databaze) { return databaze.left(40); }

// The structure of a structure version as the upgrade script makes it, kept on the server beside the practice
// database: building it takes the script, two archive runs and two databases, more than a restore of a small
// practice otherwise takes. Its comment holds the digest of what it was built from (the script's steps, the
// server's version, the practice database's encoding, collation and rights) and of its catalog with its
// rights, so that a reference built otherwise or changed since is built anew.
const QString kPrefixStruktury = QStringLiteral("hx-struktura ");

QString databazeStruktury(const QString &databaze, qint64 verzeDb) {
  return prefixPraceDb(databaze) + QStringLiteral("_struktura_") + QString::number(verzeDb);
}

QByteArray klicStruktury(const QSqlDatabase &master, const QString &databaze, const QList<TRec_VerzeDB> &kroky,
                         qint32 verzeServeru) {
  QCryptographicHash h(QCryptographicHash::Sha256);
  h.addData(QByteArrayLiteral("1\n"));
  h.addData(QByteArray::number(verzeServeru) + '\n');
  QSqlRecord r;
  if (hx::data::prvniRadek(master,
                           QStringLiteral("select concat_ws(' ', pg_encoding_to_char(d.encoding), d.datcollate, d.datctype, "
                                          "d.datlocprovider::text, coalesce(to_jsonb(d) ->> 'daticulocale', to_jsonb(d) ->> "
                                          "'datlocale'), d.datacl::text) from pg_database d where d.datname = ?"),
                           {databaze}, r))
    h.addData(r.value(0).toString().toUtf8());
  h.addData(QByteArrayLiteral("\n"));
  for (const TRec_VerzeDB &k : kroky) {
    h.addData(QByteArray::number(k.verze) + '\n');
    for (const QString &s : k.sql)
      h.addData(QByteArray::number(s.size()) + ':' + s.toUtf8());
  }
  return h.result().toHex();
}

QByteArray otiskStruktury(const QByteArray &klic, const QMap<QString, QString> &struktura, const QStringList &prava) {
  QCryptographicHash h(QCryptographicHash::Sha256);
  h.addData(klic + '\n');
  for (auto it = struktura.cbegin(); it != struktura.cend(); ++it)
    h.addData(QByteArray::number(it.key().size()) + ':' + it.key().toUtf8() + QByteArray::number(it.value().size()) + ':' +
              it.value().toUtf8());
  h.addData(QByteArrayLiteral("\n"));
  for (const QString &p : prava)
    h.addData(p.toUtf8() + '\n');
  return h.result().toHex();
}

// The comment of a kept reference: its two digests, then its rights one to a line.
QString komentarStruktury(const QByteArray &klic, const QByteArray &otisk, const QStringList &prava) {
  return kPrefixStruktury + QString::fromLatin1(klic) + QLatin1Char(' ') + QString::fromLatin1(otisk) + QLatin1Char('\n') +
         prava.join(QLatin1Char('\n'));
}

QStringList pracovniDatabaze(const QSqlDatabase &master, const QString &databaze, const QString &druh) {
  const QString prefix = prefixPraceDb(databaze);
  QStringList out;
  QSqlQuery q = hx::data::spust(master,
                                QStringLiteral("select datname from pg_database where left(datname, length(?)) = ? "
                                               "and substr(datname, length(?) + 1) ~ ? order by datname"),
                                {prefix, prefix, prefix, QStringLiteral("^_%1_[0-9]+$").arg(druh)});
  while (q.next())
    out << q.value(0).toString();
  return out;
}

// The kept structures of versions older than this program's newest: one is kept only while an archive of
// its version is restored, and no restore runs beside the one holding the restore lock. Newer ones belong
// to a newer program on the same server.
QStringList zrusStarsiStruktury(const QSqlDatabase &master, const QString &databaze) {
  QList<TRec_VerzeDB> skript;
  if (!NactiSkriptUpgradeDB(skript))
    return {};
  qint64 nejnovejsi = 0;
  for (const TRec_VerzeDB &k : std::as_const(skript))
    nejnovejsi = std::max(nejnovejsi, k.verze);
  QStringList zruseno;
  for (const QString &d : pracovniDatabaze(master, databaze, QStringLiteral("struktura")))
    if (d.section(QLatin1Char('_'), -1).toLongLong() < nejnovejsi) {
      zrusDatabazi(master, d);
      zruseno << d;
    }
  return zruseno;
}

// What a killed restore of the practice database left on the server; only with the restore lock held.
QStringList uklidDatabazi(const QSqlDatabase &master, const QString &databaze) {
  QStringList uklizeno;
  // While the practice database is missing, its renamed copy is all that holds the practice's data.
  if (!existujeDatabaze(master, databaze))
    return uklizeno;
  for (const QString &druh : {QStringLiteral("obnova"), QStringLiteral("puvodni"), QStringLiteral("vzor")})
    for (const QString &d : pracovniDatabaze(master, databaze, druh)) {
      zrusDatabazi(master, d);
      uklizeno << d;
    }
  uklizeno += zrusStarsiStruktury(master, databaze);
  QSqlQuery q = hx::data::spust(master, QStringLiteral("select rolname from pg_roles where rolname in ('hx_owner', 'hx_restore') "
                                                       "and (rolcanlogin or rolcreatedb) order by 1"));
  QStringList role;
  while (q.next())
    role << q.value(0).toString();
  if (!role.isEmpty()) {
    zavriRoleObnovy(master);
    uklizeno += role;
  }
  return uklizeno;
}

} // namespace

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
    if (zamek.zkus())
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

/// Why the row of the role that runs the restore is left: it is the one row whose role is as it should be.
const QString kVlastniRoleObnovy = QStringLiteral("role, pod kterou obnova běží, se nemění");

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
  Prihlaseni prihlaseni = Prihlaseni::z(master);
  prihlaseni.databaze = databaze;
  std::unique_ptr<PracovniAdresar> pracovni;
  std::unique_ptr<ZamekObnovy> zamek;
  std::unique_ptr<PrihlaseniVlastnika> vlastnik;
  std::unique_ptr<RuseniNaPozadi> rusenePuvodni;
  // A session on the practice database while the archive's statements run (see step 3).
  std::unique_ptr<VlastniSpojeni> straz;
  QStringList pravaArchivu;
  std::unique_ptr<AnalyzaTabulek> analyza;
  // The tables the last run of the restore made done, analysed once the swap is made, while the old
  // database goes and the users' roles are made.
  std::unique_ptr<AnalyzaTabulek> poZamene;
  KonecSpojeni konecSpojeni;
  const QString zaloha = NazevZalohy(databaze);
  const qint32 verze = verzeServeru(master);
  const int uloh = pocetUloh > 0 ? pocetUloh : PocetUlohObnovy();
  QString soubor;
  auto krok = [this](const char *nazev) {
    if (poKroku)
      poKroku(QString::fromLatin1(nazev));
  };
  auto hotovo = [this] {
    zapis(QStringLiteral("OK"));
    zapis(QString());
  };

  // The structures of older versions go before the restore lock does.
  auto zrusStareStruktury = [&] {
    if (!zamek || !zamek->drzen())
      return;
    try {
      for (const QString &d : zrusStarsiStruktury(master, databaze))
        zapis(QStringLiteral("drop database ") + hx::data::identifikatorRole(master, d));
    } catch (const EHX_Databaze &e) {
      zapis(e.zprava());
    }
  };
  auto selhani = [&] {
    straz.reset();
    poZamene.reset();
    analyza.reset();
    vlastnik.reset();
    zrusStareStruktury();
    zamek.reset();
    pracovni.reset();
    zapis(QString());
    zapis(QStringLiteral("Během pokusu o obnovu databáze z archivu došlo k chybě!"));
    zapis(QStringLiteral("Obnova databáze z archivu nebyla provedena!"));
    if (prubeh.chyba)
      prubeh.chyba(kTitulekObnovy, QStringLiteral("Během pokusu o obnovu databáze z archivu došlo k chybě!") + kDvaRadky +
                                       QStringLiteral("Obnova databáze z archivu nebyla provedena!"));
    return false;
  };
  auto chybaKroku = [&](const QString &radek, const QString &text) {
    zapis(QString());
    zapis(radek);
    if (prubeh.chyba)
      prubeh.chyba(kTitulekObnovy, text);
  };

  // 1. Nobody else works with the database.
  if (!vyhradniRezim(master, databaze))
    return selhani();
  krok("vyhradnost");

  // 2. The backup out of the archive, into a private folder; its table of contents must be a practice
  // database's before anything is made of it.
  zapis(QStringLiteral("Dekomprese pracovní kopie databáze..."));
  const QString chybaRozbaleni = QStringLiteral("Chyba při dekompresi pracovní kopie databáze!");
  try {
    pracovni = std::make_unique<PracovniAdresar>(pracovniZaklad);
    soubor = pracovni->soubor(zaloha);
    zapis(zadani.zdrojObnovy + QStringLiteral(" -> ") + pracovni->path());
    if (rozbal(zadani.zdrojObnovy, zaloha, soubor, prubeh.cekani, volneMisto) == Rozbaleni::Nenalezeno) {
      const QString text = QStringLiteral("Určený soubor ('") + zadani.zdrojObnovy + QStringLiteral("') neobsahuje požadovaný archiv ('") +
                           databaze.toUpper() + QStringLiteral("')!");
      zapis(QString());
      zapis(chybaRozbaleni);
      zapis(text);
      if (prubeh.chyba)
        prubeh.chyba(kTitulekObnovy, text);
      return selhani();
    }
  } catch (const std::exception &e) {
    chybaKroku(chybaRozbaleni, QStringLiteral("Během dekomprese pracovní kopie databáze došlo k chybě!") + kDvaRadky + zpravaVyjimky(e));
    return selhani();
  }
  hotovo();
  krok("rozbaleni");

  // 3. The archive into a new database, restored under the owner role.
  const QString cas = QString::number(QDateTime::currentSecsSinceEpoch());
  const QString nova = prefixPraceDb(databaze) + QStringLiteral("_obnova_") + cas;
  const QString puvodni = prefixPraceDb(databaze) + QStringLiteral("_puvodni_") + cas;
  // The database the upgrade script builds for the archive's structure version when its kept reference
  // is missing or does not hold.
  const QString vzor = prefixPraceDb(databaze) + QStringLiteral("_vzor_") + cas;
  bool novaVytvorena = false;
  QStringList vzory;
  auto zrusVzory = [&] {
    for (const QString &v : std::as_const(vzory))
      try {
        zrusDatabazi(master, v);
      } catch (const EHX_Databaze &) {
      }
    vzory.clear();
  };
  auto zrusNovou = [&] {
    zrusVzory();
    if (!novaVytvorena)
      return;
    try {
      zrusDatabazi(master, nova);
    } catch (const EHX_Databaze &) {
    }
  };
  // The structure the upgrade script makes for the structure version of the restored database, and the
  // rights it grants; rights the archive carries beyond them refuse it.
  struct Vzor {
    QString verzeTxt;
    QMap<QString, QString> struktura;
    QStringList prava;
  };
  // The kept reference of the version when its digests hold: the rights from its comment, the structure from
  // its catalog.
  auto ulozenyVzor = [&](const QString &ulozeny, const QByteArray &klic, Vzor &v) {
    QSqlRecord r;
    if (!hx::data::prvniRadek(master,
                              QStringLiteral("select coalesce(shobj_description(d.oid, 'pg_database'), '') from "
                                             "pg_database d where d.datname = ?"),
                              {ulozeny}, r))
      return false;
    const QString komentar = r.value(0).toString();
    const QString hlavicka = komentar.section(QLatin1Char('\n'), 0, 0);
    const QStringList otisky = hlavicka.mid(kPrefixStruktury.size()).split(QLatin1Char(' '));
    if (!hlavicka.startsWith(kPrefixStruktury) || otisky.size() != 2 || otisky[0].toLatin1() != klic)
      return false;
    const QString prava = komentar.section(QLatin1Char('\n'), 1);
    v.prava = prava.isEmpty() ? QStringList() : prava.split(QLatin1Char('\n'));
    Prihlaseni doUlozeneho = prihlaseni;
    doUlozeneho.databaze = ulozeny;
    try {
      VlastniSpojeni spojeni(doUlozeneho, QStringLiteral("vzor"));
      v.struktura = PopisStruktury(spojeni.db());
    } catch (const std::exception &) {
      // A reference that cannot be read is built anew like one that does not hold.
      return false;
    }
    return otiskStruktury(klic, v.struktura, v.prava) == otisky[1].toLatin1();
  };
  auto pripravVzor = [&](const QSqlDatabase &obnovena) {
    Vzor vysledek;
    QString &verzeTxt = vysledek.verzeTxt;
    const qint64 verzeDb = AktualniVerzeDB(obnovena, &verzeTxt);
    QList<TRec_VerzeDB> skript;
    QString chybaSkriptu;
    if (!NactiSkriptUpgradeDB(skript, &chybaSkriptu))
      throw ChybaKroku(chybaSkriptu);
    const QList<TRec_VerzeDB> kroky = VyberKroky(skript, 0, verzeDb);
    if (kroky.isEmpty() || kroky.last().verze != verzeDb)
      throw ChybaKroku(QStringLiteral("Archiv má verzi databázové struktury %1, kterou tato verze aplikace nezná; "
                                      "jeho strukturu nelze ověřit.")
                           .arg(verzeTxt));
    zapis(QStringLiteral("Porovnání s databázovou strukturou verze %1...").arg(verzeTxt));
    const QString ulozeny = databazeStruktury(databaze, verzeDb);
    const QByteArray klic = klicStruktury(master, databaze, kroky, verze);
    if (!ulozenyVzor(ulozeny, klic, vysledek)) {
      if (existujeDatabaze(master, ulozeny))
        zrusDatabazi(master, ulozeny);
      vytvorDatabaziJako(master, vzor, databaze, kVlastnik);
      vzory << vzor;
      Prihlaseni doVzoru = prihlaseni;
      doVzoru.databaze = vzor;
      {
        VlastniSpojeni spojeni(doVzoru, QStringLiteral("vzor"));
        UpgradeDB upgrade;
        upgrade.bezKontrolyVyhradnosti = true;
        upgrade.kroky = kroky;
        upgrade.cekani = prubeh.cekani;
        QString chyba;
        upgrade.chyba = [&chyba](const QString &, const QString &text) { chyba = text; };
        if (!upgrade.ProvedUpravy(spojeni.db()))
          throw ChybaKroku(QStringLiteral("Databázovou strukturu verze %1 nelze pro porovnání vytvořit: %2").arg(verzeTxt, chyba));
        konecSpojeni.sleduj(nativni(spojeni.db()));
      }
      const QString archivVzoru = pracovni->soubor(QStringLiteral("vzor.dump"));
      spustProgram(QStringLiteral("pg_dump"), {QStringLiteral("--format=custom"), QStringLiteral("--file=") + archivVzoru},
                   doVzoru, verze, prubeh.cekani);
      vysledek.prava =
          PrikazyPrav(Program(QStringLiteral("pg_restore"), {QStringLiteral("--schema-only"), QStringLiteral("--file=-"), archivVzoru},
                              Prihlaseni{}, verze, true)
                          .dokonci(prubeh.cekani));
      // The script's database once more as its archive restores it (a view or a sequence comes back from an
      // archive written a little otherwise than the script wrote it): that is the reference kept.
      vytvorDatabaziJako(master, ulozeny, databaze, kObnovujici);
      vzory << ulozeny;
      QString cilovaDb = ulozeny;
      cilovaDb.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
      spustProgram(QStringLiteral("pg_restore"),
                   {QStringLiteral("--dbname=dbname='%1'").arg(cilovaDb), QStringLiteral("--no-owner"), QStringLiteral("--no-acl"),
                    QStringLiteral("--exit-on-error"), archivVzoru},
                   Prihlaseni{prihlaseni.host, prihlaseni.port, ulozeny, kObnovujici, {}, vlastnik->soubor()}, verze,
                   prubeh.cekani);
      QFile::remove(archivVzoru);
      {
        Prihlaseni doUlozeneho = prihlaseni;
        doUlozeneho.databaze = ulozeny;
        VlastniSpojeni spojeni(doUlozeneho, QStringLiteral("vzor"));
        predejVlastnikovi(spojeni.db());
        udelPrava(spojeni.db(), vysledek.prava);
        vysledek.struktura = PopisStruktury(spojeni.db());
      }
      {
        JakoVlastnik jako(master);
        hx::data::spust(master, QStringLiteral("comment on database %1 is %2")
                                    .arg(hx::data::identifikatorRole(master, ulozeny),
                                         literal(master, komentarStruktury(klic, otiskStruktury(klic, vysledek.struktura,
                                                                                                vysledek.prava),
                                                                           vysledek.prava))));
      }
      vzory.removeAll(ulozeny);
      konecSpojeni.cekej(5000);
      zrusVzory();
    }
    // The rights on an extension's functions follow who created the extension (a program administrator
    // cannot grant on the functions that the server's superuser owns); they are the extension's.
    QSet<QString> funkceRozsireni;
    QSqlQuery q = hx::data::spust(obnovena, QStringLiteral("select p.proname from pg_proc p join pg_depend d on d.classid = "
                                                           "'pg_proc'::regclass and d.objid = p.oid and d.deptype = 'e' "
                                                           "where p.pronamespace = 'public'::regnamespace"));
    while (q.next())
      funkceRozsireni.insert(q.value(0).toString());
    static const QRegularExpression naFunkci(QStringLiteral(" ON FUNCTION public\\.\"?(\\w+)\"?\\("));
    QStringList ciziPrava;
    for (const QString &p : std::as_const(pravaArchivu)) {
      const QRegularExpressionMatch m = naFunkci.match(p);
      if (!vysledek.prava.contains(p) && !(m.hasMatch() && funkceRozsireni.contains(m.captured(1))))
        ciziPrava << p;
    }
    if (!ciziPrava.isEmpty())
      throw ChybaKroku(QStringLiteral("Archiv nese práva, která databázová struktura verze %1 nedává (%2):\n").arg(verzeTxt).arg(ciziPrava.size()) +
                       ciziPrava.mid(0, 8).join(QLatin1Char('\n')));
    return vysledek;
  };
  // The restored database, once the restore role's sessions on it are done, goes to the owner role,
  // gets the structure's rights afresh, and must hold in its catalog what the structure holds.
  auto porovnejSeVzorem = [&](const QSqlDatabase &obnovena, const Vzor &v) {
    predejVlastnikovi(obnovena);
    udelPrava(obnovena, v.prava);
    const QStringList rozdily = RozdilyStruktury(PopisStruktury(obnovena), v.struktura);
    if (!rozdily.isEmpty())
      throw ChybaKroku(QStringLiteral("Obnovená databáze se liší od databázové struktury verze %1 (%2):\n")
                           .arg(v.verzeTxt, PocetSlovem(rozdily.size(), QStringLiteral("rozdíl"), QStringLiteral("rozdíly"),
                                                        QStringLiteral("rozdílů"))) +
                       rozdily.mid(0, 8).join(QLatin1Char('\n')));
  };
  // A step up to the swap; when it fails, the new database goes and the practice database stays as
  // it was.
  auto krokObnovy = [&](const QString &uvod, const QString &radek, const QString &text, const std::function<void()> &prace) {
    zapis(uvod);
    try {
      prace();
    } catch (const std::exception &e) {
      const QString zprava = zpravaVyjimky(e);
      poZamene.reset();
      analyza.reset();
      vlastnik.reset();
      zrusNovou();
      chybaKroku(radek, text + kDvaRadky + zprava);
      return selhani();
    }
    hotovo();
    return true;
  };
  const QString chybaObnovy = QStringLiteral("Chyba při obnově databáze!");
  const QString textObnovy = QStringLiteral("Během procesu obnovy databáze došlo k chybě!");
  // A client program on the new database, signed in as the owner role; the target is given as a
  // connection string, so that no database name is ever read as one, and host, login and password
  // come from the environment and the password file.
  //
  // Each table is analysed on connections of its own as soon as pg_restore is done with it, while the
  // restore goes on with the others. The patient table's chain, the longest of a practice database,
  // starts as soon as the table exists (RozdelObnovu); should that way fail, the new database is made
  // anew and restored in one run.
  auto obnovJakoVlastnik = [&](const QList<PolozkaObsahu> &obsah, const QByteArray *sql) {
    QString cilovaDb = nova;
    cilovaDb.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    const QStringList zaklad{QStringLiteral("--dbname=dbname='%1'").arg(cilovaDb), QStringLiteral("--no-owner"),
                             QStringLiteral("--no-acl"), QStringLiteral("--exit-on-error")};
    const auto beh = [&](int jobs, const QString &seznam) {
      QStringList a = zaklad;
      if (jobs > 1)
        a.prepend(QStringLiteral("--jobs=%1").arg(jobs));
      if (!seznam.isEmpty())
        a << QStringLiteral("--use-list=") + seznam;
      return a << soubor;
    };
    zapis(QStringLiteral("pg_restore ") + beh(uloh, {}).mid(0, 4).join(QLatin1Char(' ')) + QStringLiteral(" …"));
    const QString program = NajdiProgramPostgreSQL(QStringLiteral("pg_restore"), verze);
    if (program.isEmpty())
      throw ChybaKroku(QStringLiteral("Program pg_restore nebyl nalezen (balíček postgresql-client)."));
    const Prihlaseni jakoVlastnik{prihlaseni.host, prihlaseni.port, nova, kObnovujici, {}, vlastnik->soubor()};
    QList<std::pair<QByteArray, QByteArray>> pripojeni{{"dbname", nova.toUtf8()},
                                                       {"user", kObnovujici.toUtf8()},
                                                       {"passfile", QFile::encodeName(vlastnik->soubor())},
                                                       {"application_name", "hx"},
                                                       {"connect_timeout", "15"},
                                                       {"options", kBezCekaniNaDisk}};
    if (!prihlaseni.host.isEmpty())
      pripojeni.append({"host", prihlaseni.host.toUtf8()});
    if (prihlaseni.port > 0)
      pripojeni.append({"port", QByteArray::number(prihlaseni.port)});
    QProcessEnvironment prostredi = jakoVlastnik.prostredi();
    prostredi.insert(QStringLiteral("PGOPTIONS"), QString::fromLatin1(kBezCekaniNaDisk));
    // The items that lock tables: a table is analysed when they are done.
    const auto polozkyTabulek = [&] {
      PolozkyTabulek polozky;
      for (const PolozkaObsahu &p : obsah)
        polozky.pridejPolozku(p.druh, p.tag);
      if (sql)
        polozky.nactiIndexy(*sql);
      return polozky;
    };
    RozdeleniObnovy rozdeleni;
    const bool poCastech = sql && RozdelObnovu(obsah, *sql, kTabulkaPacientu, rozdeleni);
    zapis(poCastech ? kObnovaPoCastech.arg(kTabulkaPacientu)
                    : kObnovaVcelku + (sql ? rozdeleni.duvod : QStringLiteral("příkazy archivu nebyly přečteny")));
    if (poCastech) {
      try {
        QStringList seznamy;
        for (const auto &[nazev, radky] : {std::pair{"uvod", &rozdeleni.uvod}, std::pair{"data", &rozdeleni.data},
                                           std::pair{"tabulka", &rozdeleni.tabulka}, std::pair{"zbytek", &rozdeleni.zbytek},
                                           std::pair{"zaver", &rozdeleni.zaver}}) {
          seznamy << pracovni->soubor(QStringLiteral("seznam-%1.txt").arg(QLatin1String(nazev)));
          QFile f(seznamy.last());
          if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
              f.write(radky->join(QLatin1Char('\n')).toUtf8() + '\n') < 0 || !f.flush())
            throw std::runtime_error(f.errorString().toStdString());
        }
        analyza = std::make_unique<AnalyzaTabulek>(pripojeni, uloh);
        PolozkyTabulek polozky = polozkyTabulek();
        ObnovSAnalyzou(program, {beh(1, seznamy[0])}, prostredi, polozky, *analyza, prubeh.cekani);
        // The patient table's rows go in on several connections at once, as one COPY is the longest
        // step of the restore after the trigram index. Its indexes follow them: their run starts as soon
        // as every COPY holds the table, so that they wait for the rows on the table's lock.
        const int kopie = std::min(uloh, 4);
        const QStringList data{QStringLiteral("--use-list=") + seznamy[1], QStringLiteral("--file=-"), soubor};
        const auto nahrajData = [&, data](const std::atomic<bool> &zrusit, const std::function<void()> &muzeZacit) {
          NahrajDataTabulky(program, data, prostredi, kTabulkaPacientu, pripojeni, kopie, zrusit, qsizetype(1) << 18,
                            muzeZacit);
        };
        // Its analysis, the longest of all, follows its indexes while the rest goes on; the foreign keys
        // to it wait for that.
        ObnovSAnalyzou(program,
                       {BehObnovy(beh(kopie, seznamy[2]), nahrajData, {kTabulkaPacientu}), BehObnovy(beh(uloh, seznamy[3]))},
                       prostredi, polozky, *analyza, prubeh.cekani);
        analyza->zarad(polozky.hotovo(QStringLiteral("TABLE DATA"), kTabulkaPacientu));
        ObnovSAnalyzou(program, {beh(1, seznamy[4])}, prostredi, polozky, *analyza, prubeh.cekani);
        // A run without parallel jobs does not say when an item is done; all are now. What they made
        // done and not analysed yet is analysed in the practice database under its name, with
        // the login of the run, as the owner role signs in no more by then.
        QList<std::pair<QByteArray, QByteArray>> praxe{{"dbname", databaze.toUtf8()},
                                                       {"application_name", "hx"},
                                                       {"connect_timeout", "15"}};
        for (const auto &[klic, hodnota] : {std::pair{"host", prihlaseni.host}, std::pair{"user", prihlaseni.uzivatel},
                                            std::pair{"password", prihlaseni.heslo}})
          if (!hodnota.isEmpty())
            praxe.append({klic, hodnota.toUtf8()});
        if (prihlaseni.port > 0)
          praxe.append({"port", QByteArray::number(prihlaseni.port)});
        poZamene = std::make_unique<AnalyzaTabulek>(praxe, uloh);
        poZamene->pozdrz();
        const QSet<QString> zaver(rozdeleni.zaver.cbegin(), rozdeleni.zaver.cend());
        for (const PolozkaObsahu &p : obsah)
          if (zaver.contains(p.radek))
            for (const QString &t : polozky.hotovo(p.druh, p.tag))
              if (!analyza->zarazene().contains(t))
                poZamene->zarad({t});
        return;
      } catch (const std::runtime_error &e) {
        zapis(kObnovaNajednou + QString::fromUtf8(e.what()).section(QLatin1Char('\n'), 0, 0));
        poZamene.reset();
        analyza.reset();
        zrusDatabazi(master, nova);
        novaVytvorena = false;
        vytvorDatabaziJako(master, nova, databaze, kObnovujici);
        novaVytvorena = true;
      }
    }
    analyza = std::make_unique<AnalyzaTabulek>(pripojeni, uloh);
    PolozkyTabulek polozky = polozkyTabulek();
    try {
      ObnovSAnalyzou(program, {beh(uloh, {})}, prostredi, polozky, *analyza, prubeh.cekani);
    } catch (const std::runtime_error &e) {
      throw ChybaKroku(QString::fromUtf8(e.what()));
    }
  };
  if (!krokObnovy(QStringLiteral("Obnova databáze..."), chybaObnovy, textObnovy, [&] {
    // The table of contents is read while the new database is made; nothing of the archive enters it
    // before the contents were checked.
    Program vypisObsahu(QStringLiteral("pg_restore"), {QStringLiteral("--list"), soubor}, Prihlaseni{}, verze, true);
    Program vypisSql(QStringLiteral("pg_restore"), {QStringLiteral("--schema-only"), QStringLiteral("--file=-"), soubor},
                     Prihlaseni{}, verze, true);
    // Only a role that may restore takes the restore lock; any other would wait for nothing.
    if (!ZamekObnovy::MuzeObnovovat(master))
      throw ChybaKroku(QStringLiteral("Obnovu databáze z archivu může provádět jen administrátor programu s právem správy "
                                      "rolí serveru; uživatel %1 je nemá.")
                           .arg(prihlaseni.uzivatel));
    // The restore role, whose lock this is, exists on every server a restore ran on; another
    // administrator's restore may be creating it at this moment.
    try {
      zajistiRole(master);
    } catch (const EHX_Databaze &) {
      zajistiRole(master);
    }
    zamek = std::make_unique<ZamekObnovy>(master);
    QElapsedTimer cekani;
    cekani.start();
    QString ohlaseny;
    while (!zamek->zkus()) {
      // Another administrator's restore ends in its own time.
      const QString drzitel = zamek->drzitel();
      if (!drzitel.isEmpty() && drzitel != ohlaseny) {
        zapis(QStringLiteral("Na serveru právě probíhá jiná obnova databáze z archivu (%1), čeká se na její dokončení...").arg(drzitel));
        ohlaseny = drzitel;
      }
      if (cekani.elapsed() > 600000)
        throw ChybaKroku(QStringLiteral("Na serveru právě probíhá jiná obnova databáze z archivu (%1).").arg(ohlaseny));
      if (prubeh.cekani)
        prubeh.cekani();
      QThread::msleep(50);
    }
    uklidDatabazi(master, databaze);
    // The owner role's login for this run only, made while the table of contents is read.
    vlastnik = std::make_unique<PrihlaseniVlastnika>(master, *pracovni);
    zapis(QStringLiteral("create database ") + nova);
    vytvorDatabaziJako(master, nova, databaze, kObnovujici);
    novaVytvorena = true;
    const QList<PolozkaObsahu> obsah = zkontrolujObsahArchivu(vypisObsahu.dokonci(prubeh.cekani));
    // The archive's rights are never restored; those it carries are read, to refuse rights the
    // structure does not grant.
    pravaArchivu = pravaVArchivu(obsah, soubor, *pracovni, verze, prubeh.cekani);
    // Without the archive's statements the tables are analysed at the end and restored in one run.
    QByteArray sql;
    bool sqlJe = true;
    try {
      sql = vypisSql.dokonci(prubeh.cekani);
    } catch (const ChybaKroku &) {
      sqlJe = false;
    }
    krok("obsah");
    krok("databaze");
    // While the archive's statements run under the owner role, which owns the practice database too, a
    // session of this login stays on that database: the owner role can neither drop nor rename nor copy
    // a database another role's session is on, nor end that session.
    const QStringList databazeVlastnika = databazeRole(master, kObnovujici);
    if (existujeDatabaze(master, databaze))
      straz = std::make_unique<VlastniSpojeni>(prihlaseni, QStringLiteral("straz"));
    obnovJakoVlastnik(obsah, sqlJe ? &sql : nullptr);
    QFile::remove(soubor);
    // What the archive's statements may have set for the database goes; its own settings it has none.
    hx::data::spust(master, QStringLiteral("alter database %1 reset all").arg(hx::data::identifikatorRole(master, nova)));
    QStringList cizi;
    for (const QString &d : databazeRole(master, kObnovujici))
      if (d != nova && !databazeVlastnika.contains(d)) {
        zrusDatabazi(master, d);
        cizi << d;
      }
    if (!cizi.isEmpty())
      throw ChybaKroku(QStringLiteral("Příkazy archivu vytvořily databáze %1; byly odstraněny.").arg(cizi.join(QStringLiteral(", "))));
    krok("obnova");
  }))
    return false;

  // 4. The restored database is a sound practice database, and analysed but for the tables of the
  // restore's last run, before it takes the place of the practice database.
  if (!krokObnovy(QStringLiteral("Kontrola databáze..."), QStringLiteral("Chyba při kontrole databáze!"),
                  QStringLiteral("Během procesu kontroly databáze došlo k chybě!"), [&] {
    Prihlaseni doNove = prihlaseni;
    doNove.databaze = nova;
    // The tables the restore analysed not yet are analysed, the largest first, while the catalog is
    // checked.
    zapis(QStringLiteral("ANALYZE"));
    analyza->zaradZbyle(poZamene ? poZamene->zarazene() : QSet<QString>());
    Vzor v;
    {
      VlastniSpojeni spojeni(doNove, QStringLiteral("obnova"));
      zkontrolujObnovenouDatabazi(spojeni.db(), [&](const QString &r) { zapis(r); });
      v = pripravVzor(spojeni.db());
      konecSpojeni.sleduj(nativni(spojeni.db()));
    }
    try {
      analyza->dokonci(prubeh.cekani);
    } catch (const std::runtime_error &e) {
      throw ChybaKroku(QString::fromUtf8(e.what()));
    }
    analyza->zavri(konecSpojeni);
    analyza.reset();
    {
      VlastniSpojeni spojeni(doNove, QStringLiteral("obnova"));
      porovnejSeVzorem(spojeni.db(), v);
      if (zadani.uplnaKontrola)
        overStrankyDatabaze(spojeni.db(), [&](const QString &r) { zapis(r); });
      konecSpojeni.sleduj(nativni(spojeni.db()));
    }
    const QStringList clenove = odeberCleny(master);
    if (!clenove.isEmpty())
      throw ChybaKroku(QStringLiteral("Archiv přidal rolím %1 a %2 členy (%3); byli odebráni.")
                           .arg(kVlastnik, kObnovujici, clenove.join(QStringLiteral(", "))));
    krok("kontrola");
  }))
    return false;

  // The swap: both renames in one transaction, so the practice database's name always stands for the
  // old database or for the restored one.
  if (!krokObnovy(QStringLiteral("Nahrazení databáze obnovenou databází..."), chybaObnovy, textObnovy, [&] {
    const QString identDb = hx::data::identifikatorRole(master, databaze);
    const QString identNova = hx::data::identifikatorRole(master, nova);
    const QString identPuvodni = hx::data::identifikatorRole(master, puvodni);
    const bool existuje = existujeDatabaze(master, databaze);
    if (straz) {
      konecSpojeni.sleduj(nativni(straz->db()));
      straz.reset();
    }
    // The sessions of the check and the analysis leave the server a moment after they were closed; the
    // rename would wait for them a tenth of a second at a time. Another session on the new database
    // the rename waits for and refuses.
    konecSpojeni.cekej(5000);
    // The server would wait for the session to go before it refused the rename.
    if (existuje && PocetJinychSpojeni(master, databaze) > 0)
      throw ChybaKroku(QStringLiteral("S databází %1 pracuje jiné spojení, obnovenou databází ji nyní nelze nahradit.").arg(databaze));
    {
      JakoVlastnik jako(master);
      hx::data::Transakce t(master);
      if (existuje) {
        zapis(QStringLiteral("alter database %1 rename to %2").arg(identDb, identPuvodni));
        hx::data::spust(master, QStringLiteral("alter database %1 rename to %2").arg(identDb, identPuvodni));
      }
      zapis(QStringLiteral("alter database %1 rename to %2").arg(identNova, identDb));
      hx::data::spust(master, QStringLiteral("alter database %1 rename to %2").arg(identNova, identDb));
      t.commit();
    }
    novaVytvorena = false;
    krok("zamena");
    // The owner role's login ends with the swap.
    try {
      vlastnik->ukonci();
    } catch (const EHX_Databaze &e) {
      zapis(e.zprava());
    }
    // The old copy is dropped while the users' roles are made on another connection.
    if (existuje) {
      zapis(QStringLiteral("drop database %1").arg(identPuvodni));
      rusenePuvodni = std::make_unique<RuseniNaPozadi>(master, QStringLiteral("drop database %1").arg(identPuvodni));
    }
    if (poZamene)
      poZamene->spust();
  }))
    return false;
  pracovni.reset();
  auto dokonciRuseni = [&] {
    if (!rusenePuvodni)
      return;
    const QString chyba = rusenePuvodni->dokonci(prubeh.cekani);
    rusenePuvodni.reset();
    // The practice database is the restored one already; the old copy goes at the next start.
    if (!chyba.isEmpty())
      zapis(chyba);
    krok("puvodni");
  };

  // 5. The users' roles. Passwords are not part of the archive: a role created here has none until
  // the administrator sets it in the user's detail; a blocked user's role cannot log in.
  if (zadani.obnovaUzivatelu) {
    zapis(QStringLiteral("Obnova uživatelů..."));
    try {
      VlastniSpojeni spojeni(prihlaseni, QStringLiteral("obnova"));
      const QSqlDatabase db = spojeni.db();
      // Read whole first: the role statements below run on the same connection.
      QList<TRec_CisUzi> uzivatele;
      QSqlQuery q = hx::data::spust(db, QStringLiteral("select * from Users order by UserID"));
      while (q.next()) {
        TRec_CisUzi u;
        NaplnRec_CisUzi(q.record(), u);
        uzivatele << u;
      }
      for (const TRec_CisUzi &u : std::as_const(uzivatele)) {
        const QString popis =
            SpojTexty({u.UserName, SpojTexty({u.titul, u.jmeno, u.prijmeni}, QStringLiteral(" "))}, QStringLiteral(" - "));
        if (popis.isEmpty() || u.UserName.isEmpty())
          continue;
        // Roles belong to the whole server: a row of the archive changes only a role that is a practice
        // user already, or one it makes itself.
        const QString duvod = DuvodVynechaniUzivatele(db, u.UserName);
        if (!duvod.isEmpty()) {
          // The restoring administrator's own role is left as it is, which is no news for the final box.
          if (duvod != kVlastniRoleObnovy)
            vynechaniUzivatele << u.UserName + QStringLiteral(": ") + duvod;
          zapis(popis + QStringLiteral("... vynechán: ") + duvod);
          continue;
        }
        QString sid;
        bool bezHesla = false;
        if (!ZjistiSIDLoginu(db, u.UserName, sid)) {
          VytvorLoginSQL(db, u.UserName, QStringLiteral("čeština"), databaze, QString());
          bezHesla = true;
        }
        QString sidDB;
        if (!ZjistiSIDUzivateleDB(db, u.UserName, sidDB)) {
          VytvorUzivateleDB(db, u.UserName, QStringLiteral("hx_user"));
          if (!ZjistiSIDUzivateleDB(db, u.UserName, sidDB))
            throw ChybaKroku(QStringLiteral("Uživatele %1 nelze zařadit do role hx_user.").arg(u.UserName));
        }
        NastavPovoleniLoginu(db, u.UserName, !u.zablokovany);
        if (bezHesla) {
          uzivateleBezHesla << u.UserName;
          zapis(popis + QStringLiteral("... OK (login bez hesla)"));
        } else {
          zapis(popis + QStringLiteral("... OK"));
        }
      }
    } catch (const std::exception &e) {
      chybaUzivatelu = zpravaVyjimky(e);
      chybaKroku(QStringLiteral("Chyba při obnově uživatelů databáze!"),
                 QStringLiteral("Během procesu obnovy uživatelů databáze došlo k chybě!") + kDvaRadky + chybaUzivatelu);
    }
    if (chybaUzivatelu.isEmpty())
      hotovo();
    krok("uzivatele");
  }
  dokonciRuseni();
  if (poZamene) {
    // The database is the archive's already; statistics that could not be gathered the server gathers
    // in its own time.
    try {
      poZamene->dokonci(prubeh.cekani);
    } catch (const std::runtime_error &e) {
      zapis(QString::fromUtf8(e.what()));
    }
    poZamene.reset();
  }
  zrusStareStruktury();
  zamek.reset();

  zapis(QString());
  if (!chybaUzivatelu.isEmpty()) {
    // The database is the archive's now; only the users' roles are incomplete, and the user must
    // know it rather than read of a success.
    const QString text = QStringLiteral("Databáze byla obnovena z archivu, obnova uživatelů databáze však nebyla dokončena!");
    zapis(text);
    if (prubeh.varovani)
      prubeh.varovani(kTitulekObnovy, text + kDvaRadky +
                                          QStringLiteral("Loginy chybějících uživatelů vytvořte v číselníku uživatelů (Vytvoř login)."));
    return true;
  }
  zapis(QStringLiteral("Obnova databáze z archivu byla úspěšně dokončena."));
  QString text = QStringLiteral("Databáze byla úspěšně obnovena z archivu.");
  if (!uzivateleBezHesla.isEmpty()) {
    const QString pozn = QStringLiteral("Loginy uživatelů %1 byly vytvořeny bez hesla; heslo jim nastavte v detailu uživatele "
                                        "v číselníku uživatelů.")
                             .arg(uzivateleBezHesla.join(QStringLiteral(", ")));
    zapis(pozn);
    text += kDvaRadky + pozn;
  }
  if (!vynechaniUzivatele.isEmpty()) {
    QStringList jmena;
    for (const QString &v : std::as_const(vynechaniUzivatele))
      jmena << v.section(QStringLiteral(": "), 0, 0);
    const QString pozn = QStringLiteral("Uživatelé %1 z archivu nebyli obnoveni, jejich role serveru zůstaly beze změny; důvod "
                                        "uvádí průběh obnovy.")
                             .arg(jmena.join(QStringLiteral(", ")));
    zapis(pozn);
    text += kDvaRadky + pozn;
  }
  if (prubeh.informace)
    prubeh.informace(kTitulekObnovy, text);
  return true;
}

} // namespace hx::session
