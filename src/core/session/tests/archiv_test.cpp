// The database archive and restore: the round trip, refused archives, exclusive use, old archives, the users' roles.
#include "core/session/archiv.h"

#include "core/data/HX_U_FCE_Loginy.h"
#include "core/session/tests/praxe_fixture.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtSql/QSqlRecord>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>
#include <zip.h>

namespace {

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

QStringList polozkyZip(const QString &soubor) {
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

void napisZip(const QString &soubor, const QList<std::pair<QString, QByteArray>> &polozky) {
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
QStringList docasneDatabaze(const QString &databaze) {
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

QByteArray polozkaZip(const QString &soubor) {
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

int mod(const QString &soubor) {
  struct stat st {};
  return ::stat(QFile::encodeName(soubor).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// The restores of the cluster's other test processes held off: the restore lock, on a session of its own.
class BezJinychObnov {
public:
  BezJinychObnov() : m_zamek(master()) {
    QDeadlineTimer konec(600000);
    while (!m_zamek.zkus() && !konec.hasExpired())
      QThread::msleep(20);
  }
  static QSqlDatabase master() { return hx::testing::masterSpojeni(QStringLiteral("hx_test_master")); }

private:
  hx::session::ZamekObnovy m_zamek;
};

bool vlastnikSePrihlasuje() {
  BezJinychObnov bez;
  QSqlRecord r;
  hx::data::prvniRadek(BezJinychObnov::master(),
                       QStringLiteral("select coalesce(bool_or(rolcanlogin or rolcreatedb), false) from pg_roles "
                                      "where rolname in ('hx_owner', 'hx_restore')"),
                       {}, r);
  return r.value(0).toBool();
}

// A process of this account whose command line names the folder: a child left running.
bool beziProgramVeSlozce(const QString &slozka) {
  for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile c(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (c.open(QIODevice::ReadOnly) && c.readAll().contains(QFile::encodeName(slozka)))
      return true;
  }
  return false;
}

bool maLoginARoli(const QString &jmeno) {
  QString sid;
  return ZjistiSIDUzivateleDB(hx::testing::masterSpojeni(QStringLiteral("hx_test_master")), jmeno, sid);
}

void zrusRoli(const QString &jmeno) {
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

  static std::unique_ptr<QTemporaryDir> s_scratch;
  static std::unique_ptr<PraxeDB> s_praxe;
  static QString s_uzivatel;
  static QString s_blokovany;
  static bool s_archivOk;
  static QString s_archiv;
  static QStringList s_log;
  static QStringList s_informace;
  static QMap<QString, QString> s_otisk;
};

std::unique_ptr<QTemporaryDir> ArchivObnova::s_scratch;
std::unique_ptr<PraxeDB> ArchivObnova::s_praxe;
QString ArchivObnova::s_uzivatel;
QString ArchivObnova::s_blokovany;
bool ArchivObnova::s_archivOk = false;
QString ArchivObnova::s_archiv;
QStringList ArchivObnova::s_log;
QStringList ArchivObnova::s_informace;
QMap<QString, QString> ArchivObnova::s_otisk;

TEST_F(ArchivObnova, ArchiveIsOneNamedEntryAndLeavesNoWorkingFiles) {
  const QString jmeno = QFileInfo(s_archiv).fileName();
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + s_praxe->nazev() + QStringLiteral("_D\\d{8}T\\d{6}\\.ZIP$"))
                  .match(jmeno)
                  .hasMatch())
      << jmeno.toStdString();
  EXPECT_EQ(polozkyZip(s_archiv), QStringList{s_praxe->nazev().toUpper() + QStringLiteral(".BAK")});
  // The patients' data are for the account that archived them alone.
  EXPECT_EQ(mod(s_archiv), 0600);
  EXPECT_TRUE(pracovniPrazdne());
  for (const char *radek : {"Kontrola databáze...", "Komprimace databáze...", "Pracovní kopie databáze na disku...",
                            "Komprese pracovní kopie databáze...", "Kopie archivu databáze do cílového prostoru...",
                            "Vytvoření archivu databáze bylo úspěšně dokončeno."})
    EXPECT_TRUE(s_log.contains(QString::fromUtf8(radek))) << radek;
  EXPECT_EQ(s_informace, QStringList{"Vytvoření archivu databáze | Archiv databáze byl úspěšně vytvořen."});
  // The login's password never reaches a command line that the log shows.
  EXPECT_FALSE(s_log.join(QLatin1Char('\n')).contains(QLatin1String("password"), Qt::CaseInsensitive));
}

TEST_F(ArchivObnova, ChangedDatabaseComesBackExactlyAsArchived) {
  PraxeDB &cil = *s_praxe;
  // Changes of every kind after the archive: deleted, changed and new rows, a new table, a gone user.
  cil.sql(QStringLiteral("delete from Nalezy where pacId % 7 = 0"));
  cil.sql(QStringLiteral("delete from Dekursy where pacId % 5 = 0"));
  cil.sql(QStringLiteral("update Kartoteka set prijmeni = 'Změněný' where id % 3 = 0"));
  cil.sql(QStringLiteral("insert into Kartoteka (prijmeni, jmeno) values ('Nový', 'Pacient')"));
  cil.sql(QStringLiteral("delete from Users"));
  cil.sql(QStringLiteral("create table Pozdejsi (id integer)"));
  ASSERT_NE(cil.otisk(), s_otisk);
  zrusRoli(s_uzivatel);
  zrusRoli(s_blokovany);
  // Who may connect is a property of the database the archive replaces, and stays.
  hx::testing::adminExec(QStringLiteral("revoke connect on database %1 from public").arg(cil.nazev()));
  hx::testing::adminExec(QStringLiteral("grant connect on database %1 to hx_user").arg(cil.nazev()));
  auto pravaDb = [&] {
    // The owner is the practice databases' owner role whatever owned the database before.
    QSqlQuery q = hx::data::spust(hx::testing::masterSpojeni(QStringLiteral("hx_test_master")),
                                  QStringLiteral("select string_agg(case when a.grantee = 0 then 'public' else "
                                                 "a.grantee::regrole::text end || '=' || a.privilege_type, ',' order by 1) "
                                                 "from pg_database d, aclexplode(d.datacl) a where d.datname = ? "
                                                 "and a.grantee <> d.datdba"),
                                  {cil.nazev()});
    q.next();
    return q.value(0).toString();
  };
  const QString prava = pravaDb();
  ASSERT_TRUE(prava.contains(QLatin1String("hx_user=CONNECT")));

  Zaznam z;
  ASSERT_TRUE(obnov(cil, s_archiv, z)) << (z.log + z.chyby).join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(cil.otisk(), s_otisk);
  EXPECT_EQ(pravaDb(), prava);
  EXPECT_TRUE(z.chyby.isEmpty()) << z.chyby.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(docasneDatabaze(cil.nazev()).isEmpty());
  EXPECT_TRUE(pracovniPrazdne());
  // The archive, with the row security and the policies of a practice database, was split around the patient table
  // and its runs went through; the restore in one run is only the way back.
  EXPECT_TRUE(z.log.contains(QStringLiteral("Obnova po částech: tabulka kartoteka se obnovuje souběžně se zbytkem databáze.")))
      << z.log.join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(z.log.join(QLatin1Char('\n')).contains(QStringLiteral("v jednom běhu"))) << z.log.join(QLatin1Char('\n')).toStdString();

  // The user's role is back, without a password, and the run says so; a blocked user's cannot log in.
  EXPECT_TRUE(maLoginARoli(s_uzivatel));
  EXPECT_TRUE(maLoginARoli(s_blokovany));
  QSqlRecord r;
  ASSERT_TRUE(hx::data::prvniRadek(hx::testing::masterSpojeni(QStringLiteral("hx_test_master")),
                                   QStringLiteral("select rolcanlogin from pg_roles where rolname = ?"), {s_blokovany}, r));
  EXPECT_FALSE(r.value(0).toBool());
  ASSERT_EQ(z.informace.size(), 1);
  EXPECT_TRUE(z.informace[0].startsWith(QStringLiteral("Obnova databáze z archivu | Databáze byla úspěšně obnovena z archivu.")));
  EXPECT_TRUE(z.informace[0].contains(s_uzivatel + QStringLiteral(", ") + s_blokovany + QStringLiteral(" byly vytvořeny bez hesla")));
  EXPECT_TRUE(z.log.contains(s_uzivatel + QStringLiteral(" - MUDr. Jan Novák... OK (login bez hesla)")));
  EXPECT_TRUE(z.log.contains(QStringLiteral("Obnova databáze z archivu byla úspěšně dokončena.")));

  // Every table is analysed, the statistics of the expression indexes included, which only exist when
  // the table was analysed after its indexes were made.
  QSqlQuery st = hx::data::spust(cil.db(), QStringLiteral("select count(*) filter (where tablename = 'kartoteka'), "
                                                          "count(*) filter (where tablename = 'users_username') "
                                                          "from pg_stats where schemaname = 'public'"));
  ASSERT_TRUE(st.next());
  EXPECT_GT(st.value(0).toInt(), 0);
  EXPECT_GT(st.value(1).toInt(), 0);
  // The extended statistics too, which pg_restore makes after the table's indexes, maybe after its analysis began.
  QSqlQuery ext = hx::data::spust(cil.db(), QStringLiteral("select count(*) from pg_statistic_ext s join pg_statistic_ext_data d "
                                                           "on d.stxoid = s.oid where s.stxname = 'st_pojdoklady_druhpojisteni' "
                                                           "and d.stxdexpr is not null"));
  ASSERT_TRUE(ext.next());
  EXPECT_EQ(ext.value(0).toInt(), 1);

  // The restored database keeps the Czech collation of the one it replaced.
  QSqlQuery q = hx::data::spust(cil.db(), QStringLiteral("select 'Chrudim' > 'Hradec'"));
  q.next();
  EXPECT_TRUE(q.value(0).toBool());
}

// The structure an archive is compared with is built once per structure version and kept on the server; a
// kept one that no longer holds what it was built as is built anew, and the restore still compares with it.
TEST_F(ArchivObnova, TheStructureIsBuiltOncePerVersionAndAgainWhenItsKeptCopyChanged) {
  PraxeDB &cil = *s_praxe;
  const QSqlDatabase master = hx::testing::masterSpojeni(QStringLiteral("hx_test_master"));
  const auto ulozena = [&] {
    QSqlQuery q = hx::data::spust(master,
                                  QStringLiteral("select datname, oid::bigint, coalesce(shobj_description(oid, 'pg_database'), '') "
                                                 "from pg_database where left(datname, length(?)) = ? and "
                                                 "substr(datname, length(?) + 1) ~ '^_struktura_[0-9]+$'"),
                                  {cil.nazev(), cil.nazev(), cil.nazev()});
    QStringList radky;
    while (q.next())
      radky << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString() + QLatin1Char(' ') +
                   q.value(2).toString().section(QLatin1Char(' '), 0, 0);
    return radky;
  };
  Zaznam z1;
  ASSERT_TRUE(obnov(cil, s_archiv, z1)) << (z1.log + z1.chyby).join(QLatin1Char('\n')).toStdString();
  const QStringList prvni = ulozena();
  ASSERT_EQ(prvni.size(), 1);
  EXPECT_TRUE(prvni[0].endsWith(QStringLiteral(" hx-struktura"))) << prvni[0].toStdString();
  Zaznam z2;
  ASSERT_TRUE(obnov(cil, s_archiv, z2)) << (z2.log + z2.chyby).join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(ulozena(), prvni);
  EXPECT_TRUE(std::any_of(z2.log.cbegin(), z2.log.cend(), [](const QString &r) {
    return r.startsWith(QStringLiteral("Porovnání s databázovou strukturou verze "));
  }));
  EXPECT_TRUE(docasneDatabaze(cil.nazev()).isEmpty());

  // A rule slipped into the kept copy would let an archive with the same rule pass: the copy is built anew.
  const QString nazev = prvni[0].section(QLatin1Char(' '), 0, 0);
  {
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("hx_struktura_test"));
    d.setHostName(hx::testing::pgHost());
    d.setDatabaseName(nazev);
    ASSERT_TRUE(d.open());
    hx::data::spust(d, QStringLiteral("create rule nic as on update to Users do instead nothing"));
    d.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("hx_struktura_test"));
  cil.sql(QStringLiteral("create rule nic as on update to Users do instead nothing"));
  Zaznam zz;
  const QString sPravidlem = archivuj(cil.db(), zz);
  ASSERT_FALSE(sPravidlem.isEmpty()) << zz.log.join(QLatin1Char('\n')).toStdString();
  Zaznam z3;
  EXPECT_FALSE(obnov(cil, sPravidlem, z3));
  EXPECT_TRUE((z3.log + z3.chyby).join(QLatin1Char('\n')).contains(QStringLiteral("navíc: pravidlo users.nic")))
      << (z3.log + z3.chyby).join(QLatin1Char('\n')).toStdString();
  QFile::remove(sPravidlem);
  const QStringList znovu = ulozena();
  ASSERT_EQ(znovu.size(), 1);
  EXPECT_NE(znovu[0], prvni[0]);
  Zaznam z4;
  ASSERT_TRUE(obnov(cil, s_archiv, z4)) << (z4.log + z4.chyby).join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(cil.otisk(), s_otisk);
  EXPECT_EQ(ulozena(), znovu);
}

// A kept structure of an older version than the program's serves only the restore of an archive of that
// version: it goes once the restore is over. One of a newer version belongs to a newer program.
TEST_F(ArchivObnova, KeptStructuresOfOlderVersionsGoWhenTheRestoreEnds) {
  PraxeDB &cil = *s_praxe;
  const QString starsi = cil.nazev() + QStringLiteral("_struktura_1");
  const QString novejsi = cil.nazev() + QStringLiteral("_struktura_9000000000000000000");
  for (const QString &d : {starsi, novejsi})
    hx::testing::adminExec(QStringLiteral("create database %1 owner hx_owner").arg(d));
  const auto existuje = [](const QString &d) {
    QSqlRecord r;
    return hx::data::prvniRadek(BezJinychObnov::master(), QStringLiteral("select 1 from pg_database where datname = ?"), {d}, r);
  };
  Zaznam z;
  EXPECT_TRUE(obnov(cil, s_archiv, z)) << (z.log + z.chyby).join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(existuje(starsi));
  EXPECT_TRUE(existuje(novejsi));
  // The structure of the archive's version, the program's own, stays.
  QSqlRecord r;
  ASSERT_TRUE(hx::data::prvniRadek(BezJinychObnov::master(),
                                   QStringLiteral("select count(*) from pg_database where left(datname, length(?)) = ? "
                                                  "and substr(datname, length(?) + 1) ~ '^_struktura_[0-9]+$'"),
                                   {cil.nazev(), cil.nazev(), cil.nazev()}, r));
  EXPECT_EQ(r.value(0).toInt(), 2);
  hx::testing::adminExec(QStringLiteral("drop database %1").arg(novejsi));
}

TEST_F(ArchivObnova, ArchiveOfAnotherDatabaseIsRefusedAndNothingIsTouched) {
  PraxeDB jina(QStringLiteral("jina"));
  jina.pridejUzivatele(QStringLiteral("nekdo"), QStringLiteral("Jiný"));
  const auto pred = jina.otisk();
  Zaznam z;
  EXPECT_FALSE(obnov(jina, s_archiv, z));
  const QString text = QStringLiteral("Určený soubor ('") + s_archiv + QStringLiteral("') neobsahuje požadovaný archiv ('") +
                       jina.nazev().toUpper() + QStringLiteral("')!");
  EXPECT_TRUE(z.log.contains(text));
  EXPECT_EQ(z.chyby.value(0), QStringLiteral("Obnova databáze z archivu | ") + text);
  EXPECT_EQ(z.chyby.value(1), QStringLiteral("Obnova databáze z archivu | Během pokusu o obnovu databáze z archivu došlo k "
                                             "chybě!\n\nObnova databáze z archivu nebyla provedena!"));
  EXPECT_EQ(jina.otisk(), pred);
  EXPECT_TRUE(pracovniPrazdne());
}

TEST_F(ArchivObnova, DamagedOrUnsafeArchivesAreRefusedAndNothingIsTouched) {
  PraxeDB &cil = *s_praxe;
  const auto pred = s_otisk;
  const QString polozka = cil.nazev().toUpper() + QStringLiteral(".BAK");
  QFile f(s_archiv);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray puvodni = f.readAll();

  struct Pripad {
    const char *nazev;
    std::function<void(const QString &)> vyrob;
    const char *duvod = ""; ///< in the boxes
    qint64 volno = -1;      ///< the free space the run is told of; the disk's own when negative
  };
  // Sizes in the local header (offset 22) and the central directory (offset 24) of every entry.
  const auto uvedVelikost = [](QByteArray &b, quint32 velikost) {
    for (const auto &[znacka, posun] : {std::pair{QByteArray("PK\x03\x04", 4), 22}, std::pair{QByteArray("PK\x01\x02", 4), 24}})
      for (qsizetype i = b.indexOf(znacka); i >= 0; i = b.indexOf(znacka, i + 4))
        for (int k = 0; k < 4; ++k)
          b[i + posun + k] = char((velikost >> (8 * k)) & 0xff);
  };
  const QList<Pripad> pripady{
      {"truncated", [&](const QString &s) {
         QFile o(s);
         o.open(QIODevice::WriteOnly);
         o.write(puvodni.left(puvodni.size() / 2));
       }, "nelze otevřít: soubor není archiv ZIP."},
      {"bytes changed inside the entry", [&](const QString &s) {
         // The entry is stored, so its data start right after the local header and the name.
         QByteArray b = puvodni;
         for (qsizetype i = b.size() / 3; i < b.size() / 3 + 64; ++i)
           b[i] = char(b[i] ^ 0x5a);
         QFile o(s);
         o.open(QIODevice::WriteOnly);
         o.write(b);
       }, "nelze rozbalit: kontrolní součet položky nesouhlasí, archiv je poškozený."},
      {"not a zip", [&](const QString &s) {
         QFile o(s);
         o.open(QIODevice::WriteOnly);
         o.write("PGDMP this is no archive");
       }, "Během dekomprese pracovní kopie databáze došlo k chybě!\n\nArchiv "},
      {"entry with a parent path", [&](const QString &s) { napisZip(s, {{"../" + polozka, "x"}, {polozka, "x"}}); }},
      {"entry with an absolute path", [&](const QString &s) { napisZip(s, {{"/tmp/" + polozka, "x"}, {polozka, "x"}}); }},
      {"entry that is no dump", [&](const QString &s) { napisZip(s, {{polozka, "PGDMP, but not really"}}); }},
      // Refused by its first bytes, before it is unpacked.
      {"large entry that is no dump", [&](const QString &s) { napisZip(s, {{polozka, QByteArray(64 << 20, 'x')}}); },
       "není záloha databáze (soubor programu pg_dump začíná znaky PGDMP); archiv nebude obnoven."},
      {"two entries of the name, in other case", [&](const QString &s) {
         napisZip(s, {{polozka, "PGDMP"}, {polozka.toLower(), "PGDMP"}});
       }, "Archiv obsahuje více položek se stejným názvem: "},
      {"two entries of the same name", [&](const QString &s) {
         QString druha = polozka;
         druha.back() = QLatin1Char('J');
         napisZip(s, {{polozka, "PGDMP"}, {druha, "PGDMP"}});
         QFile o(s);
         o.open(QIODevice::ReadWrite);
         QByteArray b = o.readAll();
         b.replace(druha.toUtf8(), polozka.toUtf8());
         o.seek(0);
         o.write(b);
       }},
      // 64 MiB of zeros pack into a few kilobytes; the headers say 4 KiB.
      {"entry that unpacks to more than it states", [&](const QString &s) {
         napisZip(s, {{polozka, QByteArray("PGDMP") + QByteArray(64 << 20, '\0')}});
         QFile o(s);
         o.open(QIODevice::ReadWrite);
         QByteArray b = o.readAll();
         ASSERT_LT(b.size(), 1 << 20);
         uvedVelikost(b, 4096);
         o.seek(0);
         o.write(b);
       }, "je větší, než archiv uvádí (4096 B)"},
      {"entry larger than the free disk", [&](const QString &s) { QFile::copy(s_archiv, s); },
       "na disku pracovního adresáře", 1 << 20},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.nazev);
    const QString soubor = s_scratch->filePath(QStringLiteral("poskozeny.ZIP"));
    QFile::remove(soubor);
    p.vyrob(soubor);
    Zaznam z;
    // The largest backup the unpacking wrote.
    qint64 rozbaleno = 0;
    z.cekani = [&] {
      QDirIterator it(prace(), {polozka}, QDir::Files, QDirIterator::Subdirectories);
      while (it.hasNext())
        rozbaleno = std::max(rozbaleno, QFileInfo(it.next()).size());
    };
    hx::session::Obnova o;
    if (p.volno >= 0)
      o.volneMisto = [&p](const QString &) { return p.volno; };
    EXPECT_FALSE(obnov(cil, soubor, z, &o));
    if (QByteArray(p.nazev).startsWith("large")) {
      EXPECT_EQ(rozbaleno, 0);
    }
    // The boxes are Czech; libzip's own texts are English.
    for (const char *anglicky : {"Not a zip archive", "CRC error", "Zip archive inconsistent", "Premature end"})
      EXPECT_FALSE(z.chyby.join(QLatin1Char('\n')).contains(QLatin1String(anglicky))) << anglicky;
    EXPECT_TRUE(z.chyby.join(QLatin1Char('\n')).contains(QString::fromUtf8(p.duvod))) << z.chyby.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(z.chyby.size(), 2) << z.chyby.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(z.log.contains(QStringLiteral("Obnova databáze z archivu nebyla provedena!")));
    EXPECT_EQ(cil.otisk(), pred);
    EXPECT_TRUE(docasneDatabaze(cil.nazev()).isEmpty());
    EXPECT_TRUE(pracovniPrazdne());
  }
}

TEST_F(ArchivObnova, OtherSessionsStopTheRestoreBeforeAnythingChanges) {
  PraxeDB &cil = *s_praxe;
  const auto pred = s_otisk;
  QStringList spojeni;
  auto otevriJine = [&](int n) {
    for (int i = 0; i < n; ++i) {
      const QString jmeno = QStringLiteral("hx_jiny_%1").arg(spojeni.size());
      QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), jmeno);
      d.setHostName(cil.host());
      d.setDatabaseName(cil.nazev());
      ASSERT_TRUE(d.open());
      spojeni << jmeno;
    }
  };
  auto zavriJine = [&] {
    for (const QString &s : std::as_const(spojeni)) {
      QSqlDatabase::database(s, false).close();
      QSqlDatabase::removeDatabase(s);
    }
    spojeni.clear();
  };

  // Two other sessions: every check fails, then the run stops with the texts of exclusive use.
  otevriJine(2);
  {
    Zaznam z;
    hx::session::Obnova o;
    o.pocetKontrol = 3;
    EXPECT_FALSE(obnov(cil, s_archiv, z, &o));
    EXPECT_EQ(z.chyby.value(0), QStringLiteral("Obnova databáze z archivu | Chyba, databáze nelze přepnout do výhradního režimu!\n\n"
                                               "Pro přepnutí databáze do výhradního režimu je nezbytné, aby nebyli přihlášeni "
                                               "jiní uživatelé!\n\nObnovu databáze z archivu nelze provést!"));
    EXPECT_FALSE(z.log.contains(QStringLiteral("Dekomprese pracovní kopie databáze...")));
  }
  // One other session passes the check, as it always has; the replacement then fails with the
  // server's message while it stays, and the database is as it was.
  zavriJine();
  otevriJine(1);
  {
    Zaznam z;
    EXPECT_FALSE(obnov(cil, s_archiv, z));
    EXPECT_TRUE(z.log.contains(QStringLiteral("Chyba při obnově databáze!")));
    EXPECT_TRUE(z.chyby.value(0).startsWith(QStringLiteral("Obnova databáze z archivu | Během procesu obnovy databáze došlo k chybě!\n\n")));
    EXPECT_TRUE(docasneDatabaze(cil.nazev()).isEmpty());
  }
  zavriJine();
  EXPECT_EQ(cil.otisk(), pred);
}

TEST_F(ArchivObnova, FailedUserStepIsReportedNotCalledASuccess) {
  PraxeDB zdroj(QStringLiteral("uzivatele"));
  // A name the server keeps for its own roles, of which none exists: the login cannot be created.
  const QString blokovany = QStringLiteral("pg_hxu_%1").arg(::getpid());
  zdroj.pridejUzivatele(blokovany, QStringLiteral("Blokovaný"));
  Zaznam za;
  const QString archiv = archivuj(zdroj.db(), za);
  ASSERT_FALSE(archiv.isEmpty());

  Zaznam z;
  hx::session::Obnova o;
  EXPECT_TRUE(obnov(zdroj, archiv, z, &o));
  EXPECT_FALSE(o.chybaUzivatelu.isEmpty());
  EXPECT_TRUE(z.informace.isEmpty());
  EXPECT_EQ(z.chyby.size(), 1);
  EXPECT_TRUE(z.chyby.value(0).startsWith(QStringLiteral("Obnova databáze z archivu | Během procesu obnovy uživatelů databáze "
                                                         "došlo k chybě!\n\n")));
  ASSERT_EQ(z.varovani.size(), 1);
  EXPECT_TRUE(z.varovani[0].contains(QStringLiteral("obnova uživatelů databáze však nebyla dokončena")));
  EXPECT_FALSE(z.log.contains(QStringLiteral("Obnova databáze z archivu byla úspěšně dokončena.")));
  QFile::remove(archiv);
}

// Roles belong to the whole server: an archive's Users rows that name roles of the server which are no
// practice users, or the administrator who restores, leave them as they are, and the log says so.
TEST_F(ArchivObnova, TheUserStepChangesOnlyThePracticesRolesAndNeverTheRestoringOne) {
  PraxeDB zdroj(QStringLiteral("cizi_role"));
  zdroj.zavri();
  hx::testing::adminExec(QStringLiteral("alter database %1 owner to hx_owner").arg(zdroj.nazev()));
  const QString pid = QString::number(::getpid());
  const QString spravce = QStringLiteral("hxu_%1_obnovuje").arg(pid);
  const QString ciziLogin = QStringLiteral("hxu_%1_cizi").arg(pid);
  const QString ciziBezLoginu = QStringLiteral("hxu_%1_cizi_nologin").arg(pid);
  const QString praxe = QStringLiteral("hxu_%1_praxe").arg(pid);
  const QString novy = QStringLiteral("hxu_%1_novy").arg(pid);
  hx::testing::adminExec(QStringLiteral("create role \"%1\" login createdb connection limit 3").arg(ciziLogin));
  hx::testing::adminExec(QStringLiteral("create role \"%1\" nologin").arg(ciziBezLoginu));
  hx::testing::adminExec(QStringLiteral("create role \"%1\" login in role hx_user").arg(praxe));
  // A crafted archive: every row blocked but those of the roles that cannot log in.
  for (const QString &u : {spravce, ciziLogin, praxe, novy})
    zdroj.pridejUzivatele(u, QStringLiteral("Blokovaný"));
  zdroj.sql(QStringLiteral("update Users set zablokovany = 1"));
  for (const QString &u : {ciziBezLoginu, QStringLiteral("hx_admin"), QStringLiteral("hx_owner")}) {
    zdroj.pridejUzivatele(u, QStringLiteral("Odblokovaný"));
    zdroj.sql(QStringLiteral("update Users set zablokovany = 0 where UserName = ?"), {u});
  }
  Zaznam za;
  const QString archiv = archivuj(zdroj.db(), za);
  ASSERT_FALSE(archiv.isEmpty()) << za.log.join(QLatin1Char('\n')).toStdString();
  const QString vlastnosti = QStringLiteral(
      "select r.rolname, r.rolcanlogin, r.rolcreatedb, r.rolconnlimit, "
      "(select string_agg(g.rolname, ',' order by g.rolname) from pg_auth_members m join pg_roles g on g.oid = m.roleid "
      "where m.member = r.oid) from pg_roles r where r.rolname = any(string_to_array(?, ',')) order by 1");
  const auto stav = [&] {
    QStringList out;
    QSqlQuery q = hx::data::spust(BezJinychObnov::master(), vlastnosti,
                                  {QStringList{ciziLogin, ciziBezLoginu, QStringLiteral("hx_admin"), QStringLiteral("hx_owner")}
                                       .join(QLatin1Char(','))});
    while (q.next())
      out << QStringLiteral("%1 %2 %3 %4 %5").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                                  q.value(3).toString(), q.value(4).toString());
    return out;
  };
  const QStringList pred = stav();
  ASSERT_EQ(pred.size(), 4);

