// The data module: connections, transactions and row locks, with the entries of its logins, export and
// settings document.
#include "core/data/HX_U_DM.h"

#include "core/data/HX_U_FCE_Loginy.h"
#include "core/data/IZipKlice.h"
#include "core/data/UzivatelParametry.h"
#include "core/data/chyby_serveru.h"
#include "core/data/export_xlsx.h"
#include "core/data/nastaveni_uzivatele.h"
#include "core/data/prikazy.h"
#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_SQL.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QMutex>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtCore/QSet>
#include <QtCore/QThread>
#include <QtCore/QUuid>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlRecord>

#include <libpq-fe.h>

#include <cstdio>

THX_F_DM *HX_F_DM = nullptr;

namespace {

QAtomicInt g_citacSpojeni;

// Commit and rollback act only on a connection that is inside a transaction block, as libpq tells.
bool vTransakci(const QSqlDatabase &db) {
  pg_conn *conn = hx::data::pgSpojeni(db);
  if (!conn)
    return false;
  const PGTransactionStatusType st = PQtransactionStatus(conn);
  return st == PQTRANS_INTRANS || st == PQTRANS_INERROR;
}

// Closes and removes a named Qt connection, forgetting the statements prepared on it.
void zavriSpojeni(const QString &nazev) {
  if (!QSqlDatabase::contains(nazev))
    return;
  {
    QSqlDatabase db = QSqlDatabase::database(nazev, false);
    hx::data::zapomenPrikazy(db);
    db.close();
  }
  QSqlDatabase::removeDatabase(nazev);
}

// The session's reading of text literals: a backslash ends a literal of a session that does not read
// them as written, and the literal helper refuses to write one there.
void kontrolaLiteralu() {
  if (!HX_F_DM || !HX_F_DM->jePripojeno())
    return;
  pg_conn *c = hx::data::pgSpojeni(HX_F_DM->ADO_Spojeni());
  const char *hodnota = c ? PQparameterStatus(c, "standard_conforming_strings") : nullptr;
  if (hodnota && qstrcmp(hodnota, "on") != 0)
    throw EHX_Databaze(QStringLiteral("Text nelze bezpečně zapsat do příkazu: spojení s databází nečte texty "
                                      "doslova (standard_conforming_strings je vypnuto)."));
}

// BEGIN on a connection opened again when the server had dropped it (a restart); server errors, and a
// server that cannot be reached, are thrown in Czech.
void zacniTransakci(QSqlDatabase db) {
  // A new transaction: whatever the caller began before on the connection is over.
  hx::data::ukoncenaTransakce(db);
  hx::data::obnovPreruseneSpojeni(db);
  if (db.transaction())
    return;
  // A BEGIN that found the session ended by the server wrote nothing: on the connection opened again it is
  // given once more.
  const pg_conn *c = hx::data::pgSpojeniVzdy(db);
  const QSqlError e = db.lastError();
  if (!c || (PQstatus(c) != CONNECTION_BAD && PQpipelineStatus(c) == PQ_PIPELINE_OFF))
    throw EHX_Databaze::zChyby(e);
  hx::data::obnovPreruseneSpojeni(db);
  if (!db.transaction())
    throw EHX_Databaze::zChyby(db.lastError());
}

// The login guard went with the session the server dropped: it is taken again on the session's connection
// opened anew, when it is free.
void obnovZamekPrihlaseni(const QSqlDatabase &db);

} // namespace

namespace {

// What a user reads when nothing said why: an empty box tells him nothing.
QString neprazdna(const QString &zprava) {
  return zprava.trimmed().isEmpty() ? QStringLiteral("Databázová operace se nezdařila; server ani ovladač databáze "
                                                     "neuvedl důvod.")
                                    : zprava;
}

} // namespace

EHX_Databaze::EHX_Databaze(const QString &zprava, const QString &sqlState, const QString &prikaz)
    : std::runtime_error(neprazdna(zprava).toStdString()), m_zprava(neprazdna(zprava)), m_sqlState(sqlState),
      m_prikaz(prikaz) {}

EHX_Databaze EHX_Databaze::zChyby(const QSqlError &chyba, const QString &prikaz) {
  QString text = chyba.databaseText().trimmed();
  if (text.isEmpty())
    text = chyba.text().trimmed();
  // The driver reports no error at all for a statement or a transaction on a connection it has closed,
  // as after the server went away, and only its own English words for a statement on a connection that
  // could not be opened: the user is told that, as for a connection lost mid-statement.
  if ((text.isEmpty() && chyba.type() == QSqlError::NoError) ||
      (chyba.type() == QSqlError::ConnectionError && text == QLatin1String("Driver not loaded")))
    return zeServeru(QStringLiteral("connection not open"), QStringLiteral("08003"), prikaz);
  return zeServeru(text, chyba.nativeErrorCode(), prikaz);
}

