// Connections, transactions and row locks of the data module.
#include "core/data/HX_U_DM.h"

#include "core/data/IZipKlice.h"
#include "core/data/chyby_serveru.h"
#include "core/common/HX_U_FCE_Cisla.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QThread>
#include <QtCore/QUuid>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlRecord>

#include <libpq-fe.h>

#include <cstdio>

THX_F_DM *HX_F_DM = nullptr;

namespace {

QAtomicInt g_citacSpojeni;

} // namespace

EHX_Databaze::EHX_Databaze(const QString &zprava, const QString &sqlState, const QString &prikaz)
    : std::runtime_error(zprava.toStdString()), m_zprava(zprava), m_sqlState(sqlState), m_prikaz(prikaz) {}

EHX_Databaze EHX_Databaze::zChyby(const QSqlError &chyba, const QString &prikaz) {
  QString text = chyba.databaseText().trimmed();
  if (text.isEmpty())
    text = chyba.text().trimmed();
  const QString cesky = hx::data::CeskaZpravaChyby(chyba.nativeErrorCode(), text);
  if (cesky.isEmpty())
    return EHX_Databaze(text, chyba.nativeErrorCode(), prikaz);
  EHX_Databaze e(cesky, chyba.nativeErrorCode(), prikaz);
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

THX_Spojeni::~THX_Spojeni() {
  if (QSqlDatabase::contains(m_nazev)) {
    QSqlDatabase::database(m_nazev, false).close();
    QSqlDatabase::removeDatabase(m_nazev);
  }
}

QSqlDatabase THX_Spojeni::db() const { return QSqlDatabase::database(m_nazev, false); }

bool THX_Spojeni::jePripojeno() const { return QSqlDatabase::contains(m_nazev) && db().isOpen(); }

THX_F_DM::THX_F_DM(QObject *parent)
    : QObject(parent), m_nazevSpojeni(QStringLiteral("hx_session_%1").arg(g_citacSpojeni.fetchAndAddRelaxed(1))) {
  setObjectName(QStringLiteral("HX_F_DM"));
  Akt_Parametry = new TParametry(this);
  if (!HX_F_DM) {
    HX_F_DM = this;
    // Modules that gate on a structure step ask the version this session read at login.
    ZdrojVerzeDatabaze() = [] { return HX_F_DM ? HX_F_DM->DatabaseVersion : QString(); };
  }
}

THX_F_DM::~THX_F_DM() {
  UkonciSpojeni();
  if (HX_F_DM == this)
    HX_F_DM = nullptr;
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

bool THX_F_DM::NastavSpojeni(const QString &userName, const QString &password) {
  UkonciSpojeni();
  return otevri(m_nazevSpojeni, userName, password).isOpen();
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
  Q_UsersLock.uvolni();
  if (QSqlDatabase::contains(m_nazevSpojeni)) {
    QSqlDatabase::database(m_nazevSpojeni, false).close();
    QSqlDatabase::removeDatabase(m_nazevSpojeni);
  }
}

QSqlDatabase THX_F_DM::ADO_Spojeni() const { return QSqlDatabase::database(m_nazevSpojeni, false); }

bool THX_F_DM::jePripojeno() const { return QSqlDatabase::contains(m_nazevSpojeni) && ADO_Spojeni().isOpen(); }

bool THX_F_DM::NastavSpojeniForm(THX_Spojeni &spojeni, bool) {
  UkonciSpojeniForm(spojeni);
  if (!jePripojeno())
    throw EHX_Databaze(QStringLiteral("Spojení s databází není navázáno."));
  QSqlDatabase db = QSqlDatabase::cloneDatabase(m_nazevSpojeni, spojeni.nazev());
  if (!db.open()) {
    const QSqlError e = db.lastError();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(spojeni.nazev());
    throw EHX_Databaze::zChyby(e);
  }
  return db.isOpen();
}

void THX_F_DM::UkonciSpojeniForm(THX_Spojeni &spojeni) {
  if (QSqlDatabase::contains(spojeni.nazev())) {
    QSqlDatabase::database(spojeni.nazev(), false).close();
    QSqlDatabase::removeDatabase(spojeni.nazev());
  }
}

namespace {

// Commit and rollback act only on a connection that is inside a transaction block, as libpq tells.
bool vTransakci(const QSqlDatabase &db) {
  const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
  auto *conn = h.isValid() ? *static_cast<PGconn *const *>(h.constData()) : nullptr;
  if (!conn)
    return false;
  const PGTransactionStatusType st = PQtransactionStatus(conn);
  return st == PQTRANS_INTRANS || st == PQTRANS_INERROR;
}

void begin(QSqlDatabase db) {
  if (!db.isOpen())
    return;
  if (!db.transaction())
    throw EHX_Databaze::zChyby(db.lastError());
}

void commit(QSqlDatabase db) {
  if (!db.isOpen() || !vTransakci(db))
    return;
  if (!db.commit())
    throw EHX_Databaze::zChyby(db.lastError());
}

void rollback(QSqlDatabase db) {
  if (!db.isOpen() || !vTransakci(db))
    return;
  db.rollback();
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

bool THX_F_DM::NastavZamekUsersLock(const QString &userName) { return Q_UsersLock.zamkni(ADO_Spojeni(), userName); }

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

// The lock key: one class of advisory locks for the login guard, and the user name folded to lower
// case, as user names are compared without regard to case.
const char *const kZamekSql = "select pg_try_advisory_lock(18520, hashtext(lower(?)))";
const char *const kUvolniSql = "select pg_advisory_unlock(18520, hashtext(lower(?)))";

} // namespace

bool THX_ZamekUzivatele::zamkni(const QSqlDatabase &db, const QString &userName) {
  uvolni();
  if (!db.isOpen() || userName.isEmpty())
    return false;
  try {
    QSqlRecord r;
    if (!hx::data::prvniRadek(db, QString::fromLatin1(kZamekSql), {userName}, r) || !r.value(0).toBool())
      return false;
  } catch (const EHX_Databaze &) {
    return false;
  }
  m_spojeni = db.connectionName();
  m_uzivatel = userName;
  return true;
}

void THX_ZamekUzivatele::uvolni() {
  if (m_uzivatel.isEmpty())
    return;
  if (QSqlDatabase::contains(m_spojeni)) {
    QSqlDatabase db = QSqlDatabase::database(m_spojeni, false);
    if (db.isOpen()) {
      QSqlQuery q(db);
      q.prepare(QString::fromLatin1(kUvolniSql));
      q.addBindValue(m_uzivatel);
      q.exec();
    }
  }
  m_spojeni.clear();
  m_uzivatel.clear();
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

QSqlDatabase OtevriSpojeni(const QString &nazev, const QString &host, int port, const QString &databaze,
                           const QString &uzivatel, const QString &heslo) {
  if (QSqlDatabase::contains(nazev)) {
    QSqlDatabase::database(nazev, false).close();
    QSqlDatabase::removeDatabase(nazev);
  }
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nazev);
  db.setHostName(host);
  if (port > 0)
    db.setPort(port);
  db.setDatabaseName(databaze);
  db.setUserName(uzivatel);
  db.setPassword(heslo);
  db.setConnectOptions(QStringLiteral("application_name=hx;connect_timeout=15"));
  if (!db.open()) {
    const QSqlError e = db.lastError();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(nazev);
    throw EHX_Databaze::zChyby(e);
  }
  return db;
}

QSqlQuery spust(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty) {
  QSqlQuery q(db);
  q.setForwardOnly(true);
  bool ok = false;
  if (hodnoty.isEmpty()) {
    ok = q.exec(sql);
  } else {
    ok = q.prepare(sql);
    if (ok) {
      for (const QVariant &v : hodnoty)
        q.addBindValue(v);
      ok = q.exec();
    }
  }
  if (!ok)
    throw EHX_Databaze::zChyby(q.lastError(), sql);
  return q;
}

bool prvniRadek(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty, QSqlRecord &radek) {
  QSqlQuery q = spust(db, sql, hodnoty);
  if (!q.next())
    return false;
  radek = q.record();
  return true;
}

bool zamkniRadek(const QSqlDatabase &db, const QString &tabulka, const QString &sloupec, const QVariant &klic,
                 QSqlRecord &radek) {
  return prvniRadek(db,
                    QStringLiteral("select * from %1 where %2 = ? limit 1 for update nowait").arg(tabulka, sloupec),
                    {klic}, radek);
}

Transakce::Transakce(const QSqlDatabase &db) : m_db(db) {
  if (!m_db.transaction())
    throw EHX_Databaze::zChyby(m_db.lastError());
  m_aktivni = true;
}

Transakce::~Transakce() {
  if (m_aktivni)
    m_db.rollback();
}

void Transakce::commit() {
  if (!m_aktivni)
    return;
  m_aktivni = false;
  if (!m_db.commit()) {
    const QSqlError e = m_db.lastError();
    m_db.rollback();
    throw EHX_Databaze::zChyby(e);
  }
}

ZamekRadku::ZamekRadku(const QSqlDatabase &db) : m_db(db) {}

ZamekRadku::~ZamekRadku() = default;

bool ZamekRadku::zamkni(const std::function<bool()> &zamceni) {
  zahaj();
  try {
    if (zamceni())
      return true;
  } catch (const EHX_Databaze &e) {
    m_transakce.reset();
    if (e.jeZamceno())
      return false;
    throw;
  }
  m_transakce.reset();
  return false;
}

void ZamekRadku::zahaj() {
  m_transakce.reset();
  m_transakce = std::make_unique<Transakce>(m_db);
}

void ZamekRadku::uvolni() { m_transakce.reset(); }

void ZamekRadku::potvrd() {
  if (!m_transakce)
    return;
  std::unique_ptr<Transakce> t = std::move(m_transakce);
  t->commit();
}

} // namespace hx::data