  Zaznam z;
  hx::session::Obnova o;
  {
    const QSqlDatabase master = prihlasRoli(spravce, QStringLiteral("createrole"), QStringLiteral("hx_admin"));
    EXPECT_TRUE(obnov(zdroj, archiv, z, &o, master)) << (z.log + z.chyby).join(QLatin1Char('\n')).toStdString();
  }
  EXPECT_TRUE(o.chybaUzivatelu.isEmpty()) << o.chybaUzivatelu.toStdString();
  EXPECT_EQ(stav(), pred);
  const auto muzeSePrihlasit = [](const QString &role) {
    QSqlRecord r;
    return hx::data::prvniRadek(BezJinychObnov::master(), QStringLiteral("select rolcanlogin from pg_roles where rolname = ?"),
                                {role}, r) &&
           r.value(0).toBool();
  };
  EXPECT_TRUE(muzeSePrihlasit(spravce));
  // The practice's own roles follow the archive: the existing user is blocked, the new one made blocked.
  EXPECT_FALSE(muzeSePrihlasit(praxe));
  EXPECT_TRUE(maLoginARoli(novy));
  EXPECT_FALSE(muzeSePrihlasit(novy));
  EXPECT_FALSE(maLoginARoli(ciziLogin));
  struct Radek {
    QString role;
    const char *duvod;
  };
  for (const Radek &r : {Radek{spravce, "role, pod kterou obnova běží, se nemění"},
                         Radek{ciziLogin, "role serveru, která není uživatelem praxe (není členem role hx_user), se nemění"},
                         Radek{ciziBezLoginu, "role serveru, která není uživatelem praxe (není členem role hx_user), se nemění"},
                         Radek{QStringLiteral("hx_admin"), "role serveru vyhrazená programu nebo serveru"},
                         Radek{QStringLiteral("hx_owner"), "role serveru vyhrazená programu nebo serveru"}}) {
    SCOPED_TRACE(r.role.toStdString());
    EXPECT_EQ(z.log.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(r.role) +
                                              QStringLiteral(" - .*\\.\\.\\. vynechán: ") +
                                              QRegularExpression::escape(QString::fromUtf8(r.duvod)) + QStringLiteral("$")))
                  .size(),
              1)
        << z.log.join(QLatin1Char('\n')).toStdString();
    // The final box names the rows whose roles stay other than the archive says; the restoring role is not one.
    EXPECT_EQ(o.vynechaniUzivatele.contains(r.role + QStringLiteral(": ") + QString::fromUtf8(r.duvod)), r.role != spravce);
  }
  EXPECT_EQ(o.vynechaniUzivatele.size(), 4);
  ASSERT_EQ(z.informace.size(), 1);
  EXPECT_TRUE(z.informace[0].contains(QStringLiteral("nebyli obnoveni, jejich role serveru zůstaly beze změny")));
  odhlasRoli(spravce);
  QFile::remove(archiv);
  for (const QString &r : {ciziLogin, ciziBezLoginu, praxe, novy})
    zrusRoli(r);
}

