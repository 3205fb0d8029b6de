// Finds or starts the run's PostgreSQL cluster and clones the template database for each suite.
#include "testing/pgtest.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMutex>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace hx::testing {

namespace {

// Gives tests a PostgreSQL cluster and databases cloned from its hx_template. pgHost settles which
// cluster the process uses and starts one by the cluster script when it finds none. Administrative
// statements run through adminExec on a connection kept per thread; TestDatabase creates and drops
// its clone that way, and KlientPraxe its login role. DatabaseSuite keeps one TestDatabase and the
// connection hx_suite for all tests of a suite, while naStanicich runs work on several connections
// at once.
QString readStateHost(const QString &stateFile) {
  QFile f(stateFile);
  // An unreadable file gives an empty host, which pgHost takes as no cluster found.
  if (!f.open(QIODevice::ReadOnly))
    return {};
  return QString::fromUtf8(f.readLine()).trimmed();
}

// The cluster script for a cluster of this process's own: without the variable that names the outer run's
// cluster, which the script would hand back instead of starting one (and then leave the own one running).
void clusterScript(QProcess &p, const QStringList &args) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("HX_TEST_PGHOST"));
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(HX_SOURCE_DIR "/scripts/pg-test-cluster.sh"), args);
}

// A cluster of this process alone: when a test binary runs outside CTest and ./test.sh, or when it asks for one.
struct OwnCluster {
  QTemporaryDir dir;
  QString state;
  QString host;
  // Runs before the members are destroyed, so the folder with the state file still exists for the
  // stop command. An empty state means that there is nothing to stop.
  ~OwnCluster() {
    if (state.isEmpty())
      return;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    clusterScript(p, {QStringLiteral("stop"), state});
    // Destroying a QProcess kills a process still running, so the script gets up to a minute to
    // finish.
    p.waitForFinished(60000);
  }
};

// The static object is built at first use and destroyed at the normal exit of the process, which
// stops the cluster.
OwnCluster *ownCluster() {
  static OwnCluster cluster;
  return &cluster;
}

QString startOwnCluster() {
  OwnCluster *c = ownCluster();
  if (!c->host.isEmpty())
    return c->host;
  c->state = c->dir.filePath(QStringLiteral("pgtest.state"));
  QStringList args{QStringLiteral("start"), c->state};
  const QString tool = QStringLiteral(HX_TEMPLATE_TOOL);
  if (!tool.isEmpty())
    args << tool;
  QProcess p;
  // Only the error output is passed through; the standard output is kept, because the script
  // prints the host there.
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  clusterScript(p, args);
  if (!p.waitForFinished(180000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    // Keeps the destructor from stopping a cluster that did not start.
    c->state.clear();
    throw std::runtime_error("PostgreSQL test cluster could not be started (scripts/pg-test-cluster.sh)");
  }
  c->host = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
  return c->host;
}

// Qt allows a connection to be used only in the thread that created it, so the thread's address is
// part of the name.
QString adminConnectionName() {
  return QStringLiteral("hx_testing_admin_%1").arg(reinterpret_cast<quintptr>(QThread::currentThread()));
}

// Atomic, so that databases made in several threads get different names.
std::atomic<int> g_counter{0};

} // namespace

QString pgHost() {
  // Threads asking at the same moment wait for the first one, so that they do not each start a
  // cluster.
  static QMutex mutex;
  QMutexLocker lock(&mutex);
  static QString host;
  if (!host.isEmpty())
    return host;
  // A module that changes cluster-wide roles asks for a cluster of its own, so that it runs beside the others.
  if (qEnvironmentVariableIntValue("HX_TEST_VLASTNI_CLUSTER") != 0)
    return host = startOwnCluster();
  host = qEnvironmentVariable("HX_TEST_PGHOST");
  if (host.isEmpty())
    host = readStateHost(QStringLiteral(HX_TEST_STATE_FILE));
  // The host is a socket folder, so its presence on disk can be tested; a state file naming a
  // folder already gone leads to an own cluster.
  if (host.isEmpty() || !QFile::exists(host))
    host = startOwnCluster();
  return host;
}