EHX_Databaze EHX_Databaze::zeServeru(const QString &text, const QString &sqlState, const QString &prikaz) {
  // A number series held too long: the server's own Czech sentence names the series and its holder; the lines of
  // the function that raised it and the state after it are for the log.
  if (sqlState == QLatin1String("HXC02")) {
    static const QRegularExpression uroven(QStringLiteral("^\\w+:\\s+"));
    EHX_Databaze e(text.section(QLatin1Char('\n'), 0, 0).remove(uroven).trimmed(), sqlState, prikaz);
    e.m_zpravaServeru = text;
    return e;
  }
  const QString cesky = hx::data::CeskaZpravaChyby(sqlState, text);
  if (cesky.isEmpty())
    return EHX_Databaze(text, sqlState, prikaz);
  EHX_Databaze e(cesky, sqlState, prikaz);
  e.m_zpravaServeru = text;
  // The user reads the Czech text; the event log keeps what the server said. Writing the log may fail
  // with an error of its own, which is not logged again.
  static bool zapisuje = false;
  if (const auto &zaznam = hx::data::zaznamChybyServeru();
      zaznam && !zapisuje && QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread()) {
    zapisuje = true;
    zaznam(cesky, text);
    zapisuje = false;
  }
  return e;
}

THX_Spojeni::THX_Spojeni(const QString &ucel)
    : m_nazev(QStringLiteral("hx_%1_%2").arg(ucel).arg(g_citacSpojeni.fetchAndAddRelaxed(1))) {}

THX_Spojeni::~THX_Spojeni() { zavriSpojeni(m_nazev); }

namespace {

// A connection the server dropped and that could not be opened again then is tried again when it is asked
// for, so that the windows' statements run by the driver itself find it open once the server is back.
QSqlDatabase pripojena(const QString &nazev) {
  const QSqlDatabase db = QSqlDatabase::database(nazev, false);
  if (!db.isOpen() && hx::data::cekaNaObnoveni(db)) {
    try {
      hx::data::obnovPreruseneSpojeni(db);
    } catch (const EHX_Databaze &) {
      // Still unreachable: the statement says so.
    }
  }
  return db;
}

} // namespace

QSqlDatabase THX_Spojeni::db() const { return pripojena(m_sdilene.isEmpty() ? m_nazev : m_sdilene); }

bool THX_Spojeni::jePripojeno() const {
  const QString nazev = m_sdilene.isEmpty() ? m_nazev : m_sdilene;
  if (!QSqlDatabase::contains(nazev))
    return false;
  // A connection waiting for the server to come back stays the window's: its next statement opens it.
  const QSqlDatabase spojeni = db();
  return spojeni.isOpen() || hx::data::cekaNaObnoveni(spojeni);
}

THX_F_DM::THX_F_DM(QObject *parent)
    : QObject(parent), m_nazevSpojeni(QStringLiteral("hx_session_%1").arg(g_citacSpojeni.fetchAndAddRelaxed(1))) {
  setObjectName(QStringLiteral("HX_F_DM"));
  Akt_Parametry = new TParametry(this);
  if (!HX_F_DM) {
    HX_F_DM = this;
    // Modules that gate on a structure step ask the version this session read at login.
    ZdrojVerzeDatabaze() = [] { return HX_F_DM ? HX_F_DM->DatabaseVersion : QString(); };
    KontrolaLiteralu() = &kontrolaLiteralu;
    hx::data::poObnoveniSpojeni() = &obnovZamekPrihlaseni;
  }
}

THX_F_DM::~THX_F_DM() {
  UkonciSpojeni();
  if (HX_F_DM == this) {
    HX_F_DM = nullptr;
    KontrolaLiteralu() = nullptr;
    hx::data::poObnoveniSpojeni() = nullptr;
  }
}

QString THX_F_DM::SestavConnectionString(const QString &userName, const QString &) const {
  QStringList parts;
  const auto [host, port] = hx::data::RozdelZdrojDat(DataSource);
  if (!host.isEmpty())
    parts << QStringLiteral("host=") + host;
  if (port > 0)
    parts << QStringLiteral("port=%1").arg(port);
  if (!DatabaseName.isEmpty())
    parts << QStringLiteral("dbname=") + DatabaseName;
  if ((LoginType == 0 || LoginType == 1) && !userName.isEmpty())
    parts << QStringLiteral("user=") + userName;
  return parts.join(QLatin1Char(' '));
}

QSqlDatabase THX_F_DM::otevri(const QString &nazev, const QString &userName, const QString &password) {
  // The integrated login signs in as the operating-system account through the server's peer check.
  const bool heslem = LoginType == 0 || LoginType == 1;
  const auto [host, port] = hx::data::RozdelZdrojDat(DataSource);
  return hx::data::OtevriSpojeni(nazev, host, port, DatabaseName, heslem ? userName : QString(),
                                 heslem ? password : QString());
}