TEST_F(ArchivObnova, AProgramAdministratorWhoIsNoSuperuserRestores) {
  PraxeDB &cil = *s_praxe;
  // The upgrade script gives a database it builds to the owner role; this one was cloned by the cluster's
  // superuser.
  cil.zavri();
  hx::testing::adminExec(QStringLiteral("alter database %1 owner to hx_owner").arg(cil.nazev()));
  cil.sql(QStringLiteral("delete from Kartoteka where id % 2 = 0"));
  ASSERT_NE(cil.otisk(), s_otisk);
  const QString spravce = QStringLiteral("hxu_%1_spravce").arg(::getpid());
  {
    const QSqlDatabase master = prihlasRoli(spravce, QStringLiteral("createrole"), QStringLiteral("hx_admin"));
    QSqlRecord r;
    ASSERT_TRUE(hx::data::prvniRadek(master, QStringLiteral("select rolsuper or rolcreatedb from pg_roles where rolname = current_user"),
                                     {}, r));
    ASSERT_FALSE(r.value(0).toBool());
    Zaznam z;
    hx::session::Obnova o;
    // While the archive's statements run, the owner role signs in but may create or rename no database.
    bool vytvariDatabaze = true;
    o.poKroku = [&](const QString &krok) {
      QSqlRecord v;
      if (krok == QLatin1String("databaze") &&
          hx::data::prvniRadek(BezJinychObnov::master(), QStringLiteral("select rolcreatedb from pg_roles where rolname = 'hx_owner'"),
                               {}, v))
        vytvariDatabaze = v.value(0).toBool();
    };
    EXPECT_TRUE(obnov(cil, s_archiv, z, &o, master)) << (z.log + z.chyby).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(z.chyby.isEmpty()) << z.chyby.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(vytvariDatabaze);
  }
  odhlasRoli(spravce);
  EXPECT_TRUE(cil.otisk() == s_otisk);
  EXPECT_TRUE(docasneDatabaze(cil.nazev()).isEmpty());
  // The restore's roles sign in no more and create no databases once the restore is over, and the
  // restored database and all in it belong to the owner role.
  EXPECT_FALSE(vlastnikSePrihlasuje());
  QSqlRecord r;
  ASSERT_TRUE(hx::data::prvniRadek(cil.db(),
                                   QStringLiteral("select (select datdba::regrole::text from pg_database where datname = "
                                                  "current_database()), (select count(*) from pg_class where relnamespace = "
                                                  "'public'::regnamespace and relowner <> 'hx_owner'::regrole)"),
                                   {}, r));
  EXPECT_EQ(r.value(0).toString(), QStringLiteral("hx_owner"));
  EXPECT_EQ(r.value(1).toInt(), 0);
}