void adminExec(const QString &sql) {
  const QString name = adminConnectionName();
  {
    // `false` takes the connection without opening it, as the host and database are set below
    // before the first opening.
    QSqlDatabase admin = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                      : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    if (!admin.isOpen()) {
      admin.setHostName(pgHost());
      admin.setDatabaseName(QStringLiteral("postgres"));
      if (!admin.open())
        throw std::runtime_error(("cannot reach the PostgreSQL test cluster: " + admin.lastError().text()).toStdString());
    }
    QSqlQuery q(admin);
    if (!q.exec(sql))
      throw std::runtime_error((sql + QStringLiteral(": ") + q.lastError().text()).toStdString());
  }
}

// Makes the clone, then copies the rights. A null datacl means the template still has the default
// rights, which the clone has too, so nothing is done. Otherwise the rights of public are revoked
// and each of the template's entries is granted again; grantee 0 stands for public, and the
// owner's own entries are left out.
void cloneTemplate(const QString &name) {
  // PostgreSQL does not copy a template while other sessions are connected to it, so no test may
  // hold a connection to hx_template. Nor may the statement run inside a transaction.
  adminExec(QStringLiteral("create database %1 template hx_template").arg(name));
  // What the upgrade script took from the practice users on the template's database (temporary objects) is taken
  // from them on its clone too.
  adminExec(QStringLiteral("do $$ declare a record; begin "
                           "if (select datacl from pg_database where datname = 'hx_template') is null then return; end if; "
                           "revoke all on database %1 from public; "
                           "for a in select case when x.grantee = 0 then 'public' else quote_ident(pg_get_userbyid(x.grantee)) "
                           "end as komu, x.privilege_type as pravo from pg_database d cross join lateral aclexplode(d.datacl) x "
                           "where d.datname = 'hx_template' and x.grantee <> d.datdba loop "
                           "execute format('grant %s on database %1 to %s', a.pravo, a.komu); end loop; end $$")
                .arg(name));
}

TestDatabase::TestDatabase() : m_host(pgHost()) {
  // The process id keeps apart test programs sharing a cluster, the counter the databases of one
  // program: process 4711 starts with hx_t_4711_1.
  m_name = QStringLiteral("hx_t_%1_%2").arg(::getpid()).arg(++g_counter);
  cloneTemplate(m_name);
}

// Closes this process's connections to the database first; `with (force)` then ends the sessions
// that remain. Errors are swallowed, as an exception leaving a destructor would end the program.
TestDatabase::~TestDatabase() {
  const QString prefix = QStringLiteral("hx_t_conn_") + m_name;
  for (const QString &c : QSqlDatabase::connectionNames())
    if (c.startsWith(prefix) || QSqlDatabase::database(c, false).databaseName() == m_name) {
      QSqlDatabase::database(c, false).close();
    }
  try {
    adminExec(QStringLiteral("drop database if exists %1 with (force)").arg(m_name));
  } catch (const std::exception &) {
    // The cluster is thrown away after the run; a leftover database costs nothing.
  }
}

QSqlDatabase TestDatabase::open(const QString &connectionName) const {
  QSqlDatabase db = QSqlDatabase::contains(connectionName) ? QSqlDatabase::database(connectionName, false)
                                                           : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
  db.setHostName(m_host);
  db.setDatabaseName(m_name);
  // A connection already open is returned as it is.
  if (!db.isOpen() && !db.open())
    throw std::runtime_error(("cannot open test database " + m_name + ": " + db.lastError().text()).toStdString());
  return db;
}