namespace {

// The sessions signed in, read by worker threads too.
QMutex g_zamekPrihlasenych;
QSet<const THX_F_DM *> g_prihlasene;

void nastavPrihlaseni(const THX_F_DM *dm, bool prihlaseno) {
  QMutexLocker z(&g_zamekPrihlasenych);
  if (prihlaseno)
    g_prihlasene.insert(dm);
  else
    g_prihlasene.remove(dm);
}

} // namespace

bool THX_F_DM::NastavSpojeni(const QString &userName, const QString &password) {
  UkonciSpojeni();
  m_hlavni = otevri(m_nazevSpojeni, userName, password);
  nastavPrihlaseni(this, m_hlavni.isOpen());
  return m_hlavni.isOpen();
}

bool THX_F_DM::NactiUParametry() { return Akt_Parametry->NactiParametry(); }

void THX_F_DM::AktivujIZipKlice() {
  DeaktivujIZipKlice();
  if (!Rec_Akt_Uzivatel.iZip.iZip)
    return;
  IZipKliceDekurs = new TIZipKlice(this);
  IZipKliceDekurs->NastavIZipKlice(TypKlicuIZipDekurs, Rec_Akt_Uzivatel.UserName);
  IZipKliceDekurs->NactiKlice();
  IZipKliceNalez = new TIZipKlice(this);
  IZipKliceNalez->NastavIZipKlice(TypKlicuIZipNalez, Rec_Akt_Uzivatel.UserName);
  IZipKliceNalez->NactiKlice();
}

void THX_F_DM::DeaktivujIZipKlice() {
  delete IZipKliceDekurs;
  IZipKliceDekurs = nullptr;
  delete IZipKliceNalez;
  IZipKliceNalez = nullptr;
}

void THX_F_DM::UkonciSpojeni() {
  nastavPrihlaseni(this, false);
  Q_UsersLock.uvolni();
  zavriFond();
  m_hlavni = QSqlDatabase();
  zavriSpojeni(m_nazevSpojeni);
}

QSqlDatabase THX_F_DM::ADO_Spojeni() const {
  return m_hlavni.isValid() ? m_hlavni : QSqlDatabase::database(m_nazevSpojeni, false);
}

bool THX_F_DM::jePripojeno() const {
  if (!m_hlavni.isValid())
    return false;
  if (m_hlavni.isOpen())
    return true;
  // A session whose main connection waits for the server to come back is still signed in: its loans and the
  // windows' connections are opened from its login, and its own next statement opens it again.
  QMutexLocker z(&g_zamekPrihlasenych);
  return g_prihlasene.contains(this);
}

namespace {

// A connection of the session's login under a new name; a window's waits for rows are bounded.
void otevriKopii(const QString &zdroj, const QString &nazev, qint32 casZamkuMs) {
  QSqlDatabase db = QSqlDatabase::cloneDatabase(zdroj, nazev);
  db.setConnectOptions(hx::data::volbySpojeni(casZamkuMs));
  if (!db.open()) {
    const QSqlError e = db.lastError();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(nazev);
    throw EHX_Databaze::zChyby(e);
  }
}

} // namespace

bool THX_F_DM::NastavSpojeniForm(THX_Spojeni &spojeni, bool) {
  UkonciSpojeniForm(spojeni);
  if (!jePripojeno())
    throw EHX_Databaze(QStringLiteral("Spojení s databází není navázáno."));
  otevriKopii(m_nazevSpojeni, spojeni.nazev(), CasZamkuMs);
  return spojeni.jePripojeno();
}

void THX_F_DM::UkonciSpojeniForm(THX_Spojeni &spojeni) {
  spojeni.m_sdilene.clear();
  zavriSpojeni(spojeni.nazev());
}

bool THX_F_DM::NastavSpojeniRelace(THX_Spojeni &spojeni) {
  UkonciSpojeniForm(spojeni);
  if (!jePripojeno())
    return false;
  spojeni.m_sdilene = m_nazevSpojeni;
  return true;
}

QString THX_F_DM::pujcSpojeni() {
  if (!jePripojeno())
    throw EHX_Databaze(QStringLiteral("Spojení s databází není navázáno."));
  // The main connection serves when it is free: nothing else on this thread is inside a statement or a
  // transaction on it.
  pg_conn *hlavni = hx::data::pgSpojeni(ADO_Spojeni());
  if (!m_hlavniPujceno && hlavni && PQtransactionStatus(hlavni) == PQTRANS_IDLE) {
    m_hlavniPujceno = true;
    return m_nazevSpojeni;
  }
  while (!m_volnaSpojeni.isEmpty()) {
    const QString nazev = m_volnaSpojeni.takeLast();
    pg_conn *c = hx::data::pgSpojeni(QSqlDatabase::database(nazev, false));
    if (c && PQstatus(c) == CONNECTION_OK && PQtransactionStatus(c) == PQTRANS_IDLE) {
      m_pujcenaSpojeni << nazev;
      return nazev;
    }
    zavriSpojeni(nazev);
  }
  const QString nazev = QStringLiteral("%1_fond_%2").arg(m_nazevSpojeni).arg(g_citacSpojeni.fetchAndAddRelaxed(1));
  otevriKopii(m_nazevSpojeni, nazev, CasZamkuMs);
  m_pujcenaSpojeni << nazev;
  return nazev;
}