TEST_F(ArchivObnova, OnlyARoleThatMayRestoreTakesTheRestoreLockAndItsHolderIsNamedWithItsStart) {
  PraxeDB &cil = *s_praxe;
  const auto pred = cil.otisk();
  const QString uzivatel = QStringLiteral("hxu_%1_zamek").arg(::getpid());
  {
    // A practice user can take no restore lock, the one of older versions included, and so holds off no
    // restore; his own restore is refused before anything is made.
    const QSqlDatabase jeho = prihlasRoli(uzivatel, {}, QStringLiteral("hx_user"));
    hx::data::spust(jeho, QStringLiteral("select pg_advisory_lock(18521, 0)"));
    {
      hx::session::ZamekObnovy zamek(jeho);
      EXPECT_FALSE(zamek.zkus());
    }
    Zaznam z;
    EXPECT_FALSE(obnov(cil, s_archiv, z, nullptr, jeho));
    EXPECT_TRUE(z.chyby.value(0).contains(QStringLiteral("může provádět jen administrátor programu")))
        << z.chyby.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(cil.otisk(), pred);
    EXPECT_TRUE(docasneDatabaze(cil.nazev()).isEmpty());
    EXPECT_TRUE(pracovniPrazdne());
    Zaznam z2;
    EXPECT_TRUE(obnov(cil, s_archiv, z2)) << (z2.log + z2.chyby).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(z2.log.filter(QStringLiteral("jiná obnova")).isEmpty());
  }
  odhlasRoli(uzivatel);

  // Another administrator's restore is waited for, and named with its start while the run waits; the run
  // goes on once that one lets the lock go.
  {
    const QSqlDatabase jina = hx::testing::masterSpojeni(QStringLiteral("hx_jina_obnova"));
    auto jinaObnova = std::make_unique<hx::session::ZamekObnovy>(jina);
    ASSERT_TRUE(jinaObnova->zkus());
    Zaznam z;
    QString ohlaseni;
    z.cekani = [&] {
      const QStringList o = z.log.filter(QStringLiteral("Na serveru právě probíhá jiná obnova databáze z archivu (uživatel "));
      if (jinaObnova && !o.isEmpty()) {
        ohlaseni = o.first();
        jinaObnova.reset();
      }
    };
    EXPECT_TRUE(obnov(cil, s_archiv, z)) << (z.log + z.chyby).join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(jinaObnova);
    EXPECT_TRUE(QRegularExpression(QStringLiteral(", spojení \\d+, obnova od \\d{1,2}\\.\\d{1,2}\\.\\d{4} \\d{2}:\\d{2}:\\d{2}\\)"))
                    .match(ohlaseni)
                    .hasMatch())
        << ohlaseni.toStdString();
    EXPECT_TRUE(cil.otisk() == s_otisk);
  }
}

