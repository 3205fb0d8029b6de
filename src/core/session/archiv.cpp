// The database archive and restore: pg_dump/pg_restore as child processes, libzip for the archive file.
#include "core/session/archiv.h"

#include "core/session/vyhradni_rezim.h"

#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Loginy.h"
#include "core/session/HX_U_DB01.h"
#include "core/common/HX_U_FCE_Text.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QUuid>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlField>
#include <QtSql/QSqlRecord>

#include <zip.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace hx::session {

namespace {

const QString kTitulekArchivace = QStringLiteral("Vytvoření archivu databáze");
const QString kTitulekObnovy = QStringLiteral("Obnova databáze z archivu");
const QString kDvaRadky = QStringLiteral("\n\n");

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

// The login of the child programs. The password goes only into the child's environment, never onto
// its command line, where every user of the computer could read it.
struct Prihlaseni {
  QString host;
  int port = -1;
  QString databaze;
  QString uzivatel;
  QString heslo;

  static Prihlaseni z(const QSqlDatabase &db) {
    return {db.hostName(), db.port(), db.databaseName(), db.userName(), db.password()};
  }
  QProcessEnvironment prostredi() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *v : {"PGHOST", "PGHOSTADDR", "PGPORT", "PGDATABASE", "PGUSER", "PGPASSWORD", "PGSERVICE", "PGOPTIONS"})
      env.remove(QString::fromLatin1(v));
    if (!host.isEmpty())
      env.insert(QStringLiteral("PGHOST"), host);
    if (port > 0)
      env.insert(QStringLiteral("PGPORT"), QString::number(port));
    env.insert(QStringLiteral("PGDATABASE"), databaze);
    if (!uzivatel.isEmpty())
      env.insert(QStringLiteral("PGUSER"), uzivatel);
    if (!heslo.isEmpty())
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
  ~VlastniSpojeni() {
    if (QSqlDatabase::contains(m_nazev)) {
      QSqlDatabase::database(m_nazev, false).close();
      QSqlDatabase::removeDatabase(m_nazev);
    }
  }
  QSqlDatabase db() const { return QSqlDatabase::database(m_nazev, false); }

private:
  QString m_nazev;
};

qint32 verzeServeru(const QSqlDatabase &db) {
  qint32 v = 0;
  if (db.isOpen())
    ZjistiVerziSQLServeru(db, v);
  return v;
}

// Runs a client program to its end, letting the dialog breathe meanwhile; a failure to start or an
// exit code other than 0 is thrown with what the program wrote to its error output.
void spustProgram(const QString &nazev, const QStringList &argumenty, const Prihlaseni &p, qint32 verze,
                  const std::function<void()> &cekani) {
  const QString program = NajdiProgramPostgreSQL(nazev, verze);
  if (program.isEmpty())
    throw ChybaKroku(QStringLiteral("Program %1 nebyl nalezen (balíček postgresql-client).").arg(nazev));
  QProcess proc;
  proc.setProcessEnvironment(p.prostredi());
  proc.setStandardOutputFile(QProcess::nullDevice());
  proc.start(program, argumenty);
  if (!proc.waitForStarted(30000))
    throw ChybaKroku(QStringLiteral("Program %1 nelze spustit: %2").arg(program, proc.errorString()));
  while (proc.state() != QProcess::NotRunning) {
    proc.waitForFinished(50);
    if (cekani)
      cekani();
  }
  QString chyby = QString::fromLocal8Bit(proc.readAllStandardError()).trimmed();
  if (proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0) {
    if (chyby.size() > 4000)
      chyby = QStringLiteral("…") + chyby.right(4000);
    if (chyby.isEmpty())
      chyby = QStringLiteral("Program %1 skončil s kódem %2.").arg(nazev).arg(proc.exitCode());
    throw ChybaKroku(chyby);
  }
}

QString literal(const QSqlDatabase &db, const QString &text) {
  QSqlField f(QStringLiteral("t"), QMetaType(QMetaType::QString));
  f.setValue(text);
  return db.driver()->formatValue(f);
}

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

QString chybaZip(int kod) {
  zip_error_t e;
  zip_error_init_with_code(&e, kod);
  const QString text = QString::fromLocal8Bit(zip_error_strerror(&e));
  zip_error_fini(&e);
  return text;
}