void THX_F_DM::vratSpojeni(const QString &nazev) {
  if (nazev == m_nazevSpojeni) {
    m_hlavniPujceno = false;
  } else if (m_pujcenaSpojeni.removeOne(nazev)) {
    // The pool keeps two connections for the next loans; more were opened only for loans inside loans.
    if (m_volnaSpojeni.size() < 2)
      m_volnaSpojeni << nazev;
    else
      zavriSpojeni(nazev);
  } else {
    return;
  }
  const QSqlDatabase db = QSqlDatabase::database(nazev, false);
  if (db.isOpen() && vTransakci(db))
    QSqlDatabase(db).rollback();
  hx::data::ukoncenaTransakce(db);
}

void THX_F_DM::zavriFond() {
  for (const QString &nazev : std::as_const(m_volnaSpojeni))
    zavriSpojeni(nazev);
  for (const QString &nazev : std::as_const(m_pujcenaSpojeni))
    zavriSpojeni(nazev);
  m_volnaSpojeni.clear();
  m_pujcenaSpojeni.clear();
  m_hlavniPujceno = false;
}

namespace {

void begin(QSqlDatabase db) {
  if (!db.isOpen())
    return;
  zacniTransakci(db);
}

// A transaction the server dropped is refused: it wrote nothing, whatever the connection says now.
void odmitniPrerusenou(const QSqlDatabase &db) {
  if (!hx::data::jePrerusenaTransakce(db))
    return;
  hx::data::ukoncenaTransakce(db);
  throw EHX_Databaze::zeServeru(QStringLiteral("connection not open"), QStringLiteral("08003"));
}

// The commit, sent with the writes held back for it in one round trip when there are any; either way it ends the
// transaction. A failure is thrown: what is left of it on the server is rolled back, and a connection the server cut under it
// is opened again at its next statement as one outside any transaction, whatever its caller does next.
void potvrdSOdlozenymi(const QSqlDatabase &db) {
  try {
    if (hx::data::maOdlozeneZapisy(db))
      hx::data::spustPrikaz(db, QStringLiteral("commit"), {});
    else if (!QSqlDatabase(db).commit())
      throw EHX_Databaze::zChyby(db.lastError());
  } catch (const EHX_Databaze &) {
    if (db.isOpen() && vTransakci(db))
      QSqlDatabase(db).rollback();
    hx::data::ukoncenaTransakce(db);
    throw;
  }
  // Committed: a server that ends the session now (its last words may have come with the commit's answer) cuts no
  // transaction, and the next statement opens the connection again as any other.
  hx::data::ukoncenaTransakce(db);
}

void commit(QSqlDatabase db) {
  odmitniPrerusenou(db);
  if (!db.isOpen() || !vTransakci(db))
    return;
  potvrdSOdlozenymi(db);
}

void rollback(QSqlDatabase db) {
  if (db.isOpen() && vTransakci(db))
    db.rollback();
  hx::data::ukoncenaTransakce(db);
}

} // namespace

void THX_F_DM::TransakceBegin() { begin(ADO_Spojeni()); }
void THX_F_DM::TransakceCommit() { commit(ADO_Spojeni()); }
void THX_F_DM::TransakceRollback() { rollback(ADO_Spojeni()); }
void THX_F_DM::TransakceBeginForm(THX_Spojeni &spojeni) { begin(spojeni.db()); }
void THX_F_DM::TransakceCommitForm(THX_Spojeni &spojeni) { commit(spojeni.db()); }
void THX_F_DM::TransakceRollbackForm(THX_Spojeni &spojeni) { rollback(spojeni.db()); }

std::unique_ptr<THX_Spojeni> THX_F_DM::VytvorADOConnection() {
  auto spojeni = std::make_unique<THX_Spojeni>();
  try {
    if (NastavSpojeniForm(*spojeni))
      return spojeni;
  } catch (const EHX_Databaze &) {
  }
  return nullptr;
}

std::unique_ptr<THX_Spojeni> THX_F_DM::VytvorADOConnectionUpdate() { return VytvorADOConnection(); }

QSqlQuery THX_F_DM::VytvorADOQuery(const THX_Spojeni *spojeni) {
  QSqlQuery q = spojeni ? QSqlQuery(spojeni->db()) : QSqlQuery();
  q.setForwardOnly(true);
  return q;
}

QSqlQuery THX_F_DM::VytvorADOQueryUpdate(const THX_Spojeni *spojeni) { return VytvorADOQuery(spojeni); }