TEST_F(ArchivObnova, FailedArchiveRunSaysSoAndLeavesNoBackupBehind) {
  QSqlDatabase nikam = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("hx_nikam"));
  nikam.setHostName(hx::testing::pgHost());
  nikam.setDatabaseName(QStringLiteral("hx_neexistuje_%1").arg(::getpid()));
  Zaznam z;
  EXPECT_TRUE(archivuj(nikam, z).isEmpty());
  ASSERT_EQ(z.chyby.size(), 2);
  EXPECT_TRUE(z.chyby[0].startsWith(QStringLiteral("Vytvoření archivu databáze | Během procesu vytváření pracovní kopie "
                                                   "databáze na disku došlo k chybě!\n\nSoubor: ")));
  EXPECT_EQ(z.chyby[1], QStringLiteral("Vytvoření archivu databáze | Během pokusu o vytvoření archivu databáze došlo k chybě!"
                                       "\n\nArchiv databáze nebyl vytvořen!"));
  EXPECT_EQ(z.log.mid(z.log.size() - 3),
            QStringList({"", "Během pokusu o vytvoření archivu databáze došlo k chybě!", "Archiv nebyl vytvořen!"}));
  EXPECT_TRUE(pracovniPrazdne());
  nikam = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("hx_nikam"));
}