void zabal(const QString &soubor, const QString &archiv, const QString &polozka, const std::function<void()> &cekani) {
  int kod = 0;
  Zip z(zip_open(QFile::encodeName(archiv).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod));
  if (!z.get())
    throw ChybaKroku(chybaZip(kod));
  zip_source_t *zdroj = zip_source_file(z.get(), QFile::encodeName(soubor).constData(), 0, 0);
  if (!zdroj)
    throw ChybaKroku(QString::fromLocal8Bit(zip_strerror(z.get())));
  const zip_int64_t index = zip_file_add(z.get(), polozka.toUtf8().constData(), zdroj, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
  if (index < 0) {
    zip_source_free(zdroj);
    throw ChybaKroku(QString::fromLocal8Bit(zip_strerror(z.get())));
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
    throw ChybaKroku(QString::fromLocal8Bit(zip_strerror(z.get())));
  z.uvolni();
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

Rozbaleni rozbal(const QString &archiv, const QString &polozka, const QString &cil, const std::function<void()> &cekani) {
  int kod = 0;
  Zip z(zip_open(QFile::encodeName(archiv).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &kod));
  if (!z.get())
    throw ChybaKroku(chybaZip(kod));
  const zip_int64_t pocet = zip_get_num_entries(z.get(), 0);
  zip_int64_t nalezeno = -1;
  for (zip_int64_t i = 0; i < pocet; ++i) {
    const char *n = zip_get_name(z.get(), zip_uint64_t(i), 0);
    const QString nazev = n ? QString::fromUtf8(n) : QString();
    if (jeNebezpecnaCesta(nazev))
      throw ChybaKroku(QStringLiteral("Archiv obsahuje položku s nepřípustnou cestou: ") + nazev);
    if (nalezeno < 0 && nazev.toUpper() == polozka.toUpper())
      nalezeno = i;
  }
  if (nalezeno < 0)
    return Rozbaleni::Nenalezeno;
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(z.get(), zip_uint64_t(nalezeno), 0, &st) != 0)
    throw ChybaKroku(QString::fromLocal8Bit(zip_strerror(z.get())));
  zip_file_t *f = zip_fopen_index(z.get(), zip_uint64_t(nalezeno), 0);
  if (!f)
    throw ChybaKroku(QString::fromLocal8Bit(zip_strerror(z.get())));
  std::unique_ptr<zip_file_t, int (*)(zip_file_t *)> soubor(f, zip_fclose);
  QFile out(cil);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw ChybaKroku(out.errorString());
  QByteArray buf(1 << 20, Qt::Uninitialized);
  zip_uint64_t celkem = 0;
  for (;;) {
    const zip_int64_t n = zip_fread(f, buf.data(), zip_uint64_t(buf.size()));
    if (n < 0)
      throw ChybaKroku(QString::fromLocal8Bit(zip_file_strerror(f)));
    if (n == 0)
      break;
    if (out.write(buf.constData(), n) != n)
      throw ChybaKroku(out.errorString());
    celkem += zip_uint64_t(n);
    if (cekani)
      cekani();
  }
  if ((st.valid & ZIP_STAT_SIZE) && celkem != st.size)
    throw ChybaKroku(QStringLiteral("Položka archivu je neúplná."));
  if (!out.flush())
    throw ChybaKroku(out.errorString());
  return Rozbaleni::Rozbaleno;
}

QDateTime stenaHodin(const QDateTime &t) {
  // Archive names carry the wall-clock time; ages are counted on it, as the names were written.
  return QDateTime(t.date(), t.time(), Qt::UTC);
}

// A working folder only this account can enter, removed with the object on every way out.
std::unique_ptr<QTemporaryDir> pracovniAdresar(const QString &zaklad) {
  const QString vzor = QDir(zaklad.isEmpty() ? QDir::tempPath() : zaklad).filePath(QStringLiteral("hx-archiv-XXXXXX"));
  auto dir = std::make_unique<QTemporaryDir>(vzor);
  if (!dir->isValid())
    throw ChybaKroku(QStringLiteral("Pracovní adresář nelze vytvořit: ") + dir->errorString());
  QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return dir;
}

void smazSoubor(const QString &cesta, const Prubeh &prubeh) {
  QFile f(cesta);
  if (!f.exists() || f.remove())
    return;
  if (prubeh.chyba)
    prubeh.chyba(QStringLiteral("Vymazání souboru"), QStringLiteral("Při pokusu o vymazání souboru došlo k chybě!") +
                                                        kDvaRadky + QStringLiteral("Soubor: ") + cesta + kDvaRadky +
                                                        f.errorString());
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
  // The extension is created inside the transaction and vanishes with its rollback; a server without
  // it, or a login that may not create it, gets the lighter check.
  bool amcheck = false;
  {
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
    } catch (const EHX_Databaze &e) {
      if (amcheck)
        throw;
    }
    if (!poskozeni.isEmpty())
      throw ChybaKroku(QStringLiteral("Poškozená tabulka ") + poskozeni);
  }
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
  std::unique_ptr<QTemporaryDir> pracovni;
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
      pracovni = pracovniAdresar(pracovniZaklad);
      zaloha = QDir(pracovni->path()).filePath(NazevZalohy(databaze));
      zip = QDir(pracovni->path()).filePath((databaze + QStringLiteral(".zip")).toUpper());
    } catch (const ChybaKroku &) {
    }
    ok = krok(QStringLiteral("Chyba při vytváření pracovní kopie databáze na disku!"),
              QStringLiteral("Během procesu vytváření pracovní kopie databáze na disku došlo k chybě!") + kDvaRadky +
                  QStringLiteral("Soubor: ") + zaloha + kDvaRadky,
              [&] {
                if (!pracovni)
                  pracovni = pracovniAdresar(pracovniZaklad);
                const QStringList argumenty{QStringLiteral("--format=custom"), QStringLiteral("--file=") + zaloha};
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
                  throw ChybaKroku(in.errorString());
                QSaveFile out(cil);
                if (!out.open(QIODevice::WriteOnly))
                  throw ChybaKroku(out.errorString());
                QByteArray buf(1 << 20, Qt::Uninitialized);
                for (qint64 n; (n = in.read(buf.data(), buf.size())) > 0;) {
                  if (out.write(buf.constData(), n) != n)
                    throw ChybaKroku(out.errorString());
                  if (prubeh.cekani)
                    prubeh.cekani();
                }
                if (!out.commit())
                  throw ChybaKroku(out.errorString());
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

namespace {

bool existujeDatabaze(const QSqlDatabase &master, const QString &nazev) {
  QSqlRecord r;
  return hx::data::prvniRadek(master, QStringLiteral("select 1 from pg_database where datname = ?"), {nazev}, r);
}

// The new database gets the encoding, collation, owner and connection rights of the one it replaces,
// so that lists sort and logins connect as before.
void vytvorDatabaziJako(const QSqlDatabase &master, const QString &nova, const QString &vzor) {
  const QString ident = hx::data::identifikatorRole(master, nova);
  QSqlRecord r;
  // Through jsonb, so that the ICU locale is found under its name of this server's version.
  if (!hx::data::prvniRadek(master,
                            QStringLiteral("select pg_encoding_to_char(d.encoding), d.datcollate, d.datctype, "
                                           "d.datlocprovider::text, coalesce(to_jsonb(d) ->> 'daticulocale', "
                                           "to_jsonb(d) ->> 'datlocale'), pg_get_userbyid(d.datdba), d.datacl is null "
                                           "from pg_database d where d.datname = ?"),
                            {vzor}, r)) {
    hx::data::spust(master, QStringLiteral("create database %1 template template0 encoding 'UTF8'").arg(ident));
    return;
  }
  QString sql = QStringLiteral("create database %1 template template0 encoding %2 lc_collate %3 lc_ctype %4")
                    .arg(ident, literal(master, r.value(0).toString()), literal(master, r.value(1).toString()),
                         literal(master, r.value(2).toString()));
  const QString icu = r.value(4).toString();
  if (r.value(3).toString() == QLatin1String("i") && !icu.isEmpty())
    sql += QStringLiteral(" locale_provider icu icu_locale %1").arg(literal(master, icu));
  hx::data::spust(master, sql);
  hx::data::spust(master, QStringLiteral("alter database %1 owner to %2")
                              .arg(ident, hx::data::identifikatorRole(master, r.value(5).toString())));
  if (!r.value(6).toBool()) {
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
                              "end $$"));
}

} // namespace

bool Obnova::ProvedObnovu(const QSqlDatabase &master, const QString &databaze, const TRec_Obnova &zadani) {
  uzivateleBezHesla.clear();
  chybaUzivatelu.clear();
  Prihlaseni prihlaseni = Prihlaseni::z(master);
  prihlaseni.databaze = databaze;
  std::unique_ptr<QTemporaryDir> pracovni;
  const QString zaloha = NazevZalohy(databaze);
  QString soubor;

  auto selhani = [&] {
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

  // 2. The backup out of the archive, into a private folder.
  zapis(QStringLiteral("Dekomprese pracovní kopie databáze..."));
  const QString chybaRozbaleni = QStringLiteral("Chyba při dekompresi pracovní kopie databáze!");
  try {
    pracovni = pracovniAdresar(pracovniZaklad);
    soubor = QDir(pracovni->path()).filePath(zaloha);
    zapis(zadani.zdrojObnovy + QStringLiteral(" -> ") + pracovni->path());
    if (rozbal(zadani.zdrojObnovy, zaloha, soubor, prubeh.cekani) == Rozbaleni::Nenalezeno) {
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
  zapis(QStringLiteral("OK"));
  zapis(QString());

  // 3. The archive into a new database, which then takes the practice database's place.
  zapis(QStringLiteral("Obnova databáze..."));
  const QString nova = databaze.left(40) + QStringLiteral("_obnova_") + QString::number(QDateTime::currentSecsSinceEpoch());
  const QString puvodni = databaze.left(40) + QStringLiteral("_puvodni_") + QString::number(QDateTime::currentSecsSinceEpoch());
  bool novaVytvorena = false;
  try {
    const bool existuje = existujeDatabaze(master, databaze);
    zajistiRole(master);
    zapis(QStringLiteral("create database ") + nova);
    vytvorDatabaziJako(master, nova, databaze);
    novaVytvorena = true;
    QSqlRecord r;
    hx::data::prvniRadek(master, QStringLiteral("select pg_get_userbyid(datdba) from pg_database where datname = ?"), {nova}, r);
    // Every object is created as the database's owner, whoever restores it.
    // The target as a connection string, so that no database name is ever read as one; host, login
    // and password come from the environment.
    QString cilovaDb = nova;
    cilovaDb.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    QStringList argumenty{QStringLiteral("--dbname=dbname='%1'").arg(cilovaDb), QStringLiteral("--no-owner"),
                          QStringLiteral("--role=") + r.value(0).toString(), QStringLiteral("--exit-on-error")};
    const int jadra = std::clamp(QThread::idealThreadCount(), 1, 4);
    if (jadra > 1)
      argumenty << QStringLiteral("--jobs=%1").arg(jadra);
    argumenty << soubor;
    zapis(QStringLiteral("pg_restore ") + argumenty.join(QLatin1Char(' ')));
    Prihlaseni doNove = prihlaseni;
    doNove.databaze = nova;
    spustProgram(QStringLiteral("pg_restore"), argumenty, doNove, verzeServeru(master), prubeh.cekani);
    const QString identDb = hx::data::identifikatorRole(master, databaze);
    const QString identNova = hx::data::identifikatorRole(master, nova);
    const QString identPuvodni = hx::data::identifikatorRole(master, puvodni);
    if (existuje) {
      zapis(QStringLiteral("alter database %1 rename to %2").arg(identDb, identPuvodni));
      hx::data::spust(master, QStringLiteral("alter database %1 rename to %2").arg(identDb, identPuvodni));
    }
    try {
      zapis(QStringLiteral("alter database %1 rename to %2").arg(identNova, identDb));
      hx::data::spust(master, QStringLiteral("alter database %1 rename to %2").arg(identNova, identDb));
    } catch (const EHX_Databaze &) {
      if (existuje)
        hx::data::spust(master, QStringLiteral("alter database %1 rename to %2").arg(identPuvodni, identDb));
      throw;
    }
    novaVytvorena = false;
    if (existuje) {
      zapis(QStringLiteral("drop database %1").arg(identPuvodni));
      hx::data::spust(master, QStringLiteral("drop database %1").arg(identPuvodni));
    }
  } catch (const std::exception &e) {
    const QString zprava = zpravaVyjimky(e);
    if (novaVytvorena) {
      try {
        hx::data::spust(master, QStringLiteral("drop database if exists %1").arg(hx::data::identifikatorRole(master, nova)));
      } catch (const EHX_Databaze &) {
      }
    }
    chybaKroku(QStringLiteral("Chyba při obnově databáze!"),
               QStringLiteral("Během procesu obnovy databáze došlo k chybě!") + kDvaRadky + zprava);
    return selhani();
  }
  pracovni.reset();
  zapis(QStringLiteral("OK"));
  zapis(QString());

  // 4. The restored database is sound and is a practice database.
  std::unique_ptr<VlastniSpojeni> spojeni;
  zapis(QStringLiteral("Kontrola databáze..."));
  try {
    spojeni = std::make_unique<VlastniSpojeni>(prihlaseni, QStringLiteral("obnova"));
    ZkontrolujDatabazi(spojeni->db(), [&](const QString &r) { zapis(r); });
  } catch (const std::exception &e) {
    chybaKroku(QStringLiteral("Chyba při kontrole databáze!"),
               QStringLiteral("Během procesu kontroly databáze došlo k chybě!") + kDvaRadky + zpravaVyjimky(e));
    return selhani();
  }
  zapis(QStringLiteral("OK"));
  zapis(QString());

  // 5. The users' roles. Passwords are not part of the archive: a role created here has none until
  // the administrator sets it in the user's detail.
  if (zadani.obnovaUzivatelu) {
    zapis(QStringLiteral("Obnova uživatelů..."));
    try {
      const QSqlDatabase db = spojeni->db();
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
    if (chybaUzivatelu.isEmpty()) {
      zapis(QStringLiteral("OK"));
      zapis(QString());
    }
  }
  spojeni.reset();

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
  if (prubeh.informace)
    prubeh.informace(kTitulekObnovy, text);
  return true;
}

} // namespace hx::session