bool THX_F_DM::NastavZamekUsersLock(qint32 userId, const QString &userName) {
  return Q_UsersLock.zamkni(ADO_Spojeni(), userId, jmenoLoginu(userName));
}

bool THX_F_DM::NastavZamekUsersLock(const QString &userName) {
  QSqlRecord r;
  try {
    if (!hx::data::prvniRadek(ADO_Spojeni(), QStringLiteral("select UserID, UserName from Users where lower(UserName) = lower(?)"),
                              {userName}, r))
      return false;
  } catch (const EHX_Databaze &) {
    return false;
  }
  return NastavZamekUsersLock(r.value(0).toInt(), r.value(1).toString());
}

void THX_F_DM::UvolniZamekUsersLock() { Q_UsersLock.uvolni(); }

bool THX_F_DM::NactiSouborSestav() {
  SestavyStream.reset();
  QFile f(SouborSestav);
  if (SouborSestav.isEmpty() || !f.exists() || !f.open(QIODevice::ReadOnly))
    return false;
  SestavyStream = f.readAll();
  return true;
}

namespace {

// The lock key: one class of advisory locks for the login guard, and the user's row id.
constexpr int kTridaZamkuPrihlaseni = 18520;

void obnovZamekPrihlaseni(const QSqlDatabase &db) {
  if (!HX_F_DM || !HX_F_DM->Q_UsersLock.jeAktivni() || db.connectionName() != HX_F_DM->ADO_Spojeni().connectionName())
    return;
  try {
    hx::data::spust(db, QStringLiteral("select pg_try_advisory_lock(?, ?)"),
                    {kTridaZamkuPrihlaseni, HX_F_DM->Q_UsersLock.userId()});
  } catch (const EHX_Databaze &) {
    // Without the key the session goes on; a second login of the user is then not refused.
  }
}

} // namespace

bool THX_ZamekUzivatele::zamkni(const QSqlDatabase &db, qint32 userId, const QString &role) {
  uvolni();
  if (!db.isOpen() || userId <= 0)
    return false;
  try {
    QSqlRecord r;
    if (!hx::data::prvniRadek(db, QStringLiteral("select pg_try_advisory_lock(?, ?)"), {kTridaZamkuPrihlaseni, userId}, r))
      return false;
    if (!r.value(0).toBool()) {
      // Whoever holds the key: only a session of the user's own role signs the user in elsewhere.
      QSqlQuery q = hx::data::spust(db,
                                    QStringLiteral("select a.usename from pg_locks l join pg_stat_activity a on a.pid = l.pid "
                                                   "where l.locktype = 'advisory' and l.granted and l.classid = ? "
                                                   "and l.objid = ? and l.objsubid = 2 and l.database = "
                                                   "(select oid from pg_database where datname = current_database())"),
                                    {kTridaZamkuPrihlaseni, userId});
      bool drziUzivatel = false;
      bool drziNekdo = false;
      while (q.next()) {
        drziNekdo = true;
        drziUzivatel = drziUzivatel || q.value(0).toString().compare(role, Qt::CaseInsensitive) == 0;
      }
      if (drziUzivatel)
        return false;
      if (drziNekdo)
        return true;
      // The holder is gone by now and left the key free.
      if (!hx::data::prvniRadek(db, QStringLiteral("select pg_try_advisory_lock(?, ?)"), {kTridaZamkuPrihlaseni, userId}, r) ||
          !r.value(0).toBool())
        return false;
    }
  } catch (const EHX_Databaze &) {
    return false;
  }
  m_spojeni = db.connectionName();
  m_userId = userId;
  return true;
}

void THX_ZamekUzivatele::uvolni() {
  if (m_userId == 0)
    return;
  if (QSqlDatabase::contains(m_spojeni)) {
    QSqlDatabase db = QSqlDatabase::database(m_spojeni, false);
    if (db.isOpen()) {
      try {
        hx::data::spust(db, QStringLiteral("select pg_advisory_unlock(?, ?)"), {kTridaZamkuPrihlaseni, m_userId});
      } catch (const EHX_Databaze &) {
        // The server ends the lock with the connection anyway.
      }
    }
  }
  m_spojeni.clear();
  m_userId = 0;
}

void THX_F_DM::ZobrazInfZamceno() {
  const QString titulek = QStringLiteral("Uzamčený záznam");
  const QString text = QStringLiteral("Nelze provést požadovanou operaci! Zvolený záznam má pravděpodobně uzamčen jiný uživatel.");
  if (zobrazInformaci)
    zobrazInformaci(titulek, text);
  else
    std::fprintf(stderr, "%s: %s\n", qPrintable(titulek), qPrintable(text));
}