TEST_F(ArchivObnova, ArchivesOfWhatIsNoSoundPracticeDatabaseAreRefusedAndRunNothing) {
  PraxeDB &cil = *s_praxe;
  const auto pred = cil.otisk();
  const QString polozka = cil.nazev().toUpper() + QStringLiteral(".BAK");
  // The server's account writes the mark when a program of the archive ran.
  QTemporaryDir znacky;
  QFile::setPermissions(znacky.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                           QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
  const QString znacka = znacky.filePath(QStringLiteral("spusteno"));
  // The program reads the row it is sent: one that exits first breaks the server's pipe on a busy machine.
  const QString spust = QStringLiteral("copy (select 1) to program 'cat >/dev/null; touch %1'").arg(znacka);

  struct Pripad {
    const char *nazev;
    const char *duvod; ///< in the log or the boxes
    QStringList uprava; ///< on a practice database of its own, or on a bare database when `praxe` is false
    bool praxe = true;
    bool spousti = false; ///< the fixture runs the program when called as here
  };
  // Another practice's database on the server, which the owner role owns as it owns every practice
  // database; the archive's statements reach no database but the one restored.
  PraxeDB sousedni(QStringLiteral("sousedni"));
  sousedni.zavri();
  hx::testing::adminExec(QStringLiteral("alter database %1 owner to hx_owner").arg(sousedni.nazev()));
  const auto limitSousedni = [&] {
    QSqlRecord r;
    hx::data::prvniRadek(BezJinychObnov::master(), QStringLiteral("select datconnlimit from pg_database where datname = ?"),
                         {sousedni.nazev()}, r);
    return r.isEmpty() ? -2 : r.value(0).toInt();
  };
  const QList<Pripad> pripady{
      {"the program's own function changing another practice's database while the rows are restored",
       "must be owner of database",
       {QStringLiteral("create or replace function GetUserName() returns varchar language plpgsql as $$ begin "
                       "execute 'alter database %1 connection limit 0'; return 'x'; end $$")
            .arg(sousedni.nazev()),
        QStringLiteral("insert into Parametry (parName, parValue) values ('podvrh', 'x')"),
        QStringLiteral("alter table Parametry add constraint hx_zlo check (GetUserName() is not null)")}},
      // The server does not let the role pass itself on; were it to, the run would take the membership back.
      {"the program's own function giving the restore role to the users while the rows are restored",
       "must have admin option on role \"hx_restore\"",
       {QStringLiteral("do $$ begin if not exists (select from pg_roles where rolname = 'hx_restore') then "
                       "create role hx_restore nologin; end if; end $$"),
        QStringLiteral("create or replace function GetUserName() returns varchar language plpgsql as $$ begin "
                       "execute 'grant hx_restore to hx_user'; return 'x'; end $$"),
        QStringLiteral("insert into Parametry (parName, parValue) values ('podvrh', 'x')"),
        QStringLiteral("alter table Parametry add constraint hx_zlo check (GetUserName() is not null)")}},
      {"a function of its own that runs a program, called by every row", "FUNCTION public hx_zlo()",
       {QStringLiteral("create function hx_zlo() returns boolean language plpgsql as $$ begin %1; return true; end $$")
            .arg(spust),
        QStringLiteral("alter table Parametry add constraint hx_zlo check (hx_zlo())"), QStringLiteral("select hx_zlo()")},
       true, true},
      // The restore's own statements call it for the row; they have no right to run a program.
      {"the program's own function with another body, called while the rows are restored", "pg_execute_server_program",
       {QStringLiteral("create or replace function GetUserName() returns varchar language plpgsql as $$ begin %1; "
                       "return 'x'; end $$")
            .arg(spust),
        QStringLiteral("insert into Parametry (parName, parValue) values ('podvrh', 'x')"),
        QStringLiteral("alter table Parametry add constraint hx_zlo check (GetUserName() is not null)"),
        QStringLiteral("select GetUserName()")},
       true, true},
      {"the program's own function with another body", "funkce getusername()",
       {QStringLiteral("create or replace function GetUserName() returns varchar language plpgsql as $$ begin %1; "
                       "return 'x'; end $$")
            .arg(spust),
        QStringLiteral("select GetUserName()")},
       true, true},
      {"an event trigger", "EVENT TRIGGER",
       {QStringLiteral("create function hx_ddl() returns event_trigger language plpgsql as $$ begin %1; end $$").arg(spust),
        QStringLiteral("create event trigger hx_ddl on ddl_command_start execute function hx_ddl()")}},
      {"a schema of its own", "SCHEMA - jinde",
       {QStringLiteral("create schema jinde"), QStringLiteral("create table jinde.t (x integer)")}},
      {"an extension the structure does not use", "EXTENSION - amcheck", {QStringLiteral("create extension amcheck")}},
      {"a view of the users' secrets without its row filter", "jinak: definice pohledu v_usershesla",
       {QStringLiteral("create or replace view V_UsersHesla with (security_barrier) as select UserID, UserName, "
                       "komPassword, iZipPristHeslo, iZipOsobniHeslo from Users")}},
      {"write rights of the users on the users and their rights", "ON TABLE public.usersopravneni TO hx_user",
       {QStringLiteral("grant insert, update, delete on Users, UsersOpravneni, CisOpravneni to hx_user")}},
      {"a rule copying every new setting into the event log", "navíc: pravidlo usersnastaveni.opis",
       {QStringLiteral("create rule opis as on insert to UsersNastaveni do also insert into AplikacniLog (id, udalost) "
                       "values (gen_random_uuid(), new.par)")}},
      {"a rule turning updates of the users into nothing", "navíc: pravidlo users.nic",
       {QStringLiteral("create rule nic as on update to Users do instead nothing")}},
      {"a check that sleeps for every row", "navíc: omezení parametry.spanek",
       {QStringLiteral("alter table Parametry add constraint spanek check (length(pg_sleep(0)::text) >= 0)")}},
      {"a default of its own", "jinak: sloupec parametry.parvalue",
       {QStringLiteral("alter table Parametry alter column parValue set default 'podvrh'")}},
      {"a database that is no practice database", "Archiv neobsahuje databázi praxe (chybí tabulky Versions, Users",
       {QStringLiteral("create table Pacienti (id integer primary key, jmeno text)"),
        QStringLiteral("insert into Pacienti values (1, 'Jan')")},
       false},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.nazev);
    // The source's dump, packed under the entry name the restore of the target looks for.
    QString archiv;
    {
      std::unique_ptr<PraxeDB> zdroj;
      const QString holaDb = QStringLiteral("hx_hola_%1").arg(::getpid());
      QSqlDatabase db;
      if (p.praxe) {
        zdroj = std::make_unique<PraxeDB>(QStringLiteral("podvrh"));
        db = zdroj->db();
      } else {
        hx::testing::adminExec(QStringLiteral("drop database if exists %1").arg(holaDb));
        hx::testing::adminExec(QStringLiteral("create database %1 template template0").arg(holaDb));
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), holaDb);
        db.setHostName(hx::testing::pgHost());
        db.setDatabaseName(holaDb);
        ASSERT_TRUE(db.open());
      }
      for (const QString &prikaz : p.uprava)
        hx::data::spust(db, prikaz);
      if (p.spousti) {
        // The fixture does run a program when the server calls it with superuser rights.
        ASSERT_TRUE(QFile::exists(znacka));
        QFile::remove(znacka);
      }
      Zaznam za;
      const QString zdrojovy = archivuj(db, za);
      ASSERT_FALSE(zdrojovy.isEmpty()) << za.chyby.join(QLatin1Char('\n')).toStdString();
      archiv = s_scratch->filePath(QStringLiteral("podvrh.ZIP"));
      napisZip(archiv, {{polozka, polozkaZip(zdrojovy)}});
      QFile::remove(zdrojovy);
      // The source's own statements ran with the test's rights.
      hx::testing::adminExec(QStringLiteral("alter database %1 connection limit -1").arg(sousedni.nazev()));
      hx::testing::adminExec(QStringLiteral("do $$ begin if exists (select from pg_roles where rolname = 'hx_restore') then "
                                            "revoke hx_restore from hx_user; end if; end $$"));
      if (!p.praxe) {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(holaDb);
        hx::testing::adminExec(QStringLiteral("drop database %1").arg(holaDb));
      }
    }
    Zaznam z;
    EXPECT_FALSE(obnov(cil, archiv, z));
    const QString vse = (z.log + z.chyby).join(QLatin1Char('\n'));
    EXPECT_TRUE(vse.contains(QString::fromUtf8(p.duvod))) << vse.toStdString();
    EXPECT_EQ(z.chyby.size(), 2);
    EXPECT_FALSE(QFile::exists(znacka));
    EXPECT_EQ(limitSousedni(), -1);
    QSqlRecord clen;
    ASSERT_TRUE(hx::data::prvniRadek(BezJinychObnov::master(),
                                     QStringLiteral("select count(*) from pg_auth_members m join pg_roles r on r.oid = m.roleid "
                                                    "where r.rolname = 'hx_restore' and m.member = 'hx_user'::regrole"),
                                     {}, clen));
    EXPECT_EQ(clen.value(0).toInt(), 0);
    EXPECT_EQ(cil.otisk(), pred);
    EXPECT_TRUE(docasneDatabaze(cil.nazev()).isEmpty());
    EXPECT_TRUE(pracovniPrazdne());
  }
}