// The threads use the caller's objects by reference, which holds because the function waits for
// all of them. Connection names are shared by the whole process, so two calls must not overlap.
void naStanicich(const TestDatabase &databaze, int pocet, const std::function<void(QSqlDatabase &, int)> &prace) {
  QList<QThread *> vlakna;
  for (int s = 0; s < pocet; ++s)
    vlakna << QThread::create([&databaze, &prace, s] {
      const QString nazev = QStringLiteral("stanice%1").arg(s);
      {
        // The inner block destroys this handle before removeDatabase, which requires that no copy
        // of the connection is left.
        QSqlDatabase spojeni = databaze.open(nazev);
        prace(spojeni, s);
        spojeni.close();
      }
      QSqlDatabase::removeDatabase(nazev);
    });
  // Started only after all have been created, so that their work overlaps as much as possible.
  for (QThread *v : vlakna)
    v->start();
  for (QThread *v : vlakna) {
    // A QThread must have finished before it is deleted.
    v->wait();
    delete v;
  }
}

std::unique_ptr<TestDatabase> DatabaseSuite::s_db;
QString DatabaseSuite::s_error;

// A failure is only noted here, with its reason; SetUp then fails each test of the suite with it.
void DatabaseSuite::SetUpTestSuite() {
  s_error.clear();
  try {
    s_db = std::make_unique<TestDatabase>();
    s_db->open(QStringLiteral("hx_suite"));
  } catch (const std::exception &e) {
    s_error = QString::fromUtf8(e.what());
    s_db.reset();
  }
}

void DatabaseSuite::TearDownTestSuite() {
  if (QSqlDatabase::contains(QStringLiteral("hx_suite")))
    QSqlDatabase::database(QStringLiteral("hx_suite"), false).close();
  s_db.reset();
  QSqlDatabase::removeDatabase(QStringLiteral("hx_suite"));
}

void DatabaseSuite::SetUp() {
  // No database is a failure of the run, never a quiet skip.
  ASSERT_TRUE(s_db) << "PostgreSQL test database unavailable: " << s_error.toStdString();
}

// Valid only while s_db is set, which SetUp has checked before a test body runs.
TestDatabase &DatabaseSuite::database() { return *s_db; }

QSqlDatabase DatabaseSuite::db() { return QSqlDatabase::database(QStringLiteral("hx_suite")); }

// Roles belong to the whole cluster, not to one database, so the name carries the process id, and
// a role of the same name left behind is dropped first. The quotes keep upper-case letters of
// `nazev`, which PostgreSQL would otherwise fold to lower case.
KlientPraxe::KlientPraxe(const TestDatabase &databaze, const QString &nazev)
    : m_role(QStringLiteral("hxk_%1_%2").arg(::getpid()).arg(nazev)), m_spojeni(QStringLiteral("hx_klient_") + m_role) {
  adminExec(QStringLiteral("drop role if exists \"%1\"").arg(m_role));
  adminExec(QStringLiteral("create role \"%1\" login password 'Klient.2026' in role hx_user").arg(m_role));
  QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_spojeni);
  d.setHostName(databaze.host());
  d.setDatabaseName(databaze.name());
  d.setUserName(m_role);
  d.setPassword(QStringLiteral("Klient.2026"));
  if (!d.open())
    throw std::runtime_error("cannot sign in as " + m_role.toStdString() + ": " + d.lastError().text().toStdString());
}

// The connection is closed and its handle destroyed before its name is removed, and the role is
// dropped last, when its session has been closed.
KlientPraxe::~KlientPraxe() {
  {
    QSqlDatabase d = QSqlDatabase::database(m_spojeni, false);
    d.close();
  }
  QSqlDatabase::removeDatabase(m_spojeni);
  try {
    adminExec(QStringLiteral("drop role if exists \"%1\"").arg(m_role));
  } catch (const std::exception &) {
  }
}

QSqlDatabase KlientPraxe::db() const { return QSqlDatabase::database(m_spojeni, false); }

} // namespace hx::testing