namespace hx::data {

std::pair<QString, int> RozdelZdrojDat(const QString &zdroj) {
  const QString z = zdroj.trimmed();
  // "server:5433", or "server,5433" as SQL Server writes it; a bare IPv6 address has colons of its own.
  const qsizetype i = std::max(z.lastIndexOf(QLatin1Char(':')), z.lastIndexOf(QLatin1Char(',')));
  if (i <= 0 || z.count(QLatin1Char(':')) > 1)
    return {z, -1};
  bool ok = false;
  const int port = z.mid(i + 1).toInt(&ok);
  if (!ok || port <= 0 || port > 65535)
    return {z, -1};
  return {z.left(i), port};
}

QString volbySpojeni(qint32 casZamkuMs) {
  QString moznosti = QStringLiteral("-c standard_conforming_strings=on");
  if (casZamkuMs > 0)
    moznosti += QStringLiteral(" -c lock_timeout=%1").arg(casZamkuMs);
  return QStringLiteral("application_name=hx;connect_timeout=15;options='%1'").arg(moznosti);
}

QSqlDatabase OtevriSpojeni(const QString &nazev, const QString &host, int port, const QString &databaze,
                           const QString &uzivatel, const QString &heslo) {
  zavriSpojeni(nazev);
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nazev);
  db.setHostName(host);
  if (port > 0)
    db.setPort(port);
  db.setDatabaseName(databaze);
  db.setUserName(uzivatel);
  db.setPassword(heslo);
  db.setConnectOptions(volbySpojeni());
  if (!db.open()) {
    const QSqlError e = db.lastError();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(nazev);
    throw EHX_Databaze::zChyby(e);
  }
  return db;
}

VypujceneSpojeni::VypujceneSpojeni() {
  if (!HX_F_DM)
    throw EHX_Databaze(QStringLiteral("Spojení s databází není navázáno."));
  if (QThread::currentThread() == HX_F_DM->thread()) {
    m_nazev = HX_F_DM->pujcSpojeni();
    return;
  }
  // Connections live on the thread that opened them: a worker's loan is a connection of its own.
  if (!HX_F_DM->jePripojeno())
    throw EHX_Databaze(QStringLiteral("Spojení s databází není navázáno."));
  m_nazev = QStringLiteral("hx_vypujcka_%1").arg(g_citacSpojeni.fetchAndAddRelaxed(1));
  m_vlastni = true;
  otevriKopii(HX_F_DM->m_nazevSpojeni, m_nazev, HX_F_DM->CasZamkuMs);
}

VypujceneSpojeni::~VypujceneSpojeni() {
  if (m_vlastni)
    zavriSpojeni(m_nazev);
  else if (HX_F_DM)
    HX_F_DM->vratSpojeni(m_nazev);
}

QSqlDatabase VypujceneSpojeni::db() const { return pripojena(m_nazev); }

QSqlQuery spust(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty) {
  return spustPrikaz(db, sql, hodnoty);
}

bool prvniRadek(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty, QSqlRecord &radek) {
  QSqlQuery q = spust(db, sql, hodnoty);
  if (!q.next())
    return false;
  radek = q.record();
  return true;
}

namespace {

// The lock whose `zamceni` runs on this thread now, and its connection: zamkniRadek tells it each row it locked.
struct ZamykaneRadky {
  QString spojeni;
  QList<ZamekRadku::ZamcenyRadek> *radky = nullptr;
};
thread_local ZamykaneRadky t_zamykane;

} // namespace

bool zamkniRadek(const QSqlDatabase &db, const QString &tabulka, const QString &sloupec, const QVariant &klic,
                 QSqlRecord &radek) {
  // A refused lock is frequent; the statement runs unnamed, so refusals leave nothing on the server.
  QSqlQuery q = spustPrikaz(
      db, QStringLiteral("select * from %1 where %2 = ? limit 1 for update nowait").arg(tabulka, sloupec), {klic},
      false);
  if (!q.next())
    return false;
  radek = q.record();
  if (t_zamykane.radky && t_zamykane.spojeni == db.connectionName())
    t_zamykane.radky->append(ZamekRadku::ZamcenyRadek{tabulka, sloupec, klic, radek});
  return true;
}