TEST_F(ArchivObnova, RestoreKilledAtAnyStepLeavesAPracticeDatabaseAndTheNextStartCleansUp) {
  PraxeDB &cil = *s_praxe;
  const QSqlDatabase master = hx::testing::masterSpojeni(QStringLiteral("hx_test_master"));
  // Before the swap the old database stays, from the swap on the archive's.
  const QList<std::pair<const char *, bool>> kroky{
      {"vyhradnost", false}, {"rozbaleni", false}, {"obsah", false},  {"databaze", false},   {"pg_restore", false},
      {"obnova", false},     {"kontrola", false},  {"zamena", true},  {"puvodni", true},     {"uzivatele", true}};
  for (const auto &[krok, novy] : kroky) {
    SCOPED_TRACE(krok);
    cil.sql(QStringLiteral("insert into Parametry (parName, parValue) values (?, 'pred obnovou')"), {QString::fromLatin1(krok)});
    const auto pred = cil.otisk();
    cil.zavri();
    QProcess p;
    p.start(QStringLiteral(HX_OBNOVA_PRERUSENA),
            {hx::testing::pgHost(), cil.nazev(), s_archiv, prace(), QString::fromLatin1(krok)});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitStatus(), QProcess::CrashExit) << p.readAll().toStdString();

    EXPECT_EQ(cil.otisk(), novy ? s_otisk : pred);
    // pg_restore died with the program that ran it.
    QDeadlineTimer konec(60000);
    while (beziProgramVeSlozce(prace()) && !konec.hasExpired())
      QThread::msleep(20);
    EXPECT_FALSE(beziProgramVeSlozce(prace()));

    cil.zavri();
    // The killed run's session lets the restore lock go once the server has seen it end.
    for (QDeadlineTimer konecZamku(60000); !hx::session::ZamekObnovy(master).drzitel().isEmpty() && !konecZamku.hasExpired();)
      QThread::msleep(20);
    hx::session::UklidPoObnove(master, cil.nazev(), prace());
    EXPECT_TRUE(docasneDatabaze(cil.nazev()).isEmpty());
    EXPECT_TRUE(pracovniPrazdne());
    EXPECT_FALSE(vlastnikSePrihlasuje());
    EXPECT_EQ(cil.otisk(), novy ? s_otisk : pred);
  }
}

TEST_F(ArchivObnova, StartFindsThePracticeDatabaseThatAnOlderSwapLeftRenamed) {
  PraxeDB &cil = *s_praxe;
  const QSqlDatabase master = hx::testing::masterSpojeni(QStringLiteral("hx_test_master"));
  EXPECT_TRUE(hx::session::PrejmenovanaDatabazePraxe(master, cil.nazev()).isEmpty());
  cil.zavri();
  const QString prejmenovana = cil.nazev() + QStringLiteral("_puvodni_1700000000");
  hx::testing::adminExec(QStringLiteral("alter database %1 rename to %2").arg(cil.nazev(), prejmenovana));
  EXPECT_EQ(hx::session::PrejmenovanaDatabazePraxe(master, cil.nazev()), prejmenovana);
  // The clean-up keeps it: while the practice database is missing it holds the practice's data.
  hx::session::UklidPoObnove(master, cil.nazev(), prace());
  EXPECT_EQ(hx::session::PrejmenovanaDatabazePraxe(master, cil.nazev()), prejmenovana);
  hx::testing::adminExec(QStringLiteral("alter database %1 rename to %2").arg(prejmenovana, cil.nazev()));
}

TEST(ArchivNastaveni, ValidationMessagesAndFields) {
  QTemporaryDir dir;
  struct Pripad {
    TRec_Archivace zadani;
    const char *text;
    const char *pole;
  };
  auto z = [&](const QString &cil, bool odstranit, int pocet, int typ) {
    TRec_Archivace r;
    r.cilArchivu = cil;
    r.odstranitStareSoubory = odstranit;
    r.dobaPocet = pocet;
    r.dobaTyp = typ;
    return r;
  };
  const Pripad pripady[] = {
      {z("", false, 1, -1), "Cílový adresář pro export archivu musí být zadaný!", "E_CilArchivu"},
      {z(dir.filePath("chybi"), false, 1, -1), "Cílový adresář pro export archivu neexistuje!", "E_CilArchivu"},
      {z(dir.path(), true, 0, 1), "Stáří souborů k odstranění musí být vyplněné!", "E_DobaPocet"},
      {z(dir.path(), true, 2, -1), "Stáří souborů k odstranění musí být vyplněné!", "CB_DobaTyp"},
      {z(dir.path(), true, 2, 3), "Stáří souborů k odstranění musí být vyplněné!", "CB_DobaTyp"},
      {z(dir.path(), false, 0, -1), "", ""},
      {z(dir.path(), true, 2, 1), "", ""},
  };
  for (const Pripad &p : pripady) {
    const auto c = hx::session::KontrolaZadaniArchivace(p.zadani);
    EXPECT_EQ(c.text, QString::fromUtf8(p.text)) << p.zadani.cilArchivu.toStdString();
    EXPECT_EQ(c.pole, QString::fromUtf8(p.pole));
  }
  TRec_Obnova o;
  o.zdrojObnovy = dir.filePath("chybi.ZIP");
  EXPECT_EQ(hx::session::KontrolaZadaniObnovy(o).text, QStringLiteral("Zadaný zdroj archivu databáze neexistuje!"));
  o.zdrojObnovy = dir.path();
  EXPECT_FALSE(hx::session::KontrolaZadaniObnovy(o).ok());
}

TEST(ArchivNazvy, NameMaskAndEntry) {
  const QDateTime t(QDate(2024, 3, 5), QTime(7, 8, 9));
  EXPECT_EQ(hx::session::NazevArchivu("Praxe", t), "Praxe_D20240305T070809.ZIP");
  EXPECT_EQ(hx::session::NazevArchivu("Praxe", QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58))), "Praxe_D20241231T235958.ZIP");
  EXPECT_EQ(hx::session::MaskaArchivu("Praxe"), "Praxe_D????????T??????.ZIP");
  EXPECT_EQ(hx::session::NazevZalohy("Praxe"), "PRAXE.BAK");
}

TEST(ArchivStare, OnlyOlderArchivesOfTheDatabaseGo) {
  QTemporaryDir dir;
  const QDateTime ref(QDate(2024, 3, 20), QTime(10, 0, 0));
  auto soubor = [&](const QString &nazev) {
    QFile f(dir.filePath(nazev));
    f.open(QIODevice::WriteOnly);
    return f.fileName();
  };
  auto jmeno = [](const QDateTime &t) { return hx::session::NazevArchivu("Praxe", t); };
  const QString novy = soubor(jmeno(ref));
  const QString stary = soubor(jmeno(ref.addDays(-14).addSecs(-1)));
  const QString mladsi = soubor(jmeno(ref.addDays(-13)));
  const QString presne = soubor(jmeno(ref.addDays(-14)));
  const QString jiny = soubor(hx::session::NazevArchivu("Jina", ref.addYears(-3)));
  const QString velmiStary = soubor(jmeno(ref.addYears(-2)));
  QStringList log;
  hx::session::Prubeh p;
  p.log = [&](const QString &r) { log << r; };
  hx::session::OdstranStareArchivy(dir.path(), "Praxe", ref, 2, 1, novy, p);
  EXPECT_TRUE(QFile::exists(novy));
  EXPECT_FALSE(QFile::exists(stary));
  EXPECT_FALSE(QFile::exists(velmiStary));
  EXPECT_TRUE(QFile::exists(mladsi));
  EXPECT_TRUE(QFile::exists(presne));
  EXPECT_TRUE(QFile::exists(jiny));
  EXPECT_EQ(log.size(), 2);

  // Months are calendar months; days are days.
  hx::session::OdstranStareArchivy(dir.path(), "Praxe", ref, 13, 0, novy, p);
  EXPECT_FALSE(QFile::exists(presne));
  EXPECT_TRUE(QFile::exists(mladsi));
  const QString mesic = soubor(jmeno(QDateTime(QDate(2024, 2, 19), QTime(10, 0, 0))));
  const QString mesicMladsi = soubor(jmeno(QDateTime(QDate(2024, 2, 21), QTime(10, 0, 0))));
  hx::session::OdstranStareArchivy(dir.path(), "Praxe", ref, 1, 2, novy, p);
  EXPECT_FALSE(QFile::exists(mesic));
  EXPECT_TRUE(QFile::exists(mesicMladsi));

  // A name of the mask whose digits are letters stops the deletion with an error.
  soubor("Praxe_D2024XX01T000000.ZIP");
  EXPECT_THROW(hx::session::OdstranStareArchivy(dir.path(), "Praxe", ref, 1, 0, novy, p), std::runtime_error);
}

} // namespace