bool zamkniRaduTabulky(const QSqlDatabase &db, const QString &tabulka, QString &drzitele) {
  drzitele.clear();
  spust(db, QStringLiteral("select set_config('lock_timeout', '60s', true) where current_setting('lock_timeout') = '0'"));
  // Within a savepoint, so that a wait that ran out leaves the caller's transaction usable for the names.
  spust(db, QStringLiteral("savepoint hx_zamek_rady"));
  try {
    spust(db, QStringLiteral("lock table %1 in share row exclusive mode").arg(tabulka));
  } catch (const EHX_Databaze &e) {
    spust(db, QStringLiteral("rollback to savepoint hx_zamek_rady"));
    if (!e.jeZamceno())
      throw;
    QStringList jmena;
    QSqlQuery q = spust(
        db, QStringLiteral("select distinct a.usename || coalesce(' (' || nullif(a.application_name, '') || ')', '') "
                           "from pg_locks l join pg_stat_activity a on a.pid = l.pid "
                           "where l.locktype = 'relation' and l.granted and l.relation = ?::regclass "
                           "and l.pid <> pg_backend_pid() and l.mode in ('RowExclusiveLock', 'ShareUpdateExclusiveLock', "
                           "'ShareLock', 'ShareRowExclusiveLock', 'ExclusiveLock', 'AccessExclusiveLock') order by 1"),
        {tabulka.toLower()});
    while (q.next())
      jmena << q.value(0).toString();
    if (!jmena.isEmpty())
      drzitele = QStringLiteral(" (%1)").arg(jmena.join(QStringLiteral(", ")));
    return false;
  }
  spust(db, QStringLiteral("release savepoint hx_zamek_rady"));
  return true;
}

void zamkniRaduCisel(const QSqlDatabase &db, const QString &rada, const QString &klic, const QString &nazev,
                     const QString &co) {
  spust(db, QStringLiteral("select ZamkniRadu(?, ?, ?, ?)"), {rada, klic, nazev, co});
}

bool jeDrzenaRada(const EHX_Databaze &chyba) { return chyba.sqlState() == QLatin1String("HXC02"); }

Transakce::Transakce(const QSqlDatabase &db) : m_db(db) {
  zacniTransakci(m_db);
  m_aktivni = true;
}

Transakce::~Transakce() {
  if (!m_aktivni)
    return;
  // A connection the server dropped took the transaction with it.
  if (m_db.isOpen())
    m_db.rollback();
  hx::data::ukoncenaTransakce(m_db);
}

void Transakce::commit() {
  if (!m_aktivni)
    return;
  m_aktivni = false;
  odmitniPrerusenou(m_db);
  potvrdSOdlozenymi(m_db);
}

ZamekRadku::ZamekRadku(const QSqlDatabase &db) : m_db(db) {}

ZamekRadku::~ZamekRadku() = default;

bool ZamekRadku::zamkni(const std::function<bool()> &zamceni) {
  zahaj();
  const ZamykaneRadky predtim = t_zamykane;
  t_zamykane = {m_db.connectionName(), &m_radky};
  const auto obnovPredtim = qScopeGuard([&] { t_zamykane = predtim; });
  try {
    if (zamceni()) {
      m_novy = false;
      return true;
    }
  } catch (const EHX_Databaze &e) {
    uvolni();
    if (e.jeZamceno())
      return false;
    throw;
  }
  uvolni();
  return false;
}

void ZamekRadku::zahaj() {
  uvolni();
  m_novy = true;
  m_transakce = std::make_unique<Transakce>(m_db);
  const pg_conn *c = pgSpojeni(m_db);
  m_proces = c ? PQbackendPID(c) : 0;
}

void ZamekRadku::uvolni() {
  m_transakce.reset();
  m_radky.clear();
  m_ztracen = false;
  m_novy = false;
}

namespace {

bool stejnyRadek(const QSqlRecord &a, const QSqlRecord &b) {
  if (a.count() != b.count())
    return false;
  for (int i = 0; i < a.count(); ++i)
    if (a.fieldName(i) != b.fieldName(i) || a.isNull(i) != b.isNull(i) || a.value(i) != b.value(i))
      return false;
  return true;
}

EHX_Databaze ztracenyZamek(const char *coSeStalo, const char *coDal) {
  return EHX_Databaze(QStringLiteral("Spojení s databázovým serverem bylo přerušeno a s ním i uzamčení záznamu, který "
                                     "upravujete; záznam %1.\n\nÚpravy nebyly uloženy a zůstávají v okně%2")
                          .arg(QString::fromUtf8(coSeStalo), QString::fromUtf8(coDal)));
}

} // namespace

bool ZamekRadku::drziTransakci() const {
  pg_conn *c = pgSpojeni(m_db);
  if (!m_transakce || !c || jePrerusenaTransakce(m_db) || PQbackendPID(c) != m_proces)
    return false;
  if (PQstatus(c) != CONNECTION_OK || PQpipelineStatus(c) != PQ_PIPELINE_OFF)
    return false;
  // A server that ended the session while the user typed has said so, or closed it.
  const PGTransactionStatusType stav = PQtransactionStatus(c);
  return (stav == PQTRANS_INTRANS || stav == PQTRANS_INERROR) && !serverUkoncilSpojeni(m_db);
}

void ZamekRadku::obnov() {
  if (!m_transakce && !m_ztracen)
    return;
  if (!m_ztracen && drziTransakci())
    return;
  // What was written under the lost transaction went with it; the save that follows writes everything anew.
  m_ztracen = true;
  m_transakce.reset();
  // A new record holds no row; a row locked other than by zamkniRadek cannot be told unchanged.
  if (m_radky.isEmpty() && !m_novy)
    throw ztracenyZamek("nelze znovu uzamknout", "; ukončete úpravu a záznam otevřete znovu.");
  m_transakce = std::make_unique<Transakce>(m_db);
  try {
    for (const ZamcenyRadek &r : std::as_const(m_radky)) {
      QSqlRecord radek;
      if (!zamkniRadek(m_db, r.tabulka, r.sloupec, r.klic, radek))
        throw ztracenyZamek("mezitím smazal jiný uživatel", ".");
      if (!stejnyRadek(radek, r.obraz))
        throw ztracenyZamek("mezitím změnil jiný uživatel",
                            "; přes jeho změny je uložit nelze: ukončete úpravu a záznam otevřete znovu.");
    }
  } catch (const EHX_Databaze &e) {
    m_transakce.reset();
    if (e.jeZamceno()) {
      const EHX_Databaze drzi = ztracenyZamek("mezitím uzamkl jiný uživatel", "; uložte je znovu, až jej uvolní.");
      throw EHX_Databaze(drzi.zprava(), QStringLiteral("55P03"));
    }
    throw;
  }
  const pg_conn *c = pgSpojeni(m_db);
  m_proces = c ? PQbackendPID(c) : 0;
  m_ztracen = false;
}

void ZamekRadku::potvrd() {
  if (m_ztracen)
    throw EHX_Databaze::zeServeru(QStringLiteral("connection not open"), QStringLiteral("08003"));
  if (!m_transakce)
    return;
  std::unique_ptr<Transakce> t = std::move(m_transakce);
  m_radky.clear();
  t->commit();
}

} // namespace hx::data

// The logins, the export and the settings document are units of their own over the module's connection.

QString THX_F_DM::jmenoLoginu(const QString &userName) const {
  return Domena.isEmpty() ? userName : Domena + QLatin1Char('\\') + userName;
}

bool THX_F_DM::IsUserSysAdmin(const QString &userName) { return JeSpravceServeru(ADO_Spojeni(), jmenoLoginu(userName)); }

void THX_F_DM::SetUserSysAdmin(const QString &userName) { NastavSpravceServeru(ADO_Spojeni(), jmenoLoginu(userName)); }

void THX_F_DM::DropUserSysAdmin(const QString &userName) { ZrusSpravceServeru(ADO_Spojeni(), jmenoLoginu(userName)); }

bool THX_F_DM::IsUserDBBackupOperator(const QString &userName) { return JeOperatorZalohovani(ADO_Spojeni(), userName); }

void THX_F_DM::SetUserDBBackupOperator(const QString &userName) { NastavOperatoraZalohovani(ADO_Spojeni(), userName); }

void THX_F_DM::DropUserDBBackupOperator(const QString &userName) { ZrusOperatoraZalohovani(ADO_Spojeni(), userName); }

bool THX_F_DM::IsUserSecurityAdmin(const QString &userName) { return JeSpravceZabezpeceni(ADO_Spojeni(), userName); }

bool THX_F_DM::IsSQLServerOnLocal() { return JeServerMistni(DataSource); }

bool THX_F_DM::GetSQLServerVersion(qint16 &version) {
  qint32 v = 0;
  if (!ZjistiVerziSQLServeru(ADO_Spojeni(), v))
    return false;
  version = qint16(v);
  return true;
}

bool THX_F_DM::ExportDataSetToExcelFile(const QAbstractItemModel &data, const QString &sheetName, const QString &fileName) {
  return hx::data::ExportujDoXlsx(data, sheetName, fileName);
}

void THX_F_DM::NactiNastaveniDokument(qint32 userId) {
  hx::data::nactiDokumentNastaveni(ADO_Spojeni(), userId, {XML_Settings, SettingsNode, FormsNode, ParamsNode});
}

void THX_F_DM::UlozNastaveniDokument(qint32 userId) { hx::data::ulozDokumentNastaveni(ADO_Spojeni(), userId, XML_Settings); }

void THX_F_DM::NactiNastaveni() {
  NactiNastaveniDokument(Rec_Akt_Uzivatel.UserID);
  if (!UzivatelParametry)
    return;
  TFontRecord vychozi;
  if (vychoziPismoMrizky)
    vychozi = vychoziPismoMrizky();
  else {
    vychozi.Name = QStringLiteral("Tahoma");
    vychozi.Size = 8;
  }
  hx::data::nactiParametryUzivatele(ParamsNode, vychozi, *UzivatelParametry);
  TransakcniZpracovani = UzivatelParametry->TransakcniZpracovani;
  if (poNacteniNastaveni)
    poNacteniNastaveni(*UzivatelParametry);
}

void THX_F_DM::UlozNastaveni() {
  if (UzivatelParametry)
    hx::data::zapisParametryUzivatele(XML_Settings, ParamsNode, *UzivatelParametry);
  UlozNastaveniDokument(Rec_Akt_Uzivatel.UserID);
}
